#include "referrals/f_consulta_guia.h"

#include "consultation/u_dm_consulta.h"
#include "data/u_funcoes_data.h"
#include "data/u_mensagens.h"
#include "data/u_rotinas_dataset.h"
#include "data/utf8.h"
#include "frame/f_pesquisa_simples.h"
#include "frame/u_dm_lista.h"
#include "frame/u_dm_velantrio.h"
#include "frame/u_funcoes_js.h"
#include "frame/u_leitura_dados.h"
#include "frame/u_registro_telas.h"
#include "platform/core/errors.h"
#include "platform/ui/layout.h"
#include "platform/ui/palette.h"
#include "platform/ui/session.h"
#include "referrals/f_repetir_guia_enca.h"

namespace vel {

TfrmConsulta_Guia& frmConsulta_Guia() { return SessionInstance<TfrmConsulta_Guia>(); }

namespace {

constexpr TColor kTealGuia = 0x808000;

constexpr TLayoutRow kLayout[] = {
    {.Name = "frmConsulta_Guia", .Bounds = {0, 0, 860, 640}, .Caption = ".: Consultório - Guias de Encaminhamento"},
    {.Name = "pnTitulo", .Align = alTop, .Height = 30, .Color = kTealGuia},
    {.Name = "lblFicha", .Parent = "pnTitulo", .Bounds = {8, 6, 200, 18}, .FontBold = true, .FontColor = clWhite},
    {.Name = "lblAbertura", .Parent = "pnTitulo", .Bounds = {210, 6, 260, 18}, .FontBold = true, .FontColor = clWhite},
    {.Name = "lblConvenio", .Parent = "pnTitulo", .Bounds = {480, 6, 360, 18}, .FontBold = true, .FontColor = clWhite},
    {.Name = "lblPaciente", .Align = alTop, .Height = 30, .FontBold = true, .FontSize = 16, .FontColor = kTealGuia},
    {.Name = "pnBotoes", .Align = alBottom, .Height = 44},
    {.Name = "btnOpcoes", .Parent = "pnBotoes", .Bounds = {10, 8, 110, 28}},
    {.Name = "btnCancelar", .Parent = "pnBotoes", .Bounds = {660, 8, 90, 28}},
    {.Name = "btnSalvar", .Parent = "pnBotoes", .Bounds = {756, 8, 90, 28}},
    {.Name = "edMedico", .Parent = "pnBotoes", .Bounds = {130, 8, 40, 24}, .Visible = false},
    {.Name = "edCD_ENCA_MODELO", .Parent = "pnBotoes", .Bounds = {180, 8, 40, 24}, .Visible = false},
    {.Name = "pnHistorico", .Align = alBottom, .Height = 28},
    {.Name = "pnUltimaD", .Parent = "pnHistorico", .Bounds = {4, 2, 260, 24}},
    {.Name = "lbUltimaD", .Parent = "pnUltimaD", .Bounds = {4, 4, 160, 18}},
    {.Name = "lblUltimaD", .Parent = "pnUltimaD", .Bounds = {166, 4, 90, 18}, .FontBold = true, .FontColor = clNavy},
    {.Name = "pnUltimaT", .Parent = "pnHistorico", .Bounds = {270, 2, 280, 24}},
    {.Name = "lbUltimaT", .Parent = "pnUltimaT", .Bounds = {4, 4, 180, 18}},
    {.Name = "lblUltimaT", .Parent = "pnUltimaT", .Bounds = {186, 4, 90, 18}, .FontBold = true, .FontColor = clNavy},
    {.Name = "lblAlerta", .Parent = "pnHistorico", .Bounds = {556, 4, 290, 18}, .FontBold = true, .FontColor = clRed},
    {.Name = "sbCorpo", .Align = alClient},
    {.Name = "lbData", .Parent = "sbCorpo", .Bounds = {8, 10, 170, 18}},
    {.Name = "dbeDT_GUIA_ENCA_S", .Parent = "sbCorpo", .Bounds = {180, 6, 130, 24}},
    {.Name = "lbTipo", .Parent = "sbCorpo", .Bounds = {8, 40, 170, 18}},
    {.Name = "dbeCD_ENCAM", .Parent = "sbCorpo", .Bounds = {180, 36, 70, 24}},
    {.Name = "btnBusca_Tipo", .Parent = "sbCorpo", .Bounds = {252, 36, 26, 24}},
    {.Name = "dblCD_ENCAM", .Parent = "sbCorpo", .Bounds = {282, 36, 540, 24}},
    {.Name = "lbVaga", .Parent = "sbCorpo", .Bounds = {8, 70, 170, 18}},
    {.Name = "dbeCD_ENCA_TIPO_VAGA", .Parent = "sbCorpo", .Bounds = {180, 66, 70, 24}},
    {.Name = "btnBusca_Vaga", .Parent = "sbCorpo", .Bounds = {252, 66, 26, 24}},
    {.Name = "dblCD_ENCA_TIPO_VAGA", .Parent = "sbCorpo", .Bounds = {282, 66, 540, 24}},
    {.Name = "lbDestino", .Parent = "sbCorpo", .Bounds = {8, 100, 170, 18}},
    {.Name = "dbeCD_DESTINO", .Parent = "sbCorpo", .Bounds = {180, 96, 70, 24}},
    {.Name = "btnBusca_Local", .Parent = "sbCorpo", .Bounds = {252, 96, 26, 24}},
    {.Name = "dblLocal", .Parent = "sbCorpo", .Bounds = {282, 96, 540, 24}},
    {.Name = "lbCBO", .Parent = "sbCorpo", .Bounds = {8, 130, 170, 18}},
    {.Name = "dbeCD_CBO", .Parent = "sbCorpo", .Bounds = {180, 126, 70, 24}},
    {.Name = "btnBusca_CBO", .Parent = "sbCorpo", .Bounds = {252, 126, 26, 24}},
    {.Name = "dblCD_CBO", .Parent = "sbCorpo", .Bounds = {282, 126, 540, 24}},
    {.Name = "lbHipotese", .Parent = "sbCorpo", .Bounds = {8, 160, 170, 18}},
    {.Name = "dbeHIPOTESE", .Parent = "sbCorpo", .Bounds = {180, 156, 642, 24}},
    {.Name = "lbCID", .Parent = "sbCorpo", .Bounds = {8, 190, 170, 18}},
    {.Name = "dbeCD_CID_ENCA", .Parent = "sbCorpo", .Bounds = {180, 186, 70, 24}},
    {.Name = "btnBusca_CID", .Parent = "sbCorpo", .Bounds = {252, 186, 26, 24}},
    {.Name = "lbServico", .Parent = "sbCorpo", .Bounds = {8, 220, 170, 18}},
    {.Name = "dbeCD_SERVICO", .Parent = "sbCorpo", .Bounds = {180, 216, 70, 24}},
    {.Name = "btnBusca_Servico", .Parent = "sbCorpo", .Bounds = {252, 216, 26, 24}},
    {.Name = "dblCD_SERVICO", .Parent = "sbCorpo", .Bounds = {282, 216, 620, 24}},
    {.Name = "lbGestacao", .Parent = "sbCorpo", .Bounds = {660, 200, 120, 14}},
    {.Name = "dbeCD_GESTACAO", .Parent = "sbCorpo", .Bounds = {660, 216, 100, 24}},
    {.Name = "sbBuscaGestacao", .Parent = "sbCorpo", .Bounds = {762, 216, 26, 24}},
    {.Name = "lbReferencia", .Parent = "sbCorpo", .Bounds = {8, 250, 170, 18}},
    {.Name = "dbePONTO_REFERENCIA", .Parent = "sbCorpo", .Bounds = {180, 246, 642, 24}},
    {.Name = "lbAcompanhante", .Parent = "sbCorpo", .Bounds = {8, 280, 170, 18}},
    {.Name = "dbeACOMPANHANTE", .Parent = "sbCorpo", .Bounds = {180, 276, 642, 24}},
    {.Name = "lbResumo", .Parent = "sbCorpo", .Bounds = {8, 310, 170, 18}},
    {.Name = "dbmRESUMO", .Parent = "sbCorpo", .Bounds = {180, 306, 642, 60}},
    {.Name = "lbSolicitacao", .Parent = "sbCorpo", .Bounds = {8, 374, 170, 18}},
    {.Name = "dbmSOLICITACAO", .Parent = "sbCorpo", .Bounds = {180, 370, 642, 60}},
    {.Name = "lbQueixa", .Parent = "sbCorpo", .Bounds = {8, 438, 170, 18}},
    {.Name = "dbeQUEIXA", .Parent = "sbCorpo", .Bounds = {180, 434, 642, 60}},
    {.Name = "lbExamesRealizados", .Parent = "sbCorpo", .Bounds = {8, 502, 170, 18}},
    {.Name = "dbmEXAMES_REALIZADOS", .Parent = "sbCorpo", .Bounds = {180, 498, 642, 60}},
    {.Name = "lbExamesComplementares", .Parent = "sbCorpo", .Bounds = {8, 566, 170, 18}},
    {.Name = "dbmEXAMES_COMPLEMENTARES", .Parent = "sbCorpo", .Bounds = {180, 562, 642, 60}},
    {.Name = "lbConduta", .Parent = "sbCorpo", .Bounds = {8, 630, 170, 18}},
    {.Name = "dbmCONDUTA_GUIA", .Parent = "sbCorpo", .Bounds = {180, 626, 642, 60}},
    {.Name = "lbJustificativa", .Parent = "sbCorpo", .Bounds = {8, 694, 170, 18}},
    {.Name = "dbmJUSTIFICATIVA", .Parent = "sbCorpo", .Bounds = {180, 690, 642, 60}},
};

}  // namespace

TfrmConsulta_Guia::TfrmConsulta_Guia(TComponent* owner) : TForm(owner, "frmConsulta_Guia") {
  SetBorderStyle(bsDialog);
  SetBorderIcons(0);  // closed by Cancelar and Salvar
  ApplyLayout(*this, kLayout);
  TdmVel& v = dmVel();
  dsEnc.SetDataSet(&v.cdsEnc);
  dsEncBlob.SetDataSet(&v.cdsEncBlob);
  dsProEnc.SetDataSet(&cdsProEnc);
  auto liga = [](auto& c, TDataSource& ds, const char* campo) {
    c.SetDataSource(&ds);
    c.SetDataField(campo);
  };
  liga(dbeDT_GUIA_ENCA_S, dsEnc, "DT_GUIA_ENCA");
  liga(dbeCD_ENCAM, dsEnc, "CD_ENCAM");
  liga(dbeCD_ENCA_TIPO_VAGA, dsEnc, "CD_ENCA_TIPO_VAGA");
  liga(dbeCD_DESTINO, dsEnc, "CD_DESTINO");
  liga(dbeCD_CBO, dsEnc, "CD_CBO");
  liga(dbeHIPOTESE, dsEnc, "HIPOTESE");
  liga(dbeCD_CID_ENCA, dsEnc, "CD_CID");
  liga(dbeCD_GESTACAO, dsEnc, "CD_GESTACAO");
  liga(dbePONTO_REFERENCIA, dsEnc, "PONTO_REFERENCIA");
  liga(dbeACOMPANHANTE, dsEnc, "ACOMPANHANTE");
  liga(dbeCD_SERVICO, dsProEnc, "CD_SERVICO");
  liga(dbmRESUMO, dsEncBlob, "RESUMO");
  liga(dbmSOLICITACAO, dsEncBlob, "SOLICITACAO");
  liga(dbeQUEIXA, dsEncBlob, "QUEIXA");
  liga(dbmEXAMES_REALIZADOS, dsEncBlob, "EXAMES_REALIZADOS");
  liga(dbmEXAMES_COMPLEMENTARES, dsEncBlob, "EXAMES_COMPLEMENTARES");
  liga(dbmCONDUTA_GUIA, dsEncBlob, "CONDUTA");
  liga(dbmJUSTIFICATIVA, dsEncBlob, "JUSTIFICATIVA");
  dbeHIPOTESE.SetCharCase(ecUpperCase);
  dbeCD_CID_ENCA.SetCharCase(ecUpperCase);
  auto combo = [&](TDBLookupComboBox& c, TDataSource& ds, const char* campo, TDataSource& lista, const char* chave,
                   const char* nome) {
    liga(c, ds, campo);
    c.SetListSource(&lista);
    c.KeyField = chave;
    c.ListField = nome;
  };
  TdmConsulta& dc = dmConsulta();
  TdmLista& dl = dmLista();
  combo(dblCD_ENCAM, dsEnc, "CD_ENCAM", dc.dsLisTipEnc, "CD_ENCAM", "DESCRICAO");
  combo(dblCD_ENCA_TIPO_VAGA, dsEnc, "CD_ENCA_TIPO_VAGA", dc.dsLisVagEnc, "CD_ENCA_TIPO_VAGA", "DE_ENCA_TIPO_VAGA");
  combo(dblLocal, dsEnc, "CD_DESTINO", dl.dsLisDest, "CONT", "LUGAR");
  combo(dblCD_CBO, dsEnc, "CD_CBO", dl.dsLisCBO, "CD_CBO", "DE_CBO");
  combo(dblCD_SERVICO, dsProEnc, "CD_SERVICO", dl.dsLisServ, "CD_SERVICO", "DE_SERVICO");

  btnOpcoes.AddItem("Modelos", [this](TComponent&) { mnModelosClick(); });
  btnOpcoes.AddItem("Histórico", [this](TComponent&) { mnHistoricoClick(); });
  btnSalvar.OnClick = [this](TComponent&) { btnSalvarClick(); };
  btnCancelar.OnClick = [this](TComponent&) { btnCancelarClick(); };
  int qual = 0;
  for (TSpeedButton* b : {&btnBusca_Tipo, &btnBusca_Vaga, &btnBusca_Local, &btnBusca_CBO, &btnBusca_CID, &btnBusca_Servico})
    b->OnClick = [this, q = qual++](TComponent&) { Busca(q); };
  sbBuscaGestacao.OnClick = [this](TComponent&) { sbBuscaGestacaoClick(); };
  OnShow = [this](TForm&) { UniFormShow(); };
}

TfrmConsulta_Guia::~TfrmConsulta_Guia() = default;

void TfrmConsulta_Guia::UniFormShow() {
  ConfiguraFormulario(*this);
  TEdicaoGuia::Cabecalho(lblFicha, lblAbertura, lblConvenio, lblPaciente);
  edMedico.SetText(TextoCampoBruto(dmVel().cdsPos, "CD_MEDICO"));
  Edicao.CarregaListas();
  if (!Edicao.Prepara(Tag, IdGuia)) return;
  TClientDataSet& enc = dmVel().cdsEnc;
  // The type typed shows the last guides' dates and its alert.
  TField& tipo = enc.FieldByName("CD_ENCAM");
  auto regra = tipo.OnChange;
  tipo.OnChange = [regra, this](TField& f) {
    if (regra) regra(f);
    MostraTipo();
  };
  Edicao.PropoeCID();
  const bool gestacao = Edicao.AplicaGestacao({&dbeCD_GESTACAO, &sbBuscaGestacao, &lbGestacao});
  dblCD_SERVICO.SetWidth(gestacao ? 473 - 100 : 620 - 100);
  pnHistorico.SetVisible(enc.State() == dsInsert);
  MostraTipo();
}

void TfrmConsulta_Guia::MostraTipo() {
  TClientDataSet& enc = dmVel().cdsEnc;
  const std::string codigo = enc.Active() ? Trim(enc.FieldByName("CD_ENCAM").AsString()) : std::string();
  lblAlerta.SetCaption(codigo.empty() ? std::string() : TEdicaoGuia::LeTipo(codigo).alerta);
  if (codigo.empty() || enc.State() != dsInsert) {
    pnUltimaT.SetVisible(false);
    pnUltimaD.SetVisible(enc.Active() && enc.State() == dsInsert && !Edicao.UltimaGuia("").empty());
    lblUltimaD.SetCaption(pnUltimaD.Visible() ? Edicao.UltimaGuia("") : std::string());
    return;
  }
  const std::string d = Edicao.UltimaGuia(""), t = Edicao.UltimaGuia(codigo);
  pnUltimaD.SetVisible(!d.empty());
  lblUltimaD.SetCaption(d);
  pnUltimaT.SetVisible(!t.empty());
  lblUltimaT.SetCaption(t);
}

void TfrmConsulta_Guia::Busca(int qual) {
  TClientDataSet& enc = dmVel().cdsEnc;
  if (!enc.Active()) return;
  if (!EmEdicao(enc)) enc.Edit();
  switch (qual) {
    case 0:
      dbeCD_ENCAM.SetFocus();
      PesquisaCampoFiltroNovo("Tipo de Encaminhamento", "TIPOENCA", "CD_ENCAM", "DESCRICAO",
                              "(FLG_TIPO = 'E') AND (FLG_ATIVO='S')", enc.FieldByName("CD_ENCAM"), "frmTipo_Encaminhamento");
      dbeCD_ENCA_TIPO_VAGA.SetFocus();
      break;
    case 1:
      dbeCD_ENCA_TIPO_VAGA.SetFocus();
      PesquisaCampoNovo("Tipo de Vaga/Prioridade", "ENCA_TIPO_VAGA", "CD_ENCA_TIPO_VAGA", "DE_ENCA_TIPO_VAGA",
                        enc.FieldByName("CD_ENCA_TIPO_VAGA"), "frmTipo_Vaga_Encaminhamento");
      dbeCD_DESTINO.SetFocus();
      break;
    case 2:
      dbeCD_DESTINO.SetFocus();
      PesquisaCampo("Destino", "TELEFONES_UTEIS", "CONT", "LUGAR", enc.FieldByName("CD_DESTINO"));
      dbeCD_CBO.SetFocus();
      break;
    case 3:
      dbeCD_CBO.SetFocus();
      PesquisaCampoFiltro("CBO", "TU_CBO", "CD_CBO", "DE_CBO", kFiltroCBOGuia, enc.FieldByName("CD_CBO"));
      dbeHIPOTESE.SetFocus();
      break;
    case 4:
      dbeCD_CID_ENCA.SetFocus();
      PesquisaCampo("CID", "CID", "CD_CID", "DESCRICAO", enc.FieldByName("CD_CID"));
      dbeCD_SERVICO.SetFocus();
      break;
    default:
      if (!cdsProEnc.Active()) return;
      if (!EmEdicao(cdsProEnc)) {
        if (cdsProEnc.IsEmpty()) cdsProEnc.Append();
        else cdsProEnc.Edit();
      }
      dbeCD_SERVICO.SetFocus();
      PesquisaCampoFiltroNovo("Serviço Solicitado", "CADSERVICO", "CD_SERVICO", "DE_SERVICO", "(FLG_ATIVO = 'S')",
                              cdsProEnc.FieldByName("CD_SERVICO"), "frmServicos");
      dbePONTO_REFERENCIA.SetFocus();
      break;
  }
}

void TfrmConsulta_Guia::sbBuscaGestacaoClick() {
  Edicao.BuscaGestacao();
  dbePONTO_REFERENCIA.SetFocus();
}

void TfrmConsulta_Guia::btnSalvarClick() {
  TdmVel& v = dmVel();
  TClientDataSet& enc = v.cdsEnc;
  if (!enc.Active()) return;
  if (Trim(dbeCD_ENCAM.Text()).empty()) {
    Mensagem("O tipo de encaminhamento é obrigatório!", 0);
    dbeCD_ENCAM.SetFocus();
    return;
  }
  // The type's flags and kind are read from the type chosen, not from a list's cursor.
  const TTipoGuia tipo = TEdicaoGuia::LeTipo(dbeCD_ENCAM.Text());
  if (!TEdicaoGuia::ConfereExigencias(
          tipo,
          {{"FLAG_EXIGE_CBO", "A especialidade/CBO é obrigatória para este tipo de encaminhamento!", &dbeCD_CBO},
           {"FLAG_EXIGE_DESTINO", "O destino obrigatório para este tipo de encaminhamento!", &dbeCD_DESTINO},
           {"FLAG_EXIGE_VAGA", "O tipo de vaga/prioridade é obrigatório para este tipo de encaminhamento!",
            &dbeCD_ENCA_TIPO_VAGA},
           {"FLAG_EXIGE_REFERENC", "O ponto de referência é obrigatório para este tipo de encaminhamento!",
            &dbePONTO_REFERENCIA},
           {"FLAG_EXIGE_ACOMP", "O acompanhante é obrigatório para este tipo de encaminhamento!", &dbeACOMPANHANTE},
           {"FLAG_EXIGE_RESUMO", "O resumo da história clínica é obrigatório para este tipo de encaminhamento!", &dbmRESUMO},
           {"FLAG_EXIGE_HIPOTESE", "A hipótese diagnóstica é obrigatória para este tipo de encaminhamento!", &dbeHIPOTESE},
           {"FLAG_EXIGE_CID", "O CID é obrigatório para este tipo de encaminhamento!", &dbeCD_CID_ENCA},
           {"FLAG_EXIGE_SOLICIT", "A solicitação é obrigatória para este tipo de encaminhamento!", &dbmSOLICITACAO},
           {"FLAG_EXIGE_QUEIXA", "A queixa/duração é obrigatória para este tipo de encaminhamento!", &dbeQUEIXA},
           {"FLAG_EXIGE_EX_REALIZ", "Os exames realizados são obrigatórios para este tipo de encaminhamento!",
            &dbmEXAMES_REALIZADOS},
           {"FLAG_EXIGE_EX_COMPL", "Os exames complementares são obrigatórios para este tipo de encaminhamento!",
            &dbmEXAMES_COMPLEMENTARES},
           {"FLAG_EXIGE_CONDUTA", "A conduta é obrigatória para este tipo de encaminhamento!", &dbmCONDUTA_GUIA},
           {"FLAG_EXIGE_JUSTIF", "A justificativa é obrigatória para este tipo de encaminhamento!", &dbmJUSTIFICATIVA}}))
    return;
  if (!EmEdicao(enc)) enc.Edit();
  if (Trim(dbeCD_CBO.Text()).empty()) enc.FieldByName("CD_CBO").Clear();
  // A refused row stops the save with its message; the row stays as typed.
  if (EmEdicao(cdsProEnc)) {
    if (!Trim(cdsProEnc.FieldByName("CD_SERVICO").AsString()).empty()) {
      if (!Edicao.PostaItem()) return dbeCD_SERVICO.SetFocus();
    } else {
      cdsProEnc.Cancel();
    }
  }
  // Every guide is saved with one item, without a service when none was chosen.
  if (cdsProEnc.IsEmpty()) {
    cdsProEnc.Append();
    if (!Edicao.PostaItem()) return dbeCD_SERVICO.SetFocus();
  }
  if (Edicao.FinalizaGravacao(tipo)) SetModalResult(mrOk);
}

void TfrmConsulta_Guia::btnCancelarClick() {
  Edicao.Cancela();
  SetModalResult(mrCancel);
}

void TfrmConsulta_Guia::mnModelosClick() {
  edCD_ENCA_MODELO.SetText("");
  const TResultadoTela r = AbreTela(TPedidoTela{"", "frmPesq_Modelos_Guia", 2}.Com("CD_MEDICO", Variant("0")));
  if (r.ModalResult == mrOk && !r.Valor("CD_ENCA_MODELO").IsNull())
    edCD_ENCA_MODELO.SetText(r.Valor("CD_ENCA_MODELO").AsString());
  if (Trim(edCD_ENCA_MODELO.Text()).empty()) return;
  Edicao.AplicaModelo(Variant(Trim(edCD_ENCA_MODELO.Text())));
}

void TfrmConsulta_Guia::mnHistoricoClick() {
  TfrmRepetir_GuiaEnca& f = frmRepetir_GuiaEnca();
  TClientDataSet& enc = dmVel().cdsEnc;
  f.TIPO_GUIA = "E";
  f.Origem_Chamada = "Consulta";
  f.Destino = &cdsProEnc;
  f.Tag = StrToIntSeguro(enc.Active() ? enc.FieldByName("NMATRICULA").AsString() : "");
  f.ShowModal();
}

}  // namespace vel
