#include "frame/u_telas_frame.h"

#include "frame/f_escolhe_unidade.h"
#include "frame/f_form_dialog.h"
#include "frame/f_main.h"
#include "frame/u_registro_telas.h"
#include "platform/ui/form_registry.h"
#include "platform/ui/session.h"
#include "platform/ui/types.h"

namespace vel {

void RegistraTelasFrame() {
  RegisterForm("MainForm", []() -> TForm& { return MainForm(); });
  RegisterForm("frmEscolhe_Unidade", []() -> TForm& { return frmEscolhe_Unidade(); });
  // Made for each message; one built here lives until the session ends.
  RegisterForm("FormDialogRunTime", []() -> TForm& { return Session::Current().Root().Create<TFormDialog>(); });

  // In: CD_USUARIO, the user whose units are offered. Out: CD_UNIDADE, the unit
  // confirmed with "Ok" (its audit rows written).
  RegistraTela("frmEscolhe_Unidade", [](TPedidoTela& p) {
    TfrmEscolhe_Unidade& f = frmEscolhe_Unidade();
    f.vUsuario_Codigo = p.Valor("CD_USUARIO").AsInt();
    MostraTela(f, p);
    if (f.UnidadeEscolhida() > 0) p.Devolve("CD_UNIDADE", f.UnidadeEscolhida());
  });
}

}  // namespace vel
