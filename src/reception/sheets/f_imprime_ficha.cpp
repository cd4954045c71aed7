/*
 * Asks whether to print a set of sheets, prints them and remembers per user whether the print goes
 * straight to the printer. The caller fills lbFicha before the dialog shows, and the print button
 * passes that list with the checkbox state to TdmiFichaAtendimento. The checkbox is read from the
 * preferences on show and stored on close, even when the user chose not to print.
 */
#include "reception/sheets/f_imprime_ficha.h"

#include "data/u_funcoes_data.h"
#include "frame/f_pesquisa_base.h"
#include "frame/u_dm.h"
#include "frame/u_funcoes_js.h"
#include "frame/u_sessao_atual.h"
#include "platform/ui/layout.h"
#include "platform/ui/session.h"
#include "reception/sheets/u_dmi_ficha_atendimento.h"

namespace vel {

TfrmImprime_Ficha& frmImprime_Ficha() { return SessionInstance<TfrmImprime_Ficha>(); }

namespace {

constexpr const char* kSecaoImprimeFicha = "FICHA_ATENDIMENTO";

constexpr TLayoutRow kLayout[] = {
    {.Name = "frmImprime_Ficha", .Bounds = {0, 0, 420, 160}, .Caption = ".: Impressão de Fichas de Atendimento"},
    {.Name = "lblMensagem", .Bounds = {16, 16, 380, 20}, .FontBold = true},
    {.Name = "chDireto", .Bounds = {16, 50, 250, 22}},
    {.Name = "btnImprimir", .Bounds = {150, 88, 120, 28}},
    {.Name = "btnNaoImprimir", .Bounds = {280, 88, 120, 28}, .ModalResult = mrCancel},
};

}  // namespace

TfrmImprime_Ficha::TfrmImprime_Ficha(TComponent* owner) : TForm(owner, "frmImprime_Ficha") {
  SetBorderStyle(bsDialog);
  ApplyLayout(*this, kLayout);
  // Only a starting value: OnShow replaces it, and a user without a stored preference gets the box
  // unchecked.
  chDireto.SetChecked(true);
  btnImprimir.OnClick = [this](TComponent&) { btnImprimirClick(); };
  OnShow = [this](TForm&) {
    Tdm& d = dm();
    d.CarregaPreferencias(UsuarioAtualSessao(), kSecaoImprimeFicha);
    chDireto.SetChecked(d.GetPreferencia("IMPRIME_DIRETO", "FALSE") == "TRUE");
    d.FechaPreferencias();
    btnImprimir.SetFocus();
  };
  OnClose = [this](TForm&, TCloseAction& a) {
    try {
      Tdm& d = dm();
      d.CarregaPreferencias(UsuarioAtualSessao(), kSecaoImprimeFicha);
      d.SetPreferencia("IMPRIME_DIRETO", BoolParaTexto(chDireto.Checked()), kSecaoImprimeFicha, UsuarioAtualSessao());
      d.GravaPreferencias();
      d.FechaPreferencias();
    } catch (const std::exception&) {
      // The dialog closes even when the choice could not be kept.
    }
    a = caFree;
  };
}

void TfrmImprime_Ficha::btnImprimirClick() {
  // Lives until the method returns, so it covers the whole of Imprimir; dmi, declared after it, is
  // destroyed first.
  TMascaraSessao mascara;
  TdmiFichaAtendimento dmi(nullptr);
  dmi.Fichas = lbFicha;
  dmi.DiretoImpressora = chDireto.Checked();
  dmi.Imprimir();
  SetModalResult(mrOk);
}

}  // namespace vel
