#include "billing/u_telas_faturamento.h"

#include <memory>

#include "billing/f_apac.h"
#include "billing/f_faturamento_automatico.h"
#include "billing/f_producao_diaria.h"
#include "billing/f_rel_bpa.h"
#include "billing/f_rel_procedimentos_geral.h"
#include "billing/f_rel_resumo_unidade.h"
#include "billing/u_validacao_procedimento.h"
#include "frame/u_dm_velantrio.h"
#include "frame/u_registro_telas.h"
#include "platform/ui/form_registry.h"

namespace vel {

void RegistraTelasFaturamento() {
  TdmVel::NovaValidacao = [] { return std::make_unique<TValidacaoFaturamento>(); };
  RegisterForm("frmProducao_Diaria", []() -> TForm& { return frmProducao_Diaria(); });
  // Direct entry (Tag 1) takes the caller's date, patient and professional.
  RegistraTela("frmProducao_Diaria", [](TPedidoTela& p) {
    TfrmProducao_Diaria& f = frmProducao_Diaria();
    f.EntradaData = p.Valor("DATA");
    f.EntradaPaciente = p.Valor("NMATRICULA");
    f.EntradaMedico = p.Valor("CD_MEDICO");
    MostraTela(f, p);
  });
  RegisterForm("frmRel_Procedimentos_Geral", []() -> TForm& { return frmRel_Procedimentos_Geral(); });
  RegistraTela("frmRel_Procedimentos_Geral", [](TPedidoTela& p) { MostraTela(frmRel_Procedimentos_Geral(), p); });
  RegisterForm("frmRel_BPA", []() -> TForm& { return frmRel_BPA(); });
  RegistraTela("frmRel_BPA", [](TPedidoTela& p) { MostraTela(frmRel_BPA(), p); });
  RegisterForm("frmRel_Resumo_Unidade", []() -> TForm& { return frmRel_Resumo_Unidade(); });
  RegistraTela("frmRel_Resumo_Unidade", [](TPedidoTela& p) { MostraTela(frmRel_Resumo_Unidade(), p); });
  RegisterForm("frmAPAC", []() -> TForm& { return frmAPAC(); });
  // A caller's sheet number opens that sheet's APAC at once.
  RegistraTela("frmAPAC", [](TPedidoTela& p) {
    TfrmAPAC& f = frmAPAC();
    const Variant ficha = p.Valor("NFICHA");
    f.edNFicha.SetText(ficha.IsNull() ? std::string() : ficha.AsString());
    MostraTela(f, p);
  });
  RegisterForm("frmFaturamento_Automatico", []() -> TForm& { return frmFaturamento_Automatico(); });
  RegistraTela("frmFaturamento_Automatico", [](TPedidoTela& p) { MostraTela(frmFaturamento_Automatico(), p); });
}

}  // namespace vel
