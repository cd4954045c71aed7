/*
 * Makes the three patient print forms available by name to the rest of the program. A request that
 * opens one first has its values copied into the form's boxes, then the form is shown.
 */
#include "patients/prints/u_telas_impressoes_paciente.h"

#include "frame/u_registro_telas.h"
#include "patients/prints/f_carteirinha.h"
#include "patients/prints/f_etiqueta_paciente.h"
#include "patients/prints/f_ficha_cadastral.h"
#include "platform/ui/form_registry.h"

namespace vel {

namespace {

// In: edPacienteDe, edPacienteAte (record numbers), dePacienteDe, dePacienteAte
// (the names) and edPacientes (a comma list), each optional.
void Preenche(TfrmRel_Paciente_Base& f, TPedidoTela& p) {
  // The names double as the request's parameter names. A request with only edPacienteDe = 120
  // fills that box and leaves the other four untouched.
  for (auto [nome, edit] : {std::pair{"edPacienteDe", &f.edPacienteDe},
                            {"edPacienteAte", &f.edPacienteAte},
                            {"dePacienteDe", &f.dePacienteDe},
                            {"dePacienteAte", &f.dePacienteAte},
                            {"edPacientes", &f.edPacientes}}) {
    const Variant v = p.Valor(nome);
    if (!v.IsNull()) edit->SetText(v.AsString());
  }
  // Shown last, since the label form's OnShow looks at edPacienteDe to choose the focus.
  MostraTela(f, p);
}

}  // namespace

// Each name is registered twice: once to reach the form itself, once to open it with a request.
// Both must use the same spelling.
void RegistraTelasImpressoesPaciente() {
  RegisterForm("frmRel_Paciente_Ficha_Cadastral", []() -> TForm& { return frmRel_Paciente_Ficha_Cadastral(); });
  RegistraTela("frmRel_Paciente_Ficha_Cadastral", [](TPedidoTela& p) { Preenche(frmRel_Paciente_Ficha_Cadastral(), p); });
  RegisterForm("frmRel_Paciente_Etiqueta", []() -> TForm& { return frmRel_Paciente_Etiqueta(); });
  RegistraTela("frmRel_Paciente_Etiqueta", [](TPedidoTela& p) { Preenche(frmRel_Paciente_Etiqueta(), p); });
  RegisterForm("frmRel_Paciente_Carteirinha", []() -> TForm& { return frmRel_Paciente_Carteirinha(); });
  RegistraTela("frmRel_Paciente_Carteirinha", [](TPedidoTela& p) { Preenche(frmRel_Paciente_Carteirinha(), p); });
}

}  // namespace vel
