#include "consultation/record/u_telas_prontuario.h"

#include "consultation/record/f_prontuario_dev.h"
#include "frame/u_registro_telas.h"
#include "platform/ui/form_registry.h"

namespace vel {

void RegistraTelasProntuario() {
  // In: NMATRICULA, the patient shown at once (the observation monitor's).
  RegisterForm("frmProntuario", []() -> TForm& { return frmProntuario(); });
  RegistraTela("frmProntuario", [](TPedidoTela& p) {
    TfrmProntuario& f = frmProntuario();
    if (const Variant n = p.Valor("NMATRICULA"); !n.IsNull()) f.edPaciente.SetText(n.AsString());
    MostraTela(f, p);
  });
}

}  // namespace vel
