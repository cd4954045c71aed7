/*
 * Asks in a modal dialog how many bookings to make at once and turns the text into a count from 0
 * to 200, where 0 means that nothing is to be booked.
 */
#include "scheduling/f_input_lote.h"

#include "data/utf8.h"
#include "platform/text/format.h"
#include "platform/ui/layout.h"
#include "platform/ui/session.h"

namespace vel {

TfrmInputLote& frmInputLote() { return SessionInstance<TfrmInputLote>(); }

namespace {
constexpr TLayoutRow kLayout[] = {
    {.Name = "frmInputLote", .Bounds = {0, 0, 330, 150}, .Caption = ".: Agendamento em lote"},
    {.Name = "lblAgeLote", .Bounds = {16, 14, 290, 17}},
    {.Name = "edAgeLote", .Bounds = {16, 36, 100, 26}},
    {.Name = "btnOk", .Bounds = {118, 80, 90, 30}, .ModalResult = mrOk},
    {.Name = "btnCancelar", .Bounds = {214, 80, 90, 30}, .ModalResult = mrCancel},
};
}  // namespace

TfrmInputLote::TfrmInputLote(TComponent* owner) : TForm(owner, "frmInputLote") {
  SetBorderStyle(bsDialog);
  ApplyLayout(*this, kLayout);
  btnOk.SetDefault(true);
  btnCancelar.SetCancel(true);
  OnShow = [this](TForm&) { edAgeLote.SetFocus(); };
}

int PerguntaLote() {
  TfrmInputLote& f = frmInputLote();
  if (f.ShowModal() != mrOk) return 0;
  int64_t n = 0;
  // Read as 64 bits, so that a count too large for int still meets the cap below: 5000000000 gives
  // 200, while 0 and -3 give 0.
  if (!TryStrToInt64(Trim(f.edAgeLote.Text()), n) || n < 1) return 0;
  return n > 200 ? 200 : static_cast<int>(n);
}

}  // namespace vel
