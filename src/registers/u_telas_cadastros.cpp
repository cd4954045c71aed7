#include "registers/u_telas_cadastros.h"

#include <string>

#include "frame/u_registro_telas.h"
#include "platform/ui/form_registry.h"
#include "registers/f_atribui_sintoma.h"
#include "registers/f_sintoma.h"
#include "registers/fields/u_telas_campos.h"

namespace vel {

void RegistraTelasCadastros() {
  RegistraTelasCampos();
  // Tag 10: insert one symptom and close.
  RegisterForm("frmSintoma", []() -> TForm& { return frmSintoma(); });
  RegistraTela("frmSintoma", [](TPedidoTela& p) { MostraTela(frmSintoma(), p); });
  // Out: SINTOMAS, the ticked descriptions one a line in list order (OK only).
  RegisterForm("frmAtribui_Sintoma", []() -> TForm& { return frmAtribui_Sintoma(); });
  RegistraTela("frmAtribui_Sintoma", [](TPedidoTela& p) {
    TfrmAtribui_Sintoma& f = frmAtribui_Sintoma();
    if (MostraTela(f, p) != 1) return;
    std::string linhas;
    for (const std::string& s : f.Sintomas) linhas += (linhas.empty() ? "" : "\r\n") + s;
    p.Devolve("SINTOMAS", Variant(linhas));
  });
}

}  // namespace vel
