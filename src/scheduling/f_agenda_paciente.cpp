/*
 * Shows a modal warning with a patient's appointments and decides whether the user may go on. The
 * constructor binds the grid to the data module's cdsPacAge, which must be filled before the
 * window opens. On show, the code works out whether a password is needed and keeps the answer in
 * temSenha_. The close handler then relies on that answer to let "Continuar" through or hold the
 * window open.
 */
#include "scheduling/f_agenda_paciente.h"

#include "data/u_mensagens.h"
#include "data/utf8.h"
#include "frame/u_dm_velantrio.h"
#include "platform/ui/layout.h"
#include "platform/ui/palette.h"
#include "platform/ui/session.h"

namespace vel {

TfrmMostra_Agenda_Paciente& frmMostra_Agenda_Paciente() { return SessionInstance<TfrmMostra_Agenda_Paciente>(); }

namespace {

// The password has a panel of its own, so hiding pnSenha gives its 36 pixels of height to the
// grid, which fills what the other panels leave.
constexpr TLayoutRow kLayout[] = {
    {.Name = "frmMostra_Agenda_Paciente", .Bounds = {0, 0, 640, 360}, .Caption = ".: Atenção"},
    {.Name = "pnMensagem", .Align = alTop, .Height = 48},
    {.Name = "lblMensagem", .Parent = "pnMensagem", .Bounds = {10, 8, 610, 34}},
    {.Name = "pnBotoes", .Align = alBottom, .Height = 41},
    {.Name = "btnCancelar", .Parent = "pnBotoes", .Bounds = {430, 8, 95, 26}, .ModalResult = mrCancel},
    {.Name = "btnContinuar", .Parent = "pnBotoes", .Bounds = {533, 8, 95, 26}, .ModalResult = mrOk},
    {.Name = "pnSenha", .Align = alBottom, .Height = 36},
    {.Name = "lblSenha", .Parent = "pnSenha", .Bounds = {10, 10, 130, 17}},
    {.Name = "edSenha", .Parent = "pnSenha", .Bounds = {145, 6, 160, 24}},
    {.Name = "pnVigencia", .Align = alBottom, .Height = 30},
    {.Name = "lblVigencia", .Parent = "pnVigencia", .Bounds = {10, 7, 240, 17}},
    {.Name = "lblDiasVigencia", .Parent = "pnVigencia", .Bounds = {255, 7, 80, 17}},
    {.Name = "dbgLista", .Align = alClient},
};

constexpr TColumnRow kColunas[] = {
    {.Field = "DATARETORNO", .Title = "Data", .Width = 85},
    {.Field = "HORA", .Title = "Hora", .Width = 60},
    {.Field = "MEDICO", .Title = "Profissional", .Width = 200},
    {.Field = "DE_TIPO_VAGA", .Title = "Tipo de Vaga", .Width = 130},
    {.Field = "NOMEFANTASIA", .Title = "Unidade", .Width = 150},
};

}  // namespace

TfrmMostra_Agenda_Paciente::TfrmMostra_Agenda_Paciente(TComponent* owner) : TForm(owner, "frmMostra_Agenda_Paciente") {
  SetBorderStyle(bsDialog);
  SetBorderIcons(0);
  ApplyLayout(*this, kLayout);
  edSenha.SetPassword(true);
  dsLista.SetDataSet(&dmVel().cdsPacAge);
  dsLista.AutoEdit = false;
  dbgLista.SetDataSource(&dsLista);
  dbgLista.SetReadOnly(true);
  dbgLista.SetOptions(dgTitles | dgRowSelect | dgColumnResize | dgRowLines);
  AddColumns(dbgLista, kColunas);
  // Missed appointments in grey.
  dbgLista.OnDrawColumnCell = [this](TDBGrid&, int, TColumn&, TCellAttribs& a) {
    // The row being drawn is the dataset's current one. A missing FLG_REALIZOU field gives black,
    // the same as any value other than "N".
    TField* f = dmVel().cdsPacAge.FindField("FLG_REALIZOU");
    a.FontColor = f && Trim(f->AsString()) == "N" ? clGray : clBlack;
  };
  OnShow = Handler(this, &TfrmMostra_Agenda_Paciente::UniFormShow);
  OnCloseQuery = [this](TForm&, bool& CanClose) { UniFormCloseQuery(CanClose); };
}

void TfrmMostra_Agenda_Paciente::UniFormShow() {
  // Comportamento is read only here, so it must be set before the window is shown; a later change
  // has no effect on this showing.
  temSenha_ = Trim(Comportamento) == "B" && dmVel().TemSenhaLiberarAgenda();
  pnSenha.SetVisible(temSenha_);
  edSenha.SetText({});
  TClientDataSet& lista = dmVel().cdsPacAge;
  // The validity shown below comes from the current row, so the list goes to its first row before
  // it is read.
  if (lista.Active()) lista.First();
  TField* vigencia = lista.Active() ? lista.FindField("VIGENCIA") : nullptr;
  lblDiasVigencia.SetCaption(vigencia ? vigencia->AsString() : std::string());
  if (temSenha_) edSenha.SetFocus();
  else btnContinuar.SetFocus();
}

// "Cancelar" always closes; "Continuar" behind the password closes only with it.
void TfrmMostra_Agenda_Paciente::UniFormCloseQuery(bool& CanClose) {
  // Leaves CanClose as it came in, so "Cancelar" is never held back by a missing or wrong
  // password.
  if (!temSenha_ || ModalResult() != mrOk) return;
  const std::string senha = Trim(edSenha.Text());
  if (senha.empty()) {
    CanClose = false;
    Mensagem("Informe a senha de liberação!", 2);
  } else if (!dmVel().ConfereSenhaLiberarAgenda(senha)) {
    CanClose = false;
    Mensagem("Senha inválida!", 2);
  }
  if (!CanClose) {
    edSenha.SetText({});
    edSenha.SetFocus();
  }
}

}  // namespace vel
