#include "documents/administration/f_consulta_prescricao.h"

#include "data/u_gera_id.h"
#include "data/u_grava_dados.h"
#include "data/u_log_servidor.h"
#include "data/u_mensagens.h"
#include "data/u_rotinas_dataset.h"
#include "data/utf8.h"
#include "documents/administration/f_atribui_servico.h"
#include "documents/administration/f_pesquisa_modelos_prescricao.h"
#include "documents/administration/u_gera_cronograma.h"
#include "documents/f_pesquisa_produto_generica.h"
#include "documents/f_pesquisa_produtos_receita.h"
#include "frame/f_pesquisa_simples.h"
#include "frame/u_dm.h"
#include "frame/u_dm_lista.h"
#include "frame/u_dm_velantrio.h"
#include "frame/u_funcoes_js.h"
#include "frame/u_mm.h"
#include "model/u_classe_aplicacao_medicacao.h"
#include "model/u_classe_cadservico.h"
#include "model/u_classe_fichaatendimento_cronograma.h"
#include "model/u_classe_prescricao_modelo_item.h"
#include "platform/ui/layout.h"
#include "platform/ui/palette.h"
#include "platform/ui/session.h"

namespace vel {

TfrmConsulta_Prescricao& frmConsulta_Prescricao() { return SessionInstance<TfrmConsulta_Prescricao>(); }

namespace {

constexpr TLayoutRow kLayout[] = {
    {.Name = "frmConsulta_Prescricao",
     .Bounds = {0, 0, 900, 640},
     .Caption = ".: Consultório - Prescrição de Medicamentos e/ou Serviços"},
    {.Name = "pnTitulo", .Align = alTop, .Height = 30, .Color = kVerde},
    {.Name = "lblFicha", .Parent = "pnTitulo", .Bounds = {8, 6, 560, 18}, .FontBold = true, .FontColor = clWhite},
    {.Name = "lblPaciente", .Parent = "pnTitulo", .Bounds = {570, 6, 320, 18}, .FontBold = true, .FontColor = clWhite},
    {.Name = "pcItem", .Bounds = {8, 36, 884, 250}},
    // Medicines
    {.Name = "lblMedicamento", .Parent = "tsMedicamentos", .Bounds = {8, 8, 120, 17}},
    {.Name = "dbeCADPRO", .Parent = "tsMedicamentos", .Bounds = {8, 26, 110, 24}},
    {.Name = "btnPesqProduto", .Parent = "tsMedicamentos", .Bounds = {120, 26, 28, 24}},
    {.Name = "dblCADPRO", .Parent = "tsMedicamentos", .Bounds = {152, 26, 420, 24}},
    {.Name = "lblDose", .Parent = "tsMedicamentos", .Bounds = {580, 8, 120, 17}},
    {.Name = "dbeQUAN_DOSE", .Parent = "tsMedicamentos", .Bounds = {580, 26, 70, 24}},
    {.Name = "dbeUNIDADE", .Parent = "tsMedicamentos", .Bounds = {654, 26, 70, 24}},
    {.Name = "lblAplicacao", .Parent = "tsMedicamentos", .Bounds = {8, 56, 180, 17}},
    {.Name = "dbeCD_APLICACAO", .Parent = "tsMedicamentos", .Bounds = {8, 74, 60, 24}},
    {.Name = "btnPesqAplicacao", .Parent = "tsMedicamentos", .Bounds = {70, 74, 28, 24}},
    {.Name = "dblCD_APLICACAO", .Parent = "tsMedicamentos", .Bounds = {102, 74, 260, 24}},
    {.Name = "lblObservacao", .Parent = "tsMedicamentos", .Bounds = {370, 56, 120, 17}},
    {.Name = "dbeOBSERVACAO", .Parent = "tsMedicamentos", .Bounds = {370, 74, 500, 24}},
    {.Name = "chCondicional", .Parent = "tsMedicamentos", .Bounds = {8, 108, 200, 20}},
    {.Name = "pnAdministrar", .Parent = "tsMedicamentos", .Bounds = {8, 132, 500, 56}},
    {.Name = "lblAdministrar", .Parent = "pnAdministrar", .Bounds = {4, 2, 180, 17}},
    {.Name = "dbdDT_INICIO", .Parent = "pnAdministrar", .Bounds = {4, 22, 130, 24}},
    {.Name = "dbeHR_INICIO", .Parent = "pnAdministrar", .Bounds = {138, 22, 66, 24}},
    {.Name = "lblRepetir", .Parent = "pnAdministrar", .Bounds = {210, 2, 70, 17}},
    {.Name = "dbeREPETIR", .Parent = "pnAdministrar", .Bounds = {210, 22, 50, 24}},
    {.Name = "lblIntervalo", .Parent = "pnAdministrar", .Bounds = {270, 2, 80, 17}},
    {.Name = "dbeINTERVALO", .Parent = "pnAdministrar", .Bounds = {270, 22, 50, 24}},
    {.Name = "dbcTIPO_INTERVALO", .Parent = "pnAdministrar", .Bounds = {324, 22, 56, 24}},
    {.Name = "pnCondicao", .Parent = "tsMedicamentos", .Bounds = {8, 132, 500, 56}},
    {.Name = "lblCondicao", .Parent = "pnCondicao", .Bounds = {4, 2, 120, 17}},
    {.Name = "edCondicao", .Parent = "pnCondicao", .Bounds = {4, 22, 490, 24}},
    {.Name = "btnGerar", .Parent = "tsMedicamentos", .Bounds = {716, 154, 154, 30}},
    // Services
    {.Name = "lblServico", .Parent = "tsServicos", .Bounds = {8, 8, 120, 17}},
    {.Name = "dbeCD_SERVICO", .Parent = "tsServicos", .Bounds = {8, 26, 80, 24}},
    {.Name = "btnPesqServico", .Parent = "tsServicos", .Bounds = {90, 26, 28, 24}},
    {.Name = "dblCD_SERVICO", .Parent = "tsServicos", .Bounds = {122, 26, 450, 24}},
    {.Name = "lblQtdeS", .Parent = "tsServicos", .Bounds = {580, 8, 60, 17}},
    {.Name = "dbeQUAN_DOSE_S", .Parent = "tsServicos", .Bounds = {580, 26, 70, 24}},
    {.Name = "lblObservacaoS", .Parent = "tsServicos", .Bounds = {8, 56, 120, 17}},
    {.Name = "dbeOBSERVACAO_S", .Parent = "tsServicos", .Bounds = {8, 74, 862, 24}},
    {.Name = "chCondicionalS", .Parent = "tsServicos", .Bounds = {8, 108, 200, 20}},
    {.Name = "pnHorario", .Parent = "tsServicos", .Bounds = {8, 132, 500, 56}},
    {.Name = "lblHorario", .Parent = "pnHorario", .Bounds = {4, 2, 120, 17}},
    {.Name = "dbdDT_INICIO_S", .Parent = "pnHorario", .Bounds = {4, 22, 130, 24}},
    {.Name = "dbeHR_INICIO_S", .Parent = "pnHorario", .Bounds = {138, 22, 66, 24}},
    {.Name = "lblRepetirS", .Parent = "pnHorario", .Bounds = {210, 2, 70, 17}},
    {.Name = "dbeREPETIR_S", .Parent = "pnHorario", .Bounds = {210, 22, 50, 24}},
    {.Name = "lblIntervaloS", .Parent = "pnHorario", .Bounds = {270, 2, 80, 17}},
    {.Name = "dbeINTERVALO_S", .Parent = "pnHorario", .Bounds = {270, 22, 50, 24}},
    {.Name = "dbcTIPO_INTERVALO_S", .Parent = "pnHorario", .Bounds = {324, 22, 56, 24}},
    {.Name = "pnCondicaoS", .Parent = "tsServicos", .Bounds = {8, 132, 500, 56}},
    {.Name = "lblCondicaoS", .Parent = "pnCondicaoS", .Bounds = {4, 2, 120, 17}},
    {.Name = "edCondicaoS", .Parent = "pnCondicaoS", .Bounds = {4, 22, 490, 24}},
    {.Name = "btnGerarS", .Parent = "tsServicos", .Bounds = {716, 154, 154, 30}},
    // Preview
    {.Name = "pnCronograma", .Bounds = {8, 292, 884, 32}},
    {.Name = "lblCronograma", .Parent = "pnCronograma", .Bounds = {0, 8, 140, 17}, .FontBold = true},
    {.Name = "btnIncluirCro", .Parent = "pnCronograma", .Bounds = {150, 2, 140, 28}},
    {.Name = "btnExcluirCro", .Parent = "pnCronograma", .Bounds = {294, 2, 140, 28}},
    {.Name = "dbgCronograma", .Bounds = {8, 326, 884, 220}},
    {.Name = "pnBotoes", .Align = alBottom, .Height = 44},
    {.Name = "btnOpcoes", .Parent = "pnBotoes", .Bounds = {10, 8, 110, 28}},
    {.Name = "btnSalvar", .Parent = "pnBotoes", .Bounds = {690, 8, 90, 28}},
    {.Name = "btnCancelar", .Parent = "pnBotoes", .Bounds = {790, 8, 90, 28}},
};

constexpr TColumnRow kColunas[] = {
    {.Field = "DATA", .Title = "Data", .Width = 90},
    {.Field = "HORA", .Title = "Horário", .Width = 80},
    {.Field = "DISC1", .Title = "Medicamento/Serviço/Procedimento", .Width = 330},
    {.Field = "QUAN_DOSE",
     .Title = "Quantidade",
     .Width = 80,
     .TitleAlignment = taRightJustify,
     .Alignment = taRightJustify},
    {.Field = "UNIDADE", .Title = " ", .Width = 60},
    {.Field = "OBSERVACAO", .Title = "Observação", .Width = 220},
};

std::string TextoFicha(const char* campo) {
  Variant v = ValorCampo(dmVel().cdsPos, campo);
  return v.IsNull() ? std::string() : v.AsString();
}

int Inteiro(TDataSet& ds, const char* campo) {
  TField* f = ds.FindField(campo);
  if (!f || f->IsNull() || Trim(f->AsString()).empty()) return 0;
  return f->AsInteger();
}

void AbreLista(TClientDataSet& lista, const std::string& sql) {
  Tdm& d = dm();
  d.cdsGet_Data.Close();
  d.cdsGet_Data.SetCommandText(sql);
  d.cdsGet_Data.OpenSetDataTo(lista);
  d.cdsGet_Data.Close();
}

}  // namespace

TfrmConsulta_Prescricao::TfrmConsulta_Prescricao(TComponent* owner) : TForm(owner, "frmConsulta_Prescricao") {
  SetBorderStyle(bsDialog);
  SetBorderIcons(0);  // closed only by Cancelar and Salvar
  tsMedicamentos.SetPageControl(&pcItem);
  tsServicos.SetPageControl(&pcItem);
  ApplyLayout(*this, kLayout);
  TdmVel& v = dmVel();
  TdmLista& l = dmLista();
  dsFAPre.SetDataSet(&v.cdsFAPre);
  dsPreCro.SetDataSet(&v.cdsPreCro);
  l.dsLisProd.SetDataSet(&l.cdsLisProd);
  l.dsLisApl.SetDataSet(&l.cdsLisApl);
  l.dsLisServ.SetDataSet(&l.cdsLisServ);
  for (auto [e, campo] : {std::pair<TDBEdit*, const char*>{&dbeCADPRO, "CADPRO"},
                          {&dbeQUAN_DOSE, "QUAN_DOSE"},
                          {&dbeUNIDADE, "UNIDADE"},
                          {&dbeCD_APLICACAO, "CD_APLICACAO"},
                          {&dbeOBSERVACAO, "OBSERVACAO"},
                          {&dbeHR_INICIO, "HR_INICIO"},
                          {&dbeREPETIR, "REPETIR"},
                          {&dbeINTERVALO, "INTERVALO"},
                          {&dbeCD_SERVICO, "CD_SERVICO"},
                          {&dbeQUAN_DOSE_S, "QUAN_DOSE"},
                          {&dbeOBSERVACAO_S, "OBSERVACAO"},
                          {&dbeHR_INICIO_S, "HR_INICIO"},
                          {&dbeREPETIR_S, "REPETIR"},
                          {&dbeINTERVALO_S, "INTERVALO"}}) {
    e->SetDataSource(&dsFAPre);
    e->SetDataField(campo);
  }
  dbeCADPRO.SetCharCase(ecUpperCase);
  for (TDBDateEdit* d : {&dbdDT_INICIO, &dbdDT_INICIO_S}) {
    d->SetDataSource(&dsFAPre);
    d->SetDataField("DT_INICIO");
  }
  for (TDBComboBox* c : {&dbcTIPO_INTERVALO, &dbcTIPO_INTERVALO_S}) {
    c->SetDataSource(&dsFAPre);
    c->SetDataField("TIPO_INTERVALO");
    c->SetItems({"D", "H", "M"});
    c->SetStyle(TComboBoxStyle::csDropDownList);
  }
  auto lookup = [&](TDBLookupComboBox& c, const char* campo, TDataSource& lista, const char* lista_campo) {
    c.SetDataSource(&dsFAPre);
    c.SetDataField(campo);
    c.SetListSource(&lista);
    c.KeyField = campo;
    c.ListField = lista_campo;
  };
  lookup(dblCADPRO, "CADPRO", l.dsLisProd, "DISC1");
  lookup(dblCD_APLICACAO, "CD_APLICACAO", l.dsLisApl, "DE_APLICACAO");
  lookup(dblCD_SERVICO, "CD_SERVICO", l.dsLisServ, "DE_SERVICO");
  AddColumns(dbgCronograma, kColunas);
  dbgCronograma.SetDataSource(&dsPreCro);
  dbgCronograma.SetReadOnly(true);

  btnPesqProduto.OnClick = Handler(this, &TfrmConsulta_Prescricao::btnPesqProdutoClick);
  btnPesqAplicacao.OnClick = Handler(this, &TfrmConsulta_Prescricao::btnPesqAplicacaoClick);
  btnPesqServico.OnClick = Handler(this, &TfrmConsulta_Prescricao::btnPesqServicoClick);
  btnGerar.OnClick = Handler(this, &TfrmConsulta_Prescricao::btnGerarClick);
  btnGerarS.OnClick = Handler(this, &TfrmConsulta_Prescricao::btnGerarSClick);
  btnIncluirCro.OnClick = Handler(this, &TfrmConsulta_Prescricao::btnIncluirCroClick);
  btnExcluirCro.OnClick = Handler(this, &TfrmConsulta_Prescricao::btnExcluirCroClick);
  btnSalvar.OnClick = Handler(this, &TfrmConsulta_Prescricao::btnSalvarClick);
  btnCancelar.OnClick = Handler(this, &TfrmConsulta_Prescricao::btnCancelarClick);
  btnOpcoes.AddItem("Modelos", [this](TComponent&) { ModelosClick(); });
  btnOpcoes.AddItem("Escolher", [this](TComponent&) { EscolherClick(); });
  dbeREPETIR.OnChange = [this](TComponent&) { AtualizaIntervalo(); };
  dbeREPETIR_S.OnChange = [this](TComponent&) { AtualizaIntervalo(); };
  chCondicional.OnChange = [this](TComponent&) { AtualizaCondicao(false); };
  chCondicionalS.OnChange = [this](TComponent&) { AtualizaCondicao(true); };
  dbgCronograma.OnKeyDown = [this](TComponent&, int& Key, TShiftState) { dbgCronogramaKeyDown(Key); };
  OnShow = [this](TForm&) { FormShow(); };
}

void TfrmConsulta_Prescricao::FormShow() {
  ConfiguraFormulario(*this);
  TdmLista& l = dmLista();
  AbreLista(l.cdsLisProd,
            "SELECT P.CADPRO, P.CD_APLICACAO, CAST(' '||P.DISC1 AS VARCHAR(200)) AS DISC1, P.UNID1, "
            "CAST('P' AS CHAR(1)) AS TIPO FROM CADEST P WHERE (P.FLG_ATIVO='T') AND (P.FLG_RECEITA='S') ");
  AbreLista(l.cdsLisApl, TAplicacao_medicacao.Get_SQL(0));
  AbreLista(l.cdsLisServ, TCadservico.Get_SQL(8));
  lblFicha.SetCaption(".: Ficha: " + TextoFicha("NFICHA") + "   Abertura: " + TextoFicha("DATA") + " " + TextoFicha("HORA") +
                      "   Convênio: " + TextoFicha("CONVENIO"));
  lblPaciente.SetCaption(TextoFicha("PACIENTE").empty() ? TextoFicha("NOME") : TextoFicha("PACIENTE"));
  pcItem.SetActivePage(&tsMedicamentos);
  AuxGrupo = GeraID("PRESCRICAO_GRUPO_FA");
  AuxModelo.clear();
  Tdm& d = dm();
  d.cdsGet_Data.Close();
  d.cdsGet_Data.SetCommandText("SELECT FIRST 1 FLG_ESTOQUE_RECEITA FROM DADOSMUNICIPIOS");
  d.cdsGet_Data.OpenSetDataTo(d.cdsGet_Values);
  const std::string estoque =
      d.cdsGet_Values.IsEmpty() ? "" : Trim(d.cdsGet_Values.FieldByName("FLG_ESTOQUE_RECEITA").AsString());
  d.cdsGet_Values.Close();
  EstoqueAtual = estoque.empty() || estoque == "A";
  // The preview starts empty: no earlier set of doses joins this opening's.
  TClientDataSet& cro = dmVel().cdsPreCro;
  cro.Close();
  cro.SetCommandText(TFichaatendimento_cronograma.Get_SQL(1));
  cro.Open();
  NovaPrescricao("M");
  btnSalvar.SetEnabled(false);
  chCondicional.SetChecked(false);
  chCondicionalS.SetChecked(false);
  AtualizaCondicao(false);
  AtualizaCondicao(true);
  edCondicao.SetText("");
  edCondicaoS.SetText("");
  AtualizaIntervalo();
  dbeCADPRO.SetFocus();
}

// A fresh item of this opening: the sheet, the group, the session's professional.
void TfrmConsulta_Prescricao::NovaPrescricao(const char* Tipo) {
  TClientDataSet& p = dmVel().cdsFAPre;
  if (p.State() == dsInsert || p.State() == dsEdit) p.Cancel();
  p.Append();
  p.FieldByName("ID_PRESCRICAO_GRUPO").SetAsInteger(AuxGrupo);
  p.FieldByName("ID_PRESCRICAO").SetAsInteger(0);
  if (Tipo) p.FieldByName("FLG_TIPO").SetAsString(Tipo);
  p.FieldByName("CD_UNIDADE").SetValue(ValorCampo(dmVel().cdsPos, "CD_UNIDADE"));
  p.FieldByName("NFICHA").SetValue(ValorCampo(dmVel().cdsPos, "NFICHA"));
  const std::string medico = Trim(uMM().Us_Usuario_medico);
  if (!medico.empty()) p.FieldByName("CD_MEDICO").SetAsString(medico);
}

void TfrmConsulta_Prescricao::EditaPrescricao() {
  TClientDataSet& p = dmVel().cdsFAPre;
  if (p.State() == dsInsert || p.State() == dsEdit) return;
  NovaPrescricao(nullptr);
}

void TfrmConsulta_Prescricao::AtualizaIntervalo() {
  TClientDataSet& p = dmVel().cdsFAPre;
  const bool mostra = p.Active() && Inteiro(p, "REPETIR") > 1;
  for (TControl* c : std::initializer_list<TControl*>{&lblIntervalo, &dbeINTERVALO, &dbcTIPO_INTERVALO, &lblIntervaloS,
                                                      &dbeINTERVALO_S, &dbcTIPO_INTERVALO_S})
    c->SetVisible(mostra);
}

void TfrmConsulta_Prescricao::AtualizaCondicao(bool Servico) {
  TCheckBox& ch = Servico ? chCondicionalS : chCondicional;
  (Servico ? pnHorario : pnAdministrar).SetVisible(!ch.Checked());
  (Servico ? pnCondicaoS : pnCondicao).SetVisible(ch.Checked());
  TClientDataSet& p = dmVel().cdsFAPre;
  if (ch.Checked() && p.Active()) {
    EditaPrescricao();
    p.FieldByName("REPETIR").SetAsInteger(1);
    AtualizaIntervalo();
  }
}

void TfrmConsulta_Prescricao::btnPesqProdutoClick() {
  dbeCADPRO.SetFocus();
  std::string cadpro;
  if (EstoqueAtual) {
    TfrmPesq_Produto_Generica& f = frmPesq_Produto_Generica();
    f.vSomenteAtivos = "T";
    if (f.ShowModal() != mrOk || !f.cdsPesquisa.Active() || f.cdsPesquisa.IsEmpty()) return;
    cadpro = Trim(f.cdsPesquisa.FieldByName("CADPRO").AsString());
  } else {
    TfrmPesq_Produto_Receita& f = frmPesq_Produto_Receita();
    f.vTipo = "F";
    if (f.ShowModal() != mrOk || !f.cdsLista.Active() || f.cdsLista.IsEmpty()) return;
    cadpro = Trim(f.cdsLista.FieldByName("CADPRO").AsString());
  }
  if (cadpro.empty()) return;
  EditaPrescricao();
  dmVel().cdsFAPre.FieldByName("CADPRO").SetAsString(cadpro);
}

void TfrmConsulta_Prescricao::btnPesqAplicacaoClick() {
  EditaPrescricao();
  PesquisaCampo("Tipo de Aplicação", "APLICACAO_MEDICACAO", "CD_APLICACAO", "DE_APLICACAO",
                dmVel().cdsFAPre.FieldByName("CD_APLICACAO"));
}

void TfrmConsulta_Prescricao::btnPesqServicoClick() {
  EditaPrescricao();
  PesquisaCampoFiltroNovo("Serviços", "CADSERVICO", "CD_SERVICO", "DE_SERVICO", "(FLG_ATIVO = 'S')",
                          dmVel().cdsFAPre.FieldByName("CD_SERVICO"), "frmServicos");
  dbeQUAN_DOSE_S.SetFocus();
}

void TfrmConsulta_Prescricao::btnGerarClick() { Gera(false); }
void TfrmConsulta_Prescricao::btnGerarSClick() { Gera(true); }

// One item's doses into the preview; false (nothing appended) at the first failing check.
bool TfrmConsulta_Prescricao::Gera(bool Servico) {
  TdmVel& v = dmVel();
  TClientDataSet& p = v.cdsFAPre;
  EditaPrescricao();
  TCheckBox& ch = Servico ? chCondicionalS : chCondicional;
  const TItemGeracao item{.Servico = Servico,
                          .Condicional = ch.Checked(),
                          .Condicao = (Servico ? edCondicaoS : edCondicao).Text(),
                          .IntervaloVisivel = dbeINTERVALO.Visible(),
                          .Grupo = AuxGrupo};
  const TFalhaGeracao falha = VerificaGeracao(p, item);
  if (falha != TFalhaGeracao::Nenhuma) {
    MensagemIcone(MensagemGeracao(falha, Servico), mtInformation);
    TControl* foco = falha == TFalhaGeracao::Item         ? static_cast<TControl*>(Servico ? &dbeCD_SERVICO : &dbeCADPRO)
                     : falha == TFalhaGeracao::Quantidade ? static_cast<TControl*>(Servico ? &dbeQUAN_DOSE_S : &dbeQUAN_DOSE)
                     : falha == TFalhaGeracao::Intervalo  ? static_cast<TControl*>(&dbeINTERVALO)
                                                          : static_cast<TControl*>(Servico ? &edCondicaoS : &edCondicao);
    foco->SetFocus();
    return false;
  }
  GeraCronograma(p, v.cdsPreCro, item);
  NovaPrescricao(Servico ? "S" : "M");
  btnSalvar.SetEnabled(true);
  (Servico ? edCondicaoS : edCondicao).SetText("");
  ch.SetChecked(false);
  AtualizaCondicao(Servico);
  AtualizaIntervalo();
  (Servico ? dbeCD_SERVICO : dbeCADPRO).SetFocus();
  dbgCronograma.Refresh();
  return true;
}

void TfrmConsulta_Prescricao::btnIncluirCroClick() {
  TClientDataSet& c = dmVel().cdsPreCro;
  if (!c.Active()) return;
  c.Append();
}

void TfrmConsulta_Prescricao::btnExcluirCroClick() {
  TClientDataSet& c = dmVel().cdsPreCro;
  if (!c.Active()) return;
  if (c.State() == dsInsert) c.Cancel();
  else if (!c.IsEmpty()) c.Delete();
  dbgCronograma.Refresh();
}

void TfrmConsulta_Prescricao::dbgCronogramaKeyDown(int& Key) {
  TClientDataSet& c = dmVel().cdsPreCro;
  if (dbgCronograma.ReadOnly() && Key != vk::Delete && Key != vk::Insert) return;
  switch (Key) {
    case vk::Insert:
      Key = 0;
      btnIncluirCroClick();
      break;
    case vk::Delete:
      Key = 0;
      if (TemLinhaAtual(c)) btnExcluirCroClick();
      break;
    case vk::Down:
      if (c.State() == dsEdit || c.State() == dsInsert) c.Post();
      else if (c.Active() && !c.IsEmpty() && c.RecNo() == c.RecordCount()) c.Append();
      break;
    case vk::Up:
      if (c.State() == dsEdit || c.State() == dsInsert) c.Post();
      break;
    default: break;
  }
}

void TfrmConsulta_Prescricao::btnSalvarClick() {
  TdmVel& v = dmVel();
  TClientDataSet& p = v.cdsFAPre;
  TClientDataSet& c = v.cdsPreCro;
  if (!c.Active() || c.IsEmpty()) {
    Gera(false);
    return;
  }
  // The fresh blank item and an unposted preview row are dropped.
  if (p.State() == dsInsert || p.State() == dsEdit) p.Cancel();
  if (c.State() == dsInsert || c.State() == dsEdit) c.Cancel();
  // Items first: the doses of an item given without a key take the last one saved.
  if (GravaDados({&p, &c}) != 0) {
    NovaPrescricao("M");
    return;
  }
  c.Close();
  p.Close();
  SetModalResult(mrOk);
}

void TfrmConsulta_Prescricao::btnCancelarClick() {
  TdmVel& v = dmVel();
  v.cdsPreCro.Close();
  // The items generated in this opening go with their doses.
  TClientDataSet& p = v.cdsFAPre;
  if (p.Active()) {
    if (p.State() == dsInsert || p.State() == dsEdit) p.Cancel();
    p.CancelUpdates();
  }
  SetModalResult(mrCancel);
}

void TfrmConsulta_Prescricao::ModelosClick() {
  AuxModelo.clear();
  TfrmPesq_Modelos_Prescricao& f = frmPesq_Modelos_Prescricao();
  f.vMODULO = "A";
  f.vCD_MEDICO = Trim(uMM().Us_Usuario_medico);
  if (f.ShowModal() == mrOk && f.cdsLista.Active() && !f.cdsLista.IsEmpty())
    AuxModelo = f.cdsLista.FieldByName("CD_PRESCRICAO_MODELO").AsString();
  if (AuxModelo.empty()) return;
  AplicaModelo(StrToInt(AuxModelo));
}

void TfrmConsulta_Prescricao::AplicaModelo(int CdModelo) {
  TdmVel& v = dmVel();
  TClientDataSet& p = v.cdsFAPre;
  if (!p.Active()) return;
  TClientDataSet itens(nullptr, "cdsItMPre");
  Tdm& d = dm();
  d.cdsGet_Data.Close();
  d.cdsGet_Data.SetCommandText(TPrescricao_modelo_item.Get_SQL(2));
  d.cdsGet_Data.Params.ParamByName("CD_PRESCRICAO_MODELO").SetAsInteger(CdModelo);
  d.cdsGet_Data.OpenSetDataTo(itens);
  d.cdsGet_Data.Close();
  // Already on the sheet (its earlier prescriptions included): nothing is added for it.
  auto prescrito = [&](const char* campo, const std::string& valor) {
    bool achou = false;
    for (int i = 0; i < p.RecordCount() && !achou; ++i)
      p.WithRecord(i, [&] { achou = Trim(p.FieldByName(campo).AsString()) == valor; });
    return achou;
  };
  for (itens.First(); !itens.Eof(); itens.Next()) {
    const std::string cadpro = Trim(itens.FieldByName("CADPRO").AsString());
    const std::string servico = Trim(itens.FieldByName("CD_SERVICO").AsString());
    if (p.State() == dsInsert || p.State() == dsEdit) p.Cancel();
    if (cadpro.empty() && servico.empty()) continue;
    const bool ehServico = cadpro.empty();
    if (ehServico ? prescrito("CD_SERVICO", servico) : prescrito("CADPRO", cadpro)) continue;
    try {
      NovaPrescricao(ehServico ? "S" : "M");
      if (ehServico) {
        p.FieldByName("CD_SERVICO").SetAsString(servico);
      } else {
        p.FieldByName("CADPRO").SetAsString(cadpro);
        if (!itens.FieldByName("CD_APLICACAO").IsNull())
          p.FieldByName("CD_APLICACAO").SetValue(itens.FieldByName("CD_APLICACAO").Value());
      }
      TField& qtd = itens.FieldByName("QUANTIDADE");
      if (!qtd.IsNull() && qtd.AsFloat() > 0) p.FieldByName("QUAN_DOSE").SetAsFloat(qtd.AsFloat());
      (ehServico ? chCondicionalS : chCondicional).SetChecked(false);
      AtualizaCondicao(ehServico);
      AtualizaIntervalo();
      Gera(ehServico);
    } catch (const EAbort&) {
    } catch (const std::exception& e) {
      LogServidor(std::string("Item do modelo de prescrição: ") + e.what());
    }
  }
  if (p.State() != dsInsert && p.State() != dsEdit) NovaPrescricao("M");
  dbgCronograma.Refresh();
}

void TfrmConsulta_Prescricao::EscolherClick() {
  TfrmAtribui_Servico& f = frmAtribui_Servico();
  f.ShowModal();
  AplicaServicos(f.Servicos);
}

void TfrmConsulta_Prescricao::AplicaServicos(const std::vector<std::string>& Servicos) {
  TClientDataSet& p = dmVel().cdsFAPre;
  if (!p.Active()) return;
  for (const std::string& s : Servicos) {
    try {
      NovaPrescricao("S");
      p.FieldByName("CD_SERVICO").SetAsString(s);
      chCondicionalS.SetChecked(false);
      AtualizaCondicao(true);
      if (!Gera(true) && (p.State() == dsInsert || p.State() == dsEdit)) p.Cancel();
    } catch (const std::exception& e) {
      if (p.State() == dsInsert || p.State() == dsEdit) p.Cancel();
      LogServidor(std::string("Serviço escolhido: ") + e.what());
    }
  }
  if (p.State() != dsInsert && p.State() != dsEdit) NovaPrescricao("S");
  dbgCronograma.Refresh();
}

}  // namespace vel
