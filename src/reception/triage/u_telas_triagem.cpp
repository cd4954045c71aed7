#include "reception/triage/u_telas_triagem.h"

#include "frame/u_registro_telas.h"
#include "platform/ui/form_registry.h"
#include "reception/triage/f_triagem.h"

namespace vel {

void RegistraTelasTriagem() {
  RegisterForm("frmTriagem", []() -> TForm& { return frmTriagem(); });
  // In: NFICHA with Tag 1 (direct entry of one sheet of the working unit).
  RegistraTela("frmTriagem", [](TPedidoTela& p) {
    TfrmTriagem& f = frmTriagem();
    const Variant n = p.Valor("NFICHA");
    if (!n.IsNull()) f.edNFicha.SetText(n.AsString());
    MostraTela(f, p);
  });
}

}  // namespace vel
