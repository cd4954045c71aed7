#include "messaging/u_telas_mensageria.h"

#include "frame/u_registro_telas.h"
#include "messaging/f_monitor_notificacoes.h"
#include "messaging/f_notificacao.h"
#include "platform/ui/form_registry.h"

namespace vel {

void RegistraTelasMensageria() {
  RegisterForm("frmPaciente_Notificacao", []() -> TForm& { return frmPaciente_Notificacao(); });
  RegistraTela("frmPaciente_Notificacao", [](TPedidoTela& p) { MostraTela(frmPaciente_Notificacao(), p); });
  // The "Plano" buttons of the messaging, referral and transport screens.
  RegisterForm("frmNotificacao", []() -> TForm& { return frmNotificacao(); });
  RegistraTela("frmNotificacao", [](TPedidoTela& p) { MostraTela(frmNotificacao(), p); });
}

}  // namespace vel
