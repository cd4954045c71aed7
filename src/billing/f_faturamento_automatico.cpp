#include "billing/f_faturamento_automatico.h"

#include <string>

#include "data/utf8.h"
#include "frame/f_pesquisa_simples.h"
#include "frame/u_dm.h"
#include "frame/u_faturamento_automatico.h"
#include "frame/u_funcoes_js.h"
#include "frame/u_registro_telas.h"
#include "frame/u_sessao_atual.h"
#include "platform/ui/layout.h"
#include "platform/ui/session.h"

namespace vel {

TfrmFaturamento_Automatico& frmFaturamento_Automatico() { return SessionInstance<TfrmFaturamento_Automatico>(); }

namespace {

constexpr TLayoutRow kLayout[] = {
    {.Name = "frmFaturamento_Automatico",
     .Height = 600,
     .Width = 910,
     .Caption = ".: Configurações para Faturamento Automático"},
    {.Name = "lblUnidade", .Bounds = {10, 10, 60, 20}},
    {.Name = "dbtNOMEFANTASIA", .Bounds = {72, 10, 600, 20}},
    {.Name = "gbAcolhimento", .Bounds = {8, 36, 440, 266}},
    {.Name = "chaSinais", .Parent = "gbAcolhimento", .Bounds = {10, 4, 400, 22}},
    {.Name = "chaSinaisAPS", .Parent = "gbAcolhimento", .Bounds = {10, 28, 400, 22}},
    {.Name = "lblaProf_Padrao", .Parent = "gbAcolhimento", .Bounds = {10, 54, 300, 17}},
    {.Name = "edaProf_Padrao", .Parent = "gbAcolhimento", .Bounds = {10, 72, 100, 24}},
    {.Name = "btnPesquisa_Medico", .Parent = "gbAcolhimento", .Bounds = {112, 72, 26, 24}},
    {.Name = "lblaEspec_Padrao", .Parent = "gbAcolhimento", .Bounds = {10, 100, 300, 17}},
    {.Name = "edaEspec_Padrao", .Parent = "gbAcolhimento", .Bounds = {10, 118, 100, 24}},
    {.Name = "btnPesquisa_Especialidade_A", .Parent = "gbAcolhimento", .Bounds = {112, 118, 26, 24}},
    {.Name = "lblaEscuta", .Parent = "gbAcolhimento", .Bounds = {10, 148, 420, 17}},
    {.Name = "lblaProc_Escuta", .Parent = "gbAcolhimento", .Bounds = {10, 166, 150, 17}},
    {.Name = "edaProc_Escuta", .Parent = "gbAcolhimento", .Bounds = {160, 164, 110, 24}},
    {.Name = "btnPesquisa_Procedimento_Escuta", .Parent = "gbAcolhimento", .Bounds = {272, 164, 26, 24}},
    {.Name = "lblaRisco", .Parent = "gbAcolhimento", .Bounds = {10, 194, 420, 17}},
    {.Name = "lblaProc_Risco", .Parent = "gbAcolhimento", .Bounds = {10, 212, 150, 17}},
    {.Name = "edaProc_Risco", .Parent = "gbAcolhimento", .Bounds = {160, 210, 110, 24}},
    {.Name = "btnPesquisa_Procedimento_Risco", .Parent = "gbAcolhimento", .Bounds = {272, 210, 26, 24}},
    {.Name = "gbPrescricoes", .Bounds = {8, 308, 440, 214}},
    {.Name = "chpFaturarMedic", .Parent = "gbPrescricoes", .Bounds = {10, 4, 400, 22}},
    {.Name = "lblpProc_Padrao", .Parent = "gbPrescricoes", .Bounds = {10, 30, 300, 17}},
    {.Name = "edpProc_Padrao", .Parent = "gbPrescricoes", .Bounds = {10, 48, 110, 24}},
    {.Name = "btnPesquisa_Procedimento_Medicamento", .Parent = "gbPrescricoes", .Bounds = {122, 48, 26, 24}},
    {.Name = "lblpEspec_Padrao", .Parent = "gbPrescricoes", .Bounds = {10, 76, 300, 17}},
    {.Name = "edpEspec_Padrao", .Parent = "gbPrescricoes", .Bounds = {10, 94, 100, 24}},
    {.Name = "btnPesquisa_Especialidade_P", .Parent = "gbPrescricoes", .Bounds = {112, 94, 26, 24}},
    {.Name = "chpFaturarServ", .Parent = "gbPrescricoes", .Bounds = {10, 124, 400, 22}},
    {.Name = "chpRepetirFicha", .Parent = "gbPrescricoes", .Bounds = {10, 148, 400, 22}},
    {.Name = "chpRepetirAto", .Parent = "gbPrescricoes", .Bounds = {10, 172, 400, 22}},
    {.Name = "gbConsultas", .Bounds = {456, 36, 440, 266}},
    {.Name = "chcSinais", .Parent = "gbConsultas", .Bounds = {10, 4, 400, 22}},
    {.Name = "chcSinaisAps", .Parent = "gbConsultas", .Bounds = {10, 28, 400, 22}},
    {.Name = "lblcEspec_Padrao", .Parent = "gbConsultas", .Bounds = {10, 54, 300, 17}},
    {.Name = "edcEspec_Padrao", .Parent = "gbConsultas", .Bounds = {10, 72, 100, 24}},
    {.Name = "btnPesquisa_Especialidade_C", .Parent = "gbConsultas", .Bounds = {112, 72, 26, 24}},
    {.Name = "lblcAlta", .Parent = "gbConsultas", .Bounds = {10, 102, 300, 17}},
    {.Name = "lblcAlta_Incluir", .Parent = "gbConsultas", .Bounds = {10, 122, 140, 17}},
    {.Name = "edcAlta_Incluir", .Parent = "gbConsultas", .Bounds = {10, 140, 110, 24}},
    {.Name = "btnPesquisa_Procedimento_Alta_Inc", .Parent = "gbConsultas", .Bounds = {122, 140, 26, 24}},
    {.Name = "lblcAlta_Excluir", .Parent = "gbConsultas", .Bounds = {200, 122, 140, 17}},
    {.Name = "edcAlta_Excluir", .Parent = "gbConsultas", .Bounds = {200, 140, 110, 24}},
    {.Name = "btnPesquisa_Procedimento_Alta_Exc", .Parent = "gbConsultas", .Bounds = {312, 140, 26, 24}},
    {.Name = "lblcObs", .Parent = "gbConsultas", .Bounds = {10, 170, 300, 17}},
    {.Name = "lblcObs_Incluir", .Parent = "gbConsultas", .Bounds = {10, 190, 140, 17}},
    {.Name = "edcObs_Incluir", .Parent = "gbConsultas", .Bounds = {10, 208, 110, 24}},
    {.Name = "btnPesquisa_Procedimento_Obs_Inc", .Parent = "gbConsultas", .Bounds = {122, 208, 26, 24}},
    {.Name = "lblcObs_Excluir", .Parent = "gbConsultas", .Bounds = {200, 190, 140, 17}},
    {.Name = "edcObs_Excluir", .Parent = "gbConsultas", .Bounds = {200, 208, 110, 24}},
    {.Name = "btnPesquisa_Procedimento_Obs_Exc", .Parent = "gbConsultas", .Bounds = {312, 208, 26, 24}},
    {.Name = "gbEvolucoes", .Bounds = {456, 308, 440, 122}},
    {.Name = "cheFaturar_Proc", .Parent = "gbEvolucoes", .Bounds = {10, 4, 400, 22}},
    {.Name = "cheRepetirFicha", .Parent = "gbEvolucoes", .Bounds = {10, 28, 400, 22}},
    {.Name = "lbleEspec_Padrao", .Parent = "gbEvolucoes", .Bounds = {10, 54, 300, 17}},
    {.Name = "edeEspec_Padrao", .Parent = "gbEvolucoes", .Bounds = {10, 72, 100, 24}},
    {.Name = "btnPesquisa_Especialidade_E", .Parent = "gbEvolucoes", .Bounds = {112, 72, 26, 24}},
    {.Name = "gbSamu", .Bounds = {456, 436, 440, 86}},
    {.Name = "chsSinais", .Parent = "gbSamu", .Bounds = {10, 4, 400, 22}},
    {.Name = "btnSalvar", .Bounds = {796, 530, 100, 30}},
};

// The sections in the order of the table.
template <class F>
void PorSecao(F&& f) {
  std::string_view secao;
  for (const TChaveFaturamento& c : kChavesFaturamento)
    if (c.Secao != secao) f(secao = c.Secao);
}

}  // namespace

TfrmFaturamento_Automatico::TfrmFaturamento_Automatico(TComponent* owner) : TForm(owner, "frmFaturamento_Automatico") {
  ApplyLayout(*this, kLayout);
  OnShow = Handler(this, &TfrmFaturamento_Automatico::UniFormShow);
  OnClose = [this](TForm&, TCloseAction&) { UniFormClose(); };
  btnSalvar.OnClick = [this](TComponent&) { Close(); };

  btnPesquisa_Medico.OnClick = [this](TComponent&) {
    edaProf_Padrao.SetFocus();
    TPedidoTela q{"", "frmPesq_Profissional", 0};
    q.Com("UNIDADE", Variant("A"));
    TResultadoTela r = AbreTela(q, "Pesquisa de Profissionais");
    if (r.ModalResult == mrOk && !r.Valor("CD_MEDICO").IsNull()) edaProf_Padrao.SetText(r.Valor("CD_MEDICO").AsString());
  };
  const std::pair<TButton*, TEdit*> especialidades[] = {{&btnPesquisa_Especialidade_A, &edaEspec_Padrao},
                                                        {&btnPesquisa_Especialidade_C, &edcEspec_Padrao},
                                                        {&btnPesquisa_Especialidade_E, &edeEspec_Padrao},
                                                        {&btnPesquisa_Especialidade_P, &edpEspec_Padrao}};
  for (auto [b, e] : especialidades)
    b->OnClick = [e](TComponent&) {
      e->SetFocus();
      PesquisaEdit("Especialidades", "ESPECIALIDADES", "CD_ESPEC", "ESPECIFICACAO", *e);
    };
  const std::pair<TButton*, TEdit*> procedimentos[] = {
      {&btnPesquisa_Procedimento_Escuta, &edaProc_Escuta},      {&btnPesquisa_Procedimento_Risco, &edaProc_Risco},
      {&btnPesquisa_Procedimento_Medicamento, &edpProc_Padrao}, {&btnPesquisa_Procedimento_Alta_Inc, &edcAlta_Incluir},
      {&btnPesquisa_Procedimento_Alta_Exc, &edcAlta_Excluir},   {&btnPesquisa_Procedimento_Obs_Inc, &edcObs_Incluir},
      {&btnPesquisa_Procedimento_Obs_Exc, &edcObs_Excluir}};
  for (auto [b, e] : procedimentos)
    b->OnClick = [e](TComponent&) {
      e->SetFocus();
      TResultadoTela r = AbreTela(TPedidoTela{"", "frmPesq_Procedimento_SUS", 0}, "Pesquisa de Procedimentos");
      if (r.ModalResult == mrOk && !r.Valor("CD_PROCED").IsNull()) e->SetText(r.Valor("CD_PROCED").AsString());
    };
}

TfrmFaturamento_Automatico::~TfrmFaturamento_Automatico() = default;

void TfrmFaturamento_Automatico::UniFormShow() {
  ConfiguraFormulario(*this);
  Unidade = UnidadeAtualSessao();
  TClientDataSet& ua = dm().cdsUA;
  dbtNOMEFANTASIA.SetCaption(ua.Active() && !ua.IsEmpty() ? ua.FieldByName("NOMEFANTASIA").AsString() : std::string());
  Tdm& d = dm();
  PorSecao([&](std::string_view secao) {
    d.CarregaPreferencias(Unidade, std::string(secao));
    for (const TChaveFaturamento& c : kChavesFaturamento) {
      if (c.Secao != secao) continue;
      const std::string v = d.GetPreferencia(std::string(c.Opcao), std::string(c.Padrao));
      if (c.Marca) {
        if (TCheckBox* b = Find<TCheckBox>(c.Controle)) b->SetChecked(UpperCase(v) == "TRUE");
      } else if (TEdit* e = Find<TEdit>(c.Controle)) {
        e->SetText(v);
      }
    }
    d.FechaPreferencias();
  });
}

// No cancel: whatever closes the form stores what it shows.
void TfrmFaturamento_Automatico::UniFormClose() {
  Tdm& d = dm();
  PorSecao([&](std::string_view secao) {
    const std::string tela(secao);
    d.CarregaPreferencias(Unidade, tela);
    for (const TChaveFaturamento& c : kChavesFaturamento) {
      if (c.Secao != secao) continue;
      std::string v;
      if (c.Marca) {
        if (TCheckBox* b = Find<TCheckBox>(c.Controle)) v = b->Checked() ? "TRUE" : "FALSE";
      } else if (TEdit* e = Find<TEdit>(c.Controle)) {
        v = e->Text();
      }
      d.SetPreferencia(std::string(c.Opcao), v, tela, Unidade);
    }
    d.GravaPreferencias();
  });
}

}  // namespace vel
