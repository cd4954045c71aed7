#include "patients/attachments/u_telas_anexos.h"

#include "frame/u_registro_telas.h"
#include "patients/attachments/f_anexos_paciente.h"
#include "patients/attachments/f_tipo_anexo.h"
#include "platform/ui/form_registry.h"

namespace vel {

void RegistraTelasAnexos() {
  // Tag 10: insert one type and close (the attachment screens' "+").
  RegisterForm("frmTipo_Anexo", []() -> TForm& { return frmTipo_Anexo(); });
  RegistraTela("frmTipo_Anexo", [](TPedidoTela& p) { MostraTela(frmTipo_Anexo(), p); });
  // In: edPaciente (the patient's code) and edNome; without a code every document is listed.
  RegisterForm("frmAnexos_Paciente", []() -> TForm& { return frmAnexos_Paciente(); });
  RegistraTela("frmAnexos_Paciente", [](TPedidoTela& p) {
    TfrmAnexos_Paciente& f = frmAnexos_Paciente();
    for (auto [edit, nome] : {std::pair{&f.edPaciente, "edPaciente"}, {&f.edNome, "edNome"}}) {
      const Variant v = p.Valor(nome);
      edit->SetText(v.IsNull() ? std::string() : v.AsString());
    }
    MostraTela(f, p);
  });
}

}  // namespace vel
