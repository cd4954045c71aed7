#include "reception/embracement/u_telas_acolhimento.h"

#include "frame/u_registro_telas.h"
#include "platform/ui/form_registry.h"
#include "reception/embracement/f_consulta_triagem.h"

namespace vel {

void RegistraTelasAcolhimento() {
  RegisterForm("frmConsulta_Triagem", []() -> TForm& { return frmConsulta_Triagem(); });
  // In: NFICHA, a sheet of the working unit. The queue refreshes when it returns.
  RegistraTela("frmConsulta_Triagem", [](TPedidoTela& p) {
    TfrmConsulta_Triagem& f = frmConsulta_Triagem();
    const Variant n = p.Valor("NFICHA");
    f.NFICHA = n.IsNull() ? 0 : static_cast<int>(n.AsInt());
    MostraTela(f, p);
  });
}

}  // namespace vel
