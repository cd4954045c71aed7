#include "consultation/room/u_telas_consultorio.h"

#include "consultation/room/f_consultorio.h"
#include "frame/u_registro_telas.h"
#include "platform/ui/form_registry.h"
#include "platform/ui/session.h"

namespace vel {

void RegistraTelasConsultorio() {
  RegisterForm("frmConsultorio", []() -> TForm& { return frmConsultorio(); });
  RegistraTela("frmConsultorio", [](TPedidoTela& p) { MostraTela(frmConsultorio(), p); });
  // In: NFICHA. Calls that sheet from the open consulting room, as its "Chamar"
  // does (the consultation screen's own call button); mrOk when it went out.
  RegistraTela("frmConsultorio_Chamar", [](TPedidoTela& p) {
    TfrmConsultorio* f = Session::Current().ExistingInstance<TfrmConsultorio>();
    const Variant n = p.Valor("NFICHA");
    if (!f || n.IsNull() || !f->Localiza(static_cast<int>(n.AsInt()))) return;
    f->btnPainelClick();
    p.Resultado.ModalResult = mrOk;
  });
}

}  // namespace vel
