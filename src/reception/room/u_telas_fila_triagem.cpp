#include "reception/room/u_telas_fila_triagem.h"

#include "frame/u_registro_telas.h"
#include "platform/ui/form_registry.h"
#include "platform/ui/session.h"
#include "reception/room/f_acolhimento.h"

namespace vel {

void RegistraTelasFilaTriagem() {
  RegisterForm("frmAcolhimento", []() -> TForm& { return frmAcolhimento(); });
  RegistraTela("frmAcolhimento", [](TPedidoTela& p) { MostraTela(frmAcolhimento(), p); });
  // In: NFICHA. Calls that sheet to triage from the open queue, as its "Chamar"
  // does; mrOk when the call went out.
  RegistraTela("frmAcolhimento_Chamar", [](TPedidoTela& p) {
    TfrmAcolhimento* f = Session::Current().ExistingInstance<TfrmAcolhimento>();
    const Variant n = p.Valor("NFICHA");
    if (!f || n.IsNull() || !f->Localiza(static_cast<int>(n.AsInt()))) return;
    f->btnPainelClick();
    p.Resultado.ModalResult = mrOk;
  });
}

}  // namespace vel
