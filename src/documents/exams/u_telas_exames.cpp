#include "documents/exams/u_telas_exames.h"

#include "documents/exams/f_consulta_exames_avaliados.h"
#include "documents/exams/f_exames_outros_laboratorios.h"
#include "frame/u_registro_telas.h"
#include "platform/ui/form_registry.h"

namespace vel {

void RegistraTelasExames() {
  RegisterForm("frmExames_Realizados", []() -> TForm& { return frmExames_Realizados(); });
  RegistraTela("frmExames_Realizados", [](TPedidoTela& p) { MostraTela(frmExames_Realizados(), p); });
  // The consultation opens cdsExaRea (kind 1 with its encounter's row appended, or
  // kind 6 of the chosen record with Tag 1).
  RegisterForm("frmConsulta_Exames_Avaliados", []() -> TForm& { return frmConsulta_Exames_Avaliados(); });
  RegistraTela("frmConsulta_Exames_Avaliados", [](TPedidoTela& p) { MostraTela(frmConsulta_Exames_Avaliados(), p); });
}

}  // namespace vel
