#include "registers/fields/u_telas_campos.h"

#include "frame/u_registro_telas.h"
#include "platform/ui/form_registry.h"
#include "registers/fields/f_questionario.h"

namespace vel {

void RegistraTelasCampos() {
  RegisterForm("frmQuestionario", []() -> TForm& { return frmQuestionario(); });
  RegistraTela("frmQuestionario", [](TPedidoTela& p) { MostraTela(frmQuestionario(), p); });
}

}  // namespace vel
