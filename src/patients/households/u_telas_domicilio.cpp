#include "patients/households/u_telas_domicilio.h"

#include "frame/u_registro_telas.h"
#include "patients/households/f_domicilio.h"
#include "platform/ui/form_registry.h"

namespace vel {

namespace {

std::string TextoDe(const TPedidoTela& p, std::string_view nome) {
  Variant v = p.Valor(nome);
  return v.IsNull() ? std::string() : v.AsString();
}

}  // namespace

void RegistraTelasDomicilio() {
  // In (optional): edSegmento, edArea, edMicroArea, edFamilia, the household to list at once.
  RegisterForm("frmDomicilio", []() -> TForm& { return frmDomicilio(); });
  RegistraTela("frmDomicilio", [](TPedidoTela& p) {
    TfrmDomicilio& f = frmDomicilio();
    for (auto [edit, nome] : {std::pair{&f.edSegmento, "edSegmento"}, {&f.edArea, "edArea"},
                              {&f.edMicroArea, "edMicroArea"}, {&f.edFamilia, "edFamilia"}})
      if (std::string v = TextoDe(p, nome); !v.empty()) edit->SetText(v);
    MostraTela(f, p);
  });
}

}  // namespace vel
