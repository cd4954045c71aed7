/*
 * Shows the prescriptions of one sheet and lets the user insert, group, confirm, suspend and print
 * them. Carrega fills two local lists, cdsLisPres for the history and cdsLisCron for the doses.
 * Insertion works on TdmVel's shared cdsFAPre and cdsPreCro: btnInserirClick opens both, Gera
 * turns the row being edited into doses, and btnSalvarClick writes the two together before Carrega
 * reads the lists back. The form's Tag picks the mode and must be set before showing, while
 * cdsLisCron.Tag at 1 means the list is narrowed to group AuxGrupo.
 */
#include "documents/administration/f_prescricao_ficha.h"

#include "data/u_estados_tela.h"
#include "data/u_gera_id.h"
#include "data/u_grava_dados.h"
#include "data/u_log_servidor.h"
#include "data/u_mensagens.h"
#include "data/u_rotinas_dataset.h"
#include "data/utf8.h"
#include "documents/administration/f_atribui_servico.h"
#include "documents/administration/f_pesquisa_modelos_prescricao.h"
#include "documents/administration/f_prescricao_monitor.h"
#include "documents/administration/f_repetir_prescricao_anterior.h"
#include "documents/administration/u_dm_prescricao_ficha.h"
#include "documents/administration/u_gera_cronograma.h"
#include "documents/f_pesquisa_produtos_receita.h"
#include "frame/f_pesquisa_simples.h"
#include "frame/u_dm.h"
#include "frame/u_dm_velantrio.h"
#include "frame/u_funcoes_js.h"
#include "frame/u_leitura_dados.h"
#include "frame/u_mm.h"
#include "frame/u_registro_telas.h"
#include "model/u_classe_fichaatendimento.h"
#include "model/u_classe_fichaatendimento_cronograma.h"
#include "model/u_classe_fichaatendimento_prescricao.h"
#include "model/u_classe_prescricao_modelo_item.h"
#include "platform/ui/layout.h"
#include "platform/ui/palette.h"
#include "platform/ui/session.h"
#include "reports/framework/u_mm_relatorio.h"

namespace vel {

TfrmPrescricao& frmPrescricao() { return SessionInstance<TfrmPrescricao>(); }

namespace {

// The condition controls share their place with the start, repeat and interval ones: edCondicao
// runs from x 4 to 504, and the interval type ends at 324 + 56 = 380. The tick in chCondicional
// swaps the two sets, so moving one means checking the other. The top bar is nearly full: btnSair
// ends at 952 + 44 = 996 of 1000.
constexpr TLayoutRow kLayout[] = {
    {.Name = "frmPrescricao", .Bounds = {0, 0, 1000, 680}, .Caption = ".: Prescrição Médica"},
    {.Name = "pnBotoes", .Align = alTop, .Height = 40},
    {.Name = "btnInserir", .Parent = "pnBotoes", .Bounds = {4, 6, 70, 28}},
    {.Name = "btnImprimir", .Parent = "pnBotoes", .Bounds = {78, 6, 84, 28}},
    {.Name = "btnLayout", .Parent = "pnBotoes", .Bounds = {166, 6, 64, 28}},
    {.Name = "btnConfirmar", .Parent = "pnBotoes", .Bounds = {234, 6, 80, 28}},
    {.Name = "btnSuspender", .Parent = "pnBotoes", .Bounds = {318, 6, 80, 28}},
    {.Name = "btnAgrupar", .Parent = "pnBotoes", .Bounds = {402, 6, 76, 28}},
    {.Name = "btnDesagrupar", .Parent = "pnBotoes", .Bounds = {482, 6, 86, 28}},
    {.Name = "btnRelatorio", .Parent = "pnBotoes", .Bounds = {572, 6, 76, 28}},
    {.Name = "btnPrimeiro", .Parent = "pnBotoes", .Bounds = {654, 6, 30, 28}},
    {.Name = "btnAnterior", .Parent = "pnBotoes", .Bounds = {686, 6, 30, 28}},
    {.Name = "btnProximo", .Parent = "pnBotoes", .Bounds = {718, 6, 30, 28}},
    {.Name = "btnUltimo", .Parent = "pnBotoes", .Bounds = {750, 6, 30, 28}},
    {.Name = "lblContador", .Parent = "pnBotoes", .Bounds = {784, 12, 50, 17}},
    {.Name = "btnSalvar", .Parent = "pnBotoes", .Bounds = {838, 6, 50, 28}},
    {.Name = "btnCancelar", .Parent = "pnBotoes", .Bounds = {890, 6, 60, 28}},
    {.Name = "btnSair", .Parent = "pnBotoes", .Bounds = {952, 6, 44, 28}},
    {.Name = "pnFicha", .Align = alTop, .Height = 66, .Color = kVerde},
    {.Name = "lblFicha", .Parent = "pnFicha", .Bounds = {8, 4, 700, 18}, .FontBold = true, .FontColor = clWhite},
    {.Name = "lblPaciente", .Parent = "pnFicha", .Bounds = {8, 24, 700, 18}, .FontBold = true, .FontColor = clWhite},
    {.Name = "lblProfissionalFicha", .Parent = "pnFicha", .Bounds = {8, 44, 700, 18}, .FontColor = clWhite},
    {.Name = "dbmALERTA", .Parent = "pnFicha", .Bounds = {712, 4, 280, 58}},
    {.Name = "lblProfissional", .Align = alBottom, .Height = 22},
    {.Name = "pgcPrincipal", .Align = alClient},
    // Lists
    {.Name = "pgcListas", .Parent = "tsVisualizar", .Align = alClient},
    {.Name = "dbgAgendadas", .Parent = "tsAgendadas", .Bounds = {4, 4, 980, 380}},
    {.Name = "lblCondicaoLista", .Parent = "tsAgendadas", .Bounds = {4, 390, 300, 17}},
    {.Name = "dbeCONDICAO_LISTA", .Parent = "tsAgendadas", .Bounds = {4, 408, 980, 24}},
    {.Name = "lblObservacaoLista", .Parent = "tsAgendadas", .Bounds = {4, 436, 300, 17}},
    {.Name = "dbeOBSERVACAO_LISTA", .Parent = "tsAgendadas", .Bounds = {4, 454, 980, 24}},
    {.Name = "dbgTodas", .Parent = "tsTodas", .Align = alClient},
    {.Name = "dbgHistorico", .Parent = "tsHistorico", .Align = alClient},
    {.Name = "lblDetalhes", .Parent = "tsCadastro", .Bounds = {8, 8, 300, 17}, .FontBold = true},
    {.Name = "dbmDetalhes", .Parent = "tsCadastro", .Bounds = {8, 28, 970, 300}},
    // Insertion
    {.Name = "pgcItem", .Parent = "tsInsercao", .Bounds = {4, 4, 980, 70}},
    {.Name = "lblMedicamento", .Parent = "tsMedicamentos", .Bounds = {4, 2, 120, 17}},
    {.Name = "dbeCADPRO", .Parent = "tsMedicamentos", .Bounds = {4, 20, 110, 24}},
    {.Name = "btnPesqProduto", .Parent = "tsMedicamentos", .Bounds = {116, 20, 28, 24}},
    {.Name = "dbeDISC1", .Parent = "tsMedicamentos", .Bounds = {148, 20, 500, 24}},
    {.Name = "lblServico", .Parent = "tsServicos", .Bounds = {4, 2, 160, 17}},
    {.Name = "dbeCD_SERVICO", .Parent = "tsServicos", .Bounds = {4, 20, 80, 24}},
    {.Name = "btnPesqServico", .Parent = "tsServicos", .Bounds = {86, 20, 28, 24}},
    {.Name = "dbeDE_SERVICO", .Parent = "tsServicos", .Bounds = {118, 20, 530, 24}},
    {.Name = "btnEscolher", .Parent = "tsServicos", .Bounds = {660, 18, 140, 28}},
    {.Name = "lblDose", .Parent = "tsInsercao", .Bounds = {4, 80, 90, 17}},
    {.Name = "dbeQUAN_DOSE", .Parent = "tsInsercao", .Bounds = {4, 98, 60, 24}},
    {.Name = "dbeUNIDADE", .Parent = "tsInsercao", .Bounds = {66, 98, 60, 24}},
    {.Name = "lblAplicacao", .Parent = "tsInsercao", .Bounds = {134, 80, 180, 17}},
    {.Name = "dbeCD_APLICACAO", .Parent = "tsInsercao", .Bounds = {134, 98, 50, 24}},
    {.Name = "btnPesqAplicacao", .Parent = "tsInsercao", .Bounds = {186, 98, 28, 24}},
    {.Name = "dbeDE_APLICACAO", .Parent = "tsInsercao", .Bounds = {218, 98, 200, 24}},
    {.Name = "lblResponsavel", .Parent = "tsInsercao", .Bounds = {426, 80, 200, 17}},
    {.Name = "dbeCD_MEDICO", .Parent = "tsInsercao", .Bounds = {426, 98, 80, 24}},
    {.Name = "btnPesqMedico", .Parent = "tsInsercao", .Bounds = {508, 98, 28, 24}},
    {.Name = "dbeMEDICO", .Parent = "tsInsercao", .Bounds = {540, 98, 300, 24}},
    {.Name = "lblObservacao", .Parent = "tsInsercao", .Bounds = {4, 128, 120, 17}},
    {.Name = "dbeOBSERVACAO", .Parent = "tsInsercao", .Bounds = {4, 146, 500, 24}},
    {.Name = "chCondicional", .Parent = "tsInsercao", .Bounds = {512, 148, 200, 20}},
    {.Name = "lblInicio", .Parent = "tsInsercao", .Bounds = {4, 176, 180, 17}},
    {.Name = "dbdDT_INICIO", .Parent = "tsInsercao", .Bounds = {4, 194, 130, 24}},
    {.Name = "dbeHR_INICIO", .Parent = "tsInsercao", .Bounds = {138, 194, 66, 24}},
    {.Name = "lblRepetir", .Parent = "tsInsercao", .Bounds = {212, 176, 70, 17}},
    {.Name = "dbeREPETIR", .Parent = "tsInsercao", .Bounds = {212, 194, 50, 24}},
    {.Name = "lblIntervalo", .Parent = "tsInsercao", .Bounds = {270, 176, 80, 17}},
    {.Name = "dbeINTERVALO", .Parent = "tsInsercao", .Bounds = {270, 194, 50, 24}},
    {.Name = "dbcTIPO_INTERVALO", .Parent = "tsInsercao", .Bounds = {324, 194, 56, 24}},
    {.Name = "lblCondicao", .Parent = "tsInsercao", .Bounds = {4, 176, 120, 17}},
    {.Name = "edCondicao", .Parent = "tsInsercao", .Bounds = {4, 194, 500, 24}},
    {.Name = "btnModelos", .Parent = "tsInsercao", .Bounds = {520, 192, 120, 28}},
    {.Name = "btnRepetirAnterior", .Parent = "tsInsercao", .Bounds = {644, 192, 170, 28}},
    {.Name = "btnGerar", .Parent = "tsInsercao", .Bounds = {830, 192, 150, 28}},
    {.Name = "btnExcluirCro", .Parent = "tsInsercao", .Bounds = {4, 226, 140, 28}},
    {.Name = "dbgCronograma", .Parent = "tsInsercao", .Bounds = {4, 258, 980, 240}},
};

// FLG_SEL has to stay the first column, because the grouping code shows and hides it as
// Columns(0).
constexpr TColumnRow kAgendadas[] = {
    {.Field = "FLG_SEL", .Title = "   *", .Width = 30},
    {.Field = "FLG_OK", .Title = "   Ok", .Width = 36},
    {.Field = "DATA_PREV", .Title = "Previsão", .Width = 86},
    {.Field = "HORA_PREV", .Title = " ", .Width = 70},
    {.Field = "DISC1", .Title = "Produto/Serviço", .Width = 260},
    {.Field = "QUAN_DOSE",
     .Title = "Quantidade",
     .Width = 70,
     .TitleAlignment = taRightJustify,
     .Alignment = taRightJustify},
    {.Field = "UNIDADE", .Title = " ", .Width = 50},
    {.Field = "DE_APLICACAO", .Title = "Aplicação", .Width = 90},
    {.Field = "OBSERVACAO", .Title = "Observação", .Width = 140},
    {.Field = "MEDICO", .Title = "Profissional que prescreveu", .Width = 180},
    {.Field = "ID_PRESCRICAO_GRUPO", .Title = "Grupo", .Width = 60},
};
// Reads the same cdsLisCron as the pending list, but has no mark column; unfiltered, it also holds
// finished and suspended doses, hence their dates.
constexpr TColumnRow kTodas[] = {
    {.Field = "FLG_OK", .Title = "Ok", .Width = 36},
    {.Field = "DATA_PREV", .Title = "Previsão", .Width = 86},
    {.Field = "HORA_PREV", .Title = " ", .Width = 70},
    {.Field = "DISC1", .Title = "Medicamento/Serviço", .Width = 280},
    {.Field = "QUAN_DOSE",
     .Title = "Quantidade",
     .Width = 70,
     .TitleAlignment = taRightJustify,
     .Alignment = taRightJustify},
    {.Field = "UNIDADE", .Title = " ", .Width = 50},
    {.Field = "DATA_OK", .Title = "Administr.", .Width = 86},
    {.Field = "HORA_OK", .Title = " ", .Width = 70},
    {.Field = "DATA_SUSP", .Title = "Suspenso", .Width = 86},
    {.Field = "HORA_SUSP", .Title = " ", .Width = 70},
};
// These fields belong to cdsLisPres, so the pending and group filter of cdsLisCron does not touch
// this grid.
constexpr TColumnRow kHistorico[] = {
    {.Field = "DT_PRESCRICAO", .Title = "Prescrição", .Width = 86},
    {.Field = "HR_PRESCRICAO", .Title = " ", .Width = 70},
    {.Field = "DESCRICAO", .Title = "Histórico", .Width = 280},
    {.Field = "DATA", .Title = "Horário", .Width = 86},
    {.Field = "HORA", .Title = " ", .Width = 70},
    {.Field = "QUAN_DOSE", .Title = "Posologia", .Width = 60, .TitleAlignment = taRightJustify, .Alignment = taRightJustify},
    {.Field = "UNIDADE", .Title = " ", .Width = 40},
    {.Field = "REPETIR", .Title = "Repetir", .Width = 50},
    {.Field = "VEZES", .Title = " ", .Width = 60},
    {.Field = "INTERVALO", .Title = "Int.", .Width = 40},
    {.Field = "TIPO_INTERVALO", .Title = " ", .Width = 30},
    {.Field = "CONDICAO", .Title = "Condicional", .Width = 120},
    {.Field = "OBSERVACAO", .Title = " Observação", .Width = 140},
};
// Bound to cdsPreCro, the preview that btnSalvarClick writes, and not to the doses listed on the
// other pages.
constexpr TColumnRow kCronograma[] = {
    {.Field = "DATA", .Title = "Horário", .Width = 90},
    {.Field = "HORA", .Title = " ", .Width = 80},
    {.Field = "DISC1", .Title = "Medicamento/Serviço/Procedimento", .Width = 360},
    {.Field = "QUAN_DOSE",
     .Title = "Quantidade",
     .Width = 80,
     .TitleAlignment = taRightJustify,
     .Alignment = taRightJustify},
    {.Field = "UNIDADE", .Title = " ", .Width = 60},
    {.Field = "OBSERVACAO", .Title = "Observação", .Width = 220},
};

// A list of the form's own, read through the session's reading dataset.
void AbreListaPrescricaoFicha(TClientDataSet& cds, const std::string& sql, const Variant& unidade, const Variant& ficha) {
  // cdsGet_Data is shared by the session, so it is closed before its text changes and again after
  // the copy; cds then keeps its own rows to filter and mark. The SQL must declare both CD_UNIDADE
  // and NFICHA, as both are set by name.
  Tdm& d = dm();
  d.cdsGet_Data.Close();
  d.cdsGet_Data.SetCommandText(sql);
  d.cdsGet_Data.Params.ParamByName("CD_UNIDADE").SetValue(unidade);
  d.cdsGet_Data.Params.ParamByName("NFICHA").SetValue(ficha);
  cds.Close();
  d.cdsGet_Data.OpenSetDataTo(cds);
  d.cdsGet_Data.Close();
}

}  // namespace

// Does the wiring: pages, columns, bindings and handlers. No list is queried here, and the
// datasets of TdmVel may still be closed, which is why several handlers test Active() or the state
// before touching a row.
TfrmPrescricao::TfrmPrescricao(TComponent* owner) : TForm(owner, "frmPrescricao") {
  SetBorderStyle(bsDialog);
  for (TTabSheet* t : {&tsVisualizar, &tsCadastro, &tsInsercao}) t->SetPageControl(&pgcPrincipal);
  for (TTabSheet* t : {&tsAgendadas, &tsTodas, &tsHistorico}) t->SetPageControl(&pgcListas);
  for (TTabSheet* t : {&tsMedicamentos, &tsServicos}) t->SetPageControl(&pgcItem);
  ApplyLayout(*this, kLayout);
  TdmVel& v = dmVel();
  dsLisCron.SetDataSet(&cdsLisCron);
  dsLisPres.SetDataSet(&cdsLisPres);
  dsFAPre.SetDataSet(&v.cdsFAPre);
  dsPreCro.SetDataSet(&v.cdsPreCro);
  AddColumns(dbgAgendadas, kAgendadas);
  AddColumns(dbgTodas, kTodas);
  AddColumns(dbgHistorico, kHistorico);
  AddColumns(dbgCronograma, kCronograma);
  // One source for both grids means one cursor and one filter, so changing page has to refilter;
  // pgcListas.OnChange does that.
  for (TDBGrid* g : {&dbgAgendadas, &dbgTodas}) g->SetDataSource(&dsLisCron);
  dbgHistorico.SetDataSource(&dsLisPres);
  dbgCronograma.SetDataSource(&dsPreCro);
  // With the grids read-only, marks change through Marca and btnAgruparClick, and a previewed dose
  // can be removed but not edited in place.
  for (TDBGrid* g : {&dbgAgendadas, &dbgTodas, &dbgHistorico, &dbgCronograma}) g->SetReadOnly(true);
  for (auto [e, campo] :
       {std::pair<TDBEdit*, const char*>{&dbeCONDICAO_LISTA, "CONDICAO"}, {&dbeOBSERVACAO_LISTA, "OBSERVACAO"}}) {
    e->SetDataSource(&dsLisCron);
    e->SetDataField(campo);
    e->SetReadOnly(true);
  }
  // The third value marks the descriptions shown beside a code, such as DISC1 beside CADPRO: they
  // cannot be typed in and Tab skips them.
  for (auto [e, campo, leitura] : {std::tuple<TDBEdit*, const char*, bool>{&dbeCADPRO, "CADPRO", false},
                                   {&dbeDISC1, "DISC1", true},
                                   {&dbeCD_SERVICO, "CD_SERVICO", false},
                                   {&dbeDE_SERVICO, "DE_SERVICO", true},
                                   {&dbeQUAN_DOSE, "QUAN_DOSE", false},
                                   {&dbeUNIDADE, "UNIDADE", false},
                                   {&dbeCD_APLICACAO, "CD_APLICACAO", false},
                                   {&dbeDE_APLICACAO, "DE_APLICACAO", true},
                                   {&dbeCD_MEDICO, "CD_MEDICO", false},
                                   {&dbeMEDICO, "MEDICO", true},
                                   {&dbeOBSERVACAO, "OBSERVACAO", false},
                                   {&dbeHR_INICIO, "HR_INICIO", false},
                                   {&dbeREPETIR, "REPETIR", false},
                                   {&dbeINTERVALO, "INTERVALO", false}}) {
    e->SetDataSource(&dsFAPre);
    e->SetDataField(campo);
    if (leitura) {
      e->SetReadOnly(true);
      e->SetTabStop(false);
    }
  }
  dbeCADPRO.SetCharCase(ecUpperCase);
  dbdDT_INICIO.SetDataSource(&dsFAPre);
  dbdDT_INICIO.SetDataField("DT_INICIO");
  dbcTIPO_INTERVALO.SetDataSource(&dsFAPre);
  dbcTIPO_INTERVALO.SetDataField("TIPO_INTERVALO");
  dbcTIPO_INTERVALO.SetItems({"D", "H", "M"});
  // A drop-down list takes no free text, so this control can put only one of the three letters in
  // TIPO_INTERVALO.
  dbcTIPO_INTERVALO.SetStyle(TComboBoxStyle::csDropDownList);
  dsFicha.SetDataSet(&v.cdsPos);
  dbmALERTA.SetDataSource(&dsFicha);
  dbmALERTA.SetDataField("ALERTA");
  dbmALERTA.SetReadOnly(true);
  dbmDetalhes.SetReadOnly(true);
  tsInsercao.SetTabVisible(false);
  btnImprimir.AddItem("Completo", [this](TComponent&) { Imprime(0); });
  btnImprimir.AddItem("Somente Medicamentos", [this](TComponent&) { Imprime(1); });
  btnImprimir.AddItem("Somente Serviços", [this](TComponent&) { Imprime(2); });

  // Pending doses only, or the pending doses of one group while grouped.
  cdsLisCron.OnFilterRecord = [this](TClientDataSet& ds, bool& accept) {
    // A dose is pending while FLG_OK is blank. Tag and AuxGrupo are read as the filter runs, so
    // both must be set before it is switched on. With Tag 1 and AuxGrupo 57, a pending dose of
    // group 57 passes and one of group 58 does not; with Tag 0 both pass.
    accept = TextoCampo(ds, "FLG_OK").empty() &&
             (cdsLisCron.Tag != 1 || TextoCampo(ds, "ID_PRESCRICAO_GRUPO") == std::to_string(AuxGrupo));
  };
  cdsLisCron.AfterScroll = [this](TDataSet&) { AtualizaContador(); };
  // One handler paints both grids: it reaches the row through the column's own field, and leaves a
  // column without a field as it is.
  auto figura = [](TDBGrid&, int, TColumn& Column, TCellAttribs& Attribs) {
    TField* f = Column.Field();
    if (!f) return;
    TDataSet& ds = f->DataSet();
    if (Column.FieldName == "FLG_OK") {
      const std::string ok = Trim(f->AsString());
      // The state wins over the condition: a conditional dose with S shows the tick, and only one
      // that has neither S nor X shows the question mark.
      Attribs.Text = ok == "S" ? "☑" : ok == "X" ? "☒" : TextoCampo(ds, "FLG_CONDICIONAL") == "S" ? "?" : "◷";
    } else if (Column.FieldName == "FLG_SEL") {
      Attribs.Text = Trim(f->AsString()) == "S" ? "☑" : "☐";
    }
    // Medicines on the info colour, services on the money green.
    Attribs.Color = TextoCampo(ds, "CADPRO").empty() ? TColor(0xC0DCC0) : TColor(0xE1FFFF);
  };
  dbgAgendadas.OnDrawColumnCell = figura;
  dbgTodas.OnDrawColumnCell = figura;
  dbgAgendadas.OnCellClick = [this](TColumn& Column) {
    if (Column.FieldName == "FLG_SEL") Marca(false);
  };
  dbgAgendadas.OnKeyDown = [this](TComponent&, int& Key, TShiftState) {
    if (Key == vk::Return) Marca(true);
  };
  dbgHistorico.OnDrawColumnCell = [](TDBGrid&, int, TColumn& Column, TCellAttribs& Attribs) {
    // Only rows that carry a prescription date are shaded; those with a null DT_PRESCRICAO keep
    // the normal background.
    if (TField* f = Column.Field(); f && !f->DataSet().FieldByName("DT_PRESCRICAO").IsNull()) Attribs.Color = clBtnFace;
  };
  pgcListas.OnChange = [this](TComponent&) {
    // The history page reads another dataset, so the filter of cdsLisCron stays as the last page
    // left it. Imprime depends on that, as it copies the filter in force.
    if (pgcListas.ActivePage() == &tsAgendadas) Filtra(true);
    else if (pgcListas.ActivePage() == &tsTodas) Filtra(false);
  };
  dbeREPETIR.OnChange = [this](TComponent&) { AtualizaIntervalo(); };
  chCondicional.OnChange = [this](TComponent&) {
    const bool c = chCondicional.Checked();
    // A conditional item is given on a condition and not at an hour, so the start and repeat
    // controls make way for the condition edit.
    for (TControl* x : std::initializer_list<TControl*>{&lblInicio, &dbdDT_INICIO, &dbeHR_INICIO, &lblRepetir, &dbeREPETIR})
      x->SetVisible(!c);
    lblCondicao.SetVisible(c);
    edCondicao.SetVisible(c);
    TClientDataSet& p = dmVel().cdsFAPre;
    // A repetition typed before the tick, say 4, is now hidden and would still count, so it goes
    // back to 1. The state test is there because a field can be assigned only in a row being
    // inserted or edited.
    if (c && p.Active() && (p.State() == dsInsert || p.State() == dsEdit)) p.FieldByName("REPETIR").SetAsInteger(1);
    // Needed even if REPETIR did not change, since the tick alone decides whether the interval may
    // show.
    AtualizaIntervalo();
  };
  btnInserir.OnClick = Handler(this, &TfrmPrescricao::btnInserirClick);
  btnGerar.OnClick = [this](TComponent&) { Gera(); };
  btnSalvar.OnClick = Handler(this, &TfrmPrescricao::btnSalvarClick);
  btnCancelar.OnClick = Handler(this, &TfrmPrescricao::btnCancelarClick);
  btnAgrupar.OnClick = Handler(this, &TfrmPrescricao::btnAgruparClick);
  btnDesagrupar.OnClick = Handler(this, &TfrmPrescricao::btnDesagruparClick);
  btnModelos.OnClick = Handler(this, &TfrmPrescricao::ModelosClick);
  btnRepetirAnterior.OnClick = Handler(this, &TfrmPrescricao::RepetirClick);
  btnEscolher.OnClick = Handler(this, &TfrmPrescricao::EscolherClick);
  btnConfirmar.OnClick = [this](TComponent&) { ConfirmaOuSuspende(1); };
  btnSuspender.OnClick = [this](TComponent&) { ConfirmaOuSuspende(3); };
  btnRelatorio.OnClick = Handler(this, &TfrmPrescricao::RelatorioClick);
  btnSair.OnClick = Handler(this, &TfrmPrescricao::btnSairClick);
  btnLayout.OnClick = [this](TComponent&) {
    TdmiPrescricaoFicha& d = dmiPrescricaoFicha();
    // The history has its own report layout; the two dose pages share the schedule one.
    if (pgcListas.ActivePage() == &tsHistorico)
      AbreGerenciadorLayout(*this, "RLISPM", "Relatório de Prescrição Médicoa - Lista", d.repLista, d.repLista);
    else AbreGerenciadorLayout(*this, "RCRONOPM", "Relatório de Prescrição Médicoa - Crono", d.repCrono, d.repCrono);
  };
  btnExcluirCro.OnClick = [](TComponent&) {
    TClientDataSet& c = dmVel().cdsPreCro;
    // Takes the dose at the cursor out of the preview only; its prescription row stays in
    // cdsFAPre.
    if (c.Active() && !c.IsEmpty()) c.Delete();
  };
  btnPesqProduto.OnClick = [](TComponent&) {
    TfrmPesq_Produto_Receita& f = frmPesq_Produto_Receita();
    f.vTipo = "F";
    if (f.ShowModal() != mrOk || !f.cdsLista.Active() || f.cdsLista.IsEmpty()) return;
    TClientDataSet& p = dmVel().cdsFAPre;
    // With no row under edit, the current one is opened first so that the product can be assigned.
    if (p.State() == dsBrowse) p.Edit();
    p.FieldByName("CADPRO").SetAsString(Trim(f.cdsLista.FieldByName("CADPRO").AsString()));
  };
  btnPesqAplicacao.OnClick = [this](TComponent&) {
    PesquisaCampo("Tipo de Aplicação", "APLICACAO_MEDICACAO", "CD_APLICACAO", "DE_APLICACAO",
                  dmVel().cdsFAPre.FieldByName("CD_APLICACAO"));
    dbeCD_MEDICO.SetFocus();
  };
  btnPesqServico.OnClick = [this](TComponent&) {
    PesquisaCampoNovo("Serviços", "CADSERVICO", "CD_SERVICO", "DE_SERVICO", dmVel().cdsFAPre.FieldByName("CD_SERVICO"),
                      "frmServicos");
    dbeQUAN_DOSE.SetFocus();
  };
  btnPesqMedico.OnClick = [this](TComponent&) {
    TPedidoTela p{"", "frmPesq_Profissional", 0};
    p.Com("UNIDADE", Variant("A"));
    TResultadoTela r = AbreTela(p, "Pesquisa de Profissionais");
    // Without mrOk or with a null code the row keeps the professional it already had.
    if (r.ModalResult != mrOk || r.Valor("CD_MEDICO").IsNull()) return;
    dmVel().cdsFAPre.FieldByName("CD_MEDICO").SetAsString(r.Valor("CD_MEDICO").AsString());
    dbdDT_INICIO.SetFocus();
  };
  // The shortcuts work from these three edits and from the preview grid, which keeps Delete for
  // itself and passes the other keys on.
  for (TControl* c : std::initializer_list<TControl*>{&dbeCADPRO, &dbeCD_SERVICO, &dbeQUAN_DOSE})
    c->OnKeyDown = [this](TComponent&, int& Key, TShiftState) { KeyDown(Key); };
  dbgCronograma.OnKeyDown = [this](TComponent&, int& Key, TShiftState) {
    if (Key == vk::Delete) {
      // Zero marks the key as handled, so the grid does not act on it as well.
      Key = 0;
      btnExcluirCro.Click();
    } else {
      KeyDown(Key);
    }
  };
  OnShow = [this](TForm&) { FormShow(); };
}

// Shortcuts of the insertion page: F4 repeats an earlier prescription, F6 opens the models, and F7
// picks services but only while Servico() is true. A key used here is set to 0; any other goes
// back unchanged, so the control still receives it. The codes count from F1, so F1 + 3 is F4.
void TfrmPrescricao::KeyDown(int& Key) {
  constexpr int kF4 = vk::F1 + 3, kF6 = vk::F1 + 5, kF7 = vk::F1 + 6;
  if (!tsInsercao.Visible() && pgcPrincipal.ActivePage() != &tsInsercao) return;
  if (Key == kF4) RepetirClick();
  else if (Key == kF6) ModelosClick();
  else if (Key == kF7 && Servico()) EscolherClick();
  else return;
  Key = 0;
}

// Runs at each showing: finds the session's professional, loads the sheet, then adapts to Tag. Tag
// 0 is the full screen; 1 uses the cdsPos the caller opened and goes straight to insertion when
// the sheet has no prescriptions; 2 hides the buttons and the scheduled page, leaving the other
// lists to read. The Tag steps come after Carrega and MostraInsercao because those two set pages
// and buttons themselves.
void TfrmPrescricao::FormShow() {
  ConfiguraFormulario(*this);
  tsInsercao.SetTabVisible(false);
  pgcPrincipal.SetShowTabs(true);
  const std::string medico = Trim(uMM().Us_Usuario_medico);
  std::string nome;
  // With no code, or one that CADMEDICO does not have, nome stays empty; that hides the label and
  // leaves the professional's fields open to the user.
  if (!medico.empty()) {
    Tdm& d = dm();
    d.cdsGet_Data.Close();
    d.cdsGet_Data.SetCommandText("SELECT NOME FROM CADMEDICO WHERE CD_MEDICO = :CD_MEDICO");
    d.cdsGet_Data.Params.ParamByName("CD_MEDICO").SetAsString(medico);
    d.cdsGet_Data.OpenSetDataTo(d.cdsGet_Values);
    if (!d.cdsGet_Values.IsEmpty()) nome = d.cdsGet_Values.FieldByName("NOME").AsString();
    d.cdsGet_Values.Close();
  }
  // A professional's session prescribes as that professional.
  lblProfissional.SetVisible(!nome.empty());
  lblProfissional.SetCaption("Profissional: " + medico + " - " + nome);
  for (TControl* c : std::initializer_list<TControl*>{&dbeCD_MEDICO, &btnPesqMedico, &dbeMEDICO})
    c->SetEnabled(nome.empty());
  Carrega();
  MostraInsercao(false);
  cdsLisCron.Tag = 0;
  // Marks have a use only while a group is shown, so each showing starts without their column.
  dbgAgendadas.Columns(0).Visible = false;
  pnBotoes.SetVisible(Tag != 2);
  tsAgendadas.SetTabVisible(Tag != 2);
  btnImprimir.SetEnabled(Tag == 0);
  // The history decides here, not the pending doses: a sheet whose doses are all finished still
  // opens on its lists.
  if (Tag == 1 && (!cdsLisPres.Active() || cdsLisPres.IsEmpty())) {
    tsVisualizar.SetTabVisible(false);
    btnInserirClick();
  }
}

// Reads the sheet and its lists again and puts the screen back to its start: ungrouped, pending
// doses, scheduled page. It runs on showing and after a save, a cancel or the monitor, so neither
// the group nor the chosen dose survives those.
void TfrmPrescricao::Carrega() {
  TdmVel& v = dmVel();
  Tdm& d = dm();
  // With Tag 1 the sheet is expected to be open in cdsPos already and is used as it stands.
  if (Tag != 1)
    AbreConsulta(v.cdsPos, TFichaatendimento.Get_SQL(2),
                 {{"CD_UNIDADE", d.cdsUA.FieldByName("CD_UNIDADE").Value()}, {"NFICHA", Variant(NFICHA)}});
  TClientDataSet& pos = v.cdsPos;
  // When cdsPos has no row, the lists are still opened, with unit 0 and the form's NFICHA, so the
  // code below finds open datasets.
  const Variant unidade = pos.Active() && !pos.IsEmpty() ? pos.FieldByName("CD_UNIDADE").Value() : Variant(0);
  const Variant ficha = pos.Active() && !pos.IsEmpty() ? pos.FieldByName("NFICHA").Value() : Variant(NFICHA);
  if (pos.Active() && !pos.IsEmpty()) {
    lblFicha.SetCaption("Ficha: " + TextoCampo(pos, "NFICHA") + "   Data: " + TextoCampo(pos, "DATA") +
                        "   Hora: " + TextoCampo(pos, "HORA") + "   Tipo de Ficha: " + TextoCampo(pos, "TIPOFICHA"));
    lblPaciente.SetCaption("Paciente: " + TextoCampo(pos, "PACIENTE") + "   Idade: " + TextoCampo(pos, "IDADE"));
    lblProfissionalFicha.SetCaption("Profissional: " + TextoCampo(pos, "MEDICO") +
                                    "   Especialidade: " + TextoCampo(pos, "ESPECIFICACAO"));
    dbmALERTA.SetVisible(!TextoCampo(pos, "ALERTA").empty());
  }
  // The old filter is lifted before the rows are replaced; Filtra puts it back once they are in
  // and Tag is 0 again.
  cdsLisCron.SetFiltered(false);
  // This replaces whatever an insertion left in cdsFAPre with the sheet's stored prescriptions.
  AbreConsulta(v.cdsFAPre, TFichaatendimento_prescricao.Get_SQL(3), {{"CD_UNIDADE", unidade}, {"NFICHA", ficha}});
  AbreListaPrescricaoFicha(cdsLisPres, TFichaatendimento_cronograma.Get_SQL(3), unidade, ficha);
  AbreListaPrescricaoFicha(cdsLisCron, TFichaatendimento_cronograma.Get_SQL(27), unidade, ficha);
  btnInserir.SetEnabled(true);
  btnImprimir.SetEnabled(Tag == 0);
  cdsLisCron.Tag = 0;
  Filtra(true);
  // Tested after Filtra, so these buttons need a pending dose: a sheet with 5 doses, all 5
  // finished, leaves them disabled.
  const bool tem = !cdsLisCron.IsEmpty();
  for (TControl* c : std::initializer_list<TControl*>{&btnAgrupar, &btnConfirmar, &btnSuspender}) c->SetEnabled(tem);
  btnDesagrupar.SetEnabled(false);
  pgcPrincipal.SetActivePage(&tsVisualizar);
  pgcListas.SetActivePage(&tsAgendadas);
}

// Applies or lifts the test in OnFilterRecord. The filter is switched off first even when it goes
// straight back on, so that the rows are tested again after Tag or AuxGrupo has changed. The
// cursor returns to the first row, and the dose chosen before is no longer current. A closed list
// is left alone.
void TfrmPrescricao::Filtra(bool Pendentes) {
  if (!cdsLisCron.Active()) return;
  cdsLisCron.SetFiltered(false);
  if (Pendentes) cdsLisCron.SetFiltered(true);
  else dbgAgendadas.Columns(0).Visible = false;
  cdsLisCron.First();
  // Called besides AfterScroll because an empty list may give no scroll to clear the old texts.
  AtualizaContador();
}

// Brings what depends on the current dose in line with it: counter, arrows, condition line and
// detail text. The third of eight rows reads 3/8; a closed or empty list reads 0/0 and loses its
// arrows.
void TfrmPrescricao::AtualizaContador() {
  const bool tem = cdsLisCron.Active() && !cdsLisCron.IsEmpty();
  lblContador.SetCaption(tem ? std::to_string(cdsLisCron.RecNo()) + "/" + std::to_string(cdsLisCron.RecordCount()) : "0/0");
  for (TControl* c : std::initializer_list<TControl*>{&btnPrimeiro, &btnAnterior, &btnProximo, &btnUltimo})
    c->SetVisible(tem);
  // The test of tem comes first, so no field is read from a closed or empty list.
  const bool condicional = tem && TextoCampo(cdsLisCron, "FLG_CONDICIONAL") == "S";
  lblCondicaoLista.SetVisible(condicional);
  dbeCONDICAO_LISTA.SetVisible(condicional);
  std::string d;
  if (tem) {
    TClientDataSet& l = cdsLisCron;
    d = "Medicamento: " + TextoCampo(l, "DISC1") + "\nDose/Posologia: " + TextoCampo(l, "QUAN_DOSE") + " " +
        TextoCampo(l, "UNIDADE") + "\nProfissional que Prescreveu: " + TextoCampo(l, "MEDICO") +
        "\nPrevisão: " + TextoCampo(l, "DATA") + " " + TextoCampo(l, "HORA") +
        "\nAdministração: " + TextoCampo(l, "DATA_OK") + " " + TextoCampo(l, "HORA_OK") +
        "\nProfissional que Administrou: " + TextoCampo(l, "MEDICO_OK") +
        "\nRelato Administração: " + TextoCampo(l, "OBSERVACAO_OK") + "\nSuspensão: " + TextoCampo(l, "DATA_SUSP") + " " +
        TextoCampo(l, "HORA_SUSP") + "\nProfissional que Suspendeu: " + TextoCampo(l, "MEDICO_SUSP") +
        "\nRelato Suspensão: " + TextoCampo(l, "OBSERVACAO_SUSP");
  }
  // Set without a row too: d is then blank and wipes the details of the last dose.
  dbmDetalhes.SetText(d);
}

// An interval has meaning only from a second dose on, so REPETIR null, 0 or 1 hides it and 2 shows
// it; a conditional item hides it in any case. This is more than looks: Gera passes the visibility
// of dbeINTERVALO on as IntervaloVisivel, so the controls must be up to date before it runs.
void TfrmPrescricao::AtualizaIntervalo() {
  TClientDataSet& p = dmVel().cdsFAPre;
  const bool mostra = p.Active() && !chCondicional.Checked() && !p.FieldByName("REPETIR").IsNull() &&
                      p.FieldByName("REPETIR").AsInteger() > 1;
  for (TControl* c : std::initializer_list<TControl*>{&lblIntervalo, &dbeINTERVALO, &dbcTIPO_INTERVALO})
    c->SetVisible(mostra);
}

// Switches between lists and insertion in one step, so that tabs, buttons and active page agree.
// btnSalvarClick and btnCancelarClick rely on it: they do nothing unless the insertion tab is
// visible.
void TfrmPrescricao::MostraInsercao(bool Sim) {
  tsInsercao.SetTabVisible(Sim);
  tsVisualizar.SetTabVisible(!Sim);
  tsCadastro.SetTabVisible(!Sim);
  pgcPrincipal.SetActivePage(Sim ? &tsInsercao : &tsVisualizar);
  btnSalvar.SetEnabled(Sim);
  btnCancelar.SetEnabled(Sim);
  for (TControl* c : std::initializer_list<TControl*>{&btnInserir, &btnImprimir, &btnLayout, &btnConfirmar, &btnSuspender,
                                                      &btnAgrupar, &btnDesagrupar, &btnRelatorio})
    c->SetVisible(!Sim);
  if (!Sim) {
    // Leaving an insertion clears the condition for the next one. The two controls are also hidden
    // directly, because the tick's OnChange may not fire when it was already off.
    chCondicional.SetChecked(false);
    lblCondicao.SetVisible(false);
    edCondicao.SetVisible(false);
  }
}

// A fresh item of this insertion, as the dataset's new-row defaults and the sheet give it.
void TfrmPrescricao::NovaPrescricao() {
  TdmVel& v = dmVel();
  TClientDataSet& p = v.cdsFAPre;
  const std::string medico = Trim(uMM().Us_Usuario_medico);
  p.Append();
  // AuxGrupo must already hold the key of this insertion: it ties the items together, and
  // btnAgruparClick later finds their doses by it.
  p.FieldByName("ID_PRESCRICAO_GRUPO").SetAsInteger(AuxGrupo);
  // Unit and sheet come from cdsPos and not from the form's NFICHA, so cdsPos has to be standing
  // on the sheet's row.
  p.FieldByName("CD_UNIDADE").SetValue(v.cdsPos.FieldByName("CD_UNIDADE").Value());
  p.FieldByName("NFICHA").SetValue(v.cdsPos.FieldByName("NFICHA").Value());
  p.FieldByName("FLG_TIPO").SetAsString(Servico() ? "S" : "M");
  // In a session without a professional the field waits for the user, and Gera asks
  // VerificaGeracao to insist on it through ExigeProfissional.
  if (!medico.empty()) p.FieldByName("CD_MEDICO").SetAsString(medico);
}

void TfrmPrescricao::btnInserirClick() {
  TdmVel& v = dmVel();
  try {
    TClientDataSet& p = v.cdsFAPre;
    p.Close();
    p.SetCommandText(TFichaatendimento_prescricao.Get_SQL(1));
    p.Open();
    v.cdsPreCro.Close();
    v.cdsPreCro.SetCommandText(TFichaatendimento_cronograma.Get_SQL(1));
    v.cdsPreCro.Open();
    // Drawn once per insertion and before the first row, which copies it. It overwrites the group
    // chosen by an earlier Agrupar; Carrega ungroups the list when the insertion ends.
    AuxGrupo = GeraID("PRESCRICAO_GRUPO_FA");
    pgcItem.SetActivePage(&tsMedicamentos);
    NovaPrescricao();
    // Shown only once both datasets are open and the key is drawn, so a failure in any of those
    // steps leaves the user on the lists.
    MostraInsercao(true);
    AtualizaIntervalo();
    dbeCADPRO.SetFocus();
  } catch (const std::exception& e) {
    LogServidor(std::string("Inserir prescrição: ") + e.what());
    MensagemIcone("Impossível incluir registro!", mtWarning);
  }
}

// Turns the row being edited into doses in cdsPreCro. VerificaGeracao goes first: on a refusal the
// user gets the message and the focus on the field concerned, the row stays as typed and the
// result is false. On success a new row is left open, so the next item can be typed at once.
bool TfrmPrescricao::Gera() {
  TdmVel& v = dmVel();
  TClientDataSet& p = v.cdsFAPre;
  if (p.State() == dsBrowse) NovaPrescricao();
  const bool servico = Servico();
  const TItemGeracao item{.Servico = servico,
                          .Condicional = chCondicional.Checked(),
                          .Condicao = edCondicao.Text(),
                          .IntervaloVisivel = dbeINTERVALO.Visible(),
                          .ExigeProfissional = true,
                          .Grupo = AuxGrupo};
  const TFalhaGeracao falha = VerificaGeracao(p, item);
  if (falha != TFalhaGeracao::Nenhuma) {
    MensagemIcone(MensagemGeracao(falha, servico), mtInformation);
    // A failure with no branch of its own falls through to edCondicao, so a new TFalhaGeracao
    // value needs a line here.
    TControl* foco = falha == TFalhaGeracao::Item           ? static_cast<TControl*>(servico ? &dbeCD_SERVICO : &dbeCADPRO)
                     : falha == TFalhaGeracao::Quantidade   ? static_cast<TControl*>(&dbeQUAN_DOSE)
                     : falha == TFalhaGeracao::Profissional ? static_cast<TControl*>(&dbeCD_MEDICO)
                     : falha == TFalhaGeracao::Intervalo    ? static_cast<TControl*>(&dbeINTERVALO)
                                                            : static_cast<TControl*>(&edCondicao);
    foco->SetFocus();
    return false;
  }
  // Copied now because NovaPrescricao moves to another row, where the field holds only the
  // session's professional or nothing.
  const std::string medico = TextoCampo(p, "CD_MEDICO");
  GeraCronograma(p, v.cdsPreCro, item);
  // The next item keeps the group, the kind and the professional of this one.
  NovaPrescricao();
  p.FieldByName("CD_MEDICO").SetAsString(medico);
  edCondicao.SetText("");
  chCondicional.SetChecked(false);
  AtualizaIntervalo();
  dbgCronograma.Refresh();
  return true;
}

// Writes prescriptions and doses in one GravaDados. With an empty preview nothing is written: the
// button acts as Gerar for the row being edited and returns, and only a later press saves.
void TfrmPrescricao::btnSalvarClick() {
  if (!tsInsercao.TabVisible()) return;
  TdmVel& v = dmVel();
  TClientDataSet& p = v.cdsFAPre;
  TClientDataSet& c = v.cdsPreCro;
  if (!c.Active() || c.IsEmpty()) {
    const bool servico = Servico();
    pgcItem.SetActivePage(&tsMedicamentos);
    if (servico) {
      if (p.State() == dsBrowse) NovaPrescricao();
      p.FieldByName("FLG_TIPO").SetAsString("M");
    }
    Gera();
    return;
  }
  try {
    // Gera leaves a row open after the last item, and it is closed here. An EAbort from posting it
    // is expected and swallowed; other exceptions go up to the caller.
    if (p.State() == dsInsert || p.State() == dsEdit) p.Post();  // a blank row is dropped by the dataset
  } catch (const EAbort&) {
  }
  if (c.State() == dsInsert || c.State() == dsEdit) c.Post();
  // Any result but 0 counts as a failed write: both datasets stay open with their rows, a new row
  // is opened and the user can try again.
  if (GravaDados({&p, &c}) != 0) {
    NovaPrescricao();
    return;
  }
  c.Close();
  MostraInsercao(false);
  Carrega();
}

// Drops the unsaved items by closing both datasets without a write; Carrega then fills cdsFAPre
// with the stored prescriptions again.
void TfrmPrescricao::btnCancelarClick() {
  if (!tsInsercao.TabVisible()) return;
  TdmVel& v = dmVel();
  v.cdsPreCro.Close();
  v.cdsFAPre.Close();
  MostraInsercao(false);
  Carrega();
}

// Narrows the pending list to the group of the current dose and marks its doses, ready to go to
// the monitor together. A dose without a group changes nothing. AuxGrupo and Tag are set before
// the filter is renewed, since OnFilterRecord reads both.
void TfrmPrescricao::btnAgruparClick() {
  if (!cdsLisCron.Active() || cdsLisCron.IsEmpty()) return;
  const std::string grupo = TextoCampo(cdsLisCron, "ID_PRESCRICAO_GRUPO");
  if (grupo.empty()) return;
  AuxGrupo = StrToInt(grupo);
  cdsLisCron.Tag = 1;
  cdsLisCron.SetFiltered(false);
  cdsLisCron.SetFiltered(true);
  // Held back until the walk ends, so the grid does not follow the cursor row by row.
  cdsLisCron.DisableControls();
  for (cdsLisCron.First(); !cdsLisCron.Eof(); cdsLisCron.Next()) {
    // Conditional doses stay in the group's list but start unmarked; the user can add one with
    // Return.
    if (TextoCampo(cdsLisCron, "FLG_CONDICIONAL") == "S") continue;
    cdsLisCron.Edit();
    // FLG_SEL plays no part in the filter, so posting it does not make the row leave the list
    // during the walk.
    cdsLisCron.FieldByName("FLG_SEL").SetAsString("S");
    cdsLisCron.Post();
  }
  cdsLisCron.First();
  cdsLisCron.EnableControls();
  btnAgrupar.SetEnabled(false);
  btnDesagrupar.SetEnabled(true);
  dbgAgendadas.Columns(0).Visible = true;
  dbgAgendadas.Refresh();
  AtualizaContador();
}

// Toggles the mark of the current dose, and only while grouped. A conditional dose is ticked only
// with Forcado, which Return passes and a mouse click does not; unticking works with both. A blank
// or N becomes S, and S becomes N.
void TfrmPrescricao::Marca(bool Forcado) {
  if (!cdsLisCron.Active() || cdsLisCron.IsEmpty() || cdsLisCron.Tag != 1) return;
  const bool marcada = TextoCampo(cdsLisCron, "FLG_SEL") == "S";
  if (!marcada && !Forcado && TextoCampo(cdsLisCron, "FLG_CONDICIONAL") == "S") return;
  cdsLisCron.Edit();
  cdsLisCron.FieldByName("FLG_SEL").SetAsString(marcada ? "N" : "S");
  cdsLisCron.Post();
  dbgAgendadas.Refresh();
}

void TfrmPrescricao::btnDesagruparClick() {
  // Back to 0 before Filtra runs, or the filter would still hold the list to AuxGrupo.
  cdsLisCron.Tag = 0;
  cdsLisCron.SetIndexFieldNames("DATA;HORA");
  Filtra(true);
  dbgAgendadas.Columns(0).Visible = false;
  btnAgrupar.SetEnabled(true);
  btnDesagrupar.SetEnabled(false);
}

// Prescribes the items of a chosen model with one Gera per item. The row must name a professional
// first, because AuxMedico is copied into each item. An item that raises an error is logged and
// the loop goes on, so a model can end up prescribed in part.
void TfrmPrescricao::ModelosClick() {
  TClientDataSet& p = dmVel().cdsFAPre;
  if (!p.Active()) return;
  if (p.State() == dsBrowse) NovaPrescricao();
  AuxMedico = TextoCampo(p, "CD_MEDICO");
  if (AuxMedico.empty()) {
    MensagemIcone("Informe o profissional responsável pela prescrição!", mtInformation);
    dbeCD_MEDICO.SetFocus();
    return;
  }
  TfrmPesq_Modelos_Prescricao& f = frmPesq_Modelos_Prescricao();
  f.vMODULO = "A";
  f.vCD_MEDICO = TextoCampo(dmVel().cdsPos, "CD_MEDICO");
  // Cleared first, so that cancelling the search or finding nothing leaves it empty and ends the
  // method instead of reusing the last model.
  AuxModelo.clear();
  if (f.ShowModal() == mrOk && f.cdsLista.Active() && !f.cdsLista.IsEmpty())
    AuxModelo = f.cdsLista.FieldByName("CD_PRESCRICAO_MODELO").AsString();
  if (AuxModelo.empty()) return;
  // A local dataset that ends with the method; holding the items here frees the shared cdsGet_Data
  // while the loop runs.
  TClientDataSet itens(nullptr, "cdsItMPre");
  Tdm& d = dm();
  d.cdsGet_Data.Close();
  d.cdsGet_Data.SetCommandText(TPrescricao_modelo_item.Get_SQL(2));
  d.cdsGet_Data.Params.ParamByName("CD_PRESCRICAO_MODELO").SetAsString(AuxModelo);
  d.cdsGet_Data.OpenSetDataTo(itens);
  d.cdsGet_Data.Close();
  // Looks through the rows of cdsFAPre and stops at the first match. Items generated earlier in
  // this loop are among them, so a product the model lists twice is prescribed once.
  auto prescrito = [&](const std::string& cadpro) {
    bool achou = false;
    for (int i = 0; i < p.RecordCount() && !achou; ++i)
      p.WithRecord(i, [&] { achou = Trim(p.FieldByName("CADPRO").AsString()) == cadpro; });
    return achou;
  };
  for (itens.First(); !itens.Eof(); itens.Next()) {
    const std::string cadpro = TextoCampo(itens, "CADPRO"), servico = TextoCampo(itens, "CD_SERVICO");
    // Gera leaves a new row open after each item. It is dropped here, before prescrito counts the
    // rows and before NovaPrescricao appends the next one.
    if (p.State() == dsInsert || p.State() == dsEdit) p.Cancel();
    // An item with neither code has nothing to prescribe; where both are filled, the product
    // branch below is taken.
    if (cadpro.empty() && servico.empty()) continue;
    // A service is always prescribed again; a product only once.
    if (servico.empty() && prescrito(cadpro)) continue;
    try {
      // The page is chosen before the row is appended, because NovaPrescricao takes FLG_TIPO from
      // Servico().
      pgcItem.SetActivePage(cadpro.empty() ? &tsServicos : &tsMedicamentos);
      NovaPrescricao();
      p.FieldByName("CD_MEDICO").SetAsString(AuxMedico);
      const double qtd = itens.FieldByName("QUANTIDADE").IsNull() ? 0 : itens.FieldByName("QUANTIDADE").AsFloat();
      if (cadpro.empty()) {
        p.FieldByName("CD_SERVICO").SetAsString(servico);
        p.FieldByName("OBSERVACAO").SetValue(itens.FieldByName("OBSERVACAO").Value());
        // REPETIR null, 0 or 1 leaves the new row's defaults; from 2 on, count, interval and
        // interval type are copied together.
        if (!itens.FieldByName("REPETIR").IsNull() && itens.FieldByName("REPETIR").AsInteger() > 1) {
          p.FieldByName("REPETIR").SetValue(itens.FieldByName("REPETIR").Value());
          p.FieldByName("INTERVALO").SetValue(itens.FieldByName("REPETIR_INTERVALO").Value());
          p.FieldByName("TIPO_INTERVALO").SetValue(itens.FieldByName("REPETIR_INTERVALOR_TIPO").Value());
        }
      } else {
        p.FieldByName("CADPRO").SetAsString(cadpro);
        if (!itens.FieldByName("CD_APLICACAO").IsNull())
          p.FieldByName("CD_APLICACAO").SetValue(itens.FieldByName("CD_APLICACAO").Value());
      }
      // A null or zero quantity leaves QUAN_DOSE as the new row has it; 2.5 is copied.
      if (qtd > 0) p.FieldByName("QUAN_DOSE").SetAsFloat(qtd);
      chCondicional.SetChecked(false);
      AtualizaIntervalo();
      // Gera reads this visibility as IntervaloVisivel, so a model's items are generated with it
      // false, whatever AtualizaIntervalo has just decided.
      dbeINTERVALO.SetVisible(false);
      Gera();
    } catch (const std::exception& e) {
      LogServidor(std::string("Item do modelo de prescrição: ") + e.what());
    }
  }
  // An item skipped at the end leaves no row open, and the bound edits need one to type into.
  if (p.State() != dsInsert && p.State() != dsEdit) NovaPrescricao();
  dbgCronograma.Refresh();
}

// Hands the dialog the professional and the kind, and does not read its result: Salvar is enabled
// by whether cdsPreCro holds doses afterwards. With cdsFAPre closed, the professional is passed as
// an empty string.
void TfrmPrescricao::RepetirClick() {
  TdmVel& v = dmVel();
  TClientDataSet& p = v.cdsFAPre;
  AuxMedico = p.Active() ? TextoCampo(p, "CD_MEDICO") : std::string();
  TfrmRepetir_Prescricao& f = frmRepetir_Prescricao();
  f.Medico = AuxMedico;
  f.Tipo = Servico() ? "S" : "M";
  f.ShowModal();
  btnSalvar.SetEnabled(v.cdsPreCro.Active() && !v.cdsPreCro.IsEmpty());
  if (p.Active() && p.State() == dsBrowse) NovaPrescricao();
  dbgCronograma.Refresh();
}

// Generates one item for each service chosen in the dialog, all under the professional of the
// current row. The dialog's result is not read, so an empty Servicos simply adds nothing.
void TfrmPrescricao::EscolherClick() {
  TClientDataSet& p = dmVel().cdsFAPre;
  if (!p.Active()) return;
  if (p.State() == dsBrowse) NovaPrescricao();
  const std::string medico = TextoCampo(p, "CD_MEDICO");
  if (medico.empty()) {
    MensagemIcone("Primeiro informe o profissional responsável!", mtInformation);
    dbeCD_MEDICO.SetFocus();
    return;
  }
  TfrmAtribui_Servico& f = frmAtribui_Servico();
  f.ShowModal();
  // The open row is given up for the rows the loop appends, which is why medico was copied before.
  if (p.State() == dsInsert || p.State() == dsEdit) p.Cancel();
  pgcItem.SetActivePage(&tsServicos);
  for (const std::string& s : f.Servicos) {
    try {
      NovaPrescricao();
      p.FieldByName("CD_MEDICO").SetAsString(medico);
      p.FieldByName("CD_SERVICO").SetAsString(s);
      chCondicional.SetChecked(false);
      // A refused service is cancelled rather than left half filled, so the next one starts on a
      // row of its own.
      if (!Gera() && (p.State() == dsInsert || p.State() == dsEdit)) p.Cancel();
    } catch (const std::exception& e) {
      if (p.State() == dsInsert || p.State() == dsEdit) p.Cancel();
      LogServidor(std::string("Serviço escolhido: ") + e.what());
    }
  }
  if (p.State() != dsInsert && p.State() != dsEdit) NovaPrescricao();
}

// Prints what the screen shows, narrowed by Escolha: 0 takes all rows, 1 those with a product
// code, 2 those with a service code. An empty list is thrown as an exception to end in the same
// log and message as a failed print.
void TfrmPrescricao::Imprime(int Escolha) {
  try {
    if (!cdsLisCron.Active() || cdsLisCron.IsEmpty()) throw std::runtime_error("lista vazia");
    TdmiPrescricaoFicha& d = dmiPrescricaoFicha();
    TdmVel& v = dmVel();
    d.tabSelecionada = pgcListas.ActivePage() == &tsHistorico ? "tsHistorico" : "";
    // The report gets the data of the lists in datasets of its own, so its filter and cursor do
    // not disturb the screen.
    d.cdsPos.SetData(v.cdsPos.Data());
    d.cdsLisPres.SetData(cdsLisPres.Data());
    // The list as the screen filters it, narrowed to one kind when asked.
    const bool pendentes = cdsLisCron.Filtered();
    // Here -1 stands for no group, and the filter then skips the group test.
    const int grupo = cdsLisCron.Tag == 1 ? AuxGrupo : -1;
    d.cdsImp.SetFiltered(false);
    d.cdsImp.SetData(cdsLisCron.Data());
    // Captured by value because the handler stays on cdsImp after this method returns, when
    // references to its locals would dangle. With pendentes, group 57 and Escolha 1, a row needs a
    // blank FLG_OK, group 57 and a CADPRO to be printed.
    d.cdsImp.OnFilterRecord = [pendentes, grupo, Escolha](TClientDataSet& ds, bool& accept) {
      accept = (!pendentes || TextoCampo(ds, "FLG_OK").empty()) &&
               (grupo < 0 || TextoCampo(ds, "ID_PRESCRICAO_GRUPO") == std::to_string(grupo)) &&
               (Escolha != 1 || !TextoCampo(ds, "CADPRO").empty()) &&
               (Escolha != 2 || !TextoCampo(ds, "CD_SERVICO").empty());
    };
    d.cdsImp.SetFiltered(true);
    d.Imprimir();
  } catch (const std::exception& e) {
    LogServidor(std::string("Imprimir prescrições: ") + e.what());
    MensagemIcone("Não há nada para imprimir!", mtWarning);
  }
}

// Opens the monitor for the current dose or group, with 1 to confirm and 3 to suspend, then
// reloads the lists, since the monitor may have changed the doses.
void TfrmPrescricao::ConfirmaOuSuspende(int TagMonitor) {
  if (!cdsLisCron.Active() || cdsLisCron.IsEmpty()) return;
  // The preview grid is detached while the monitor is open, so it does not follow what happens to
  // cdsPreCro meanwhile.
  dbgCronograma.SetDataSource(nullptr);
  // 1 means a group, 2 a single conditional dose, 0 the rest. The group is tested first, so a
  // conditional dose inside a group still goes as 1.
  const int lista = cdsLisCron.Tag == 1 ? 1 : TextoCampo(cdsLisCron, "FLG_CONDICIONAL") == "S" ? 2 : 0;
  TPedidoTela p{"", "frmMonitor_Prescricao", TagMonitor};
  p.Com("DATA", cdsLisCron.FieldByName("DATA").Value())
      .Com("ID_CRONOGRAMA", cdsLisCron.FieldByName("ID_CRONOGRAMA").Value())
      .Com("LISTA", Variant(lista));
  // The monitor works on this sheet's list: conditional doses and those its own filter
  // would hide included, with the group's marks.
  frmMonitor_Prescricao().RecebeLista(cdsLisCron, lista);
  AbreTela(p);
  Carrega();
  dbgCronograma.SetDataSource(&dsPreCro);
}

void TfrmPrescricao::RelatorioClick() {
  TPedidoTela p{"", "frmPrescricao_Imprimir"};
  // Read once, so both ends of the range fall on the same day even around midnight.
  const TDateTime hoje = Date();
  // The range offered is the whole of today: time 0 is midnight, and the end is its last second,
  // 23:59:59.
  p.Com("NFICHA", dmVel().cdsPos.FieldByName("NFICHA").Value())
      .Com("DATA1", Variant::FromDate(hoje))
      .Com("HORA1", Variant::FromTime(0))
      .Com("DATA2", Variant::FromDate(hoje))
      .Com("HORA2", Variant::FromTime(EncodeTime(23, 59, 59)));
  // From the history page no schedule row is chosen: the dialog prints without "Somente Selecionada".
  if (pgcListas.ActivePage() != &tsHistorico && cdsLisCron.Active() && !cdsLisCron.IsEmpty())
    p.Com("CD_CRONOGRAMA", cdsLisCron.FieldByName("ID_CRONOGRAMA").Value());
  AbreTela(p);
}

// Closes the datasets without writing, so items not yet saved are dropped. cdsPos is closed only
// with Tag 0; in the other modes it stays open, with Tag 1 because the caller opened it.
void TfrmPrescricao::btnSairClick() {
  TdmVel& v = dmVel();
  v.cdsFAPre.Close();
  if (Tag == 0) v.cdsPos.Close();
  cdsLisCron.Close();
  cdsLisPres.Close();
  SetModalResult(mrOk);
}

}  // namespace vel
