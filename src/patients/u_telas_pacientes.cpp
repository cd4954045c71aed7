#include "patients/u_telas_pacientes.h"

#include "frame/u_registro_telas.h"
#include "patients/f_pacientes.h"
#include "platform/ui/form_registry.h"

namespace vel {

void RegistraTelasPacientes() {
  RegisterForm("frmPaciente", []() -> TForm& { return frmPaciente(); });

  // In: the Tag (0 plain, 1 new patient, 2 edit one patient, 3 make a floating
  // patient regular, 6 record a death) and, for 2, 3 and 6, the patient's number as
  // NMATRICULA (or edPaciente). Out: the modal result only.
  RegistraTela("frmPaciente", [](TPedidoTela& p) {
    TfrmPaciente& f = frmPaciente();
    Variant n = p.Valor("NMATRICULA");
    if (n.IsNull()) n = p.Valor("edPaciente");
    f.edPaciente.SetText(n.IsNull() ? std::string() : n.AsString());
    MostraTela(f, p);
  });
}

}  // namespace vel
