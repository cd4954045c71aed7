#include "referrals/u_telas_encaminhamentos.h"

#include "frame/u_registro_telas.h"
#include "platform/ui/form_registry.h"
#include "referrals/f_entidades.h"
#include "referrals/f_status_encaminhamento.h"
#include "referrals/f_tipo_encaminhamento.h"

namespace vel {

void RegistraTelasEncaminhamentos() {
  // Tag 0 (main menu) or 10 (a search's "Novo": insert one type and close).
  RegisterForm("frmTipo_Encaminhamento", []() -> TForm& { return frmTipo_Encaminhamento(); });
  RegistraTela("frmTipo_Encaminhamento", [](TPedidoTela& p) { MostraTela(frmTipo_Encaminhamento(), p); });
  // Opened by the place searches' "Novo" (Tag 10).
  RegisterForm("frmEntidades", []() -> TForm& { return frmEntidades(); });
  RegistraTela("frmEntidades", [](TPedidoTela& p) { MostraTela(frmEntidades(), p); });
  RegisterForm("frmStatus_Encaminhamento", []() -> TForm& { return frmStatus_Encaminhamento(); });
  RegistraTela("frmStatus_Encaminhamento", [](TPedidoTela& p) { MostraTela(frmStatus_Encaminhamento(), p); });
  RegisterForm("frmTipo_Vaga_Encaminhamento", []() -> TForm& { return frmTipo_Vaga_Encaminhamento(); });
  RegistraTela("frmTipo_Vaga_Encaminhamento", [](TPedidoTela& p) { MostraTela(frmTipo_Vaga_Encaminhamento(), p); });
}

}  // namespace vel
