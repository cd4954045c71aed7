/*
 * Builds the small modal dialog that takes a password, with the buttons' modal results closing it.
 */
#include "signing/f_input_senha_certificado.h"

#include "platform/ui/layout.h"
#include "platform/ui/session.h"

namespace vel {

TfrmInputSenhaCertificado& frmInputSenhaCertificado() { return SessionInstance<TfrmInputSenhaCertificado>(); }

namespace {
constexpr TLayoutRow kLayout[] = {
    {.Name = "frmInputSenhaCertificado", .Bounds = {0, 0, 360, 150}, .Caption = ".: Senha do Certificado"},
    {.Name = "lblSenha", .Bounds = {12, 12, 330, 17}},
    {.Name = "edSenha", .Bounds = {12, 34, 330, 26}},
    {.Name = "btnOK", .Bounds = {156, 76, 90, 28}, .ModalResult = mrOk},
    {.Name = "btnCancelar", .Bounds = {252, 76, 90, 28}, .ModalResult = mrCancel},
};
}  // namespace

TfrmInputSenhaCertificado::TfrmInputSenhaCertificado(TComponent* owner) : TForm(owner, "frmInputSenhaCertificado") {
  SetBorderStyle(bsDialog);
  ApplyLayout(*this, kLayout);
  edSenha.SetPassword(true);
  // Enter goes through btnOK, so the keyboard and the mouse close the dialog by the same path.
  edSenha.OnKeyDown = [this](TComponent&, int& Key, TShiftState) {
    if (Key == vk::Return) btnOK.Click();
  };
  // The form is one instance per session, so the field is emptied at each showing.
  OnShow = [this](TForm&) {
    edSenha.SetText("");
    edSenha.SetFocus();
  };
}

}  // namespace vel
