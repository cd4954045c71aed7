#include "consultation/dental/u_telas_odonto.h"

#include "consultation/dental/f_consulta_odonto.h"
#include "frame/u_registro_telas.h"
#include "platform/ui/form_registry.h"

namespace vel {

namespace {
// In: NFICHA, the sheet at the session's unit, and btnSair.Visible (hidden for a
// sheet already attended). Out: mrOk when the attendance was concluded or undone.
template <class Tela>
void Abre(Tela& f, TPedidoTela& p) {
  const Variant n = p.Valor("NFICHA");
  f.NFICHA = n.IsNull() ? 0 : n.AsInt();
  const Variant sair = p.Valor("btnSair.Visible");
  f.btnSair.SetVisible(sair.IsNull() || sair.AsBool());
  f.chFaltou.SetChecked(false);
  MostraTela(f, p);
}
}  // namespace

void RegistraTelasOdonto() {
  RegisterForm("frmConsulta_Odonto", []() -> TForm& { return frmConsulta_Odonto(); });
  RegistraTela("frmConsulta_Odonto", [](TPedidoTela& p) { Abre(frmConsulta_Odonto(), p); });
  RegisterForm("frmConsulta_Odonto2", []() -> TForm& { return frmConsulta_Odonto2(); });
  RegistraTela("frmConsulta_Odonto2", [](TPedidoTela& p) { Abre(frmConsulta_Odonto2(), p); });
}

}  // namespace vel
