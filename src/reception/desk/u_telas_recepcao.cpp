/*
 * Registers the reception desk and the sheet summary under their form names, once as a form getter
 * and once as a screen opener that passes the request to MostraTela.
 */
#include "reception/desk/u_telas_recepcao.h"

#include "frame/u_registro_telas.h"
#include "platform/ui/form_registry.h"
#include "reception/desk/f_recepcao.h"
#include "reception/desk/f_resumo_fa.h"

namespace vel {

void RegistraTelasRecepcao() {
  RegisterForm("frmRecepcao", []() -> TForm& { return frmRecepcao(); });
  RegistraTela("frmRecepcao", [](TPedidoTela& p) { MostraTela(frmRecepcao(), p); });
  RegisterForm("frmResumo_FA", []() -> TForm& { return frmResumo_FA(); });
  RegistraTela("frmResumo_FA", [](TPedidoTela& p) { MostraTela(frmResumo_FA(), p); });
}

}  // namespace vel
