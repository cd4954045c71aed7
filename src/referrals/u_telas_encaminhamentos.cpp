#include "referrals/u_telas_encaminhamentos.h"

#include "frame/u_registro_telas.h"
#include "platform/ui/form_registry.h"
#include "referrals/f_enca_modelo.h"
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
  // In: Tag 10 (a new model) or 20 (a change of CD_ENCA_MODELO), CD_MEDICO (the
  // professional who owns what is saved unless it is made public).
  RegisterForm("frmEnca_Modelo", []() -> TForm& { return frmEnca_Modelo(); });
  RegistraTela("frmEnca_Modelo", [](TPedidoTela& p) {
    TfrmEnca_Modelo& f = frmEnca_Modelo();
    const Variant medico = p.Valor("CD_MEDICO"), modelo = p.Valor("CD_ENCA_MODELO");
    f.vCD_MEDICO = medico.IsNull() ? std::string() : medico.AsString();
    f.vCD_ENCA_MODELO = modelo.IsNull() ? std::string() : modelo.AsString();
    MostraTela(f, p);
  });
  RegisterForm("frmEnca_Proced_Comum", []() -> TForm& { return frmEnca_Proced_Comum(); });
  RegistraTela("frmEnca_Proced_Comum", [](TPedidoTela& p) { MostraTela(frmEnca_Proced_Comum(), p); });
  RegisterForm("frmStatus_Encaminhamento", []() -> TForm& { return frmStatus_Encaminhamento(); });
  RegistraTela("frmStatus_Encaminhamento", [](TPedidoTela& p) { MostraTela(frmStatus_Encaminhamento(), p); });
  RegisterForm("frmTipo_Vaga_Encaminhamento", []() -> TForm& { return frmTipo_Vaga_Encaminhamento(); });
  RegistraTela("frmTipo_Vaga_Encaminhamento", [](TPedidoTela& p) { MostraTela(frmTipo_Vaga_Encaminhamento(), p); });
}

}  // namespace vel
