#include "reception/absences/u_telas_faltas.h"

#include "frame/u_registro_telas.h"
#include "platform/ui/form_registry.h"
#include "reception/absences/f_tipo_falta_ficha.h"

namespace vel {

void RegistraTelasFaltas() {
  RegisterForm("frmTipo_Falta_Ficha", []() -> TForm& { return frmTipo_Falta_Ficha(); });
  // Tag 10: insert one reason and close (the absence screen's "new reason").
  RegistraTela("frmTipo_Falta_Ficha", [](TPedidoTela& p) { MostraTela(frmTipo_Falta_Ficha(), p); });
}

}  // namespace vel
