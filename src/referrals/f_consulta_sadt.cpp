#include "referrals/f_consulta_sadt.h"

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
#include "platform/text/format.h"
#include "platform/ui/layout.h"
#include "platform/ui/palette.h"
#include "platform/ui/session.h"
#include "referrals/f_repetir_guia.h"

namespace vel {

TfrmConsulta_SADT& frmConsulta_SADT() { return SessionInstance<TfrmConsulta_SADT>(); }

namespace {

constexpr TColor kTealSadt = 0x808000;

constexpr TLayoutRow kLayout[] = {
    {.Name = "frmConsulta_SADT", .Bounds = {0, 0, 860, 640}, .Caption = ".: Consultório - SADTs"},
    {.Name = "pnTitulo", .Align = alTop, .Height = 30, .Color = kTealSadt},
    {.Name = "lblFicha", .Parent = "pnTitulo", .Bounds = {8, 6, 200, 18}, .FontBold = true, .FontColor = clWhite},
    {.Name = "lblAbertura", .Parent = "pnTitulo", .Bounds = {210, 6, 260, 18}, .FontBold = true, .FontColor = clWhite},
    {.Name = "lblConvenio", .Parent = "pnTitulo", .Bounds = {480, 6, 360, 18}, .FontBold = true, .FontColor = clWhite},
    {.Name = "lblPaciente", .Align = alTop, .Height = 30, .FontBold = true, .FontSize = 16, .FontColor = kTealSadt},
    {.Name = "pnBotoes", .Align = alBottom, .Height = 44},
    {.Name = "btnOpcoes", .Parent = "pnBotoes", .Bounds = {10, 8, 110, 28}},
    {.Name = "btnCancelar", .Parent = "pnBotoes", .Bounds = {660, 8, 90, 28}},
    {.Name = "btnSalvar", .Parent = "pnBotoes", .Bounds = {756, 8, 90, 28}},
    {.Name = "edCD_ENCA_MODELO", .Parent = "pnBotoes", .Bounds = {180, 8, 40, 24}, .Visible = false},
    {.Name = "pnCorpo", .Align = alClient},
    {.Name = "lbTipo", .Parent = "pnCorpo", .Bounds = {8, 10, 170, 18}},
    {.Name = "dbeCD_ENCAM", .Parent = "pnCorpo", .Bounds = {180, 6, 70, 24}},
    {.Name = "btnBusca_Tipo", .Parent = "pnCorpo", .Bounds = {252, 6, 26, 24}},
    {.Name = "dblCD_ENCAM", .Parent = "pnCorpo", .Bounds = {282, 6, 380, 24}},
    {.Name = "lbData", .Parent = "pnCorpo", .Bounds = {680, 10, 40, 18}},
    {.Name = "edDT_GUIA_ENCA", .Parent = "pnCorpo", .Bounds = {720, 6, 120, 24}},
    {.Name = "lbVaga", .Parent = "pnCorpo", .Bounds = {8, 40, 170, 18}},
    {.Name = "dbeCD_ENCA_TIPO_VAGA", .Parent = "pnCorpo", .Bounds = {180, 36, 70, 24}},
    {.Name = "btnBusca_Vaga_Guia", .Parent = "pnCorpo", .Bounds = {252, 36, 26, 24}},
    {.Name = "dblCD_ENCA_TIPO_VAGA", .Parent = "pnCorpo", .Bounds = {282, 36, 380, 24}},
    {.Name = "lbHipotese", .Parent = "pnCorpo", .Bounds = {8, 70, 170, 18}},
    {.Name = "dbeHIPOTESE", .Parent = "pnCorpo", .Bounds = {180, 66, 330, 24}},
    {.Name = "lbGestacao", .Parent = "pnCorpo", .Bounds = {376, 52, 120, 14}},
    {.Name = "dbeCD_GESTACAO", .Parent = "pnCorpo", .Bounds = {376, 66, 104, 24}},
    {.Name = "sbBuscaGestacao", .Parent = "pnCorpo", .Bounds = {482, 66, 26, 24}},
    {.Name = "lbCID", .Parent = "pnCorpo", .Bounds = {520, 70, 30, 18}},
    {.Name = "dbeCD_CID", .Parent = "pnCorpo", .Bounds = {552, 66, 80, 24}},
    {.Name = "btnBusca_CID", .Parent = "pnCorpo", .Bounds = {634, 66, 26, 24}},
    {.Name = "lbExames", .Parent = "pnCorpo", .Bounds = {8, 100, 220, 18}, .FontBold = true},
    {.Name = "btnIncluir", .Parent = "pnCorpo", .Bounds = {230, 96, 140, 26}},
    {.Name = "btnServico", .Parent = "pnCorpo", .Bounds = {374, 96, 140, 26}},
    {.Name = "btnExcluir", .Parent = "pnCorpo", .Bounds = {518, 96, 140, 26}},
    {.Name = "btnEscolher", .Parent = "pnCorpo", .Bounds = {662, 96, 140, 26}},
    {.Name = "dbgSADT_Exames", .Parent = "pnCorpo", .Bounds = {8, 126, 834, 190}},
    {.Name = "dblDE_SERVICO_Grid", .Parent = "pnCorpo", .Bounds = {8, 320, 600, 24}},
    {.Name = "pnUltima", .Parent = "pnCorpo", .Bounds = {8, 348, 834, 26}},
    {.Name = "lbObs", .Parent = "pnUltima", .Bounds = {4, 4, 36, 18}, .FontBold = true},
    {.Name = "lbUltima", .Parent = "pnUltima", .Bounds = {40, 4, 250, 18}},
    {.Name = "lblDT_ULTIMA", .Parent = "pnUltima", .Bounds = {290, 4, 80, 18}, .FontBold = true, .FontColor = clNavy},
    {.Name = "lbHa", .Parent = "pnUltima", .Bounds = {372, 4, 20, 18}},
    {.Name = "lblDIAS", .Parent = "pnUltima", .Bounds = {394, 4, 40, 18}, .FontBold = true, .FontColor = clNavy},
    {.Name = "lbDias", .Parent = "pnUltima", .Bounds = {436, 4, 30, 18}},
    {.Name = "lbNumero", .Parent = "pnUltima", .Bounds = {470, 4, 60, 18}},
    {.Name = "lblID_ANTERIOR", .Parent = "pnUltima", .Bounds = {532, 4, 70, 18}, .FontBold = true, .FontColor = clNavy},
    {.Name = "lbSituacao", .Parent = "pnUltima", .Bounds = {606, 4, 90, 18}},
    {.Name = "lblSTATUS_ANTERIOR", .Parent = "pnUltima", .Bounds = {698, 4, 134, 18}, .FontBold = true, .FontColor = clNavy},
    {.Name = "lblAlerta", .Parent = "pnCorpo", .Bounds = {8, 378, 834, 18}, .FontBold = true, .FontColor = clRed},
    {.Name = "lbResumo", .Parent = "pnCorpo", .Bounds = {8, 400, 300, 18}},
    {.Name = "dbeRESUMO", .Parent = "pnCorpo", .Bounds = {8, 420, 834, 80}},
    {.Name = "lbLocal", .Parent = "pnCorpo", .Bounds = {8, 512, 120, 18}},
    {.Name = "dbeCD_DESTINO", .Parent = "pnCorpo", .Bounds = {130, 508, 70, 24}},
    {.Name = "btnBusca_Local", .Parent = "pnCorpo", .Bounds = {202, 508, 26, 24}},
    {.Name = "dbeLOCAL", .Parent = "pnCorpo", .Bounds = {232, 508, 610, 24}},
};

constexpr TColumnRow kColunas[] = {
    {.Field = "CD_SERVICO", .Title = "Serviço", .Width = 60, .Visible = false},
    {.Field = "PROCEDIMENTO", .Title = "Descrição", .Width = 600},
    {.Field = "ID_ITEM", .Title = "Item", .Width = 40, .Visible = false},
};

std::vector<std::string> Partes(const Variant& v) {
  std::vector<std::string> r;
  if (v.IsNull()) return r;
  const std::string s = v.AsString();
  size_t i = 0;
  while (i <= s.size()) {
    const size_t j = s.find(',', i);
    const std::string p = Trim(s.substr(i, j == std::string::npos ? std::string::npos : j - i));
    if (!p.empty()) r.push_back(p);
    if (j == std::string::npos) break;
    i = j + 1;
  }
  return r;
}

}  // namespace

TfrmConsulta_SADT::TfrmConsulta_SADT(TComponent* owner) : TForm(owner, "frmConsulta_SADT") {
  SetBorderStyle(bsDialog);
  SetBorderIcons(0);
  ApplyLayout(*this, kLayout);
  TdmVel& v = dmVel();
  dsEnc.SetDataSet(&v.cdsEnc);
  dsEncBlob.SetDataSet(&v.cdsEncBlob);
  dsProEnc.SetDataSet(&cdsProEnc);
  auto liga = [](auto& c, TDataSource& ds, const char* campo) {
    c.SetDataSource(&ds);
    c.SetDataField(campo);
  };
  liga(dbeCD_ENCAM, dsEnc, "CD_ENCAM");
  liga(edDT_GUIA_ENCA, dsEnc, "DT_GUIA_ENCA");
  liga(dbeCD_ENCA_TIPO_VAGA, dsEnc, "CD_ENCA_TIPO_VAGA");
  liga(dbeHIPOTESE, dsEnc, "HIPOTESE");
  liga(dbeCD_GESTACAO, dsEnc, "CD_GESTACAO");
  liga(dbeCD_CID, dsEnc, "CD_CID");
  liga(dbeCD_DESTINO, dsEnc, "CD_DESTINO");
  liga(dbeLOCAL, dsEnc, "LUGAR");
  liga(dbeRESUMO, dsEncBlob, "RESUMO");
  dbeHIPOTESE.SetCharCase(ecUpperCase);
  dbeCD_CID.SetCharCase(ecUpperCase);
  dbeLOCAL.SetCharCase(ecUpperCase);
  auto combo = [&](TDBLookupComboBox& c, TDataSource& ds, const char* campo, TDataSource& lista, const char* chave,
                   const char* nome) {
    liga(c, ds, campo);
    c.SetListSource(&lista);
    c.KeyField = chave;
    c.ListField = nome;
  };
  combo(dblCD_ENCAM, dsEnc, "CD_ENCAM", dmConsulta().dsLisTipEnc, "CD_ENCAM", "DESCRICAO");
  combo(dblCD_ENCA_TIPO_VAGA, dsEnc, "CD_ENCA_TIPO_VAGA", dmConsulta().dsLisVagEnc, "CD_ENCA_TIPO_VAGA",
        "DE_ENCA_TIPO_VAGA");
  // The description chosen sets the row's service: its rule and checks run.
  combo(dblDE_SERVICO_Grid, dsProEnc, "CD_SERVICO", dmLista().dsLisServ, "CD_SERVICO", "DE_SERVICO");
  dblDE_SERVICO_Grid.OnChange = [this](TComponent&) { dbgSADT_Exames.SetFocus(); };
  dbgSADT_Exames.SetDataSource(&dsProEnc);
  dbgSADT_Exames.SetReadOnly(true);
  dbgSADT_Exames.SetPaging(false);
  dbgSADT_Exames.SetOptions(dgTitles | dgRowSelect | dgColumnResize | dgRowLines);
  AddColumns(dbgSADT_Exames, kColunas);
  dbgSADT_Exames.OnKeyDown = [this](TComponent&, int& key, TShiftState) { dbgKeyDown(key); };
  cdsProEnc.AfterScroll = [this](TDataSet&) { MostraUltima(); };
  Edicao.AoMudarServico = [this] { MostraUltima(); };
  cdsProEnc.AfterPost = [this](TDataSet&) { MostraUltima(); };

  btnOpcoes.AddItem("Modelos", [this](TComponent&) { mnModelosClick(); });
  btnOpcoes.AddItem("Mais Comuns", [this](TComponent&) { mnMaisComunsClick(); });
  btnOpcoes.AddItem("Histórico", [this](TComponent&) { mnHistoricoClick(); });
  btnSalvar.OnClick = [this](TComponent&) { btnSalvarClick(); };
  btnCancelar.OnClick = [this](TComponent&) { btnCancelarClick(); };
  btnIncluir.OnClick = [this](TComponent&) { btnIncluirClick(); };
  btnServico.OnClick = [this](TComponent&) { btnServicoClick(); };
  btnExcluir.OnClick = [this](TComponent&) { btnExcluirClick(); };
  btnEscolher.OnClick = [this](TComponent&) { btnEscolherClick(); };
  btnBusca_Tipo.OnClick = [this](TComponent&) {
    TClientDataSet& enc = dmVel().cdsEnc;
    if (!enc.Active()) return;
    if (!EmEdicao(enc)) enc.Edit();
    PesquisaCampoFiltroNovo("Tipo de Solução", "TIPOENCA", "CD_ENCAM", "DESCRICAO", "FLG_TIPO='S' AND FLG_ATIVO='S'",
                            enc.FieldByName("CD_ENCAM"), "frmTipo_Encaminhamento");
    dbeCD_ENCA_TIPO_VAGA.SetFocus();
  };
  btnBusca_Vaga_Guia.OnClick = [this](TComponent&) {
    TClientDataSet& enc = dmVel().cdsEnc;
    if (!enc.Active()) return;
    if (!EmEdicao(enc)) enc.Edit();
    PesquisaCampoNovo("Tipo de Vaga", "ENCA_TIPO_VAGA", "CD_ENCA_TIPO_VAGA", "DE_ENCA_TIPO_VAGA",
                      enc.FieldByName("CD_ENCA_TIPO_VAGA"), "frmTipo_Vaga_Encaminhamento");
    dbeCD_ENCA_TIPO_VAGA.SetFocus();
  };
  btnBusca_CID.OnClick = [this](TComponent&) {
    TClientDataSet& enc = dmVel().cdsEnc;
    if (!enc.Active()) return;
    if (!EmEdicao(enc)) enc.Edit();
    PesquisaCampo("CID", "CID", "CD_CID", "DESCRICAO", enc.FieldByName("CD_CID"));
    dbgSADT_Exames.SetFocus();
  };
  btnBusca_Local.OnClick = [](TComponent&) {
    TClientDataSet& enc = dmVel().cdsEnc;
    if (!enc.Active()) return;
    if (!EmEdicao(enc)) enc.Edit();
    PesquisaCampo("Locais", "TELEFONES_UTEIS", "CONT", "LUGAR", enc.FieldByName("CD_DESTINO"));
  };
  sbBuscaGestacao.OnClick = [this](TComponent&) {
    Edicao.BuscaGestacao();
    dbeCD_CID.SetFocus();
  };
  OnShow = [this](TForm&) { UniFormShow(); };
}

TfrmConsulta_SADT::~TfrmConsulta_SADT() = default;

void TfrmConsulta_SADT::UniFormShow() {
  ConfiguraFormulario(*this);
  TEdicaoGuia::Cabecalho(lblFicha, lblAbertura, lblConvenio, lblPaciente);
  Edicao.CarregaListas();
  if (!Edicao.Prepara(Tag, IdGuia)) return;
  TField& tipo = dmVel().cdsEnc.FieldByName("CD_ENCAM");
  auto regra = tipo.OnChange;
  tipo.OnChange = [regra, this](TField& f) {
    if (regra) regra(f);
    MostraUltima();
  };
  Edicao.PropoeCID();
  const bool gestacao = Edicao.AplicaGestacao({&dbeCD_GESTACAO, &sbBuscaGestacao, &lbGestacao});
  dbeHIPOTESE.SetWidth(gestacao ? 191 : 330);
  MostraUltima();
}

void TfrmConsulta_SADT::MostraUltima() {
  TClientDataSet& enc = dmVel().cdsEnc;
  const std::string codigo = enc.Active() ? Trim(enc.FieldByName("CD_ENCAM").AsString()) : std::string();
  lblAlerta.SetCaption(codigo.empty() ? std::string() : TEdicaoGuia::LeTipo(codigo).alerta);
  auto campo = [this](const char* nome) -> TField* {
    return cdsProEnc.Active() && (!cdsProEnc.IsEmpty() || cdsProEnc.State() == dsInsert) ? cdsProEnc.FindField(nome)
                                                                                         : nullptr;
  };
  TField* ultima = campo("DT_ULTIMA");
  const bool tem = ultima && !ultima->IsNull();
  lblDT_ULTIMA.SetCaption(tem ? FormatDateTime("dd/mm/yyyy", ultima->AsDateTime()) : std::string());
  TField* dias = campo("DIAS");
  lblDIAS.SetCaption(tem && dias && !dias->IsNull() ? dias->AsString() : std::string());
  TField* id = campo("ID_ANTERIOR");
  lblID_ANTERIOR.SetCaption(tem && id ? id->AsString() : std::string());
  TField* st = campo("STATUS_ANTERIOR");
  lblSTATUS_ANTERIOR.SetCaption(tem && st ? st->AsString() : std::string());
  pnUltima.SetVisible(tem);
}

void TfrmConsulta_SADT::dbgKeyDown(int& key) {
  if (Edicao.TeclaItens(key)) MostraUltima();
}

void TfrmConsulta_SADT::btnIncluirClick() {
  Edicao.IncluiItem();
  MostraUltima();
}

void TfrmConsulta_SADT::btnServicoClick() {
  Edicao.BuscaServico();
  MostraUltima();
}

void TfrmConsulta_SADT::btnExcluirClick() {
  Edicao.ExcluiItem();
  MostraUltima();
}

void TfrmConsulta_SADT::FechaLinha() { Edicao.FechaItem(); }

void TfrmConsulta_SADT::btnEscolherClick() {
  Edicao.EscolheServicos();
  MostraUltima();
}

void TfrmConsulta_SADT::mnMaisComunsClick() {
  TClientDataSet& enc = dmVel().cdsEnc;
  const std::string lugar = enc.Active() ? Trim(enc.FieldByName("CD_DESTINO").AsString()) : std::string();
  const TResultadoTela r = AbreTela(TPedidoTela{"", "frmAtribui_Procedimento", 0}.Com("LUGAR_PREVIO", Variant(lugar)));
  FechaLinha();
  if (r.ModalResult != mrOk) return;
  const std::vector<std::string> locais = Partes(r.Valor("LOCAIS")), servicos = Partes(r.Valor("SERVICOS")),
                                 comuns = Partes(r.Valor("COMUNS"));
  for (size_t i = 0; i < servicos.size(); ++i) {
    if (enc.FieldByName("CD_DESTINO").IsNull() && i < locais.size()) {
      if (!EmEdicao(enc)) enc.Edit();
      enc.FieldByName("CD_DESTINO").SetAsString(locais[i]);
    }
    Edicao.NovoItem(Variant(servicos[i]), Variant::Null(), i < comuns.size() ? Variant(comuns[i]) : Variant::Null());
  }
  MostraUltima();
}

void TfrmConsulta_SADT::mnModelosClick() {
  edCD_ENCA_MODELO.SetText("");
  const TResultadoTela r = AbreTela(TPedidoTela{"", "frmPesq_Modelos_Guia", 1}.Com(
      "CD_MEDICO",
      Variant(TextoCampoBruto(dmVel().cdsPos, "CD_MEDICO").empty() ? std::string("0")
                                                                   : TextoCampoBruto(dmVel().cdsPos, "CD_MEDICO"))));
  if (r.ModalResult == mrOk && !r.Valor("CD_ENCA_MODELO").IsNull())
    edCD_ENCA_MODELO.SetText(r.Valor("CD_ENCA_MODELO").AsString());
  if (Trim(edCD_ENCA_MODELO.Text()).empty()) return;
  Edicao.AplicaModelo(Variant(Trim(edCD_ENCA_MODELO.Text())));
  MostraUltima();
}

void TfrmConsulta_SADT::mnHistoricoClick() {
  TfrmRepetir_Guia& f = frmRepetir_Guia();
  TClientDataSet& enc = dmVel().cdsEnc;
  f.vTipo = "S";
  f.OrigemChamada = "CONSULTA";
  f.Destino = &cdsProEnc;
  f.Tag = StrToIntSeguro(enc.Active() ? enc.FieldByName("NMATRICULA").AsString() : "");
  f.ShowModal();
  MostraUltima();
}

void TfrmConsulta_SADT::btnSalvarClick() {
  TdmVel& v = dmVel();
  TClientDataSet& enc = v.cdsEnc;
  TClientDataSet& blob = v.cdsEncBlob;
  if (!enc.Active()) return;
  if (!EmEdicao(enc)) enc.Edit();
  if (blob.Active() && !EmEdicao(blob)) {
    if (blob.IsEmpty()) blob.Append();
    else blob.Edit();
  }
  if (Trim(dbeCD_ENCAM.Text()).empty()) {
    Mensagem("O tipo de solicitação é obrigatório!", 0);
    dbeCD_ENCAM.SetFocus();
    return;
  }
  // A row without a service is no exam; a refused row stops the save with its message.
  if (EmEdicao(cdsProEnc) && Trim(cdsProEnc.FieldByName("CD_SERVICO").AsString()).empty()) cdsProEnc.Cancel();
  if (!Edicao.PostaItem()) return dbgSADT_Exames.SetFocus();
  if (cdsProEnc.IsEmpty()) {
    Mensagem("Informe pelo menos 1 exame/procedimento!", 0);
    dbgSADT_Exames.SetFocus();
    return;
  }
  const TTipoGuia tipo = TEdicaoGuia::LeTipo(dbeCD_ENCAM.Text());
  if (!TEdicaoGuia::ConfereExigencias(
          tipo,
          {{"FLAG_EXIGE_DESTINO", "O destino obrigatório para este tipo de encaminhamento!", &dbeCD_DESTINO},
           {"FLAG_EXIGE_VAGA", "O tipo de vaga/prioridade é obrigatório para este tipo de SADT!", &dbeCD_ENCA_TIPO_VAGA},
           {"FLAG_EXIGE_RESUMO", "O resumo da história clínica é obrigatório para este tipo de SADT!", &dbeRESUMO},
           {"FLAG_EXIGE_HIPOTESE", "A hipótese diagnóstica é obrigatória para este tipo de SADT!", &dbeHIPOTESE},
           {"FLAG_EXIGE_CID", "O CID é obrigatório para este tipo de SADT!", &dbeCD_CID}}))
    return;
  if (Edicao.FinalizaGravacao(tipo)) SetModalResult(mrOk);
}

void TfrmConsulta_SADT::btnCancelarClick() {
  Edicao.Cancela();
  SetModalResult(mrCancel);
}

}  // namespace vel
