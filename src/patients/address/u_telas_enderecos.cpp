#include "patients/address/u_telas_enderecos.h"

#include "frame/u_registro_telas.h"
#include "patients/address/f_bairros.h"
#include "patients/address/f_municipios.h"
#include "patients/address/f_paises.h"
#include "platform/ui/form_registry.h"

namespace vel {

void RegistraTelasEnderecos() {
  RegisterForm("frmPaises", []() -> TForm& { return frmPaises(); });
  RegistraTela("frmPaises", [](TPedidoTela& p) { MostraTela(frmPaises(), p); });
  // The "new" forms of the searches: shown with Tag 10, insert one row and close.
  RegisterForm("frmMunicipios", []() -> TForm& { return frmMunicipios(); });
  RegistraTela("frmMunicipios", [](TPedidoTela& p) { MostraTela(frmMunicipios(), p); });
  RegistraTela("TfrmMunicipios", [](TPedidoTela& p) { MostraTela(frmMunicipios(), p); });
  RegisterForm("frmBairros", []() -> TForm& { return frmBairros(); });
  RegistraTela("frmBairros", [](TPedidoTela& p) { MostraTela(frmBairros(), p); });
}

}  // namespace vel
