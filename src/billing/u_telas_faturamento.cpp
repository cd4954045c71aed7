#include "billing/u_telas_faturamento.h"

#include <memory>

#include "billing/f_apac.h"
#include "billing/f_faturamento_automatico.h"
#include "billing/f_producao_diaria.h"
#include "billing/f_rel_bpa.h"
#include "billing/f_rel_esus_fichas.h"
#include "billing/f_rel_esus_procedimentos.h"
#include "billing/f_rel_estatisticas_esus_atendimento.h"
#include "billing/f_rel_procedimentos_faixa_etaria.h"
#include "billing/f_rel_procedimentos_geral.h"
#include "billing/f_rel_procedimentos_lancamentos.h"
#include "billing/f_rel_procedimentos_membros.h"
#include "billing/f_rel_resumo_unidade.h"
#include "billing/f_sadt.h"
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
  // Completion mode (a positive Tag): an empty entry at once, closed by its save.
  RegisterForm("frmOutros_Atendimentos", []() -> TForm& { return frmOutros_Atendimentos(); });
  RegistraTela("frmOutros_Atendimentos", [](TPedidoTela& p) { MostraTela(frmOutros_Atendimentos(), p); });
  RegisterForm("frmRel_Procedimentos_Geral", []() -> TForm& { return frmRel_Procedimentos_Geral(); });
  RegistraTela("frmRel_Procedimentos_Geral", [](TPedidoTela& p) { MostraTela(frmRel_Procedimentos_Geral(), p); });
  RegisterForm("frmRel_Procedimentos_Paciente", []() -> TForm& { return frmRel_Procedimentos_Paciente(); });
  RegistraTela("frmRel_Procedimentos_Paciente", [](TPedidoTela& p) { MostraTela(frmRel_Procedimentos_Paciente(), p); });
  RegisterForm("frmRel_Procedimentos_Profissional", []() -> TForm& { return frmRel_Procedimentos_Profissional(); });
  RegistraTela("frmRel_Procedimentos_Profissional",
               [](TPedidoTela& p) { MostraTela(frmRel_Procedimentos_Profissional(), p); });
  RegisterForm("frmRel_Procedimentos_Medico_Municipio", []() -> TForm& { return frmRel_Procedimentos_Medico_Municipio(); });
  RegistraTela("frmRel_Procedimentos_Medico_Municipio",
               [](TPedidoTela& p) { MostraTela(frmRel_Procedimentos_Medico_Municipio(), p); });
  RegisterForm("frmRel_Procedimentos_Especialidade", []() -> TForm& { return frmRel_Procedimentos_Especialidade(); });
  RegistraTela("frmRel_Procedimentos_Especialidade",
               [](TPedidoTela& p) { MostraTela(frmRel_Procedimentos_Especialidade(), p); });
  RegisterForm("frmRel_Procedimentos_Espec_Prof", []() -> TForm& { return frmRel_Procedimentos_Espec_Prof(); });
  RegistraTela("frmRel_Procedimentos_Espec_Prof", [](TPedidoTela& p) { MostraTela(frmRel_Procedimentos_Espec_Prof(), p); });
  RegisterForm("frmRel_Procedimentos_Faixa", []() -> TForm& { return frmRel_Procedimentos_Faixa(); });
  RegistraTela("frmRel_Procedimentos_Faixa", [](TPedidoTela& p) { MostraTela(frmRel_Procedimentos_Faixa(), p); });
  RegisterForm("frmRel_Procedimentos_Lancamentos", []() -> TForm& { return frmRel_Procedimentos_Lancamentos(); });
  RegistraTela("frmRel_Procedimentos_Lancamentos",
               [](TPedidoTela& p) { MostraTela(frmRel_Procedimentos_Lancamentos(), p); });
  RegisterForm("frmRel_ESUS_Procedimentos", []() -> TForm& { return frmRel_ESUS_Procedimentos(); });
  RegistraTela("frmRel_ESUS_Procedimentos", [](TPedidoTela& p) { MostraTela(frmRel_ESUS_Procedimentos(), p); });
  RegisterForm("frmRel_ESUS_Fichas", []() -> TForm& { return frmRel_ESUS_Fichas(); });
  RegistraTela("frmRel_ESUS_Fichas", [](TPedidoTela& p) { MostraTela(frmRel_ESUS_Fichas(), p); });
  RegisterForm("frmRel_ESUS_Estatisticas_Atendimentos", []() -> TForm& { return frmRel_ESUS_Estatisticas_Atendimentos(); });
  RegistraTela("frmRel_ESUS_Estatisticas_Atendimentos",
               [](TPedidoTela& p) { MostraTela(frmRel_ESUS_Estatisticas_Atendimentos(), p); });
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
