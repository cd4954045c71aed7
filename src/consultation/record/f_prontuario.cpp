#include "consultation/record/f_prontuario.h"

#include "consultation/record/u_modelos_prontuario.h"
#include "data/u_classe_base.h"
#include "data/u_rotinas_dataset.h"
#include "frame/u_dm.h"
#include "frame/u_leitura_dados.h"
#include "model/u_classe_cadsocial.h"
#include "model/u_classe_cidficha.h"
#include "model/u_classe_enca_proced.h"
#include "model/u_classe_encaminhamento.h"
#include "model/u_classe_exames_realizados.h"
#include "model/u_classe_fichaatendimento.h"
#include "model/u_classe_fichaatendimento_evolucao.h"
#include "model/u_classe_fichaatendimento_atestado.h"
#include "model/u_classe_fichaatendimento_cronograma.h"
#include "model/u_classe_itens.h"
#include "model/u_classe_receita_item.h"
#include "model/u_classe_sadt.h"
#include "platform/ui/session.h"
#include "reports/framework/u_mm_relatorio.h"

namespace vel {

TfrmProntuarioImpressao& frmProntuarioImpressao() { return SessionInstance<TfrmProntuarioImpressao>(); }

namespace {
constexpr const char* kOrigemSintetico = "VEL_PRONTUARIO";
constexpr const char* kOrigemAnalitico = "PRONTUARIOF4";
}  // namespace

TfrmProntuarioImpressao::TfrmProntuarioImpressao(TComponent* owner) : TForm(owner, "frmProntuarioImpressao") {
  SetCaption(".: Prontuário do paciente");
  SetBorderStyle(bsDialog);
  for (TReport* r : {&ppProntuario, &Relatorio}) {
    for (report::DataSetPipeline* p : {&ppPaciente, &ppFA, &ppCID, &ppVac, &ppExa, &ppOut, &ppMedRet, &ppMedRec, &ppEnca,
                                       &ppSADT, &ppADM, &ppRX, &ppFaltas, &ppAtest, &ppReqExa, &ppReqRes, &ppFAEvo})
      r->AddPipeline(*p);
    r->AddPipeline(dm().ppCabUni);
  }
  ppProntuario.SetTemplateOriginal(TemplateProntuarioSintetico());
  Relatorio.SetTemplateOriginal(TemplateProntuarioAnalitico());
  btnImprimir.OnClick = [this](TComponent&) { btnImprimirClick(); };
  btnLayout.OnClick = [this](TComponent&) { btnLayoutClick(); };
  btnCancelar.OnClick = [this](TComponent&) { btnCancelarClick(); };
  OnClose = [](TForm&, TCloseAction& a) { a = caFree; };
}

void TfrmProntuarioImpressao::btnImprimirClick() {
  if (!TemRegistros(cdsPaciente)) return;
  Carregar_Dados_Prontuario();
  try {
    TReport& r = RelatorioAtual();
    if (!CarregaLayoutPadrao(r, Tipo_Rel == 2 ? kOrigemAnalitico : kOrigemSintetico)) r.CarregaTemplateOriginal();
    ImprimeRelatorio(Tipo_Rel == 2 ? "rpt_prontuario" : "rpt_prontuarioS", r);
  } catch (...) {
    Fechar_CDS_Relatorio();
    throw;
  }
  Fechar_CDS_Relatorio();
}

void TfrmProntuarioImpressao::btnLayoutClick() {
  Carregar_Estrutura_Prontuario();
  TReport& r = RelatorioAtual();
  if (Tipo_Rel == 2) AbreGerenciadorLayout(*this, kOrigemAnalitico, "Relação de Prontuário", r, r);
  else AbreGerenciadorLayout(*this, kOrigemSintetico, "Relação de Prontuário Sintético", r, r);
  Fechar_CDS_Relatorio();
}

void TfrmProntuarioImpressao::btnCancelarClick() { Close(); }

void TfrmProntuarioImpressao::Carregar_Dados_Prontuario() { Carrega(cdsPaciente.FieldByName("NMATRICULA").Value()); }

void TfrmProntuarioImpressao::Carregar_Estrutura_Prontuario() {
  if (!cdsPaciente.Active()) CopiaConsulta(cdsPaciente, TCadsocial.Get_SQL(2), {{"NMATRICULA", Variant("0")}});
  Carrega(Variant("0"));
}

// The sections of the report of Tipo_Rel. Vaccines, radiology and the laboratory
// are kept by areas not in this version: their sections stay empty.
void TfrmProntuarioImpressao::Carrega(const Variant& Paciente) {
  auto le = [&](TClientDataSet& d, const TClasse_Base& c, int tipo) {
    CopiaConsulta(d, c.Get_SQL(tipo), {{"NMATRICULA", Paciente}});
    c.SetFieldsProperties(d);
    d.First();
  };
  const bool sintetico = Tipo_Rel != 2;
  le(cdsFA, TFichaatendimento, 47);
  le(cdsMed, TItens, 3);
  le(cdsFAEvo, TFichaatendimento_evolucao, 6);
  if (sintetico) {
    le(cdsCID, TCidficha, 4);
    le(cdsOut, TFichaatendimento, 15);
    le(cdsRec, TReceita_item, 6);
    le(cdsADM, TFichaatendimento_cronograma, 14);
    le(cdsFaltas, TFichaatendimento, 32);
    le(cdsAtest, TFichaatendimento_atestado, 4);
    le(cdsEnca, TEnca_proced, 8);
    le(cdsSADT, TEnca_proced, 10);
  } else {
    le(cdsEnca, TEncaminhamento, 3);
    le(cdsCID, TCidficha, 3);
    le(cdsOut, TSadt, 16);
    le(cdsRec, TReceita_item, 5);
    le(cdsExa, TExames_realizados, 3);
  }
}

void TfrmProntuarioImpressao::Fechar_CDS_Relatorio() {
  for (TClientDataSet* c : {&cdsFA, &cdsCID, &cdsVac, &cdsExa, &cdsOut, &cdsMed, &cdsRec, &cdsEnca, &cdsSADT, &cdsADM,
                            &cdsRX, &cdsFaltas, &cdsAtest, &cdsReqExa, &cdsReqRes, &cdsFAEvo})
    c->Close();
}

}  // namespace vel
