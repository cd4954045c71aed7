#include "reports/framework/u_telas_relatorios.h"

#include "platform/ui/form_registry.h"
#include "reports/framework/f_impressao.h"
#include "reports/framework/f_relatorios.h"

namespace vel {

void RegistraTelasRelatorios() {
  RegisterForm("frmImpressao", []() -> TForm& { return frmImpressao(); });
  RegisterForm("frmRelatorios", []() -> TForm& { return frmRelatorios(); });
}

}  // namespace vel
