#include "patients/households/u_telas_domicilio.h"

#include "frame/u_registro_telas.h"
#include "patients/households/f_domicilio.h"
#include "patients/households/f_rel_ficha_familiar.h"
#include "platform/ui/form_registry.h"

namespace vel {

namespace {

std::string TextoDeTelasDomicilio(const TPedidoTela& p, std::string_view nome) {
  Variant v = p.Valor(nome);
  return v.IsNull() ? std::string() : v.AsString();
}

}  // namespace

void RegistraTelasDomicilio() {
  // In (optional): edSegmento, edArea, edMicroArea, edFamilia, the household to list at once.
  RegisterForm("frmDomicilio", []() -> TForm& { return frmDomicilio(); });
  RegistraTela("frmDomicilio", [](TPedidoTela& p) {
    TfrmDomicilio& f = frmDomicilio();
    for (auto [edit, nome] : {std::pair{&f.edSegmento, "edSegmento"},
                              {&f.edArea, "edArea"},
                              {&f.edMicroArea, "edMicroArea"},
                              {&f.edFamilia, "edFamilia"}})
      if (std::string v = TextoDeTelasDomicilio(p, nome); !v.empty()) edit->SetText(v);
    MostraTela(f, p);
  });
  // In: edPaciente_De, edNomePaciente_De, edPaciente_Ate, edNomePaciente_Ate, the
  // household key edSegmento, edArea, edMicroArea, edFamilia, and
  // GruposPacienteDesabilitados (true: the patient groups are disabled).
  RegisterForm("frmRel_Ficha_Familiar", []() -> TForm& { return frmRel_Ficha_Familiar(); });
  RegistraTela("frmRel_Ficha_Familiar", [](TPedidoTela& p) {
    TfrmRel_Ficha_Familiar& f = frmRel_Ficha_Familiar();
    for (auto [edit, nome] : {std::pair{&f.edPaciente_De, "edPaciente_De"},
                              {&f.edNomePaciente_De, "edNomePaciente_De"},
                              {&f.edPaciente_Ate, "edPaciente_Ate"},
                              {&f.edNomePaciente_Ate, "edNomePaciente_Ate"},
                              {&f.edSegmento, "edSegmento"},
                              {&f.edArea, "edArea"},
                              {&f.edMicroArea, "edMicroArea"},
                              {&f.edFamilia, "edFamilia"}})
      edit->SetText(TextoDeTelasDomicilio(p, nome));
    const Variant desabilita = p.Valor("GruposPacienteDesabilitados");
    const bool des = !desabilita.IsNull() && desabilita.AsBool();
    f.gbPacienteDe.SetEnabled(!des);
    f.gbPacienteAte.SetEnabled(!des);
    MostraTela(f, p);
  });
}

}  // namespace vel
