/*
 * Shows the address changes of one patient or of a whole household, read only. The caller sets
 * vNmatricula, or the four household keys, before showing the form, because UniFormShow reads them
 * to choose the query, its parameters, the caption and the visible panel. The rows pass through
 * the shared cdsGet_Data into cdsHistorico, which feeds both the grid and the current address
 * boxes. Closing frees the form, so the keys have to be set anew for the next one.
 */
#include "patients/history/f_paciente_historico_endereco.h"

#include "frame/u_dm.h"
#include "model/u_classe_psf_historico.h"
#include "platform/ui/layout.h"
#include "platform/ui/session.h"

namespace vel {

TfrmPaciente_Historico_Endereco& frmPaciente_Historico_Endereco() {
  return SessionInstance<TfrmPaciente_Historico_Endereco>();
}

namespace {

// Holds both top panels, pnPaciente and pnFamilia; UniFormShow leaves just one of them visible.
// The caption given here is replaced there too.
constexpr TLayoutRow kLayout[] = {
    {.Name = "frmPaciente_Historico_Endereco",
     .Bounds = {0, 0, 900, 470},
     .Caption = " .: Histórico de Endereços do Paciente"},
    {.Name = "pnPaciente", .Align = alTop, .Height = 96},
    {.Name = "lblPaciente", .Parent = "pnPaciente", .Bounds = {8, 4, 300, 17}},
    {.Name = "dbeNOME", .Parent = "pnPaciente", .Bounds = {8, 22, 520, 24}},
    {.Name = "lblFamiliaPac", .Parent = "pnPaciente", .Bounds = {536, 4, 150, 17}},
    {.Name = "dbeSETOR_ATUAL_PAC", .Parent = "pnPaciente", .Bounds = {536, 22, 150, 24}},
    {.Name = "lblDesde", .Parent = "pnPaciente", .Bounds = {8, 50, 160, 17}},
    {.Name = "dbeDESDE_ATUAL", .Parent = "pnPaciente", .Bounds = {8, 68, 100, 24}},
    {.Name = "dbeENDERECO_ATUAL_PAC", .Parent = "pnPaciente", .Bounds = {112, 68, 416, 24}},
    {.Name = "lblBairroPac", .Parent = "pnPaciente", .Bounds = {536, 50, 150, 17}},
    {.Name = "dbeBAIRRO_ATUAL_PAC", .Parent = "pnPaciente", .Bounds = {536, 68, 340, 24}},
    {.Name = "pnFamilia", .Align = alTop, .Height = 52},
    {.Name = "lblFamilia", .Parent = "pnFamilia", .Bounds = {8, 4, 150, 17}},
    {.Name = "dbeSETOR_ATUAL", .Parent = "pnFamilia", .Bounds = {8, 22, 150, 24}},
    {.Name = "lblEnderecoAtual", .Parent = "pnFamilia", .Bounds = {166, 4, 300, 17}},
    {.Name = "dbeENDERECO_ATUAL", .Parent = "pnFamilia", .Bounds = {166, 22, 400, 24}},
    {.Name = "lblBairro", .Parent = "pnFamilia", .Bounds = {574, 4, 150, 17}},
    {.Name = "dbeBAIRRO_ATUAL", .Parent = "pnFamilia", .Bounds = {574, 22, 300, 24}},
    {.Name = "lblHistorico", .Align = alTop, .Height = 20, .FontBold = true},
    {.Name = "pnBotoes", .Align = alBottom, .Height = 40},
    {.Name = "btnOK", .Parent = "pnBotoes", .Bounds = {796, 6, 90, 28}, .ModalResult = mrOk},
    {.Name = "dbgHistorico", .Align = alClient},
};

// The NOME column matters for a household, where rows can belong to different people; UniFormShow
// hides it for a single patient.
constexpr TColumnRow kColunas[] = {
    {.Field = "DATA_ALTERACAO", .Title = "Alteração", .Width = 80},
    {.Field = "HORA_ALTERACAO", .Title = "Hora", .Width = 50},
    {.Field = "NOME", .Title = "Paciente", .Width = 200},
    {.Field = "SETOR", .Title = "Família na Data", .Width = 110},
    {.Field = "ENDERECO_DATA", .Title = "Endereço", .Width = 220},
    {.Field = "BAIRRO", .Title = "Bairro", .Width = 120},
    {.Field = "NOMEFANTASIA", .Title = "Unidade que alterou", .Width = 150},
    {.Field = "USUARIO", .Title = "Usuário que alterou", .Width = 120},
};

}  // namespace

TfrmPaciente_Historico_Endereco::TfrmPaciente_Historico_Endereco(TComponent* owner)
    : TForm(owner, "frmPaciente_Historico_Endereco") {
  SetBorderStyle(bsDialog);
  ApplyLayout(*this, kLayout);
  dsHistorico.SetDataSet(&cdsHistorico);
  dsHistorico.AutoEdit = false;
  // SETOR_ATUAL, ENDERECO_ATUAL and BAIRRO_ATUAL are each bound twice, once for the patient's
  // panel and once for the household's. All boxes read the current row of cdsHistorico, so they
  // follow the row selected in the grid.
  for (auto [edit, campo] : {std::pair{&dbeNOME, "NOME"},
                             {&dbeSETOR_ATUAL_PAC, "SETOR_ATUAL"},
                             {&dbeDESDE_ATUAL, "DESDE_ATUAL"},
                             {&dbeENDERECO_ATUAL_PAC, "ENDERECO_ATUAL"},
                             {&dbeBAIRRO_ATUAL_PAC, "BAIRRO_ATUAL"},
                             {&dbeSETOR_ATUAL, "SETOR_ATUAL"},
                             {&dbeENDERECO_ATUAL, "ENDERECO_ATUAL"},
                             {&dbeBAIRRO_ATUAL, "BAIRRO_ATUAL"}}) {
    edit->SetDataSource(&dsHistorico);
    edit->SetDataField(campo);
    edit->SetReadOnly(true);
  }
  dbgHistorico.SetDataSource(&dsHistorico);
  dbgHistorico.SetReadOnly(true);
  dbgHistorico.SetOptions(dgTitles | dgRowSelect | dgColumnResize | dgRowLines);
  AddColumns(dbgHistorico, kColunas);
  btnOK.OnClick = Handler(this, &TfrmPaciente_Historico_Endereco::btnOKClick);
  // Both keys end in Close, as btnOKClick does, so OnClose runs on each of these ways out.
  OnKeyDown = [this](TComponent&, int& Key, TShiftState) {
    if (Key == vk::Escape || Key == vk::Return) Close();
  };
  OnShow = [this](TForm&) { UniFormShow(); };
  OnClose = [](TForm&, TCloseAction& a) { a = caFree; };
}

// Everything depends on vNmatricula: above zero selects the patient, while zero or less selects
// the household and uses the four strings.
void TfrmPaciente_Historico_Endereco::UniFormShow() {
  Tdm& d = dm();
  const bool paciente = vNmatricula > 0;
  d.cdsGet_Data.Close();
  // The query number and the parameters set below belong together: 3 takes NMATRICULA, 4 takes
  // SEGMENTO, AREA, MICROAREA and FAMILIA.
  d.cdsGet_Data.SetCommandText(TPsf_historico.Get_SQL(paciente ? 3 : 4));
  if (paciente) {
    SetCaption(" .: Histórico de Endereços do Paciente");
    d.cdsGet_Data.Params.ParamByName("NMATRICULA").SetAsInteger(vNmatricula);
  } else {
    SetCaption(" .: Histórico de Endereços da Família");
    // The household keys are passed as text, so a value such as "01" keeps its leading zero.
    d.cdsGet_Data.Params.ParamByName("SEGMENTO").SetAsString(vSegmento);
    d.cdsGet_Data.Params.ParamByName("AREA").SetAsString(vArea);
    d.cdsGet_Data.Params.ParamByName("MICROAREA").SetAsString(vMicroArea);
    d.cdsGet_Data.Params.ParamByName("FAMILIA").SetAsString(vFamilia);
  }
  cdsHistorico.Close();
  // The index does the sorting, newest first: a change at 14:00 comes before one at 09:00 of the
  // same day. It is set up while the dataset is closed, before the rows arrive.
  cdsHistorico.AddIndex("idxAlteracao", "DATA_ALTERACAO;HORA_ALTERACAO;NOME", ixDescending);
  cdsHistorico.SetIndexName("idxAlteracao");
  d.cdsGet_Data.OpenSetDataTo(cdsHistorico);
  // Frees the shared dataset for other screens; the form goes on with the rows in cdsHistorico.
  d.cdsGet_Data.Close();
  // With the descending index the first row is the latest change, so the address boxes start from
  // that one.
  cdsHistorico.First();
  pnPaciente.SetVisible(paciente);
  pnFamilia.SetVisible(!paciente);
  // ColumnByField can give null, so the column is tested before it is shown or hidden.
  if (TColumn* c = dbgHistorico.ColumnByField("NOME")) c->Visible = !paciente;
  dbgHistorico.Refresh();
  btnOK.SetFocus();
}

void TfrmPaciente_Historico_Endereco::btnOKClick() { Close(); }

}  // namespace vel
