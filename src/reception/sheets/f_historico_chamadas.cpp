/*
 * Shows the calls of one sheet in a modal dialog and prints them as a list. The caller sets NFICHA
 * before the form shows; FormShow then runs the query through the data module's shared cdsGet_Data
 * and moves the rows into the form's own cdsHistorico, which feeds the grid. Printing hands those
 * same rows to the shared cdsLista instead of querying again. A sheet without calls still has one
 * row, so the print step tests DT_CHAMADA for null and does not count rows.
 */
#include "reception/sheets/f_historico_chamadas.h"

#include "data/u_classe_base.h"
#include "data/u_mensagens.h"
#include "data/u_rotinas_dataset.h"
#include "data/utf8.h"
#include "frame/u_dm.h"
#include "frame/u_sessao_atual.h"
#include "platform/db/field.h"
#include "platform/ui/layout.h"
#include "platform/ui/palette.h"
#include "platform/ui/session.h"
#include "reports/framework/u_mm_relatorio.h"

namespace vel {

TfrmHistorico_Chamadas& frmHistorico_Chamadas() { return SessionInstance<TfrmHistorico_Chamadas>(); }

namespace {

constexpr const char* kImgSimHistoricoChamadas = "imgs/fichas/checked.svg";
constexpr const char* kImgNaoHistoricoChamadas = "imgs/fichas/unchecked.svg";
// The bytes run blue, green, red: 0x800000 is blue 128 alone, and 0x808000 is blue 128 with green
// 128.
constexpr TColor kNavy = 0x800000, kTeal = 0x808000;

constexpr TLayoutRow kLayout[] = {
    {.Name = "frmHistorico_Chamadas", .Bounds = {0, 0, 600, 420}, .Caption = " .: Histórico de Chamadas"},
    {.Name = "pnCabecalho", .Align = alTop, .Height = 60},
    {.Name = "edFicha", .Parent = "pnCabecalho", .Bounds = {8, 2, 100, 52}},
    {.Name = "edPaciente", .Parent = "pnCabecalho", .Bounds = {116, 2, 460, 52}},
    {.Name = "pnBotoes", .Align = alBottom, .Height = 41},
    {.Name = "btnImprimir", .Parent = "pnBotoes", .Bounds = {390, 8, 90, 26}},
    {.Name = "btnOk", .Parent = "pnBotoes", .Bounds = {490, 8, 90, 26}, .ModalResult = mrOk},
    {.Name = "dbgHistorico", .Align = alClient},
};

// Each Field must be a column of SQLHistoricoChamadas. ORIGEM is the readable text made by its
// CASE, while the row colour is chosen from the raw FLG_ORIGEM.
constexpr TColumnRow kColunas[] = {
    {.Field = "DT_CHAMADA", .Title = "Data", .Width = 100},
    {.Field = "HR_CHAMADA", .Title = "Hora", .Width = 90},
    {.Field = "ORIGEM", .Title = "Origem", .Width = 160},
    {.Field = "FLG_MOSTROU", .Title = "Mostrou", .Width = 80, .Alignment = taCenter},
};

// The built-in list: the municipality's header, one line per call, the print date.
constexpr const char* kTemplate = R"({"format": "velantrio-report", "version": 1, "name": "repLista",
  "title": "Histórico de Chamadas",
  "page": {"paper": "A4", "orientation": "portrait", "margins": 10},
  "font": {"family": "DejaVu Sans", "size": 9},
  "pipeline": "Lista",
  "bands": {
    "pageHeader": {"height": 38, "items": [
      {"type": "image", "pipeline": "Cab", "field": "BRASAO", "x": 0, "y": 0, "width": 20, "height": 20, "fit": "contain"},
      {"type": "text", "pipeline": "Cab", "field": "CLIENTE", "x": 24, "y": 0, "width": 166, "height": 6, "font": {"size": 12, "bold": true}},
      {"type": "text", "pipeline": "Cab", "field": "ENDERECO", "x": 24, "y": 7, "width": 166, "height": 5},
      {"type": "text", "pipeline": "Cab", "field": "MUNICIPIO", "x": 24, "y": 12, "width": 80, "height": 5},
      {"type": "text", "pipeline": "Cab", "field": "ESTADO", "x": 105, "y": 12, "width": 10, "height": 5},
      {"type": "text", "pipeline": "Cab", "field": "CEP", "x": 118, "y": 12, "width": 30, "height": 5},
      {"type": "label", "text": "Histórico de Chamadas", "x": 0, "y": 23, "width": 190, "height": 7, "align": "center", "font": {"size": 12, "bold": true}},
      {"type": "line", "x": 0, "y": 31, "width": 190, "pen": {"width": 0.3}},
      {"type": "label", "text": "Ficha", "x": 0, "y": 32, "width": 20, "height": 5, "font": {"bold": true}},
      {"type": "label", "text": "Paciente Chamado ", "x": 22, "y": 32, "width": 90, "height": 5, "font": {"bold": true}},
      {"type": "label", "text": "Data Chamou", "x": 114, "y": 32, "width": 25, "height": 5, "font": {"bold": true}},
      {"type": "label", "text": "Hora Chamou", "x": 140, "y": 32, "width": 25, "height": 5, "font": {"bold": true}},
      {"type": "label", "text": "Mostrou Painel", "x": 166, "y": 32, "width": 24, "height": 5, "font": {"bold": true}}
    ]},
    "detail": {"height": 5, "items": [
      {"type": "text", "field": "NFICHA", "x": 0, "y": 0, "width": 20, "height": 5},
      {"type": "text", "field": "PACIENTE", "x": 22, "y": 0, "width": 90, "height": 5},
      {"type": "text", "field": "DT_CHAMADA", "format": "dd/mm/yyyy", "x": 114, "y": 0, "width": 25, "height": 5},
      {"type": "text", "field": "HR_CHAMADA", "format": "hh:nn:ss", "x": 140, "y": 0, "width": 25, "height": 5},
      {"type": "label", "name": "chkMostrou", "text": "", "x": 166, "y": 0, "width": 24, "height": 5, "align": "center"}
    ]},
    "pageFooter": {"height": 7, "items": [
      {"type": "line", "x": 0, "y": 0.5, "width": 190, "pen": {"width": 0.3}},
      {"type": "system", "var": "printDateTime", "text": "Emitido em ", "x": 0, "y": 2, "width": 90, "height": 4}
    ]}
  }
})";

}  // namespace

// The sheet is the left side of the joins, so it survives without calls, and only an unknown unit
// and number pair gives no row at all. In a row without a call FLG_ORIGEM is null, matches no WHEN
// and falls to ELSE, so ORIGEM reads 'Chamado' beside an empty date. CD_CHAMADA settles the order
// of calls with the same date and time.
std::string SQLHistoricoChamadas() {
  return "SELECT F.NFICHA, F.CD_UNIDADE, C.DT_CHAMADA, C.HR_CHAMADA, C.FLG_MOSTROU, C.FLG_ORIGEM, "
         "CAST(CASE C.FLG_ORIGEM WHEN 'C' THEN 'Consultório' WHEN 'P' THEN 'Recepção' WHEN 'T' THEN 'Triagem' "
         "ELSE 'Chamado' END AS VARCHAR(20)) AS ORIGEM, U.NOMEFANTASIA, P.NOME AS PACIENTE "
         "FROM FICHAATENDIMENTO F "
         "LEFT JOIN CHAMADAS C ON C.CD_UNIDADE = F.CD_UNIDADE AND C.NFICHA = F.NFICHA "
         "LEFT JOIN CADUNI U ON U.CD_UNIDADE = C.CD_UNIDADE "
         "LEFT JOIN CADSOCIAL P ON P.NMATRICULA = F.NMATRICULA "
         "WHERE F.CD_UNIDADE = :CD_UNIDADE AND F.NFICHA = :NFICHA "
         "ORDER BY C.DT_CHAMADA DESC, C.HR_CHAMADA DESC, C.CD_CHAMADA DESC";
}

// The name "Cab" given to ppCab_ is the one the header items of kTemplate use to find their data,
// so both must change together.
TfrmHistorico_Chamadas::TfrmHistorico_Chamadas(TComponent* owner)
    : TForm(owner, "frmHistorico_Chamadas"), ppCab_("Cab", dm().cdsCliente) {
  SetBorderStyle(bsDialog);
  ApplyLayout(*this, kLayout);
  // Lets the form's OnKeyDown below see Enter and Escape while a control has the focus.
  SetKeyPreview(true);
  edFicha.SetFieldLabel("Ficha");
  edPaciente.SetFieldLabel("Paciente");
  edFicha.SetReadOnly(true);
  edPaciente.SetReadOnly(true);
  dsHistorico.SetDataSet(&cdsHistorico);
  dsHistorico.AutoEdit = false;
  dbgHistorico.SetDataSource(&dsHistorico);
  dbgHistorico.SetReadOnly(true);
  dbgHistorico.SetOptions(dgTitles | dgRowSelect | dgColumnResize | dgRowLines);
  AddColumns(dbgHistorico, kColunas);
  // White rows; navy text for the consulting room's calls, teal for triage's.
  dbgHistorico.OnDrawColumnCell = [this](TDBGrid&, int, TColumn& col, TCellAttribs& a) {
    // The values come from the current record of cdsHistorico, so the colours are right only while
    // the dataset stands on the row being drawn.
    const std::string origem = TextoCampo(cdsHistorico, "FLG_ORIGEM");
    a.Color = clWhite;
    // Calls from reception ('P'), other origins and the row without a call stay black.
    a.FontColor = origem == "C" ? kNavy : origem == "T" ? kTeal : clBlack;
    if (col.FieldName == "FLG_MOSTROU") {
      // Anything but "S", a null included, gets the unchecked image. The text is emptied so that
      // the stored letter does not show next to it.
      a.ImageUrl = TextoCampo(cdsHistorico, "FLG_MOSTROU") == "S" ? kImgSimHistoricoChamadas : kImgNaoHistoricoChamadas;
      a.Text = std::string();
    }
  };
  repLista.AddPipeline(ppCab_);
  repLista.AddPipeline(dm().ppLista);
  // The built-in layout fills an A4 page: 210 mm less two margins of 10 leaves 190, the width of
  // its ruled lines and title.
  repLista.SetTemplateOriginal(kTemplate);
  // The template's chkMostrou label has no text of its own; this hook fills it for each line,
  // finding it by name, so a stored layout must keep that name to show the mark. Null is tested
  // before AsString, and Trim lets a padded "S " count as shown.
  repLista.OnGetText("chkMostrou", [](report::HookContext& c) {
    c.Text = Trim(c.Field("FLG_MOSTROU").IsNull() ? std::string() : c.Field("FLG_MOSTROU").AsString()) == "S"
                 ? "\xE2\x98\x91"   // ☑
                 : "\xE2\x98\x90";  // ☐
  });
  btnImprimir.OnClick = [this](TComponent&) { btnImprimirClick(); };
  OnKeyDown = [this](TComponent&, int& Key, TShiftState) {
    // Both keys close with mrOk, as the OK button does. Zeroing Key marks the key as handled.
    if (Key == vk::Return || Key == vk::Escape) {
      Key = 0;
      SetModalResult(mrOk);
    }
  };
  OnShow = [this](TForm&) { FormShow(); };
  OnClose = [](TForm&, TCloseAction& a) { a = caFree; };
}

void TfrmHistorico_Chamadas::FormShow() {
  Tdm& d = dm();
  int64_t n = 0;
  // Text such as " 123 " gives 123, while an empty or non-numeric NFICHA becomes -1, a number
  // meant to match no sheet. The dialog then opens without rows and raises no conversion error.
  if (!TryStrToInt64(Trim(NFICHA), n)) n = -1;
  d.cdsGet_Data.Close();
  d.cdsGet_Data.SetCommandText(SQLHistoricoChamadas());
  d.cdsGet_Data.Params.ParamByName("CD_UNIDADE").SetAsInteger(UnidadeAtualSessao());
  d.cdsGet_Data.Params.ParamByName("NFICHA").SetValue(Variant(n));
  cdsHistorico.Close();
  d.cdsGet_Data.OpenSetDataTo(cdsHistorico);
  // The shared dataset is released at once; from here on the form works only with its own copy of
  // the rows.
  d.cdsGet_Data.Close();
  cdsHistorico.First();
  edFicha.SetText(Trim(NFICHA));
  // All rows belong to the same sheet, so the first one is enough for the patient's name.
  edPaciente.SetText(TextoCampo(cdsHistorico, "PACIENTE"));
  btnOk.SetFocus();
}

// A sheet never called has its one row without a call: nothing to print.
void TfrmHistorico_Chamadas::btnImprimirClick() {
  bool chamadas = false;
  // Stops at the first row that has a call date. With three calls the first row settles it; the
  // single row of a sheet never called leaves chamadas false.
  if (cdsHistorico.Active())
    for (cdsHistorico.First(); !cdsHistorico.Eof() && !chamadas; cdsHistorico.Next())
      chamadas = !cdsHistorico.FieldByName("DT_CHAMADA").IsNull();
  // The loop runs Next before it tests chamadas again, so a hit on row 1 leaves the cursor on row
  // 2. This returns the grid to the top.
  cdsHistorico.First();
  if (!chamadas) {
    Mensagem("Nada a imprimir!", 2);
    return;
  }
  Tdm& d = dm();
  d.cdsLista.Close();
  // The print holds exactly the rows loaded when the dialog opened; a call made since then is not
  // in it.
  d.cdsLista.SetData(cdsHistorico.Data());
  TClasse_Base::AddFields_DBPipeline(d.ppLista);
  // The stored layout has priority, and kTemplate is used only when none could be loaded.
  if (!CarregaLayoutPadrao(repLista, "LIS_CHAMADAS")) repLista.CarregaTemplateOriginal();
  ImprimeRelatorio("rpt_lista_Chamadas", repLista);
}

}  // namespace vel
