/*
 * Warns about a patient's service appointments before a booking goes on, with no password step.
 * The constructor does all the wiring: layout, a read-only grid over cdsPacAge, and the handlers
 * for drawing and showing. The user's choice comes back as the modal result of the two buttons.
 */
#include "scheduling/f_agenda_procedimento_paciente.h"

#include "data/utf8.h"
#include "frame/u_dm_velantrio.h"
#include "platform/ui/layout.h"
#include "platform/ui/palette.h"
#include "platform/ui/session.h"

namespace vel {

TfrmMostra_Agenda_Procedimento_Paciente& frmMostra_Agenda_Procedimento_Paciente() {
  return SessionInstance<TfrmMostra_Agenda_Procedimento_Paciente>();
}

namespace {

constexpr TLayoutRow kLayout[] = {
    {.Name = "frmMostra_Agenda_Procedimento_Paciente", .Bounds = {0, 0, 640, 320}, .Caption = ".: Atenção"},
    {.Name = "pnMensagem", .Align = alTop, .Height = 48},
    {.Name = "lblMensagem", .Parent = "pnMensagem", .Bounds = {10, 8, 610, 34}},
    {.Name = "pnBotoes", .Align = alBottom, .Height = 41},
    {.Name = "btnCancelar", .Parent = "pnBotoes", .Bounds = {430, 8, 95, 26}, .ModalResult = mrCancel},
    {.Name = "btnContinuar", .Parent = "pnBotoes", .Bounds = {533, 8, 95, 26}, .ModalResult = mrOk},
    {.Name = "dbgLista", .Align = alClient},
};

// The fields follow the service query: DATAEXAME and SERVICO must be in cdsPacAge when this window
// opens.
constexpr TColumnRow kColunas[] = {
    {.Field = "DATAEXAME", .Title = "Data", .Width = 85},        {.Field = "HORA", .Title = "Hora", .Width = 60},
    {.Field = "MEDICO", .Title = "Profissional", .Width = 180},  {.Field = "SERVICO", .Title = "Procedimento", .Width = 160},
    {.Field = "NOMEFANTASIA", .Title = "Unidade", .Width = 140},
};

}  // namespace

TfrmMostra_Agenda_Procedimento_Paciente::TfrmMostra_Agenda_Procedimento_Paciente(TComponent* owner)
    : TForm(owner, "frmMostra_Agenda_Procedimento_Paciente") {
  SetBorderStyle(bsDialog);
  SetBorderIcons(0);
  ApplyLayout(*this, kLayout);
  // The consultation warning binds to this same dataset, so it must hold the service appointments
  // before this window is shown.
  dsLista.SetDataSet(&dmVel().cdsPacAge);
  dsLista.AutoEdit = false;
  dbgLista.SetDataSource(&dsLista);
  dbgLista.SetReadOnly(true);
  dbgLista.SetOptions(dgTitles | dgRowSelect | dgColumnResize | dgRowLines);
  AddColumns(dbgLista, kColunas);
  dbgLista.OnDrawColumnCell = [](TDBGrid&, int, TColumn&, TCellAttribs& a) {
    TField* f = dmVel().cdsPacAge.FindField("FLG_REALIZOU");
    // Only "N" turns the row grey; a missing field or any other value leaves it black.
    a.FontColor = f && Trim(f->AsString()) == "N" ? clGray : clBlack;
  };
  OnShow = [this](TForm&) {
    // First needs an open dataset; with a closed one the window still opens, with an empty grid.
    if (dmVel().cdsPacAge.Active()) dmVel().cdsPacAge.First();
    btnContinuar.SetFocus();
  };
}

}  // namespace vel
