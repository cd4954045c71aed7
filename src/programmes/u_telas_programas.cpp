#include "programmes/u_telas_programas.h"

#include "frame/u_registro_telas.h"
#include "platform/ui/form_registry.h"
#include "programmes/hiperdia/f_hd_cadastro.h"
#include "programmes/hiperdia/f_hiperdia.h"

namespace vel {

void RegistraTelasProgramas() {
  // In: NFICHA (a sheet of the working unit) with Tag 1 or 20, from the triage,
  // post-consultation and consultation screens; the menu opens it with Tag 0.
  RegisterForm("frmHiperdia", []() -> TForm& { return frmHiperdia(); });
  RegistraTela("frmHiperdia", [](TPedidoTela& p) {
    TfrmHiperdia& f = frmHiperdia();
    const Variant ficha = p.Valor("NFICHA");
    f.edNFicha.SetText(ficha.IsNull() ? std::string() : ficha.AsString());
    MostraTela(f, p);
  });
  // Tag 10: insert one row and close (the follow-up's checklists).
  RegisterForm("frmHD_Exames", []() -> TForm& { return frmHD_Exames(); });
  RegistraTela("frmHD_Exames", [](TPedidoTela& p) { MostraTela(frmHD_Exames(), p); });
  RegisterForm("frmHD_Medicamentos", []() -> TForm& { return frmHD_Medicamentos(); });
  RegistraTela("frmHD_Medicamentos", [](TPedidoTela& p) { MostraTela(frmHD_Medicamentos(), p); });
}

}  // namespace vel
