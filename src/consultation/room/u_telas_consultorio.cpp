#include "consultation/room/u_telas_consultorio.h"

#include "consultation/room/f_consultorio.h"
#include "frame/u_registro_telas.h"
#include "platform/ui/form_registry.h"

namespace vel {

void RegistraTelasConsultorio() {
  RegisterForm("frmConsultorio", []() -> TForm& { return frmConsultorio(); });
  RegistraTela("frmConsultorio", [](TPedidoTela& p) { MostraTela(frmConsultorio(), p); });
}

}  // namespace vel
