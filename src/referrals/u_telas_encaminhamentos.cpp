#include "referrals/u_telas_encaminhamentos.h"

#include "frame/u_change_velantrio.h"
#include "frame/u_dm_velantrio.h"
#include "frame/u_registro_telas.h"
#include "platform/ui/form_registry.h"
#include "referrals/f_anexos_solicitacao.h"
#include "referrals/f_atribui_procedimento.h"
#include "referrals/f_consulta_guia.h"
#include "referrals/f_consulta_sadt.h"
#include "referrals/f_repetir_guia.h"
#include "referrals/f_mostra_encaminhamentos.h"
#include "referrals/f_mostra_paciente_guias.h"
#include "referrals/f_solicitacoes.h"
#include "referrals/f_solicitacoes_cotas_unidades.h"
#include "referrals/f_solicitacoes_cotas_vagas.h"
#include "referrals/f_solicitacoes_vagas_destinos.h"
#include "referrals/f_cota_mensal_encaminhamento.h"
#include "referrals/f_repetir_guia_enca.h"
#include "referrals/f_enca_modelo.h"
#include "referrals/f_encaminhamento_bloqueado.h"
#include "referrals/f_entidades.h"
#include "referrals/f_pesq_guia.h"
#include "referrals/f_pesq_modelos_guia.h"
#include "referrals/f_procedimento_bloqueado.h"
#include "referrals/f_status_encaminhamento.h"
#include "referrals/f_tipo_encaminhamento.h"

namespace vel {

namespace {

// Shows a password dialog on the row that is being posted; true and the typed
// text when confirmed.
bool PedeSenha(TfrmAviso_Bloqueio& f, TDataSet& linha, std::string& digitada) {
  f.ds.SetDataSet(&linha);
  f.Tag = 0;
  const bool ok = f.ShowModal() == mrOk;
  digitada = ok ? f.edSenha.Text() : std::string();
  f.edSenha.SetText("");
  return ok;
}

}  // namespace

void RegistraTelasEncaminhamentos() {
  // Tag 0 to 3: the limit the municipality keeps (quantity or value, requested or
  // scheduled), set by the main form from FLG_ENCA_TIPO_COTA.
  RegisterForm("frmSolicitacoes_Cotas_Unidade", []() -> TForm& { return frmSolicitacoes_Cotas_Unidade(); });
  RegistraTela("frmSolicitacoes_Cotas_Unidade", [](TPedidoTela& p) { MostraTela(frmSolicitacoes_Cotas_Unidade(), p); });
  // Tag 0 the value requested, 1 the value scheduled (FLG_ENCA_TIPO_COTA "T", "G").
  RegisterForm("frmSolicitacoes_Cotas_Vaga", []() -> TForm& { return frmSolicitacoes_Cotas_Vaga(); });
  RegistraTela("frmSolicitacoes_Cotas_Vaga", [](TPedidoTela& p) { MostraTela(frmSolicitacoes_Cotas_Vaga(), p); });
  // Any other FLG_ENCA_TIPO_COTA but "N": the vacancies of a destination.
  RegisterForm("frmSolicitacoes_Vagas_Destino", []() -> TForm& { return frmSolicitacoes_Vagas_Destino(); });
  RegistraTela("frmSolicitacoes_Vagas_Destino", [](TPedidoTela& p) { MostraTela(frmSolicitacoes_Vagas_Destino(), p); });
  // In: pLocal (the destination) and pDataBase (a day of the month shown).
  RegisterForm("frmSolicitacoes_Resumo_Mensal", []() -> TForm& { return frmSolicitacoes_Resumo_Mensal(); });
  RegistraTela("frmSolicitacoes_Resumo_Mensal", [](TPedidoTela& p) {
    TfrmSolicitacoes_Resumo_Mensal& f = frmSolicitacoes_Resumo_Mensal();
    f.pLocal = p.Valor("pLocal");
    const Variant base = p.Valor("pDataBase");
    f.pDataBase = base.IsNull() ? Date() : base.AsDateTime();
    MostraTela(f, p);
  });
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
  // The referral search; on 1 the chosen referral's number comes back.
  RegisterForm("frmPesq_Guia", []() -> TForm& { return frmPesq_Guia(); });
  RegistraTela("frmPesq_Guia", [](TPedidoTela& p) {
    TfrmPesq_Guia& f = frmPesq_Guia();
    if (MostraTela(f, p) == mrOk && f.cdsPesquisa.Active() && !f.cdsPesquisa.IsEmpty())
      p.Devolve("ID_GUIA_ENCA", f.cdsPesquisa.FieldByName("ID_GUIA_ENCA").Value());
  });
  // The model picker: in Tag (1 requests, 2 referrals, other both) and CD_MEDICO
  // ("0" for none); on 1 the chosen model's CD_ENCA_MODELO comes back.
  RegisterForm("frmPesq_Modelos_Guia", []() -> TForm& { return frmPesq_Modelos_Guia(); });
  RegistraTela("frmPesq_Modelos_Guia", [](TPedidoTela& p) {
    TfrmPesq_Modelos_Guia& f = frmPesq_Modelos_Guia();
    const Variant medico = p.Valor("CD_MEDICO");
    f.vCD_MEDICO = medico.IsNull() ? std::string("0") : medico.AsString();
    if (MostraTela(f, p) == mrOk && f.cdsLista.Active() && !f.cdsLista.IsEmpty())
      p.Devolve("CD_ENCA_MODELO", f.cdsLista.FieldByName("CD_ENCA_MODELO").Value());
  });
  // The most common procedures: in LUGAR_PREVIO (a destination); out, joined by
  // commas in the same order, LOCAIS, SERVICOS and COMUNS of the ticked rows.
  RegisterForm("frmAtribui_Procedimento", []() -> TForm& { return frmAtribui_Procedimento(); });
  RegistraTela("frmAtribui_Procedimento", [](TPedidoTela& p) {
    TfrmAtribui_Procedimento& f = frmAtribui_Procedimento();
    const Variant lugar = p.Valor("LUGAR_PREVIO");
    f.LugarPrevio = lugar.IsNull() ? std::string() : lugar.AsString();
    if (MostraTela(f, p) != mrOk) return;
    auto junta = [](const std::vector<std::string>& v) {
      std::string r;
      for (const std::string& s : v) r += (r.empty() ? "" : ",") + s;
      return r;
    };
    p.Devolve("LOCAIS", Variant(junta(f.Locais)));
    p.Devolve("SERVICOS", Variant(junta(f.Servicos)));
    p.Devolve("COMUNS", Variant(junta(f.Comuns)));
  });
  // The consulting room's editors over the sheet in cdsPos: Tag 1 a new guide or
  // request, 2 the one of ID_GUIA_ENCA. The caller reads its lists again afterwards.
  RegisterForm("frmConsulta_Guia", []() -> TForm& { return frmConsulta_Guia(); });
  RegistraTela("frmConsulta_Guia", [](TPedidoTela& p) {
    TfrmConsulta_Guia& f = frmConsulta_Guia();
    f.IdGuia = p.Valor("ID_GUIA_ENCA");
    MostraTela(f, p);
  });
  RegisterForm("frmConsulta_SADT", []() -> TForm& { return frmConsulta_SADT(); });
  RegistraTela("frmConsulta_SADT", [](TPedidoTela& p) {
    TfrmConsulta_SADT& f = frmConsulta_SADT();
    f.IdGuia = p.Valor("ID_GUIA_ENCA");
    MostraTela(f, p);
  });
  // The earlier guides and requests of the patient of the Tag; opened by the editors
  // with their item datasets.
  RegisterForm("frmRepetir_GuiaEnca", []() -> TForm& { return frmRepetir_GuiaEnca(); });
  RegisterForm("frmRepetir_Guia", []() -> TForm& { return frmRepetir_Guia(); });
  // The referral list: in Somente_Guias_SADT ("G", "S", else both kinds), the Tag of
  // the caller, edNFICHA and edCD_UNIDADE (filters) and the caller's row a new record
  // starts from (DATA, NMATRICULA, CD_MEDICO, CD_UNIDADE, NFICHA).
  RegisterForm("frmSolicitacoes", []() -> TForm& { return frmSolicitacoes(); });
  RegistraTela("frmSolicitacoes", [](TPedidoTela& p) {
    TfrmSolicitacoes& f = frmSolicitacoes();
    auto texto = [&p](const char* nome) {
      const Variant v = p.Valor(nome);
      return v.IsNull() ? std::string() : v.AsString();
    };
    f.Somente_Guias_SADT = texto("Somente_Guias_SADT");
    f.edNFICHA.SetText(texto("edNFICHA"));
    f.edCD_UNIDADE.SetText(texto("edCD_UNIDADE"));
    f.Origem = {p.Valor("DATA"), p.Valor("NMATRICULA"), p.Valor("CD_MEDICO"), p.Valor("CD_UNIDADE"), p.Valor("NFICHA")};
    MostraTela(f, p);
  });
  // A patient's guides and requests, by the patient's code in edPaciente.
  RegisterForm("frmMostra_Paciente_Guias", []() -> TForm& { return frmMostra_Paciente_Guias(); });
  RegistraTela("frmMostra_Paciente_Guias", [](TPedidoTela& p) {
    TfrmMostra_Paciente_Guias& f = frmMostra_Paciente_Guias();
    const Variant v = p.Valor("edPaciente");
    f.edPaciente.SetText(v.IsNull() ? std::string() : v.AsString());
    MostraTela(f, p);
  });
  // The documents of a referral, by its number in edGuia.
  RegisterForm("frmAnexos_Solicitacao", []() -> TForm& { return frmAnexos_Solicitacao(); });
  RegistraTela("frmAnexos_Solicitacao", [](TPedidoTela& p) {
    TfrmAnexos_Solicitacao& f = frmAnexos_Solicitacao();
    const Variant v = p.Valor("edGuia");
    f.edGuia.SetText(v.IsNull() ? std::string() : v.AsString());
    MostraTela(f, p);
  });
  RegisterForm("frmMostra_Encaminhamentos", []() -> TForm& { return frmMostra_Encaminhamentos(); });
  RegisterForm("frmEncaminhamento_Bloqueado", []() -> TForm& { return frmEncaminhamento_Bloqueado(); });
  RegisterForm("frmProcedimento_Bloqueado", []() -> TForm& { return frmProcedimento_Bloqueado(); });
  TdmVel::PedeSenhaEncaminhamento = [](TDataSet& linha, std::string& digitada) {
    return PedeSenha(frmEncaminhamento_Bloqueado(), linha, digitada);
  };
  TdmVel::PedeSenhaProcedimento = [](TDataSet& linha, std::string& digitada) {
    return PedeSenha(frmProcedimento_Bloqueado(), linha, digitada);
  };
  // The type rule's warning of a referral issued again too soon.
  TChange_velantrio::AvisoEncaminhamentoBloqueado = [](TDataSet& enc) {
    TfrmEncaminhamento_Bloqueado& f = frmEncaminhamento_Bloqueado();
    f.ds.SetDataSet(&enc);
    f.Tag = 1;
    f.ShowModal();
  };
}

}  // namespace vel
