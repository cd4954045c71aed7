/*
 * Runs the list of prescribed doses of a unit's day: it loads them into cdsCronoM, filters them in
 * memory by page, group, patient and name, and lets the user confirm, suspend or reverse them. A
 * chosen dose is read into the shared cdsPreCro of dmVel(), edited on its own page and stored by
 * btnSalvarClick, in one transaction with the production rows of cdsEnf when billing applies. Tag
 * sets the mode: 0 is the standing monitor with its timer, while 1 and 3 go straight to confirming
 * or suspending and end with a modal result. A caller with its own list hands it to RecebeLista
 * before showing the form, because FormShow ends in Atualiza, which otherwise reads the day.
 */
#include "documents/administration/f_prescricao_monitor.h"

#include <set>

#include "data/u_estados_tela.h"
#include "data/u_grava_dados.h"
#include "data/u_log_servidor.h"
#include "data/u_mensagens.h"
#include "data/u_rotinas_dataset.h"
#include "data/utf8.h"
#include "frame/u_dm.h"
#include "frame/u_dm_velantrio.h"
#include "frame/u_funcoes_js.h"
#include "frame/u_mm.h"
#include "frame/u_registro_telas.h"
#include "frame/f_especialidade_profissional.h"
#include "data/u_funcoes_data.h"
#include "frame/u_sessao_atual.h"
#include "model/u_classe_fichaatendimento.h"
#include "model/u_classe_fichaatendimento_cronograma.h"
#include "model/u_especialidade_profissional.h"
#include "platform/core/errors.h"
#include "model/u_classe_producao.h"
#include "platform/report/dataset_pipeline.h"
#include "reports/framework/u_mm_relatorio.h"
#include "platform/text/format.h"
#include "platform/ui/layout.h"
#include "platform/ui/session.h"
#include "observation/u_estorna_dose.h"
#include "reception/desk/u_painel_chamada.h"
#include "frame/u_cores_ficha.h"
#include "platform/text/encoding.h"
#include "frame/f_pesquisa_base.h"
#include "frame/f_pesquisa_simples.h"

namespace vel {

TfrmMonitor_Prescricao& frmMonitor_Prescricao() { return SessionInstance<TfrmMonitor_Prescricao>(); }

namespace {

// Rows refer to controls and parents by name, as text, so a renamed control has to be renamed here
// too. The confirmation and suspension tabs use the same coordinates for matching fields, for
// example the date at {8, 76, 100, 24} on both. pnFiltro and btnDesagrupar start hidden: the first
// is shown by btnLocalizar, the second once doses are grouped.
constexpr TLayoutRow kLayout[] = {
    {.Name = "frmMonitor_Prescricao", .Bounds = {0, 0, 1180, 700}, .Caption = ".: Monitor de Prescrições"},
    {.Name = "pnTopo", .Align = alTop, .Height = 40},
    {.Name = "btnConfirmar", .Parent = "pnTopo", .Bounds = {4, 6, 96, 28}},
    {.Name = "btnSuspender", .Parent = "pnTopo", .Bounds = {104, 6, 96, 28}},
    {.Name = "mniFiltro_Medicamentos", .Parent = "pnTopo", .Bounds = {208, 10, 200, 20}},
    {.Name = "mniFiltro_Servicos", .Parent = "pnTopo", .Bounds = {410, 10, 160, 20}},
    {.Name = "mniOcultar_Observados", .Parent = "pnTopo", .Bounds = {572, 10, 180, 20}},
    {.Name = "btnLocalizar", .Parent = "pnTopo", .Bounds = {756, 6, 150, 28}},
    {.Name = "btnAtualizar", .Parent = "pnTopo", .Bounds = {910, 6, 84, 28}},
    {.Name = "btnAgrupar", .Parent = "pnTopo", .Bounds = {998, 6, 86, 28}},
    {.Name = "btnDesagrupar", .Parent = "pnTopo", .Bounds = {1088, 6, 86, 28}, .Visible = false},
    {.Name = "btnImprimir", .Parent = "pnBotoes", .Bounds = {8, 8, 80, 28}},
    {.Name = "btnLayout", .Parent = "pnBotoes", .Bounds = {92, 8, 70, 28}},
    {.Name = "pnMedico", .Align = alTop, .Height = 24, .Color = kVerde},
    {.Name = "lblMEDICO_NOME", .Parent = "pnMedico", .Bounds = {8, 3, 800, 18}, .FontBold = true, .FontColor = clWhite},
    {.Name = "pnBotoes", .Align = alBottom, .Height = 44},
    {.Name = "btnSalvar", .Parent = "pnBotoes", .Bounds = {900, 8, 80, 28}},
    {.Name = "btnCancelar", .Parent = "pnBotoes", .Bounds = {984, 8, 90, 28}},
    {.Name = "btnSair", .Parent = "pnBotoes", .Bounds = {1078, 8, 80, 28}},
    {.Name = "pgcPrincipal", .Align = alClient},
    {.Name = "lblData", .Parent = "tsVisualizar", .Bounds = {8, 10, 40, 17}},
    {.Name = "mcData", .Parent = "tsVisualizar", .Bounds = {50, 6, 130, 24}},
    {.Name = "pnFiltro", .Parent = "tsVisualizar", .Bounds = {190, 2, 600, 32}, .Visible = false},
    {.Name = "edNome", .Parent = "pnFiltro", .Bounds = {4, 4, 360, 24}},
    {.Name = "btnPesquisar", .Parent = "pnFiltro", .Bounds = {370, 2, 100, 28}},
    {.Name = "btnLimpar", .Parent = "pnFiltro", .Bounds = {474, 2, 100, 28}},
    {.Name = "pgcVisualizar", .Parent = "tsVisualizar", .Bounds = {4, 38, 1160, 440}},
    {.Name = "dbgPRESCRICAO", .Parent = "tsPrescricao", .Align = alClient},
    {.Name = "dbgGeral", .Parent = "tsPrescGeral", .Align = alClient},
    {.Name = "lblDose", .Parent = "tsVisualizar", .Bounds = {8, 484, 1070, 40}},
    {.Name = "btnPainel", .Parent = "tsVisualizar", .Bounds = {8, 528, 220, 28}},
    {.Name = "lblUltimo", .Parent = "tsVisualizar", .Bounds = {236, 534, 600, 17}, .FontBold = true},
    {.Name = "lblSituacao", .Parent = "tsVisualizar", .Bounds = {8, 560, 1070, 17}},
    {.Name = "lblDoseTrabalhada", .Parent = "tsConfirmar", .Bounds = {8, 8, 1000, 17}, .FontBold = true},
    {.Name = "pgcConfirmar", .Parent = "tsConfirmar", .Bounds = {4, 30, 1160, 540}},
    {.Name = "pnBotoesFat", .Parent = "tsFaturamento", .Align = alBottom, .Height = 62},
    {.Name = "btnIncluirFat", .Parent = "pnBotoesFat", .Bounds = {4, 4, 130, 26}},
    {.Name = "btnProcedFat", .Parent = "pnBotoesFat", .Bounds = {138, 4, 150, 26}},
    {.Name = "btnExcluirFat", .Parent = "pnBotoesFat", .Bounds = {292, 4, 130, 26}},
    {.Name = "btnAtualizarFat", .Parent = "pnBotoesFat", .Bounds = {426, 4, 130, 26}},
    {.Name = "btnProfFat", .Parent = "pnBotoesFat", .Bounds = {560, 4, 150, 26}},
    {.Name = "btnEspecFat", .Parent = "pnBotoesFat", .Bounds = {714, 4, 160, 26}},
    {.Name = "btnServFat", .Parent = "pnBotoesFat", .Bounds = {878, 4, 160, 26}},
    {.Name = "lblNotaFat", .Parent = "pnBotoesFat", .Bounds = {4, 38, 1100, 17}, .FontColor = clRed},
    {.Name = "dbgProducao", .Parent = "tsFaturamento", .Align = alClient},
    // The confirmation tab and the suspension page: the dose, the moment, the professional, the report.
    {.Name = "lblMedicamentoOk", .Parent = "tsConfirmacao", .Bounds = {8, 8, 300, 17}},
    {.Name = "dbeDISC1", .Parent = "tsConfirmacao", .Bounds = {8, 26, 420, 24}},
    {.Name = "dbeUNID1", .Parent = "tsConfirmacao", .Bounds = {432, 26, 80, 24}},
    {.Name = "lblQuantidadeOk", .Parent = "tsConfirmacao", .Bounds = {520, 8, 100, 17}},
    {.Name = "dbeQUAN_DOSE", .Parent = "tsConfirmacao", .Bounds = {520, 26, 70, 24}},
    {.Name = "dbeUNIDADE", .Parent = "tsConfirmacao", .Bounds = {594, 26, 60, 24}},
    {.Name = "lblPrevisaoOk", .Parent = "tsConfirmacao", .Bounds = {662, 8, 100, 17}},
    {.Name = "dbeDATA", .Parent = "tsConfirmacao", .Bounds = {662, 26, 100, 24}},
    {.Name = "dbeHORA", .Parent = "tsConfirmacao", .Bounds = {766, 26, 80, 24}},
    {.Name = "lblDataOk", .Parent = "tsConfirmacao", .Bounds = {8, 58, 190, 17}},
    {.Name = "dbeDATA_OK", .Parent = "tsConfirmacao", .Bounds = {8, 76, 100, 24}},
    {.Name = "dbeHORA_OK", .Parent = "tsConfirmacao", .Bounds = {112, 76, 80, 24}},
    {.Name = "lblMedicoOk", .Parent = "tsConfirmacao", .Bounds = {200, 58, 250, 17}},
    {.Name = "dbeCD_MEDICO_OK", .Parent = "tsConfirmacao", .Bounds = {200, 76, 90, 24}},
    {.Name = "btnPesqMedicoOk", .Parent = "tsConfirmacao", .Bounds = {292, 76, 26, 24}},
    {.Name = "dbeMEDICO_OK", .Parent = "tsConfirmacao", .Bounds = {322, 76, 380, 24}},
    {.Name = "lblEspecOk", .Parent = "tsConfirmacao", .Bounds = {710, 58, 60, 17}},
    {.Name = "dbeCD_ESPEC_OK", .Parent = "tsConfirmacao", .Bounds = {710, 76, 60, 24}},
    {.Name = "btnPesqEspecOk", .Parent = "tsConfirmacao", .Bounds = {772, 76, 26, 24}},
    {.Name = "lblRelatoOk", .Parent = "tsConfirmacao", .Bounds = {8, 108, 200, 17}},
    {.Name = "dbmOBSERVACAO_OK", .Parent = "tsConfirmacao", .Bounds = {8, 126, 1000, 120}},
    {.Name = "lblMedicamentoSusp", .Parent = "tsSuspender", .Bounds = {8, 8, 300, 17}},
    {.Name = "dbeDISC1_SUSP", .Parent = "tsSuspender", .Bounds = {8, 26, 420, 24}},
    {.Name = "dbeUNID1_SUSP", .Parent = "tsSuspender", .Bounds = {432, 26, 80, 24}},
    {.Name = "lblQuantidadeSusp", .Parent = "tsSuspender", .Bounds = {520, 8, 100, 17}},
    {.Name = "dbeQUAN_DOSE_SUSP", .Parent = "tsSuspender", .Bounds = {520, 26, 70, 24}},
    {.Name = "dbeUNIDADE_SUSP", .Parent = "tsSuspender", .Bounds = {594, 26, 60, 24}},
    {.Name = "lblPrevisaoSusp", .Parent = "tsSuspender", .Bounds = {662, 8, 100, 17}},
    {.Name = "dbeDATA_SUSP_PREV", .Parent = "tsSuspender", .Bounds = {662, 26, 100, 24}},
    {.Name = "dbeHORA_SUSP_PREV", .Parent = "tsSuspender", .Bounds = {766, 26, 80, 24}},
    {.Name = "lblDataSusp", .Parent = "tsSuspender", .Bounds = {8, 58, 190, 17}},
    {.Name = "dbeDATA_SUSP", .Parent = "tsSuspender", .Bounds = {8, 76, 100, 24}},
    {.Name = "dbeHORA_SUSP", .Parent = "tsSuspender", .Bounds = {112, 76, 80, 24}},
    {.Name = "lblMedicoSusp", .Parent = "tsSuspender", .Bounds = {200, 58, 250, 17}},
    {.Name = "dbeCD_MEDICO_SUSP", .Parent = "tsSuspender", .Bounds = {200, 76, 90, 24}},
    {.Name = "btnPesqMedicoSusp", .Parent = "tsSuspender", .Bounds = {292, 76, 26, 24}},
    {.Name = "dbeMEDICO_SUSP", .Parent = "tsSuspender", .Bounds = {322, 76, 380, 24}},
    {.Name = "lblMotivo", .Parent = "tsSuspender", .Bounds = {8, 108, 200, 17}},
    {.Name = "dbmOBSERVACAO_SUSP", .Parent = "tsSuspender", .Bounds = {8, 126, 1000, 120}},
};

// FLG_SEL has to stay the first column: the form shows and hides the marks through
// dbgPRESCRICAO.Columns(0), by position and not by field name. The columns with a blank title
// continue the one before them, as the time does for "Previsão" and the unit for "Quantidade".
constexpr TColumnRow kPendentes[] = {
    {.Field = "FLG_SEL", .Title = "*", .Width = 28},
    {.Field = "FLG_OK", .Title = "OK", .Width = 34},
    {.Field = "COR_GRID", .Title = "_", .Width = 18},
    {.Field = "DATA_PREV", .Title = "Previsão", .Width = 84},
    {.Field = "HORA_PREV", .Title = " ", .Width = 70},
    {.Field = "DISC1", .Title = "Medicamento/Serviço", .Width = 230},
    {.Field = "QUAN_DOSE",
     .Title = "Quantidade",
     .Width = 70,
     .TitleAlignment = taRightJustify,
     .Alignment = taRightJustify},
    {.Field = "UNIDADE", .Title = " ", .Width = 44},
    {.Field = "DE_APLICACAO", .Title = "Aplicação", .Width = 80},
    {.Field = "PACIENTE", .Title = "Paciente", .Width = 200},
    {.Field = "SEXO", .Title = "Sexo", .Width = 40},
    {.Field = "DATANASCIMENTO", .Title = "Nascimento", .Width = 84},
    {.Field = "CPF", .Title = "CPF", .Width = 100},
    {.Field = "NCARTAO", .Title = "CNS", .Width = 120},
    {.Field = "ID_PRESCRICAO_GRUPO", .Title = "Prescrição", .Width = 70},
};
// Columns of the billing grid. The titles "Serviço/" and "Classif." are meant to be read as one
// heading over two neighbouring columns, so these two stay side by side.
constexpr TColumnRow kProducao[] = {
    {.Field = "CD_MEDICO", .Title = "Profissional", .Width = 80},
    {.Field = "MEDICO", .Title = "Nome", .Width = 220},
    {.Field = "CD_ESPEC", .Title = "Espec.", .Width = 50},
    {.Field = "CD_PROCED", .Title = "Procedimento", .Width = 100},
    {.Field = "PROCED", .Title = "Descrição", .Width = 280},
    {.Field = "DE_CLASS", .Title = "Observação", .Width = 220},
    {.Field = "CD_SERVICO", .Title = "      Serviço/", .Width = 70},
    {.Field = "CD_CLASS", .Title = "Classif.", .Width = 60},
};

// Columns of the page of decided doses. The title of DISC1 tells the user about F8, which the
// OnKeyDown of dbgGeral handles, so key and title change together. NPRODUCAO is drawn as a box,
// checked when the field holds anything, rather than as its number.
constexpr TColumnRow kHistoricoPrescricaoMonitor[] = {
    {.Field = "FLG_OK", .Title = "Ok", .Width = 34},
    {.Field = "DATA", .Title = "Previsão", .Width = 84},
    {.Field = "HORA", .Title = " ", .Width = 70},
    {.Field = "DISC1", .Title = "Medicamento/Serviço               [F8] - Estornar", .Width = 300},
    {.Field = "QUAN_DOSE",
     .Title = "Quantidade",
     .Width = 70,
     .TitleAlignment = taRightJustify,
     .Alignment = taRightJustify},
    {.Field = "UNIDADE", .Title = " ", .Width = 44},
    {.Field = "DATA_OK", .Title = "Administr.", .Width = 84},
    {.Field = "HORA_OK", .Title = " ", .Width = 70},
    {.Field = "NPRODUCAO", .Title = "Fat.", .Width = 40},
    {.Field = "PACIENTE", .Title = "Paciente", .Width = 200},
    {.Field = "DATANASCIMENTO", .Title = "Nascimento", .Width = 84},
    {.Field = "ID_PRESCRICAO_GRUPO", .Title = "Prescrição", .Width = 70},
};

// Section under which FormShow reads and FormClose writes the three list filters of the user. With
// another text here, the choices saved so far would no longer be found.
constexpr const char* kSecao = "MONITOR_PRESCRICAO_A";

constexpr std::string_view kTemplatePrescricaoMonitor =
    R"({"format": "velantrio-report", "version": 1, "name": "repCrono", "title": "Relação de Prescrição Médica",
  "page": {"paper": "Letter", "orientation": "landscape", "margins": 6.35},
  "font": {"family": "DejaVu Sans", "size": 8},
  "pipeline": "Crono",
  "bands": {
    "pageHeader": {"height": 30, "items": [
      {"type": "text", "pipeline": "Cab", "field": "NOMEFANTASIA", "x": 0, "y": 0, "width": 266, "height": 8, "align": "center", "font": {"size": 16, "bold": true}},
      {"type": "text", "pipeline": "Cab", "field": "CAB4", "x": 0, "y": 8, "width": 266, "height": 5, "align": "center"},
      {"type": "label", "text": "C R O N O G R A M A", "x": 0, "y": 14, "width": 266, "height": 6, "align": "center", "font": {"size": 11, "bold": true}},
      {"type": "line", "x": 0, "y": 21, "width": 266, "pen": {"width": 0.3, "style": "dot"}},
      {"type": "label", "text": "Horário", "x": 0, "y": 23, "width": 34, "height": 5, "font": {"bold": true}},
      {"type": "label", "text": "Medicamento", "x": 36, "y": 23, "width": 90, "height": 5, "font": {"bold": true}},
      {"type": "label", "text": "Posologia", "x": 128, "y": 23, "width": 26, "height": 5, "font": {"bold": true}},
      {"type": "label", "text": "Paciente", "x": 156, "y": 23, "width": 60, "height": 5, "font": {"bold": true}},
      {"type": "label", "text": "Profissional que prescreveu", "x": 218, "y": 23, "width": 48, "height": 5, "font": {"bold": true}},
      {"type": "line", "x": 0, "y": 29, "width": 266, "pen": {"width": 0.3, "style": "dot"}}
    ]},
    "detail": {"height": 5, "items": [
      {"type": "text", "field": "DATA", "x": 0, "y": 0, "width": 18, "height": 5},
      {"type": "text", "field": "HORA", "x": 18, "y": 0, "width": 16, "height": 5},
      {"type": "text", "field": "DISC1", "x": 36, "y": 0, "width": 90, "height": 5},
      {"type": "text", "field": "QUAN_DOSE", "x": 128, "y": 0, "width": 12, "height": 5, "align": "right"},
      {"type": "text", "field": "UNIDADE", "x": 142, "y": 0, "width": 12, "height": 5},
      {"type": "text", "field": "PACIENTE", "x": 156, "y": 0, "width": 60, "height": 5},
      {"type": "text", "field": "MEDICO", "x": 218, "y": 0, "width": 48, "height": 5}
    ]},
    "pageFooter": {"height": 8, "items": [
      {"type": "line", "x": 0, "y": 0.5, "width": 266, "pen": {"width": 0.3}},
      {"type": "label", "text": "Velantrio - Gestão Municipal de Saúde", "x": 0, "y": 2, "width": 120, "height": 4},
      {"type": "system", "var": "printDateTime", "text": "Impresso em: ", "x": 146, "y": 2, "width": 120, "height": 4, "align": "right"}
    ]}
  }
})";

}  // namespace

// Wires the whole form once: pages, layout, data sources, handlers, report and billing rules. No
// data is read here; that waits for FormShow, which knows the Tag, the date and any handed list.
TfrmMonitor_Prescricao::TfrmMonitor_Prescricao(TComponent* owner) : TForm(owner, "frmMonitor_Prescricao") {
  SetBorderStyle(bsDialog);
  for (TTabSheet* t : {&tsVisualizar, &tsConfirmar, &tsSuspender}) t->SetPageControl(&pgcPrincipal);
  for (TTabSheet* t : {&tsPrescricao, &tsPrescGeral}) t->SetPageControl(&pgcVisualizar);
  for (TTabSheet* t : {&tsConfirmacao, &tsFaturamento}) t->SetPageControl(&pgcConfirmar);
  ApplyLayout(*this, kLayout);
  // The tab strip is hidden because MostraPagina alone changes the main page: it also switches the
  // save and cancel buttons and the timer, which a click on a tab would leave as they were.
  pgcPrincipal.SetShowTabs(false);
  dsCrono.SetDataSet(&cdsCronoM);
  dsPreCro.SetDataSet(&dmVel().cdsPreCro);
  AddColumns(dbgPRESCRICAO, kPendentes);
  AddColumns(dbgGeral, kHistoricoPrescricaoMonitor);
  // Both grids show the same data set, so what separates pending from decided doses is the filter
  // of cdsCronoM, run again whenever the page changes. The grids are read-only, and marks are set
  // in code by Marca and Agrupa.
  for (TDBGrid* g : {&dbgPRESCRICAO, &dbgGeral}) {
    g->SetDataSource(&dsCrono);
    g->SetReadOnly(true);
  }
  // These fields are the answers the user gives, on the dose in cdsPreCro. The confirmation and
  // suspension pages share that one record, with separate columns for each outcome.
  for (auto [e, campo] : {std::pair<TDBEdit*, const char*>{&dbeCD_MEDICO_OK, "CD_MEDICO_OK"},
                          {&dbeMEDICO_OK, "MEDICO_OK"},
                          {&dbeDATA_OK, "DATA_OK"},
                          {&dbeHORA_OK, "HORA_OK"},
                          {&dbeCD_MEDICO_SUSP, "CD_MEDICO_SUSP"},
                          {&dbeMEDICO_SUSP, "MEDICO_SUSP"},
                          {&dbeDATA_SUSP, "DATA_SUSP"},
                          {&dbeHORA_SUSP, "HORA_SUSP"}}) {
    e->SetDataSource(&dsPreCro);
    e->SetDataField(campo);
  }
  // The prescribed side of the same record, shown on both pages for reference and locked, so that
  // answering a dose cannot alter what was prescribed.
  for (auto [e, campo] : {std::pair<TDBEdit*, const char*>{&dbeDISC1, "DISC1"},
                          {&dbeUNID1, "UNID1"},
                          {&dbeQUAN_DOSE, "QUAN_DOSE"},
                          {&dbeUNIDADE, "UNIDADE"},
                          {&dbeDATA, "DATA"},
                          {&dbeHORA, "HORA"},
                          {&dbeDISC1_SUSP, "DISC1"},
                          {&dbeUNID1_SUSP, "UNID1"},
                          {&dbeQUAN_DOSE_SUSP, "QUAN_DOSE"},
                          {&dbeUNIDADE_SUSP, "UNIDADE"},
                          {&dbeDATA_SUSP_PREV, "DATA"},
                          {&dbeHORA_SUSP_PREV, "HORA"}}) {
    e->SetDataSource(&dsPreCro);
    e->SetDataField(campo);
    e->SetReadOnly(true);
  }
  // The name is display only. What btnSalvarClick checks and copies to the other doses of a group
  // is the code next to it.
  for (TDBEdit* e : {&dbeMEDICO_OK, &dbeMEDICO_SUSP}) e->SetReadOnly(true);
  for (TDBEdit* e : {&dbeHORA_OK, &dbeHORA_SUSP}) e->SetEditMask("99:99:99");
  // The confirming professional: the unit's postings with the posting check (and their specialty).
  btnPesqMedicoOk.OnClick = [this](TComponent&) {
    TClientDataSet& c = dmVel().cdsPreCro;
    if (!c.Active() || c.IsEmpty()) return;
    // The search writes its choice straight into the record's fields, which take a value only
    // while the record is being edited. The same step stands before the other two searches.
    if (c.State() == dsBrowse) c.Edit();
    if (PesquisaProfissionalProducao(c.FieldByName("CD_MEDICO_OK"), &c.FieldByName("CD_ESPEC_OK")))
      dbmOBSERVACAO_OK.SetFocus();
  };
  btnPesqEspecOk.OnClick = [this](TComponent&) {
    TClientDataSet& c = dmVel().cdsPreCro;
    if (!c.Active() || c.IsEmpty()) return;
    if (c.State() == dsBrowse) c.Edit();
    PesquisaCampoNovo("Especialidade", "ESPECIALIDADES", "CD_ESPEC", "ESPECIFICACAO", c.FieldByName("CD_ESPEC_OK"),
                      "frmEspecialidades");
  };
  btnPesqMedicoSusp.OnClick = [this](TComponent&) {
    TClientDataSet& c = dmVel().cdsPreCro;
    if (!c.Active() || c.IsEmpty()) return;
    if (c.State() == dsBrowse) c.Edit();
    // The suspension search opens the professionals' screen and takes back just the code, with no
    // specialty, since a suspended dose produces no billing row. When the screen closes without a
    // chosen code, the field keeps its value.
    TPedidoTela p{"", "frmPesq_Profissional", 0};
    p.Com("UNIDADE", Variant("A"));
    TResultadoTela r = AbreTela(p, "Pesquisa de Profissionais");
    if (r.ModalResult == mrOk && !r.Valor("CD_MEDICO").IsNull()) {
      c.FieldByName("CD_MEDICO_SUSP").SetAsString(r.Valor("CD_MEDICO").AsString());
      dbmOBSERVACAO_SUSP.SetFocus();
    }
  };
  dbeCD_ESPEC_OK.SetDataSource(&dsPreCro);
  dbeCD_ESPEC_OK.SetDataField("CD_ESPEC_OK");
  dbmOBSERVACAO_OK.SetDataSource(&dsPreCro);
  dbmOBSERVACAO_OK.SetDataField("OBSERVACAO_OK");
  dbmOBSERVACAO_SUSP.SetDataSource(&dsPreCro);
  dbmOBSERVACAO_SUSP.SetDataField("OBSERVACAO_SUSP");
  edNome.SetCharCase(ecUpperCase);
  // The refresh timer, the panel's answer and its wait live in the page too.
  for (TControl* c : std::initializer_list<TControl*>{&tmAtualizar, &ajPainel, &tmPainel}) c->SetParent(this);
  // The interval is in milliseconds, so the list is read again once a minute. The timer runs only
  // with Tag 0 and the list page in front, which keeps a reload from happening while a dose is
  // being answered.
  tmAtualizar.SetInterval(60000);
  tmAtualizar.OnTimer = [this](TComponent&) { Atualiza(); };
  btnAgrupar.AddItem(" Por Prescrição (Padrão)", [this](TComponent&) { Agrupa(false); });
  btnAgrupar.AddItem(" Por Paciente", [this](TComponent&) { Agrupa(true); });
  // The list follows its page, the patient filter and the group.
  cdsCronoM.OnFilterRecord = [this](TClientDataSet& ds, bool& accept) {
    // An empty FLG_OK means pending; "S" (confirmed) and "X" (suspended) both count as decided and
    // go to the second page. A group or patient filter of -1 is off. CopiaLista repeats this
    // predicate for the printed list, so a change here is needed there too, or the paper would
    // differ from the screen.
    const bool pendente = TextoCampo(ds, "FLG_OK").empty();
    accept = pgcVisualizar.ActivePage() == &tsPrescGeral ? !pendente : pendente;
    if (accept && filtroGrupo_ >= 0) accept = TextoCampo(ds, "ID_PRESCRICAO_GRUPO") == std::to_string(filtroGrupo_);
    if (accept && filtroPaciente_ >= 0) accept = TextoCampo(ds, "NMATRICULA") == std::to_string(filtroPaciente_);
    // The name is matched from its beginning, both sides in upper case: "MAR" accepts "MARIA
    // SILVA" but not "ANA MARIA".
    if (accept && !filtroNome_.empty()) accept = Utf8Upper(TextoCampo(ds, "PACIENTE")).rfind(filtroNome_, 0) == 0;
  };
  cdsCronoM.AfterScroll = [this](TDataSet&) { AtualizaDose(); };
  auto desenha = [](TDBGrid&, int, TColumn& Column, TCellAttribs& Attribs) {
    TField* f = Column.Field();
    if (!f) return;
    TDataSet& ds = f->DataSet();
    Attribs.FontColor = clBlack;
    Attribs.Color = TextoCampo(ds, "CADPRO").empty() ? TColor(clMoneyGreen) : TColor(0xE1FFFF);
    if (Column.FieldName == "FLG_OK") {
      const std::string ok = TextoCampo(ds, "FLG_OK");
      // The order of the tests matters. A conditional dose shows "?" only while it is undecided;
      // once FLG_OK is "S" or "X" it gets the checked or crossed box like the others, and what
      // remains is a plain pending dose with the clock.
      Attribs.Text = TextoCampo(ds, "FLG_CONDICIONAL") == "S" && ok.empty() ? "?" : ok == "S" ? "☑" : ok == "X" ? "☒" : "◷";
    } else if (Column.FieldName == "FLG_SEL") {
      Attribs.Text = TextoCampo(ds, "FLG_SEL") == "S" ? "☑" : "☐";
    } else if (Column.FieldName == "NPRODUCAO") {
      Attribs.Text = TextoCampo(ds, "NPRODUCAO").empty() ? "☐" : "☑";
    } else if (Column.FieldName == "COR_GRID") {
      // The sheet's risk colour, as the colour parser reads it.
      const std::string cor = TextoCampo(ds, "COR_GRID");
      // Text and background get the same colour, so the cell is a plain block and the colour's
      // text does not show. When the text cannot be read as a colour, the cell keeps the colour of
      // its row.
      if (std::optional<TColor> c = CorDoTexto(cor)) {
        Attribs.Color = *c;
        Attribs.FontColor = *c;
      }
    }
  };
  dbgPRESCRICAO.OnDrawColumnCell = desenha;
  dbgGeral.OnDrawColumnCell = desenha;
  // A double click on either page shows the evolutions of the dose's sheet.
  auto evolucao = [this](TComponent&) {
    // The sheet number is turned into an integer below, and std::stoi throws on empty text, so a
    // missing list, an empty list and a row without a sheet all end in the message instead.
    const std::string ficha = cdsCronoM.Active() && !cdsCronoM.IsEmpty() ? TextoCampo(cdsCronoM, "NFICHA") : "";
    if (ficha.empty()) {
      Mensagem("Primeiro localize uma prescrição!", 2);
      return;
    }
    TPedidoTela p{"", "frmEvolucao_Ficha", 2};
    AbreTela(p.Com("NFICHA", Variant(std::stoi(ficha))), "Evolução");
  };
  dbgPRESCRICAO.OnDblClick = evolucao;
  dbgGeral.OnDblClick = evolucao;
  dbgPRESCRICAO.OnCellClick = [this](TColumn& Column) {
    if (Column.FieldName == "FLG_SEL") Marca();
  };
  dbgPRESCRICAO.OnKeyDown = [this](TComponent&, int& Key, TShiftState) {
    if (Key == vk::Return) Marca();
  };
  dbgGeral.OnKeyDown = [this](TComponent&, int& Key, TShiftState) {
    // Function keys have consecutive codes, so F1 + 7 is F8. The key is set to 0 before the
    // reversal so that nothing else handles it after the dialogs close.
    constexpr int kF8 = vk::F1 + 7;
    if (Key != kF8) return;
    Key = 0;
    Estorna();
  };
  pgcVisualizar.OnChange = [this](TComponent&) {
    // Leaving for the decided doses hides the marks and, in the standing monitor, drops the
    // grouping first, as marks serve only pending doses. With another Tag the grouping is kept,
    // because it came with the caller's list.
    if (pgcVisualizar.ActivePage() == &tsPrescricao) {
      Filtra(true);
    } else {
      dbgPRESCRICAO.Columns(0).Visible = false;
      if (Tag == 0) btnDesagruparClick();
      Filtra(false);
    }
  };
  mcData.OnChange = [this](TComponent&) { Atualiza(); };
  mniFiltro_Medicamentos.OnChange = [this](TComponent&) {
    // The two kinds exclude each other, since Atualiza loads the day by a single query type.
    // Checking one clears the other before the reload; unchecking leaves both off.
    if (mniFiltro_Medicamentos.Checked()) mniFiltro_Servicos.SetChecked(false);
    Atualiza();
  };
  mniFiltro_Servicos.OnChange = [this](TComponent&) {
    if (mniFiltro_Servicos.Checked()) mniFiltro_Medicamentos.SetChecked(false);
    Atualiza();
  };
  mniOcultar_Observados.OnChange = [this](TComponent&) { Atualiza(); };
  btnAtualizar.OnClick = [this](TComponent&) { Atualiza(); };
  btnLocalizar.OnClick = [this](TComponent&) {
    // The button gives way to the search panel, which starts empty. btnLimparClick does the
    // reverse and brings the button back.
    edNome.SetText("");
    btnLocalizar.SetVisible(false);
    pnFiltro.SetVisible(true);
    edNome.SetFocus();
  };
  btnPesquisar.OnClick = Handler(this, &TfrmMonitor_Prescricao::btnPesquisarClick);
  btnLimpar.OnClick = Handler(this, &TfrmMonitor_Prescricao::btnLimparClick);
  btnDesagrupar.OnClick = Handler(this, &TfrmMonitor_Prescricao::btnDesagruparClick);
  btnConfirmar.OnClick = Handler(this, &TfrmMonitor_Prescricao::btnConfirmarClick);
  btnSuspender.OnClick = Handler(this, &TfrmMonitor_Prescricao::btnSuspenderClick);
  btnSalvar.OnClick = Handler(this, &TfrmMonitor_Prescricao::btnSalvarClick);
  btnCancelar.OnClick = Handler(this, &TfrmMonitor_Prescricao::btnCancelarClick);
  btnPainel.OnClick = Handler(this, &TfrmMonitor_Prescricao::btnPainelClick);
  btnSair.OnClick = Handler(this, &TfrmMonitor_Prescricao::btnSairClick);
  btnImprimir.OnClick = Handler(this, &TfrmMonitor_Prescricao::btnImprimirClick);
  btnLayout.OnClick = [this](TComponent&) {
    // The list is copied first so that the layout manager works with the same rows that
    // btnImprimirClick would print. Both use the key "VEL_PRESC_CRON", which ties a saved layout
    // to this report.
    CopiaLista();
    AbreGerenciadorLayout(*this, "VEL_PRESC_CRON", "Relação de Prescrição Médica", repCrono, repCrono);
  };
  // The report reads the copy cdsImp and not the list itself, so printing moves no cursor on
  // screen. The header comes from the unit's record in dm().
  ppCrono_ = std::make_unique<report::DataSetPipeline>("Crono", cdsImp);
  ppCab_ = std::make_unique<report::DataSetPipeline>("Cab", dm().cdsUA);
  repCrono.AddPipeline(*ppCrono_);
  repCrono.AddPipeline(*ppCab_);
  repCrono.SetTemplateOriginal(kTemplatePrescricaoMonitor);
  // Billing: the shared production rules with the dose and its sheet as the owner
  // ('M'), the shared production grid, F8 producing the rows again.
  dmVel().LigaRegrasProducao(
      cdsEnf,
      [this] {
        return TdmVel::TOrigemProducao{&cdsFicha, &dmVel().cdsPreCro, "M"};
      },
      true);
  cdsEnf.SetProvider(&dmVel().dspEnf);
  // A row inserted by hand takes the dose's patient, sheet and billing data.
  cdsEnf.AfterInsert = [this](TDataSet& ds) {
    // Two cases are left alone: rows appended by Fatura, which fills them itself for the dose it
    // is working on (faturando_), and rows that already carry a patient. Without the first test, a
    // grouped billing run would take data from the list's current row at the moment of the insert.
    if (faturando_ || !cdsCronoM.Active() || cdsCronoM.IsEmpty() || !TextoCampo(ds, "NMATRICULA").empty()) return;
    PreencheProducao(ds, cdsCronoM);
  };
  dsEnf.SetDataSet(&cdsEnf);
  dbgProducao.SetDataSource(&dsEnf);
  dbgProducao.SetPaging(false);
  AddColumns(dbgProducao, kProducao);
  dbgProducao.OnDrawColumnCell = [](TDBGrid&, int, TColumn& c, TCellAttribs& a) {
    if (c.FieldName == "MEDICO" || c.FieldName == "PROCED" || c.FieldName == "DE_CLASS") a.Color = clBtnFace;
  };
  // Counted from F1 these are F7, F4, F2 and F11. F8 is not among them, because the grid's key
  // handler uses it to produce the billing rows again.
  grade_.Teclas = {vk::F1 + 6, vk::F1 + 3, vk::F1 + 1, vk::F1 + 10, 0};
  grade_.IncluirPesquisaProfissional = false;
  grade_.Liga(dbgProducao, cdsEnf, {&btnIncluirFat, &btnProcedFat, &btnExcluirFat, &btnEspecFat, &btnProfFat, &btnServFat},
              [this] { return pgcPrincipal.ActivePage() == &tsConfirmar && cdsEnf.Active(); });
  dbgProducao.OnKeyDown = [this](TComponent&, int& Key, TShiftState) {
    // F8 is dealt with before the shared grid keys and returns, so grade_ does not see it.
    if (Key == vk::F1 + 7) {
      Key = 0;
      Fatura();
      return;
    }
    grade_.Tecla(Key);
  };
  btnAtualizarFat.OnClick = [this](TComponent&) { Fatura(); };
  pgcConfirmar.OnChange = [this](TComponent&) {
    // The first visit to the billing tab makes the rows; later visits find faturado_ set and leave
    // them, which preserves what the user changed by hand. F8, the update button and leaving the
    // professional's code run Fatura regardless of the flag, since the rows depend on that code.
    if (pgcConfirmar.ActivePage() == &tsFaturamento && !faturado_) Fatura();
  };
  dbeCD_MEDICO_OK.OnExit = [this](TComponent&) { Fatura(); };
  OnShow = [this](TForm&) { FormShow(); };
  OnClose = [this](TForm&, TCloseAction&) { FormClose(); };
}

TfrmMonitor_Prescricao::~TfrmMonitor_Prescricao() {
  // The report refers to the two pipelines owned by this form, so they are taken out by the names
  // they were added with before the members are destroyed.
  for (const char* n : {"Crono", "Cab"}) repCrono.RemovePipeline(n);
}

// The rows the list shows, in its order.
void TfrmMonitor_Prescricao::CopiaLista() {
  // The copy starts closed and unfiltered, so the predicate of an earlier print is not applied to
  // the new rows while they are loaded.
  cdsImp.Close();
  cdsImp.SetFiltered(false);
  // The rows in the list's order (the packet holds them as they were read).
  cdsImp.SetIndexFieldNames(cdsCronoM.IndexFieldNames());
  cdsImp.SetData(cdsCronoM.Data());
  const bool historico = pgcVisualizar.ActivePage() == &tsPrescGeral;
  // The filter values are copied into the predicate, which fixes the printed list at the moment of
  // the copy: later changes of group, patient or name on screen do not reach it.
  const int grupo = filtroGrupo_, paciente = filtroPaciente_;
  const std::string nome = filtroNome_;
  cdsImp.OnFilterRecord = [=](TClientDataSet& ds, bool& accept) {
    const bool pendente = TextoCampo(ds, "FLG_OK").empty();
    accept = historico ? !pendente : pendente;
    if (accept && grupo >= 0) accept = TextoCampo(ds, "ID_PRESCRICAO_GRUPO") == std::to_string(grupo);
    if (accept && paciente >= 0) accept = TextoCampo(ds, "NMATRICULA") == std::to_string(paciente);
    if (accept && !nome.empty()) accept = Utf8Upper(TextoCampo(ds, "PACIENTE")).rfind(nome, 0) == 0;
  };
  cdsImp.SetFiltered(true);
}

void TfrmMonitor_Prescricao::btnImprimirClick() {
  if (!cdsCronoM.Active()) return;
  CopiaLista();
  // The original template is put back first, so that changes left in repCrono by an earlier print
  // or layout session do not carry over. The user's standard layout is then loaded on top of it.
  repCrono.CarregaTemplateOriginal();
  CarregaLayoutPadrao(repCrono, "VEL_PRESC_CRON");
  ImprimeRelatorio("rpt_rel_precricoes", repCrono);
}

void TfrmMonitor_Prescricao::FormShow() {
  ConfiguraFormulario(*this);
  if (dmVel().vUsarPainel) painel_.AbreSocket();
  // Opened for one dose, the monitor loads the day it was given and finds the dose there.
  if (Tag == 0 || mcData.Date() <= 0) mcData.SetDate(Date());
  Tdm& d = dm();
  d.CarregaPreferencias(UsuarioAtualSessao(), kSecao);
  mniFiltro_Medicamentos.SetChecked(d.GetPreferencia("FILTRA_MEDICAMENTO", "FALSE") == "TRUE");
  mniFiltro_Servicos.SetChecked(d.GetPreferencia("FILTRA_SERVICO", "FALSE") == "TRUE");
  mniOcultar_Observados.SetChecked(Utf8Upper(d.GetPreferencia("OCULTAR_OBSERVADOS", "FALSE")) == "TRUE");
  const std::string medico = Trim(uMM().Us_Usuario_medico);
  std::string nome;
  if (!medico.empty()) {
    d.cdsGet_Data.Close();
    d.cdsGet_Data.SetCommandText("SELECT NOME FROM CADMEDICO WHERE CD_MEDICO = :CD_MEDICO");
    d.cdsGet_Data.Params.ParamByName("CD_MEDICO").SetAsString(medico);
    d.cdsGet_Data.OpenSetDataTo(d.cdsGet_Values);
    // An unknown code leaves the name empty, and the name decides what follows: with an empty name
    // the user counts as no professional, medicoUsuario_ stays empty and the code fields are open
    // for typing.
    if (!d.cdsGet_Values.IsEmpty()) nome = d.cdsGet_Values.FieldByName("NOME").AsString();
    d.cdsGet_Values.Close();
  }
  // A professional confirms and suspends in his own name: neither the fields nor
  // their searches change it (and the save refuses another, whatever was sent).
  medicoUsuario_ = nome.empty() ? std::string() : medico;
  pnMedico.SetVisible(!nome.empty());
  lblMEDICO_NOME.SetCaption(medico + " - " + nome);
  dbeCD_MEDICO_OK.SetReadOnly(!nome.empty());
  dbeCD_MEDICO_SUSP.SetEnabled(nome.empty());
  btnPesqMedicoOk.SetEnabled(nome.empty());
  btnPesqMedicoSusp.SetEnabled(nome.empty());
  // Billing settings of the unit, read at each showing. LeFicha asks them whether a sheet is
  // billed, and Fatura takes procedure and specialty from them.
  fat_ = LeParametrosFatPrescricao(d.cdsUA.FieldByName("CD_UNIDADE").AsInteger());
  btnDesagrupar.SetVisible(false);
  btnAgrupar.SetVisible(true);
  btnPainel.SetEnabled(dmVel().vUsarPainel);
  // Group, patient and name filters are cleared, as values from an earlier showing would hide
  // doses with nothing on screen to explain it.
  filtroGrupo_ = filtroPaciente_ = -1;
  filtroNome_.clear();
  dbgPRESCRICAO.Columns(0).Visible = false;
  MostraPagina(&tsVisualizar);
  pgcVisualizar.SetActivePage(&tsPrescricao);
  // This comes last on purpose. With Tag 1 or 3 it can go straight on to the confirmation or
  // suspension page, which needs the billing settings and the user's own code, and a later
  // MostraPagina would bring the list back to the front.
  Atualiza();
}

void TfrmMonitor_Prescricao::FormClose() {
  // A handed list is dropped even when the form closes without the exit button, so the next
  // showing reads the day again. The filter choices are then stored for the user who is logged in.
  DescartaLista();
  Tdm& d = dm();
  const int usuario = UsuarioAtualSessao();
  d.CarregaPreferencias(usuario, kSecao);
  d.SetPreferencia("FILTRA_MEDICAMENTO", mniFiltro_Medicamentos.Checked() ? "TRUE" : "FALSE", kSecao, usuario);
  d.SetPreferencia("FILTRA_SERVICO", mniFiltro_Servicos.Checked() ? "TRUE" : "FALSE", kSecao, usuario);
  d.SetPreferencia("OCULTAR_OBSERVADOS", mniOcultar_Observados.Checked() ? "TRUE" : "FALSE", kSecao, usuario);
  d.GravaPreferencias();
}

void TfrmMonitor_Prescricao::MostraPagina(TTabSheet* Pagina) {
  pgcPrincipal.SetActivePage(Pagina);
  const bool lista = Pagina == &tsVisualizar;
  btnSalvar.SetEnabled(!lista);
  btnCancelar.SetEnabled(!lista);
  // Only the standing monitor refreshes itself, and only while its list is in front; on the other
  // pages a reload would move the list away from the dose being answered.
  tmAtualizar.SetEnabled(lista && Tag == 0);
}

void TfrmMonitor_Prescricao::Atualiza() {
  // Set again on each call, before the checks below, so the timer follows the mode and page even
  // when nothing is read. While doses are grouped the day is not loaded: the marks exist only in
  // cdsCronoM, and a reload would wipe them.
  tmAtualizar.SetEnabled(Tag == 0 && pgcPrincipal.ActivePage() == &tsVisualizar);
  // A handed list is the caller's: the day is never read over it.
  if (!Agrupado() && !listaEntregue_) {
    // The first checked filter decides the list.
    const int tipo = mniFiltro_Medicamentos.Checked()  ? 10
                     : mniFiltro_Servicos.Checked()    ? 11
                     : mniOcultar_Observados.Checked() ? 26
                                                       : 7;
    // The current dose is remembered by its id so that the minute reload leaves the user on the
    // same row. An empty list gives null, and then no search is made.
    const Variant atual =
        cdsCronoM.Active() && !cdsCronoM.IsEmpty() ? cdsCronoM.FieldByName("ID_CRONOGRAMA").Value() : Variant::Null();
    Tdm& d = dm();
    // The query type is a single value. With medicines and "hide observed" both checked it is 10,
    // so the second choice has no part in the query; with nothing checked it is 7.
    d.cdsGet_Data.Close();
    // The day in the order of its moments, sorted here rather than by the engine (faster
    // for these wide rows).
    d.cdsGet_Data.SetCommandText(CronogramaDiaSemOrdem(tipo));
    // The order is set only when there is none, so an order already in use survives the reload.
    // RecebeLista clears it, which makes the next reading of the day fall back to date and time.
    if (cdsCronoM.IndexFieldNames().empty()) cdsCronoM.SetIndexFieldNames("DATA;HORA");
    d.cdsGet_Data.Params.ParamByName("CD_UNIDADE").SetValue(d.cdsUA.FieldByName("CD_UNIDADE").Value());
    d.cdsGet_Data.Params.ParamByName("DATA").SetValue(Variant::FromDate(mcData.Date()));
    // The filter is off while the rows are replaced and goes on once they are all there. The
    // search for the remembered dose follows, and when it fails the list just stays where it is.
    cdsCronoM.SetFiltered(false);
    cdsCronoM.Close();
    d.cdsGet_Data.OpenSetDataTo(cdsCronoM);
    d.cdsGet_Data.Close();
    cdsCronoM.SetFiltered(true);
    if (!atual.IsNull()) cdsCronoM.Locate("ID_CRONOGRAMA", atual);
  }
  // With another Tag the caller has chosen both the dose and the action, so the two buttons are
  // locked and the step below calls their handlers directly.
  btnConfirmar.SetEnabled(Tag == 0);
  btnSuspender.SetEnabled(Tag == 0);
  if (ID_CRONOGRAMA > 0 && (Tag == 1 || Tag == 3)) {
    // The filter is lifted so that a dose already decided can be found as well. The handler called
    // next then tells the user that it was confirmed or suspended, instead of reporting that
    // nothing was found.
    cdsCronoM.SetFiltered(false);
    bool achou;
    if (listaEntregue_ && cdsCronoM.Tag == 1) {
      // The handed list is grouped: its marked doses are confirmed or suspended together.
      btnAgrupar.SetVisible(false);
      btnDesagrupar.SetVisible(true);
      dbgPRESCRICAO.Columns(0).Visible = true;
      achou = cdsCronoM.Active() && !cdsCronoM.IsEmpty();
    } else {
      achou = cdsCronoM.Active() && cdsCronoM.Locate("ID_CRONOGRAMA", Variant(ID_CRONOGRAMA));
    }
    // The request is used up before it is carried out. Otherwise the next refresh, for instance
    // after a change of date, would open the same dose again.
    ID_CRONOGRAMA = 0;
    if (achou) {
      if (Tag == 1) btnConfirmarClick();
      else btnSuspenderClick();
    } else {
      MensagemIcone("Nenhuma prescrição encontrada!", mtInformation);
    }
  }
  AtualizaDose();
}

void TfrmMonitor_Prescricao::AtualizaDose() {
  // Besides each scroll, this runs after every filter or reload, since the row shown can change
  // then without a move of the cursor. With no row, both captions are emptied so that no patient
  // stays on screen from before.
  const bool tem = cdsCronoM.Active() && !cdsCronoM.IsEmpty();
  if (!tem) {
    lblDose.SetCaption("");
    lblSituacao.SetCaption("");
    return;
  }
  TClientDataSet& l = cdsCronoM;
  lblDose.SetCaption("Horário: " + TextoCampo(l, "HORA") + "   Paciente: " + TextoCampo(l, "PACIENTE") + "   Leito: " +
                     TextoCampo(l, "CD_LEITO") + "   Profissional que prescreveu: " + TextoCampo(l, "MEDICO") +
                     "\nMedicamento/Serviço: " + TextoCampo(l, "DISC1") + "   Quantidade: " + TextoCampo(l, "QUAN_DOSE") +
                     " " + TextoCampo(l, "UNID1") + "   " + TextoCampo(l, "OBSERVACAO"));
  // A confirmed dose shows the report and who confirmed it, a suspended one who suspended and who
  // prescribed it. A pending dose has neither, so the line is blank.
  const std::string ok = TextoCampo(l, "FLG_OK");
  lblSituacao.SetCaption(ok == "S" ? "Paciente: " + TextoCampo(l, "PACIENTE") +
                                         "   Relato do Profissional: " + TextoCampo(l, "OBSERVACAO_OK") +
                                         "   Profissional que confirmou: " + TextoCampo(l, "MEDICO_OK")
                         : ok == "X" ? "Paciente: " + TextoCampo(l, "PACIENTE") +
                                           "   Profissional que suspendeu: " + TextoCampo(l, "MEDICO_SUSP") +
                                           "   Profissional que prescreveu: " + TextoCampo(l, "MEDICO")
                                     : std::string());
}

void TfrmMonitor_Prescricao::Filtra(bool) {
  if (!cdsCronoM.Active()) return;
  // Turning the filter off and on makes the predicate run again over all rows. A change of
  // filtroGrupo_, filtroPaciente_ or filtroNome_ has no effect until this happens. The list then
  // goes to its first row, as the former one may be hidden now.
  cdsCronoM.SetFiltered(false);
  cdsCronoM.SetFiltered(true);
  cdsCronoM.First();
  AtualizaDose();
}

void TfrmMonitor_Prescricao::Marca() {
  if (!cdsCronoM.Active() || cdsCronoM.IsEmpty()) return;
  TField& f = cdsCronoM.FieldByName("FLG_SEL");
  cdsCronoM.Edit();
  // Anything other than "S", an empty value included, becomes "S" and the next call makes it "N".
  // The mark lives in the list only: btnSalvarClick reads it to choose doses but never saves
  // cdsCronoM.
  f.SetAsString(Trim(f.AsString()) == "S" ? "N" : "S");
  cdsCronoM.Post();
  dbgPRESCRICAO.Refresh();
}

// Every pending, non-conditional dose of the current row's prescription group or patient marked.
void TfrmMonitor_Prescricao::Agrupa(bool PorPaciente) {
  if (!cdsCronoM.Active() || cdsCronoM.IsEmpty()) return;
  const std::string chave = TextoCampo(cdsCronoM, PorPaciente ? "NMATRICULA" : "ID_PRESCRICAO_GRUPO");
  // A row without a group or patient number has nothing to be grouped by, and the list is left as
  // it was.
  if (chave.empty()) return;
  (PorPaciente ? filtroPaciente_ : filtroGrupo_) = StrToInt(chave);
  // The filter is applied before the loop, so the loop meets just the doses of the chosen group or
  // patient. It does not look at FLG_SEL, so a row stays in the list when its mark is posted.
  Filtra(true);
  cdsCronoM.DisableControls();
  for (cdsCronoM.First(); !cdsCronoM.Eof(); cdsCronoM.Next()) {
    // Conditional doses stay unmarked, and the user can mark them by hand. In a group of five with
    // one conditional dose, four are marked here.
    if (TextoCampo(cdsCronoM, "FLG_CONDICIONAL") == "S") continue;
    cdsCronoM.Edit();
    cdsCronoM.FieldByName("FLG_SEL").SetAsString("S");
    cdsCronoM.Post();
  }
  cdsCronoM.First();
  cdsCronoM.EnableControls();
  btnAgrupar.SetVisible(false);
  btnDesagrupar.SetVisible(true);
  dbgPRESCRICAO.Columns(0).Visible = true;
  dbgPRESCRICAO.Refresh();
}

void TfrmMonitor_Prescricao::btnDesagruparClick() {
  // Agrupa sets only one of the two filters, but both are cleared, so the call works for either
  // kind of grouping. The order goes back to date and time.
  filtroGrupo_ = filtroPaciente_ = -1;
  cdsCronoM.SetIndexFieldNames("DATA;HORA");
  if (Tag == 0) tmAtualizar.SetEnabled(false);
  Filtra(true);
  dbgPRESCRICAO.Columns(0).Visible = false;
  btnAgrupar.SetVisible(true);
  btnDesagrupar.SetVisible(false);
}

void TfrmMonitor_Prescricao::btnPesquisarClick() {
  // The typed name is compared by the list's own predicate, never spliced into a filter text.
  filtroNome_ = Utf8Upper(Trim(edNome.Text()));
  // An empty name switches the name filter off, so searching with an empty box shows the whole
  // page again. The marks then become visible, on the pending page only, so that doses of the
  // found patient can be picked.
  Filtra(true);
  if (pgcVisualizar.ActivePage() == &tsPrescricao) dbgPRESCRICAO.Columns(0).Visible = true;
}

void TfrmMonitor_Prescricao::btnLimparClick() {
  filtroNome_.clear();
  cdsCronoM.SetIndexFieldNames("DATA;HORA");
  Filtra(true);
  dbgPRESCRICAO.Columns(0).Visible = false;
  btnLocalizar.SetVisible(true);
  pnFiltro.SetVisible(false);
}

void TfrmMonitor_Prescricao::btnPainelClick() {
  if (!cdsCronoM.Active() || cdsCronoM.IsEmpty()) {
    MensagemIcone("Este chamado não foi mostrado no painel! Tente novamente..", mtInformation);
    return;
  }
  // The call is made for the patient's sheet in its unit, not for the dose: calling from any dose
  // of the same sheet sends the same message.
  const int unidade = cdsCronoM.FieldByName("CD_UNIDADE").AsInteger();
  const int ficha = cdsCronoM.FieldByName("NFICHA").AsInteger();
  painel_.Envia(MensagemChamada(unidade, ficha, "-4"), "Último chamado : " + TextoCampo(cdsCronoM, "PACIENTE"),
                "Este chamado não foi mostrado no painel! Tente novamente..");
}

// The current dose, or every marked dose while grouped, read into cdsPreCro for editing.
bool TfrmMonitor_Prescricao::LeDose(TClientDataSet& l) {
  TClientDataSet& c = dmVel().cdsPreCro;
  c.Close();
  // A grouped read takes more than the marked doses, namely the whole sheet here or the unit's
  // whole day below. With 5 marked among 80 doses of the day, 80 are read and btnSalvarClick later
  // changes the 5 by their ids; the others go unchanged.
  if (Agrupado() && listaEntregue_) {
    // The sheet's group may run over several days: every dose of the sheet.
    c.SetCommandText(TFichaatendimento_cronograma.Get_SQL(0) + " WHERE FP.CD_UNIDADE = :CD_UNIDADE AND FP.NFICHA = :NFICHA");
    c.Params.ParamByName("CD_UNIDADE").SetValue(dm().cdsUA.FieldByName("CD_UNIDADE").Value());
    c.Params.ParamByName("NFICHA").SetValue(l.FieldByName("NFICHA").Value());
  } else if (Agrupado()) {
    c.SetCommandText(TFichaatendimento_cronograma.Get_SQL(0) + " WHERE FP.CD_UNIDADE = :CD_UNIDADE AND FC.DATA = :DATA");
    c.Params.ParamByName("CD_UNIDADE").SetValue(dm().cdsUA.FieldByName("CD_UNIDADE").Value());
    c.Params.ParamByName("DATA").SetValue(Variant::FromDate(mcData.Date()));
  } else {
    // A single dose is read by its full key, with all four values taken from the list's row.
    c.SetCommandText(TFichaatendimento_cronograma.Get_SQL(5));
    for (const char* p : {"ID_PRESCRICAO", "DATA", "HORA", "ID_CRONOGRAMA"})
      c.Params.ParamByName(p).SetValue(l.FieldByName(p).Value());
  }
  c.Open();
  // Leaves cdsPreCro on the dose of the list's current row. False means it is not in what was
  // read, for example because it no longer exists, and both callers then stop before editing
  // anything.
  return c.Locate("ID_CRONOGRAMA", l.FieldByName("ID_CRONOGRAMA").Value());
}

void TfrmMonitor_Prescricao::btnConfirmarClick() {
  TClientDataSet& l = cdsCronoM;
  if (!l.Active() || l.IsEmpty()) {
    MensagemIcone("Nenhuma prescrição encontrada!", mtInformation);
    return;
  }
  if (Agrupado()) {
    // In a group the first marked row becomes the dose that is answered on the page;
    // btnSalvarClick copies its answers to the rest. Reaching the end means that nothing is
    // marked.
    for (l.First(); !l.Eof() && TextoCampo(l, "FLG_SEL") != "S"; l.Next()) {
    }
    if (l.Eof()) {
      MensagemIcone("Nenhuma prescrição encontrada!", mtInformation);
      return;
    }
  }
  if (TextoCampo(l, "FLG_OK") == "S") {
    MensagemIcone("Esta prescrição já foi confirmada anteriormente!", mtError);
    return;
  }
  if (TextoCampo(l, "FLG_OK") == "X") {
    MensagemIcone("Esta prescrição foi suspensa anteriormente!", mtError);
    return;
  }
  if (!LeDose(l)) return;
  // LeFicha has to come before the tabs are set up: it decides fatAplica_, and the billing tab is
  // offered only when the sheet is billed.
  LeFicha(l);
  pgcConfirmar.SetShowTabs(fatAplica_);
  pgcConfirmar.SetActivePage(&tsConfirmacao);
  TClientDataSet& c = dmVel().cdsPreCro;
  // The record is filled with the decision, the present moment and the user's own code where there
  // is one. Nothing is stored yet: cancelling drops it all, and date and time can still be
  // corrected on the page.
  c.Edit();
  c.FieldByName("FLG_OK").SetAsString("S");
  c.FieldByName("DATA_OK").SetAsDateTime(Date());
  c.FieldByName("HORA_OK").SetAsDateTime(Time());
  const std::string medico = Trim(uMM().Us_Usuario_medico);
  if (!medico.empty()) c.FieldByName("CD_MEDICO_OK").SetAsString(medico);
  suspendendo_ = false;
  lblDoseTrabalhada.SetCaption(TextoCampo(l, "DISC1") + " - " + TextoCampo(l, "PACIENTE"));
  MostraPagina(&tsConfirmar);
  dbeHORA_OK.SetFocus();
}

void TfrmMonitor_Prescricao::btnSuspenderClick() {
  TClientDataSet& l = cdsCronoM;
  pgcVisualizar.SetActivePage(&tsPrescricao);
  if (!l.Active() || l.IsEmpty()) {
    MensagemIcone("Nenhuma prescrição encontrada!", mtInformation);
    return;
  }
  if (Agrupado()) {
    // As in confirming, the first marked dose is the one answered on the page and serves as the
    // model for the others.
    for (l.First(); !l.Eof() && TextoCampo(l, "FLG_SEL") != "S"; l.Next()) {
    }
    if (l.Eof()) {
      MensagemIcone("Nenhuma prescrição encontrada!", mtInformation);
      return;
    }
  }
  if (!Agrupado() && TextoCampo(l, "FLG_OK") == "S") {
    MensagemIcone("Esta prescrição já foi confirmada anteriormente!", mtError);
    return;
  }
  if (!Agrupado() && TextoCampo(l, "FLG_OK") == "X") {
    MensagemIcone("Esta prescrição já foi suspensa anteriormente!", mtError);
    return;
  }
  if (!LeDose(l)) return;
  // A suspended dose is not billed. Closing the production rows and clearing fatAplica_ keeps rows
  // from an earlier confirmation out of the save.
  cdsEnf.Close();
  fatAplica_ = false;
  TClientDataSet& c = dmVel().cdsPreCro;
  c.Edit();
  c.FieldByName("FLG_OK").SetAsString("X");
  c.FieldByName("DATA_SUSP").SetAsDateTime(Date());
  c.FieldByName("HORA_SUSP").SetAsDateTime(Time());
  const std::string medico = Trim(uMM().Us_Usuario_medico);
  if (!medico.empty()) c.FieldByName("CD_MEDICO_SUSP").SetAsString(medico);
  suspendendo_ = true;
  MostraPagina(&tsSuspender);
  dbmOBSERVACAO_SUSP.SetFocus();
}

// A professional user's dose carries his own code, or the one it had stored, as the
// confirming and the suspending professional.
bool TfrmMonitor_Prescricao::EmNomeProprio(TClientDataSet& Dose) const {
  // An empty code means the user is not tied to a professional, and any name is accepted.
  if (medicoUsuario_.empty()) return true;
  for (const char* campo : {"CD_MEDICO_OK", "CD_MEDICO_SUSP"}) {
    const TField& f = Dose.FieldByName(campo);
    const std::string valor = Trim(f.AsString());
    if (valor.empty() || valor == medicoUsuario_) continue;
    // A foreign code passes only if it was stored before this edit. For user 12, a dose that
    // already held 34 can be saved with 34, but 34 typed into an empty field, or over another
    // code, is refused.
    const Variant antes = f.OldValue();
    if (antes.IsNull() || Trim(antes.AsString()) != valor) return false;
  }
  return true;
}

// The dose, and while grouped every other marked dose with the same answers, in one save.
void TfrmMonitor_Prescricao::btnSalvarClick() {
  TClientDataSet& c = dmVel().cdsPreCro;
  // The order below matters: required answers and the user's own name first, then the billing
  // rows, then the copy to the other marked doses, and one save at the end. Until that save every
  // return leaves the page open with what was typed.
  if (!c.Active() || pgcPrincipal.ActivePage() == &tsVisualizar) return;
  if (suspendendo_ && TextoCampo(c, "CD_MEDICO_SUSP").empty()) {
    MensagemIcone("Informe o profissional responsável pela suspensão!", mtInformation);
    dbeCD_MEDICO_SUSP.SetFocus();
    return;
  }
  if (suspendendo_ && TextoCampo(c, "OBSERVACAO_SUSP").empty()) {
    MensagemIcone("Informe o motivo da suspensão!", mtInformation);
    dbmOBSERVACAO_SUSP.SetFocus();
    return;
  }
  if (!suspendendo_ && TextoCampo(c, "CD_MEDICO_OK").empty()) {
    MensagemIcone("Informe o profissional responsável pela confirmação!", mtInformation);
    dbeCD_MEDICO_OK.SetFocus();
    return;
  }
  if (!EmNomeProprio(c)) {
    MensagemIcone("Não é permitido confirmar ou suspender em nome de outro profissional!", mtWarning);
    return;
  }
  // The billing rows are made before the save when the page never made them.
  const bool fatura = !suspendendo_ && fatAplica_ && cdsEnf.Active();
  // A refused row stops this save: the billing tab shows what was made.
  if (fatura && !faturado_ && !Fatura()) {
    pgcConfirmar.SetActivePage(&tsFaturamento);
    return;
  }
  // A billing row still being typed is posted first, which runs the shared production rules on it.
  // If they abort, the save stops and the row stays open for correction.
  if (fatura && (cdsEnf.State() == dsEdit || cdsEnf.State() == dsInsert)) {
    try {
      cdsEnf.Post();
    } catch (const EAbort&) {
      return;
    }
  }
  if (c.State() == dsEdit && TextoCampo(c, "FLG_OK").empty()) c.FieldByName("FLG_OK").SetAsString(suspendendo_ ? "X" : "S");
  const char* const campos[] = {"FLG_OK",    "DATA_OK",   "HORA_OK",        "CD_MEDICO_OK",   "OBSERVACAO_OK",
                                "DATA_SUSP", "HORA_SUSP", "CD_MEDICO_SUSP", "OBSERVACAO_SUSP"};
  // The answers are taken into memory because cdsPreCro moves to other doses below. Each value
  // sits at the same index as its field name in campos, and FLG_OK goes with them, so the whole
  // group gets one decision.
  std::vector<Variant> valores;
  for (const char* f : campos) valores.push_back(c.FieldByName(f).Value());
  const Variant primeiro = c.FieldByName("ID_CRONOGRAMA").Value();
  if (c.State() != dsBrowse) c.Post();
  if (Agrupado()) {
    std::set<std::string> marcadas;
    // The marks are collected before any dose is changed, and WithRecord visits the rows by index.
    // The dose answered on the page is then taken out, as it has just been posted.
    for (int i = 0; i < cdsCronoM.RecordCount(); ++i)
      cdsCronoM.WithRecord(i, [&] {
        if (TextoCampo(cdsCronoM, "FLG_SEL") == "S") marcadas.insert(TextoCampo(cdsCronoM, "ID_CRONOGRAMA"));
      });
    marcadas.erase(primeiro.AsString());
    for (const std::string& id : marcadas) {
      // A marked dose that was not read, or that already has a decision, is passed over, so a
      // group save does not replace an earlier confirmation or suspension.
      if (!c.Locate("ID_CRONOGRAMA", Variant(StrToInt(id))) || !TextoCampo(c, "FLG_OK").empty()) continue;
      c.Edit();
      for (size_t i = 0; i < std::size(campos); ++i)
        if (std::string(campos[i]) != "CD_ESPEC_OK") c.FieldByName(campos[i]).SetValue(valores[i]);
      c.Post();
    }
  }
  // The doses and their production rows in one transaction.
  std::vector<TClientDataSet*> grava = {&c};
  if (fatura) grava.push_back(&cdsEnf);
  // Any result other than 0 is a failure. The cursor goes back to the dose of the page, which the
  // group loop may have left, and it is opened for editing again so that the user can retry.
  if (GravaDados(grava) != 0) {
    // Nothing of the group was written: the page stays with what was typed.
    c.Locate("ID_CRONOGRAMA", primeiro);
    c.Edit();
    return;
  }
  c.Close();
  cdsEnf.Close();
  // The grouping ends before the reload because Atualiza does not read the day while doses are
  // grouped, and the saved doses would still look pending.
  if (Agrupado()) btnDesagruparClick();
  if (Tag > 0) {
    SetModalResult(mrOk);
    return;
  }
  MostraPagina(&tsVisualizar);
  Atualiza();
}

void TfrmMonitor_Prescricao::btnCancelarClick() {
  cdsEnf.Close();
  TClientDataSet& c = dmVel().cdsPreCro;
  if (c.Active()) {
    // The open edit is cancelled before closing, so no half-made decision is posted on the way
    // out. The billing rows were made in memory only and go with cdsEnf.
    if (c.State() != dsBrowse) c.Cancel();
    c.Close();
  }
  if (Tag == 1 || Tag == 3) {
    SetModalResult(mrCancel);
    return;
  }
  // A grouping survives a cancel: Atualiza reads nothing while grouped, so the marks are still
  // there for another try.
  MostraPagina(&tsVisualizar);
  pgcVisualizar.SetActivePage(&tsPrescricao);
  Atualiza();
}

void TfrmMonitor_Prescricao::LeFicha(TClientDataSet& l) {
  Tdm& d = dm();
  const Variant unidade = d.cdsUA.FieldByName("CD_UNIDADE").Value();
  // Both queries take the same two parameters, unit and sheet, and go through the shared
  // cdsGet_Data, which is closed before and after each use.
  auto le = [&](const std::string& sql, TClientDataSet& destino) {
    d.cdsGet_Data.Close();
    d.cdsGet_Data.SetCommandText(sql);
    d.cdsGet_Data.Params.ParamByName("CD_UNIDADE").SetValue(unidade);
    d.cdsGet_Data.Params.ParamByName("NFICHA").SetValue(l.FieldByName("NFICHA").Value());
    destino.Close();
    d.cdsGet_Data.OpenSetDataTo(destino);
    d.cdsGet_Data.Close();
  };
  le(TFichaatendimento.Get_SQL(2), cdsFicha);
  // Procedures already recorded for the sheet, kept as a set. Fatura passes it to
  // FaturaProcedimento, which decides whether a dose gets a row.
  procFicha_.clear();
  le(TProducao.Get_SQL(2), d.cdsGet_Values);
  for (TClientDataSet& p = d.cdsGet_Values; !p.Eof(); p.Next()) procFicha_.insert(TextoCampo(p, "CD_PROCED"));
  d.cdsGet_Values.Close();
  const int tipoCih = cdsFicha.IsEmpty() ? 0 : StrToIntSeguro(TextoCampo(cdsFicha, "TIPO_CIH"));
  // Without a sheet there is nothing to bill; otherwise the unit's settings decide by the sheet's
  // TIPO_CIH, where a missing sheet counts as 0. Clearing faturado_ makes the new dose get its own
  // billing run.
  fatAplica_ = !cdsFicha.IsEmpty() && fat_.Aplica(tipoCih);
  faturado_ = false;
  cdsEnf.Close();
  cdsEnf.SetCommandText(TProducao.Get_SQL(1));
  cdsEnf.Open();
}

void TfrmMonitor_Prescricao::PreencheProducao(TDataSet& p, TClientDataSet& l) {
  auto poe = [&](const char* campo, const Variant& v) {
    // A field the data set lacks and a null source are both skipped, so this only adds data and
    // never blanks a value already in the row.
    if (TField* f = p.FindField(campo); f && !v.IsNull()) f->SetValue(v);
  };
  TClientDataSet& c = dmVel().cdsPreCro;
  poe("NFICHA", l.FieldByName("NFICHA").Value());
  poe("NMATRICULA", l.FieldByName("NMATRICULA").Value());
  // Age, sex and kind of attendance come from the sheet in cdsFicha, not from the list.
  for (const char* f : {"IDADE", "SEXO", "CD_CARATER_ATEND"})
    if (cdsFicha.Active() && !cdsFicha.IsEmpty() && cdsFicha.FindField(f)) poe(f, cdsFicha.FieldByName(f).Value());
  poe("ID_CRONOGRAMA", l.FieldByName("ID_CRONOGRAMA").Value());
  poe("CADPRO", l.FieldByName("CADPRO").Value());
  if (l.FindField("DATA")) poe("DATA", l.FieldByName("DATA").Value());
  if (c.Active() && !c.IsEmpty()) {
    // The professional is the one entered on the confirmation page. The list was loaded before
    // that entry and could still show none.
    const std::string medico = TextoCampo(c, "CD_MEDICO_OK");
    if (!medico.empty()) poe("CD_MEDICO", Variant(medico));
  }
}

// The production step: per dose its procedure and specialty by the unit's settings,
// the row found by the dose or appended, the shared rules checking it on post.
bool TfrmMonitor_Prescricao::Fatura() {
  TdmVel& v = dmVel();
  TClientDataSet& c = v.cdsPreCro;
  // True means that no row was refused, which includes having nothing to bill. The save can
  // therefore go on for suspensions, unbilled sheets and doses with no professional yet; only a
  // refused row gives false.
  if (!fatAplica_ || suspendendo_ || !cdsEnf.Active() || !c.Active() || c.IsEmpty()) return true;
  const std::string medico = TextoCampo(c, "CD_MEDICO_OK");
  if (medico.empty()) return true;
  bool aceitas = true;
  // Set before the rows are made, so one run counts even when a row is refused. The save after a
  // refusal then takes the rows as they stand on the billing tab instead of making them again.
  faturado_ = true;
  if (c.State() == dsBrowse) c.Edit();
  // The specialty is settled in steps, each tried only while the field is empty: what was entered,
  // then the professional's own in this unit, with a choice on screen where needed, then the
  // unit's default. The last resort is the one worked out per dose below.
  if (TextoCampo(c, "CD_ESPEC_OK").empty()) {
    EspecialidadeDoProfissional(dm().cdsGet_Data, v.cdsMedEsp, dm().cdsUA.FieldByName("CD_UNIDADE").AsInteger(), medico,
                                c.FieldByName("CD_ESPEC_OK"), Variant::Null(),
                                [](TClientDataSet&) { return frmEspecialidade_Profissional().ShowModal() == mrOk; });
    v.cdsMedEsp.Close();
  }
  if (TextoCampo(c, "CD_ESPEC_OK").empty() && !fat_.EspecPadrao.empty())
    c.FieldByName("CD_ESPEC_OK").SetAsString(fat_.EspecPadrao);
  // A row half typed in the grid is dropped, since moving to another row would otherwise try to
  // post it.
  if (cdsEnf.State() == dsEdit || cdsEnf.State() == dsInsert) cdsEnf.Cancel();
  TClientDataSet& l = cdsCronoM;
  auto trata = [&] {
    // Read again for each dose, because the line after the calculation may fill it: the specialty
    // found for the first dose of a group is then the entered one for the next.
    const std::string especOk = TextoCampo(c, "CD_ESPEC_OK");
    const TFaturamentoDose f =
        FaturamentoDose(fat_, TextoCampo(l, "CADPRO"), TextoCampo(l, "CD_PROCED"), TextoCampo(l, "CD_ESPEC"), especOk);
    if (especOk.empty() && !f.Especialidade.empty()) c.FieldByName("CD_ESPEC_OK").SetAsString(f.Especialidade);
    const Variant id = l.FieldByName("ID_CRONOGRAMA").Value();
    // The procedures billed for the other doses of this confirmation.
    std::set<std::string> doAto;
    // Rows of the same dose are left out of this set. Otherwise a second run would see the dose's
    // own procedure as already billed and could turn it down.
    for (int i = 0; i < cdsEnf.RecordCount(); ++i)
      cdsEnf.WithRecord(i, [&] {
        if (TextoCampo(cdsEnf, "ID_CRONOGRAMA") != id.AsString()) doAto.insert(TextoCampo(cdsEnf, "CD_PROCED"));
      });
    if (!FaturaProcedimento(fat_, f.Procedimento, procFicha_, doAto)) return;
    // Tells AfterInsert to keep off the appended row. Both catch blocks fall through to the reset
    // after them, so a refused row does not leave the flag set.
    faturando_ = true;
    try {
      // The row is looked up by the dose, so producing again updates the existing row instead of
      // adding a second one for the same dose.
      if (cdsEnf.Locate("ID_CRONOGRAMA", id)) cdsEnf.Edit();
      else cdsEnf.Append();
      // The general data goes in first, and the values worked out for this dose are written over
      // it afterwards.
      PreencheProducao(cdsEnf, l);
      cdsEnf.FieldByName("CD_MEDICO").SetAsString(medico);
      cdsEnf.FieldByName("CD_ESPEC").SetAsString(f.Especialidade);
      cdsEnf.FieldByName("CD_PROCED").SetAsString(f.Procedimento);
      // The service and classification are the prescribed service's billing ones.
      for (auto [de, para] : {std::pair{"BPA_SERVICO", "CD_SERVICO"}, std::pair{"BPA_CLASS", "CD_CLASS"}}) {
        const std::string v = TextoCampo(l, de);
        if (v.empty()) cdsEnf.FieldByName(para).Clear();
        else cdsEnf.FieldByName(para).SetAsString(v);
      }
      cdsEnf.FieldByName("DE_CLASS").SetAsString(TextoCampo(l, "DISC1"));
      cdsEnf.Post();
    } catch (const EAbort&) {
      // The refused row is taken back so that it is not left half filled for the next dose. An
      // EAbort ends quietly, while other errors are shown; in both cases the run goes on with the
      // remaining doses and reports false at the end.
      if (cdsEnf.State() == dsEdit || cdsEnf.State() == dsInsert) cdsEnf.Cancel();
      aceitas = false;
    } catch (const std::exception& e) {
      if (cdsEnf.State() == dsEdit || cdsEnf.State() == dsInsert) cdsEnf.Cancel();
      Mensagem(e.what(), 1);
      aceitas = false;
    }
    faturando_ = false;
  };
  if (!Agrupado()) {
    if (l.Active() && !l.IsEmpty()) trata();
    return aceitas;
  }
  // In a group the whole list is walked and each marked row is billed. WithRecord makes row i the
  // current one during the call, which is why trata can read its dose from l as in the single
  // case.
  for (int i = 0; i < l.RecordCount(); ++i)
    l.WithRecord(i, [&] {
      if (TextoCampo(l, "FLG_SEL") == "S") trata();
    });
  return aceitas;
}

void TfrmMonitor_Prescricao::Estorna() {
  TClientDataSet& l = cdsCronoM;
  // Only a decided dose can be reversed; a pending one has an empty FLG_OK and is ignored without
  // a message.
  if (!l.Active() || l.IsEmpty() || TextoCampo(l, "FLG_OK").empty()) return;
  // Reversing can delete billed production: the right to delete of the action is checked here.
  const std::string usuario = Trim(uMM().US_CODIGO);
  // A session without a user code is checked as user 0. The check comes before the question, so a
  // user without the right is not asked to confirm.
  if (!dm().VerificaPermissaoBotao("Ate_Prescricao", usuario.empty() ? 0 : StrToInt(usuario), "EXC")) {
    MensagemIcone("Você não tem permissão para estornar prescrições!", mtInformation);
    return;
  }
  if (MensagemConfirmacao("Esta prescrição já foi confirmada ou suspensa anteriormente. \r\rDeseja realmente estorná-la?",
                          mtConfirmation, mbYesNo) != mrYes)
    return;
  try {
    // False means that nothing is to be refreshed, and the list stays. An exception is logged and
    // shown, but the reload still follows, so the list displays what is really stored.
    if (!EstornaDose(dmVel(), l)) return;
  } catch (const std::exception& e) {
    LogServidor(std::string("Estornar dose: ") + e.what());
    Mensagem(e.what(), 1);
  }
  Atualiza();
}

void TfrmMonitor_Prescricao::btnSairClick() {
  TdmVel& v = dmVel();
  // Only a handed list is the sheet's own: the day's list holds other patients' doses.
  if (Tag != 0 && listaEntregue_ && cdsCronoM.Active() && !cdsCronoM.IsEmpty()) {
    std::string texto = "Prescreveu: \r";
    // The filter is lifted so that the text covers every dose of the handed list, decided ones
    // too. A dose of 2 FR of "SORO" becomes the line "SORO - 2 FR".
    cdsCronoM.SetFiltered(false);
    for (cdsCronoM.First(); !cdsCronoM.Eof(); cdsCronoM.Next())
      texto += TextoCampo(cdsCronoM, "DISC1") + " - " + TextoCampo(cdsCronoM, "QUAN_DOSE") + " " +
               TextoCampo(cdsCronoM, "UNIDADE") + "\r";
    if (v.cdsPos.Active() && !v.cdsPos.IsEmpty() &&
        MensagemConfirmacao("Deseja acrescentar: \r\r" + texto + "\r" + " à Conduta Médica?", mtConfirmation, mbYesNo) ==
            mrYes) {
      // The text goes after what the field already holds and replaces nothing. The record is left
      // in edit and is not posted here, so storing it rests with whoever opened the monitor.
      if (v.cdsPos.State() != dsEdit && v.cdsPos.State() != dsInsert) v.cdsPos.Edit();
      const std::string antes = TextoCampo(v.cdsPos, "CONDUTA");
      v.cdsPos.FieldByName("CONDUTA").SetAsString(antes.empty() ? texto : antes + "\r" + texto);
    }
  }
  // Only the standing monitor closes cdsPos; with another Tag the record belongs to the caller,
  // who may just have received text in it.
  if (Tag == 0) v.cdsPos.Close();
  cdsCronoM.Close();
  DescartaLista();
  SetModalResult(mrOk);
}

void TfrmMonitor_Prescricao::RecebeLista(TClientDataSet& Lista, int TagLista) {
  // The caller's position is read first, so the copy can open on the same dose.
  const Variant atual = Lista.Active() && !Lista.IsEmpty() ? Lista.FieldByName("ID_CRONOGRAMA").Value() : Variant::Null();
  cdsCronoM.SetFiltered(false);
  cdsCronoM.Close();
  // Without an index the rows keep the order in which the caller's data comes. The list is a copy,
  // so marks and filters set here do not touch the caller's data set.
  cdsCronoM.SetIndexFieldNames("");
  if (Lista.Active()) cdsCronoM.SetData(Lista.Data());
  if (!atual.IsNull() && cdsCronoM.Active()) cdsCronoM.Locate("ID_CRONOGRAMA", atual);
  // A TagLista of 1 says that the list is grouped and its doses already marked; Atualiza then
  // works on the marked ones together instead of looking for a single dose.
  cdsCronoM.Tag = TagLista;
  listaEntregue_ = true;
}

void TfrmMonitor_Prescricao::DescartaLista() {
  // Does nothing for the day's list. It can run twice, from the exit button and again on closing,
  // because the first call clears the flag. Resetting Tag keeps the next showing from taking the
  // day's list for a grouped one.
  if (!listaEntregue_) return;
  listaEntregue_ = false;
  cdsCronoM.Tag = 0;
  cdsCronoM.SetFiltered(false);
  cdsCronoM.Close();
}

}  // namespace vel
