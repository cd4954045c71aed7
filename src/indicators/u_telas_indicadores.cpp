#include "indicators/u_telas_indicadores.h"

#include "frame/u_registro_telas.h"
#include "indicators/f_painel_indicadores.h"
#include "indicators/f_painel_indicadores_motivo.h"
#include "platform/ui/form_registry.h"

namespace vel {

void RegistraTelasIndicadores() {
  RegisterForm("frmESUS_Painel_Indicadores", []() -> TForm& { return frmESUS_Painel_Indicadores(); });
  RegistraTela("frmESUS_Painel_Indicadores", [](TPedidoTela& p) { MostraTela(frmESUS_Painel_Indicadores(), p); });
  RegisterForm("frmIndicadores_Motivo", []() -> TForm& { return frmIndicadores_Motivo(); });
}

}  // namespace vel
