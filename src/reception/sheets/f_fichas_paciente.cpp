/*
 * Shows one patient's attendances in a grid and prints them. The patient's row reaches cdsPaciente
 * either from the caller before the form is shown or from edPacienteExit, which looks up a typed
 * or searched number. UniFormShow then fills cdsFichas for that row, and it runs again when the
 * patient or the absences checkbox changes. Both queries go through the session's shared
 * cdsGet_Data, which is closed again once the rows have been handed over. The grid and the report
 * read the same two data sets, so the print holds the rows on screen.
 */
#include "reception/sheets/f_fichas_paciente.h"

#include "data/u_classe_base.h"
#include "data/u_faixa_inteiro.h"
#include "data/u_mensagens.h"
#include "data/utf8.h"
#include "frame/u_dm.h"
#include "frame/u_registro_telas.h"
#include "model/u_classe_cadsocial.h"
#include "model/u_classe_fichaatendimento.h"
#include "platform/core/errors.h"
#include "platform/ui/layout.h"
#include "platform/ui/session.h"
#include "platform/ui/types.h"
#include "reports/framework/u_mm_relatorio.h"

namespace vel {

TfrmFichas_Paciente& frmFichas_Paciente() { return SessionInstance<TfrmFichas_Paciente>(); }

namespace {

// btnCancelar has no click handler in the constructor: its mrCancel result is what ends the
// dialog. Escape is handled separately, in OnKeyDown.
constexpr TLayoutRow kLayout[] = {
    {.Name = "frmFichas_Paciente", .Bounds = {0, 0, 900, 520}, .Caption = ".: Histórico de Atendimentos por paciente"},
    {.Name = "pnPaciente", .Align = alTop, .Height = 64},
    {.Name = "edPaciente", .Parent = "pnPaciente", .Bounds = {8, 4, 100, 56}},
    {.Name = "btnPesquisa_Paciente", .Parent = "pnPaciente", .Bounds = {110, 30, 26, 26}},
    {.Name = "dbeNOME", .Parent = "pnPaciente", .Bounds = {140, 4, 500, 56}, .Tag = 1},
    {.Name = "chFaltas", .Parent = "pnPaciente", .Bounds = {656, 32, 200, 24}},
    {.Name = "pnBotoes", .Align = alBottom, .Height = 42},
    {.Name = "btnImprimir", .Parent = "pnBotoes", .Bounds = {580, 7, 95, 28}},
    {.Name = "btnLayout", .Parent = "pnBotoes", .Bounds = {680, 7, 95, 28}},
    {.Name = "btnCancelar", .Parent = "pnBotoes", .Bounds = {780, 7, 95, 28}, .ModalResult = mrCancel},
    {.Name = "dbgFichas", .Align = alClient},
};

// Grid columns are bound by field name, so both queries UniFormShow can choose must return these
// names. CONVENIO appears only here; the built-in print template has no column for it.
constexpr TColumnRow kColunas[] = {
    {.Field = "TIPO", .Title = "Tipo", .Width = 55},
    {.Field = "DATA", .Title = "Data", .Width = 90},
    {.Field = "ESPECIALIDADE", .Title = "Especialidade", .Width = 160},
    {.Field = "MEDICO", .Title = "Profissional", .Width = 200},
    {.Field = "UNIDADE", .Title = "Unidade de Atendimento", .Width = 200},
    {.Field = "CONVENIO", .Title = "Convênio", .Width = 110},
    {.Field = "MOTIVO_FALTA", .Title = "Motivo da Falta", .Width = 180},
};

}  // namespace

TfrmFichas_Paciente::TfrmFichas_Paciente(TComponent* owner) : TForm(owner, "frmFichas_Paciente") {
  SetBorderStyle(bsDialog);
  ApplyLayout(*this, kLayout);
  edPaciente.SetFieldLabel("Paciente");
  dsPaciente.SetDataSet(&cdsPaciente);
  dbeNOME.SetDataSource(&dsPaciente);
  dbeNOME.SetDataField("NOME");
  dbeNOME.SetFieldLabel("Nome");
  dbeNOME.SetReadOnly(true);
  dsFichas.SetDataSet(&cdsFichas);
  dsFichas.AutoEdit = false;
  dbgFichas.SetDataSource(&dsFichas);
  dbgFichas.SetReadOnly(true);
  dbgFichas.SetOptions(dgTitles | dgRowSelect | dgColumnResize | dgRowLines);
  AddColumns(dbgFichas, kColunas);
  // An absence is written in grey.
  dbgFichas.OnDrawColumnCell = [this](TDBGrid&, int, TColumn&, TCellAttribs& a) {
    // FindField gives null for a missing field instead of raising, so a result without the reason
    // code is simply drawn in the normal colour. A code made only of blanks does not count as an
    // absence either.
    TField* f = cdsFichas.FindField("CD_MOTIVO_FALTA");
    if (f && !f->IsNull() && !Trim(f->AsString()).empty()) a.FontColor = clGray;
  };
  edPaciente.OnExit = [this](TComponent&) { edPacienteExit(); };
  // The checkbox only selects which query runs, so a click reloads the list for the patient
  // already in cdsPaciente.
  chFaltas.OnClick = [this](TComponent&) { UniFormShow(); };
  btnPesquisa_Paciente.OnClick = [this](TComponent&) {
    edPaciente.SetFocus();
    TPedidoTela p{"", "frmPesq_Paciente", 0};
    // The search is opened only to pick a patient, so the buttons that would create or change a
    // record there are disabled through the request's presets.
    for (const char* b : {"btnNovo", "btnNovoFlutuante", "btnFichaCadastral", "btnTrocarProntuario"})
      p.Com(std::string(b) + ".Enabled", Variant(false));
    TResultadoTela r = AbreTela(p, "Pesquisa de Pacientes");
    // Setting the text from code does not leave the field, so the exit handler is called directly
    // to load the chosen patient. A cancelled search, or one without a number, changes nothing.
    if (r.ModalResult == mrOk && !r.Valor("NMATRICULA").IsNull()) {
      edPaciente.SetText(r.Valor("NMATRICULA").AsString());
      edPacienteExit();
    }
  };
  btnImprimir.OnClick = [this](TComponent&) { btnImprimirClick(); };
  btnLayout.OnClick = [this](TComponent&) {
    AbreGerenciadorLayout(*this, "LISFAPAC", "Relatório de Atendimentos por paciente", repFichas, repFichas);
  };
  OnKeyDown = [this](TComponent&, int& Key, TShiftState) {
    if (Key == vk::Escape) Close();
  };
  // The template refers to its pipelines by name, so they are added before it is set. Two belong
  // to this form; the unit's heading comes from the data module.
  repFichas.AddPipeline(ppFichas);
  repFichas.AddPipeline(ppPaciente);
  repFichas.AddPipeline(dm().ppCabUni);
  repFichas.SetTemplateOriginal(TemplateFichas());
  OnShow = [this](TForm&) { UniFormShow(); };
  // The form is freed on close, so the patient, the list and the checkbox start afresh at the next
  // opening.
  OnClose = [](TForm&, TCloseAction& a) { a = caFree; };
}

// Serves the show event, the checkbox and edPacienteExit alike. The list is closed before the
// patient is checked, so without a patient the grid stays empty instead of keeping the previous
// one's rows.
void TfrmFichas_Paciente::UniFormShow() {
  cdsFichas.Close();
  if (!cdsPaciente.Active() || cdsPaciente.IsEmpty()) return;
  Tdm& d = dm();
  d.cdsGet_Data.Close();
  d.cdsGet_Data.SetCommandText(TFichaatendimento.Get_SQL(chFaltas.Checked() ? 27 : 14));
  d.cdsGet_Data.Params.ParamByName("NMATRICULA").SetValue(cdsPaciente.FieldByName("NMATRICULA").Value());
  // The shared data set must not stay open after a failed query, so it is closed before the error
  // goes on to the caller.
  try {
    d.cdsGet_Data.OpenSetDataTo(cdsFichas);
  } catch (...) {
    d.cdsGet_Data.Close();
    throw;
  }
  d.cdsGet_Data.Close();
  // The pipelines take their fields only now, when both data sets are open.
  TClasse_Base::AddFields_DBPipeline(ppFichas);
  TClasse_Base::AddFields_DBPipeline(ppPaciente);
  btnCancelar.SetFocus();
}

// Turns the typed number into the patient's row and then loads the list. An empty field returns at
// once and leaves the patient on show untouched.
void TfrmFichas_Paciente::edPacienteExit() {
  const std::string texto = Trim(edPaciente.Text());
  if (texto.empty()) return;
  int64_t codigo = 0;
  // Text that is not an integer in the accepted range, such as "12a", stops here before any query;
  // the patient and list already loaded stay as they are.
  if (!InteiroNaFaixa(texto, codigo)) {
    Mensagem("Número de matrícula inválido!", 1);
    edPaciente.SetFocus();
    return;
  }
  Tdm& d = dm();
  d.cdsGet_Data.Close();
  d.cdsGet_Data.SetCommandText(TCadsocial.Get_SQL(2));
  d.cdsGet_Data.Params.ParamByName("NMATRICULA").SetValue(Variant(codigo));
  cdsPaciente.Close();
  d.cdsGet_Data.OpenSetDataTo(cdsPaciente);
  d.cdsGet_Data.Close();
  // A well-formed number that matches nobody clears both data sets, so the name and the list of
  // the former patient do not stand beside the rejected number.
  if (cdsPaciente.IsEmpty()) {
    cdsPaciente.Close();
    cdsFichas.Close();
    Mensagem("Número de matrícula inválido!", 1);
    edPaciente.SetFocus();
    return;
  }
  UniFormShow();
}

// A closed list, as when no patient was found, is treated like an empty one. The key "LISFAPAC"
// must stay the same as the one btnLayout passes, or the print would not find the layout edited
// there.
void TfrmFichas_Paciente::btnImprimirClick() {
  if (!cdsFichas.Active() || cdsFichas.IsEmpty()) {
    Mensagem("Nada a imprimir!", 2);
    return;
  }
  ImprimeRelatorioOrigem(repFichas, "LISFAPAC", "rpt_fichas_paciente", cdsFichas);
}

// The built-in layout. A4 is 210 mm wide and the side margins take 12 + 10, leaving the 188 that
// the full-width items use; the last column ends there too, at 166 + 22. Each heading shares its x
// and width with the detail item below, so move them together. Items that name no pipeline read
// from "Fichas", the report's default. The raw string ends at the first closing parenthesis
// followed by a quote, so no label may contain that pair.
std::string TfrmFichas_Paciente::TemplateFichas() const {
  return R"({"format": "velantrio-report", "version": 1, "name": "repFichas", "title": "Atendimentos por paciente",
  "page": {"paper": "A4", "orientation": "portrait", "margins": {"top": 10, "right": 10, "bottom": 10, "left": 12}},
  "font": {"family": "DejaVu Sans", "size": 8},
  "pipeline": "Fichas",
  "bands": {
    "pageHeader": {"height": 34, "items": [
      {"type": "text", "pipeline": "CabUnidade", "field": "NOMEFANTASIA", "x": 0, "y": 0, "width": 188, "height": 6, "font": {"size": 11, "bold": true}},
      {"type": "label", "text": "Histórico de Atendimentos por paciente", "x": 0, "y": 10, "width": 188, "height": 7, "align": "center", "font": {"size": 12, "bold": true}},
      {"type": "label", "text": "Paciente:", "x": 0, "y": 24, "width": 18, "height": 5, "font": {"bold": true}},
      {"type": "text", "pipeline": "Paciente", "field": "NMATRICULA", "x": 18, "y": 24, "width": 20, "height": 5},
      {"type": "text", "pipeline": "Paciente", "field": "NOME", "x": 40, "y": 24, "width": 148, "height": 5},
      {"type": "line", "x": 0, "y": 31, "width": 188, "pen": {"width": 0.4}}
    ]},
    "columnHeader": {"height": 6, "items": [
      {"type": "label", "text": "Tipo", "x": 0, "y": 0.5, "width": 12, "height": 4.5, "font": {"bold": true}},
      {"type": "label", "text": "Data", "x": 13, "y": 0.5, "width": 19, "height": 4.5, "font": {"bold": true}},
      {"type": "label", "text": "Especialidade", "x": 33, "y": 0.5, "width": 40, "height": 4.5, "font": {"bold": true}},
      {"type": "label", "text": "Profissional", "x": 74, "y": 0.5, "width": 50, "height": 4.5, "font": {"bold": true}},
      {"type": "label", "text": "Unidade", "x": 125, "y": 0.5, "width": 40, "height": 4.5, "font": {"bold": true}},
      {"type": "label", "text": "Falta", "x": 166, "y": 0.5, "width": 22, "height": 4.5, "font": {"bold": true}}
    ]},
    "detail": {"height": 4.6, "items": [
      {"type": "text", "field": "TIPO", "x": 0, "y": 0.3, "width": 12, "height": 4},
      {"type": "text", "field": "DATA", "format": "dd/mm/yyyy", "x": 13, "y": 0.3, "width": 19, "height": 4},
      {"type": "text", "field": "ESPECIALIDADE", "x": 33, "y": 0.3, "width": 40, "height": 4},
      {"type": "text", "field": "MEDICO", "x": 74, "y": 0.3, "width": 50, "height": 4},
      {"type": "text", "field": "UNIDADE", "x": 125, "y": 0.3, "width": 40, "height": 4},
      {"type": "text", "field": "MOTIVO_FALTA", "x": 166, "y": 0.3, "width": 22, "height": 4}
    ]},
    "pageFooter": {"height": 7, "items": [
      {"type": "system", "var": "printDateTime", "text": "Impresso em ", "x": 0, "y": 1.5, "width": 80, "height": 4},
      {"type": "system", "var": "pageNofM", "x": 138, "y": 1.5, "width": 50, "height": 4, "align": "right"}
    ]}
  }
})";
}

}  // namespace vel
