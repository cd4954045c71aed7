/*
 * Counts attendances in a period under one of fifteen groupings, shows the result as a chart and
 * prints it as a report. The grouping number ties the parts together: it selects the filters
 * shown, the dataset, the chart page and the row of the model table. A consult goes through Conta,
 * which fills the dataset from one statement or, for groupings 9, 10 and 12, by adding up rows on
 * the client; after that printing is enabled. A filter change goes back through Pronto, which
 * disables printing again. Grouping 11 has no chart and prints straight after its count.
 */
#include "reports/care/f_rel_estatistica_atendimento.h"

#include "data/u_mensagens.h"
#include "data/u_rotinas_dataset.h"
#include "frame/f_pesq_profissional.h"
#include "frame/f_pesquisa_simples.h"
#include "frame/u_dm.h"
#include "frame/u_funcoes_js.h"
#include "frame/u_sessao_atual.h"
#include "platform/core/color_names.h"
#include "platform/core/errors.h"
#include "platform/db/field.h"
#include "platform/text/format.h"
#include "platform/ui/layout.h"
#include "platform/ui/session.h"
#include "reports/framework/u_faixas_etarias.h"
#include "data/u_funcoes_data.h"
#include "reports/framework/u_mm_relatorio.h"

#include "rel_estat_carater_template.h"
#include "rel_estat_cbo_template.h"
#include "rel_estat_ciap_template.h"
#include "rel_estat_cid_faixa_template.h"
#include "rel_estat_cid_template.h"
#include "rel_estat_convenio_template.h"
#include "rel_estat_espec_template.h"
#include "rel_estat_faixa_sexo_template.h"
#include "rel_estat_mun_template.h"
#include "rel_estat_prof_espec_atend_template.h"
#include "rel_estat_prof_espec_template.h"
#include "rel_estat_prof_template.h"
#include "rel_estat_risco_template.h"
#include "rel_estat_tipo_atend_template.h"
#include "rel_estat_tipo_ficha_template.h"

namespace vel {

TfrmRel_Estatistica_Atendimento& frmRel_Estatistica_Atendimento() {
  return SessionInstance<TfrmRel_Estatistica_Atendimento>();
}

namespace {

// One row per grouping, in the combo's order.
constexpr TModeloRel kModelosEstatistica[] = {
    {"1) Tipos de Ficha", "Rel_TipFic", "VEL_RESTTIPFIC", "rpt_rel_estatistica_atendimento_tipoFicha",
     "Relação de Atendimentos por Tipos de Ficha", "Modelos por Tipos de Ficha"},
    {"2) Tipos de Atendimento", "Rel_TipAte", "VEL_RESTTIPATE", "rpt_rel_estatistica_atendimento_tipAte",
     "Relação de Atendimentos por Tipos de Atendimento", "Modelos por Tipos de Atendimento"},
    {"3) Profissionais", "Rel_Pro", "VEL_RESTPRO", "rpt_rel_estatistica_atendimento_prof",
     "Relação de Atendimentos por Pacientes", "Modelos por Profissionais"},
    {"4) Especialidades", "Rel_Esp", "VEL_RESTESP", "rpt_rel_estatistica_atendimento_esp",
     "Relação de Atendimentos por Especialidades", "Modelos por Especialidades"},
    {"5) C.I.D. e Faixa Etária", "Rel_CIDFai", "VEL_RESTCIDFAI", "rpt_rel_estatistica_atendimento_CIDFai",
     "Relação de Atendimentos por CID e Faixa Etária", "Modelos por CID e Faixa Etária"},
    {"6) C.I.D.", "Rel_CID", "VEL_RESTCID", "rpt_rel_estatistica_atendimento_CID", "Relação de Atendimentos por CID",
     "Modelos por CID"},
    {"7) Município", "Rel_Mun", "VEL_RESTMUN", "rpt_rel_estatistica_atendimento_Mun",
     "Relação de Atendimentos por Municípios", "Modelos por Municípios"},
    {"8) Profissional/Especialidade", "Rel_ProEsp", "VEL_RESTPROESP", "rpt_rel_estatistica_atendimento_ProEsp",
     "Relação de Atendimentos por Profissionais e Especialidades", "Modelos por Profissionais e Especialidades"},
    {"9) Faixa Etária e Sexo", "Rel_FaiSex", "VEL_RESTFAISEX", "rpt_rel_estatistica_atendimento_FaiSex",
     "Relação de Atendimentos por Faixa Etária e Sexo", "Modelos por Faixa Etária e Sexo"},
    {"10) Caráter de Atendimento", "Rel_CarAte", "VEL_RESTGRUATE", "rpt_rel_estatistica_atendimento_CarAte",
     "Relação de Atendimentos por Caráter do Atendimento", "Modelos por Caráter do Atendimento"},
    {"11) Profissional/Especialidade/Tipo Atendimento", "Rel_ProEspAte", "VEL_RESTPROESPATE",
     "rpt_rel_estatistica_atendimento_ProEspAte", "Relação de Atendimentos por Profissionais, Especialidades e Tipo",
     "Modelos por Profissionais ,Especialidades e Tipo"},
    {"12) CBO e Idade", "Rel_CBO", "VEL_RESTCBO", "rpt_rel_estatistica_atendimento_CBO",
     "Relação de Atendimentos por CBO e idade", "Modelos por CBO e Idade"},
    {"13) Convênio", "Rel_Conv", "VEL_RESTCONV", "rpt_rel_estatistica_atendimento_Conv", "", ""},
    {"14) Classificação de Risco", "Rel_Risco", "VEL_RESTRISC", "rpt_rel_estatistica_atendimento_Risco", "", ""},
    {"15) CIAP", "rel_CIAP", "VEL_RESTCIAP", "rpt_rel_estatistica_atendimento_CIAP", "Relação de Atendimentos por CIAP",
     "Modelos por CIAP"},
};

// Packs grouping numbers into a mask, grouping g as bit g, so that one AND tests membership.
// Grupos({5, 6}) gives 32 + 64 = 96: grouping 6 tests 96 & 64 and matches, grouping 7 tests 96 &
// 128 and gets 0. A number must stay below the bit width of unsigned.
constexpr unsigned Grupos(std::initializer_list<int> l) {
  unsigned m = 0;
  for (int g : l) m |= 1u << g;
  return m;
}

// Which groupings show each filter (label, edit and search button together).
struct TFiltroVisivel {
  // Control names that cbRelatorioChange looks up at run time, so renaming a control means
  // changing it here too. A null stands for a part the filter lacks. A filter that has both an
  // edit and a button gets repositioned, and then all three names must exist on the form.
  const char *Rotulo, *Edit, *Botao;
  unsigned Mostra;
};
// The order of the rows matters: the visible code filters are stacked from top to bottom in this
// order. In the lbLimite row the third name is a second label, lbTodas, which is shown, hidden and
// moved as a button would be.
constexpr TFiltroVisivel kFiltros[] = {
    {"lbLimite", "edLimiteQTD", "lbTodas", Grupos({5, 6})},
    {"lbEspecialidade", "edEspecialidade", "btnBusca_Especialidade", Grupos({9, 11})},
    {"lbProfissional", "edProfissional", "btnBusca_Profissional", Grupos({9, 11, 13})},
    {"lbTipoAtendimento", "edTipoAtendimento", "btnBusca_TipoAtendimento", Grupos({9, 11})},
    {"lbTipoFicha", "edTipoFicha", "btnBusca_TipoFicha", Grupos({13, 14})},
    {"lbCarater", "edCarater", "btnBusca_Carater", Grupos({12})},
    {"lbConvenio", "edConvenio", "btnBusca_Convenio", Grupos({4})},
    {"lbPaciente", "cbPaciente", nullptr, Grupos({1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 12, 13, 14, 15})},
    {"chPos", nullptr, nullptr, Grupos({1, 2, 3, 4, 7, 8, 9, 11, 13, 14})},
};

// Left margin and label width shared by the filters. An edit starts at 12 and is 300 wide, so it
// ends at 312 and its search button at 316 leaves a gap of 4.
constexpr int kCol = 12, kLarg = 480;
// Start positions only for the code filters: they begin hidden, and cbRelatorioChange sets their
// tops again for each grouping. Their left edges and sizes do come from here. The controls inside
// PnUnidades are placed relative to that panel, so moving the panel moves them along.
constexpr TLayoutRow kLayout[] = {
    {.Name = "btnConsulta", .Parent = "UniPanel1", .Bounds = {8, 7, 95, 28}, .ScreenMask = "Aguarde ..."},
    {.Name = "cbGrafico", .Parent = "UniPanel1", .Bounds = {300, 12, 150, 20}, .FontBold = true},
    {.Name = "pgcPrincipal", .Parent = "UniPanel2", .Align = alClient},
    {.Name = "lbRelatorio", .Parent = "tsPrincipal", .Bounds = {kCol, 8, 300, 17}},
    {.Name = "cbRelatorio", .Parent = "tsPrincipal", .Bounds = {kCol, 26, 360, 24}},
    {.Name = "lbPeriodo", .Parent = "tsPrincipal", .Bounds = {390, 8, 60, 17}},
    {.Name = "edData1", .Parent = "tsPrincipal", .Bounds = {390, 26, 120, 24}},
    {.Name = "lbA", .Parent = "tsPrincipal", .Bounds = {515, 30, 12, 17}},
    {.Name = "edData2", .Parent = "tsPrincipal", .Bounds = {530, 26, 120, 24}},
    {.Name = "chPos", .Parent = "tsPrincipal", .Bounds = {kCol, 58, 400, 20}, .FontBold = true},
    {.Name = "lbPaciente", .Parent = "tsPrincipal", .Bounds = {kCol, 84, 150, 17}},
    {.Name = "cbPaciente", .Parent = "tsPrincipal", .Bounds = {kCol, 102, 200, 24}},
    {.Name = "lbUnidade", .Parent = "tsPrincipal", .Bounds = {230, 84, 100, 17}},
    {.Name = "cbUnidade", .Parent = "tsPrincipal", .Bounds = {230, 102, 150, 24}},
    {.Name = "PnUnidades", .Parent = "tsPrincipal", .Bounds = {390, 80, 310, 50}, .Visible = false},
    {.Name = "lbUnidades", .Parent = "PnUnidades", .Bounds = {0, 2, 310, 17}},
    {.Name = "edUnidades", .Parent = "PnUnidades", .Bounds = {0, 22, 230, 24}},
    {.Name = "btnBusca_Unidade", .Parent = "PnUnidades", .Bounds = {234, 21, 26, 26}, .Hint = "Unidades"},
    {.Name = "meAux1", .Parent = "tsPrincipal", .Bounds = {0, 0, 10, 10}, .Visible = false},
    {.Name = "lbEspecialidade", .Parent = "tsPrincipal", .Bounds = {kCol, 136, kLarg, 17}, .Visible = false},
    {.Name = "edEspecialidade", .Parent = "tsPrincipal", .Bounds = {kCol, 154, 300, 24}, .Visible = false},
    {.Name = "btnBusca_Especialidade", .Parent = "tsPrincipal", .Bounds = {316, 153, 26, 26}, .Visible = false},
    {.Name = "lbProfissional", .Parent = "tsPrincipal", .Bounds = {kCol, 184, kLarg, 17}, .Visible = false},
    {.Name = "edProfissional", .Parent = "tsPrincipal", .Bounds = {kCol, 202, 300, 24}, .Visible = false},
    {.Name = "btnBusca_Profissional", .Parent = "tsPrincipal", .Bounds = {316, 201, 26, 26}, .Visible = false},
    {.Name = "lbTipoAtendimento", .Parent = "tsPrincipal", .Bounds = {kCol, 232, kLarg, 17}, .Visible = false},
    {.Name = "edTipoAtendimento", .Parent = "tsPrincipal", .Bounds = {kCol, 250, 300, 24}, .Visible = false},
    {.Name = "btnBusca_TipoAtendimento", .Parent = "tsPrincipal", .Bounds = {316, 249, 26, 26}, .Visible = false},
    {.Name = "lbTipoFicha", .Parent = "tsPrincipal", .Bounds = {kCol, 280, kLarg, 17}, .Visible = false},
    {.Name = "edTipoFicha", .Parent = "tsPrincipal", .Bounds = {kCol, 298, 300, 24}, .Visible = false},
    {.Name = "btnBusca_TipoFicha", .Parent = "tsPrincipal", .Bounds = {316, 297, 26, 26}, .Visible = false},
    {.Name = "lbCarater", .Parent = "tsPrincipal", .Bounds = {kCol, 328, kLarg, 17}, .Visible = false},
    {.Name = "edCarater", .Parent = "tsPrincipal", .Bounds = {kCol, 346, 300, 24}, .Visible = false},
    {.Name = "btnBusca_Carater", .Parent = "tsPrincipal", .Bounds = {316, 345, 26, 26}, .Visible = false},
    {.Name = "lbConvenio", .Parent = "tsPrincipal", .Bounds = {kCol, 376, kLarg, 17}, .Visible = false},
    {.Name = "edConvenio", .Parent = "tsPrincipal", .Bounds = {kCol, 394, 300, 24}, .Visible = false},
    {.Name = "btnBusca_Convenio", .Parent = "tsPrincipal", .Bounds = {316, 393, 26, 26}, .Visible = false},
    {.Name = "lbLimite", .Parent = "tsPrincipal", .Bounds = {kCol, 428, 180, 17}, .Visible = false},
    {.Name = "edLimiteQTD", .Parent = "tsPrincipal", .Bounds = {196, 424, 60, 24}, .Visible = false},
    {.Name = "lbTodas", .Parent = "tsPrincipal", .Bounds = {262, 428, 80, 17}, .Visible = false},
};

}  // namespace

// The combos and the limit get their first values before any OnChange handler is attached, so
// building the form does not run the handlers. The first real refresh comes from AoMostrar. Keep
// that order when adding a filter.
TfrmRel_Estatistica_Atendimento::TfrmRel_Estatistica_Atendimento(TComponent* owner)
    : TfrmRel_Base(owner, "frmRel_Estatistica_Atendimento", ".: Estatísticas de Atendimento por Período"),
      periodo_(edData1, edData2, {.Vazio = "Informe a data inicial!", .VazioFinal = "Informe a data final!", .Icone = 0}),
      escopo_(cbUnidade, {"Unidade Atual", "Todas", "Escolher"}, 0) {
  SetBounds(0, 0, 720, 560);
  for (TTabSheet* t : {&tsPrincipal, &tsTipoFicha, &tsTipoAtend, &tsProf, &tsEspec, &tsCID, &tsMun, &tsProfEspec,
                       &tsFaixaSexo, &tsCaratAtend, &tsCID2, &tsCBO, &tsConvenio, &tsRisco, &tsCIAP})
    t->SetPageControl(&pgcPrincipal);
  ApplyLayout(*this, kLayout);
  btnImprimir.SetEnabled(false);
  cbGrafico.SetChecked(true);
  cbRelatorio.SetStyle(csDropDownList);
  std::vector<std::string> itens;
  // The combo is filled from the model table itself, so an item's position and its table row stay
  // equal. btnImprimirClick depends on this when it takes row g - 1 for grouping g.
  for (const TModeloRel& m : kModelosEstatistica) itens.emplace_back(m.Item);
  cbRelatorio.SetItems(itens);
  cbRelatorio.SetItemIndex(0);
  cbPaciente.SetStyle(csDropDownList);
  cbPaciente.SetItems({"Todos", "Só Prontuários Fixos", "Só Flutuantes"});
  cbPaciente.SetItemIndex(0);
  // Used by groupings 5 and 6 alone, where MontaSQL passes it on as the row limit.
  edLimiteQTD.SetValue(20);

  // The charts: one per page, the page whole.
  struct TGrafico {
    // References to the form's own members, so the list built for the loop copies no page, chart
    // or dataset.
    TTabSheet& Pagina;
    TChartView& Grafico;
    const char* Titulo;
    TChartKind Tipo;
    TClientDataSet& Dados;
    const char *Rotulo, *Valor;
  };
  for (const TGrafico& g : {
           TGrafico{tsTipoFicha, chtTipoFicha, "Estatística por Tipo de Ficha", TChartKind::Bar, cdsTipoFicha, "TIPOFICHA",
                    "QUANTIDADE"},
           TGrafico{tsTipoAtend, chtTipoAtend, "Estatística por Tipo de Atendimento", TChartKind::Bar, cdsTipoAtend,
                    "CODTIPOATEND", "QUANTIDADE"},
           TGrafico{tsProf, chtProf, "Estatística - Pacientes por Profissional", TChartKind::Bar, cdsProf, "MEDICO",
                    "QUANTIDADE"},
           TGrafico{tsEspec, chtEspec, "Estatística por Especialidade", TChartKind::Bar, cdsEspec, "CODESP", "QUANTIDADE"},
           TGrafico{tsMun, chtMun, "Estatística por Municípios", TChartKind::Bar, cdsMun, "MUNICIPIO", "QUANTIDADE"},
           TGrafico{tsProfEspec, chtProfEspec, "Estatística - Atendimentos por Profissional X Especialidade",
                    TChartKind::Line, cdsProfEspec, "MEDICO", "QTD"},
           TGrafico{tsConvenio, chtConvenio, "Estatística por Convênio", TChartKind::Pie, cdsConv, "NOME", "QUANTIDADE"},
           TGrafico{tsRisco, chtRisco, "Estatística por Classificação de Risco", TChartKind::Pie, cdsRisco, "DE_RISCO",
                    "QUANTIDADE"},
           TGrafico{tsCID, chtCID, "Estatística por C.I.D (Doenças) e Faixa Etária", TChartKind::Bar, cdsCID, "CID", "QTD"},
           TGrafico{tsCID2, chtCID2, "Estatística por C.I.D (Doenças)", TChartKind::Bar, cdsCID2, "CID", "QTD"},
           TGrafico{tsCaratAtend, chtCaratAtend, "Estatística por Caráter de Atendimento", TChartKind::Bar, cdsCaratAtend,
                    "CD_CARATER_ATEND", "QUANTIDADE"},
           TGrafico{tsCBO, chtCBO, "Estatística por CBO", TChartKind::Pie, cdsCBO2, "CD_CBO", "QTD"},
           TGrafico{tsCIAP, chtCIAP, "Estatística por CIAP", TChartKind::Pie, cdsCIAP, "CD_SIA", "QUANTIDADE"},
       }) {
    // The tab stays hidden; btnConsultaClick opens the page by making it active once there is a
    // count to show.
    g.Pagina.SetTabVisible(false);
    g.Grafico.SetParent(&g.Pagina);
    g.Grafico.SetAlign(alClient);
    g.Grafico.SetTitle(g.Titulo);
    TChartSeries& s =
        g.Grafico.AddSeries(g.Tipo, g.Tipo == TChartKind::Line ? "Profissionais" : "Quantidade", g.Dados, g.Rotulo, g.Valor);
    // Bars get a colour each. Lines keep one colour per series, and the risk pie receives its
    // colours from CoresRisco.
    s.ColorEach = g.Tipo == TChartKind::Bar;
  }
  // A second line over the same dataset and quantity, labelled by ESPEC. The loop above added the
  // first one, labelled by MEDICO, so this must come after it to stay series 1.
  chtProfEspec.AddSeries(TChartKind::Line, "Especialidades", cdsProfEspec, "ESPEC", "QTD");
  // Set up apart from the table because its two series read two different datasets, cdsM and cdsF,
  // which are filled from cdsFxEta after the count.
  tsFaixaSexo.SetTabVisible(false);
  chtFaixaSexo.SetParent(&tsFaixaSexo);
  chtFaixaSexo.SetAlign(alClient);
  chtFaixaSexo.SetTitle("Estatística - Faixa Etária e Sexo");
  chtFaixaSexo.AddSeries(TChartKind::Line, "Masculino", cdsM, "cdsMDesc", "cdsMQtd");
  chtFaixaSexo.AddSeries(TChartKind::Line, "Feminino", cdsF, "cdsFDesc", "cdsFQtd");

  // Every filter change returns to ready to consult; the grouping and the period
  // also close the counts.
  cbRelatorio.OnChange = [this](TComponent&) { cbRelatorioChange(); };
  for (TDateEdit* d : {&edData1, &edData2})
    d->OnChange = [this](TComponent&) {
      Fecha();
      Pronto();
    };
  cbUnidade.OnChange = [this](TComponent&) {
    // Index 2 is "Escolher". Filtros reads edUnidades for the same index, so both places must
    // change if the items are reordered.
    PnUnidades.SetVisible(cbUnidade.ItemIndex() == 2);
    Pronto();
  };
  cbPaciente.OnChange = [this](TComponent&) { Pronto(); };
  chPos.OnChange = [this](TComponent&) { Pronto(); };
  for (TEdit* e :
       {&edUnidades, &edEspecialidade, &edProfissional, &edTipoAtendimento, &edTipoFicha, &edCarater, &edConvenio})
    e->OnChange = [this](TComponent&) { Pronto(); };
  edLimiteQTD.OnChange = [this](TComponent&) { Pronto(); };

  btnConsulta.OnClick = [this](TComponent&) { btnConsultaClick(); };
  btnBusca_Unidade.OnClick = [this](TComponent&) { BuscaUnidade(); };
  btnBusca_Especialidade.OnClick = [this](TComponent&) {
    Busca("Especialidades", "ESPECIALIDADES", "CD_ESPEC", "ESPECIFICACAO", edEspecialidade);
  };
  btnBusca_TipoAtendimento.OnClick = [this](TComponent&) {
    Busca("Tipos de Atendimento", "TU_TIPO_ATENDIMENTO", "CD_TIPO_ATEND", "DE_TIPO_ATEND", edTipoAtendimento);
  };
  btnBusca_TipoFicha.OnClick = [this](TComponent&) {
    Busca("Tipos de Ficha", "TIPOFICHA", "CD_TIPOFICHA", "TIPOFICHA", edTipoFicha);
  };
  btnBusca_Carater.OnClick = [this](TComponent&) {
    Busca("Caráteres do Atendimento", "TU_CARATER_ATENDIMENTO", "CD_CARATER_ATEND", "DE_CARATER_ATEND", edCarater);
  };
  btnBusca_Convenio.OnClick = [this](TComponent&) { Busca("Convênios", "CONVENIOS", "CD_CONVENIO", "NOME", edConvenio); };
  btnBusca_Profissional.OnClick = [this](TComponent&) {
    TfrmPesq_Profissional& p = frmPesq_Profissional();
    p.Unidade = "A";
    // The dataset is checked as well as the dialog result, so confirming with no search done or no
    // row found leaves the edit alone. A chosen code replaces the whole text of the edit.
    if (p.ShowModal() == mrOk && p.cdsPesquisa.Active() && !p.cdsPesquisa.IsEmpty()) {
      edProfissional.SetText(p.cdsPesquisa.FieldByName("CD_MEDICO").AsString());
      Pronto();
    }
    edProfissional.SetFocus();
  };

  // Pointers, not copies: the base class works with the same period and scope objects that
  // Filtros, Conta and the print read.
  Periodo = &periodo_;
  Escopo = &escopo_;
  PreparaRelatorio(Rel_TipFic, rel_estat_tipo_ficha_template());
  PreparaRelatorio(Rel_TipAte, rel_estat_tipo_atend_template());
  PreparaRelatorio(Rel_Pro, rel_estat_prof_template());
  PreparaRelatorio(Rel_Esp, rel_estat_espec_template());
  PreparaRelatorio(Rel_Mun, rel_estat_mun_template());
  PreparaRelatorio(Rel_ProEsp, rel_estat_prof_espec_template());
  PreparaRelatorio(Rel_ProEspAte, rel_estat_prof_espec_atend_template());
  PreparaRelatorio(Rel_Conv, rel_estat_convenio_template());
  PreparaRelatorio(Rel_Risco, rel_estat_risco_template());
  Rel_TipFic.AddPipeline(ppTipoFicha);
  Rel_TipAte.AddPipeline(ppTipoAtend);
  Rel_Pro.AddPipeline(ppProf);
  Rel_Esp.AddPipeline(ppEspec);
  Rel_Mun.AddPipeline(ppMun);
  Rel_ProEsp.AddPipeline(ppProfEspec);
  Rel_ProEspAte.AddPipeline(ppProfEspecAtend);
  Rel_Conv.AddPipeline(ppConv);
  Rel_Risco.AddPipeline(ppRisco);
  PreparaRelatorio(Rel_CIDFai, rel_estat_cid_faixa_template());
  PreparaRelatorio(Rel_CID, rel_estat_cid_template());
  PreparaRelatorio(Rel_CarAte, rel_estat_carater_template());
  PreparaRelatorio(Rel_CBO, rel_estat_cbo_template());
  PreparaRelatorio(rel_CIAP, rel_estat_ciap_template());
  Rel_CIDFai.AddPipeline(ppCID);
  Rel_CID.AddPipeline(ppCID2);
  Rel_CarAte.AddPipeline(ppCaratAtend);
  // Two pipelines because ContaCbo fills two datasets, one row per code and age and one row per
  // code.
  Rel_CBO.AddPipeline(ppCBO);
  Rel_CBO.AddPipeline(ppCBO2);
  rel_CIAP.AddPipeline(ppCIAP);
  PreparaRelatorio(Rel_FaiSex, rel_estat_faixa_sexo_template());
  // Three pipelines, for the table by age range and sex and for the two sets of chart points
  // derived from it.
  Rel_FaiSex.AddPipeline(ppFxEta);
  Rel_FaiSex.AddPipeline(ppM);
  Rel_FaiSex.AddPipeline(ppF);

  // The Layout menu: one manager per report that has an item and is built here.
  btnLayout.SetVisible(false);
  btnLayoutMenu.SetVisible(true);
  for (size_t i = 0; i < std::size(kModelosEstatistica); ++i) {
    const TModeloRel& m = kModelosEstatistica[i];
    // Groupings 13 and 14 have an empty menu text and so get no item here, though they can still
    // be consulted and printed.
    if (m.Menu.empty() || !Find<TReport>(m.Relatorio)) continue;
    // The index is captured by value since the handler runs long after the loop ends. It counts
    // rows of the model table, not menu items, so skipped rows do not shift it.
    btnLayoutMenu.AddItem(std::string(m.Menu), [this, i](TComponent&) { AbreLayout(i); });
  }
}

TfrmRel_Estatistica_Atendimento::~TfrmRel_Estatistica_Atendimento() = default;

std::span<const TModeloRel> TfrmRel_Estatistica_Atendimento::Modelos() const { return kModelosEstatistica; }

// Runs the grouping change by hand, as the combo's handler fires on a change and showing the form
// is not one. This closes earlier counts and arranges the filters for the selected grouping. With
// btnImprimir at 600 and the box 150 wide, the box lands at 600 - 150 - 10 = 440.
void TfrmRel_Estatistica_Atendimento::AoMostrar() {
  cbGrafico.SetLeft(btnImprimir.Left() - cbGrafico.Width() - 10);
  tsPrincipal.SetTabVisible(true);
  cbRelatorioChange();
}

// Maps a grouping to the dataset that is tested for rows and printed, or null for a number outside
// 1 to 15, which makes Conta stop. For groupings 9 and 12 the chart reads other datasets (cdsM
// with cdsF, and cdsCBO2), filled in the same count.
TClientDataSet* TfrmRel_Estatistica_Atendimento::Dados(int agrupamento) {
  switch (agrupamento) {
    case 1: return &cdsTipoFicha;
    case 2: return &cdsTipoAtend;
    case 3: return &cdsProf;
    case 4: return &cdsEspec;
    case 7: return &cdsMun;
    case 8: return &cdsProfEspec;
    case 11: return &cdsProfEspecAtend;
    case 5: return &cdsCID;
    case 6: return &cdsCID2;
    case 9: return &cdsFxEta;
    case 10: return &cdsCaratAtend;
    case 12: return &cdsCBO;
    case 13: return &cdsConv;
    case 14: return &cdsRisco;
    case 15: return &cdsCIAP;
    default: return nullptr;
  }
}

// Drops the results of all groupings, not just the current one, so a count made under an earlier
// period or grouping cannot be taken for the present one. The charts are cleared too, as they
// would otherwise keep their old points. A new dataset or chart belongs in these lists.
void TfrmRel_Estatistica_Atendimento::Fecha() {
  for (TClientDataSet* d :
       {&cdsTipoFicha, &cdsTipoAtend, &cdsProf, &cdsEspec, &cdsMun, &cdsProfEspec, &cdsProfEspecAtend, &cdsConv, &cdsRisco,
        &cdsCID, &cdsCID2, &cdsCaratAtend, &cdsCBO, &cdsCBO2, &cdsCIAP, &cdsFxEta, &cdsM, &cdsF})
    d->Close();
  for (TChartView* g : {&chtTipoFicha, &chtTipoAtend, &chtProf, &chtEspec, &chtMun, &chtProfEspec, &chtConvenio, &chtRisco,
                        &chtCID, &chtCID2, &chtCaratAtend, &chtCBO, &chtCIAP, &chtFaixaSexo})
    g->ClearData();
}

// Withdraws permission to print and returns to the parameters. The counts stay open here; closing
// them is the job of Fecha. Since btnImprimirClick refuses to run while its button is disabled, a
// changed filter cannot be printed over an old count.
void TfrmRel_Estatistica_Atendimento::Pronto() {
  btnImprimir.SetEnabled(false);
  pgcPrincipal.SetActivePage(&tsPrincipal);
}

// Closes the counts, then shows and stacks the filters of the chosen grouping. For grouping 9 the
// labels of Especialidade, Profissional and TipoAtendimento land at 136, 186 and 236, with no gap
// for the filters that are hidden. Texts typed in a filter stay when it is hidden.
void TfrmRel_Estatistica_Atendimento::cbRelatorioChange() {
  Fecha();
  Pronto();
  const unsigned bit = 1u << Agrupamento();
  // The code filters shown stand one under the other below the unit row.
  int topo = 136;
  for (const TFiltroVisivel& f : kFiltros) {
    const bool v = (f.Mostra & bit) != 0;
    for (const char* n : {f.Rotulo, f.Edit, f.Botao})
      if (n)
        if (TControl* c = Find<TControl>(n)) c->SetVisible(v);
    // Filters without an edit or a button keep their place from the layout table. The name is
    // compared as a string_view so that the characters are compared and not the pointers.
    if (!v || !f.Edit || !f.Botao || f.Edit == std::string_view("cbPaciente")) continue;
    TControl* rotulo = Find<TControl>(f.Rotulo);
    TControl* edit = Find<TControl>(f.Edit);
    TControl* botao = Find<TControl>(f.Botao);
    if (edit == &edLimiteQTD) {
      // One line: "Imprimir apenas as primeiras:" [20] "0 = Todas".
      rotulo->SetTop(topo + 4), edit->SetTop(topo), botao->SetTop(topo + 4);
      topo += 32;
    } else {
      // Two lines, 50 high in all: the label, the edit 18 below it, and the button one higher than
      // the edit because it is 26 tall against 24.
      rotulo->SetTop(topo), edit->SetTop(topo + 18), botao->SetTop(topo + 17);
      topo += 50;
    }
  }
  edData1.SetFocus();
}

// Opens the search on a code table and lets it write into the edit. The text is compared before
// and after, so a search that changes nothing leaves an existing count printable.
void TfrmRel_Estatistica_Atendimento::Busca(const char* titulo, const char* tabela, const char* chave, const char* nome,
                                            TEdit& edit) {
  const std::string antes = edit.Text();
  PesquisaEdit(titulo, tabela, chave, nome, edit);
  if (edit.Text() != antes) Pronto();
  edit.SetFocus();
}

// Adds a unit to the list instead of replacing it. The search writes into the hidden meAux1, and
// AdicionaItemEdit then puts the pick into edUnidades.
void TfrmRel_Estatistica_Atendimento::BuscaUnidade() {
  // Emptied first: otherwise a search closed without a pick would find the previous unit here and
  // add it again.
  meAux1.SetText({});
  PesquisaEditFiltro("Unidades", "CADUNI", "CD_UNIDADE", "NOMEFANTASIA", "(FLG_ATIVO = 'S')", meAux1);
  if (!Trim(meAux1.Text()).empty()) {
    AdicionaItemEdit(edUnidades, Trim(meAux1.Text()));
    Pronto();
  }
  edUnidades.SetFocus();
}

// Takes a snapshot of the parameters for the statement builders, with the code lists trimmed. It
// reads the controls afresh on each call.
TFiltrosEstatistica TfrmRel_Estatistica_Atendimento::Filtros() const {
  TFiltrosEstatistica f;
  // Three cases: the session's own unit, the units typed in the list, or "0" when the combo stands
  // on all units. The scope is asked first, so the list counts only when the scope is
  // consolidated.
  if (!escopo_.Consolidado()) f.Unidades = std::to_string(UnidadeAtualSessao());
  else if (cbUnidade.ItemIndex() == 2) f.Unidades = ListaUnidades(edUnidades.Text());
  else f.Unidades = "0";
  f.De = periodo_.Inicio();
  f.Ate = periodo_.Fim();
  static const char* const kPacientes[] = {"X", "N", "S"};
  f.Paciente = kPacientes[std::clamp(cbPaciente.ItemIndex(), 0, 2)];
  f.Concluidas = chPos.Checked();
  f.Especialidade = Trim(edEspecialidade.Text());
  f.Profissional = Trim(edProfissional.Text());
  f.TipoAtendimento = Trim(edTipoAtendimento.Text());
  f.TipoFicha = Trim(edTipoFicha.Text());
  f.Convenio = Trim(edConvenio.Text());
  f.Carater = Trim(edCarater.Text());
  return f;
}

// Chooses the builder by grouping; the conditions in c must be bound to the very statement built
// with them. Conta handles 9, 10 and 12 before it would need this method. The default case passes
// on the builder's own yes or no.
bool TfrmRel_Estatistica_Atendimento::MontaSQL(std::string& sql, TCondicoesRel& c) {
  const TFiltrosEstatistica f = Filtros();
  switch (Agrupamento()) {
    case 5:
    // An empty limit becomes 0, which the form's label gives as the value for all rows.
    case 6: sql = SqlCidEstatistica(Agrupamento(), f, static_cast<int>(edLimiteQTD.Value().value_or(0)), c); return true;
    case 15: sql = SqlCiapEstatistica(f, c); return true;
    default: return SqlEstatisticaAtendimento(Agrupamento(), f, sql, c);
  }
}

void TfrmRel_Estatistica_Atendimento::ContaCarater(const TFiltrosEstatistica& f) {
  // Every character with 0, then the counts of the three sources added to it; the
  // characters left at 0 go.
  Consulta("SELECT CD_CARATER_ATEND, DE_CARATER_ATEND, CAST(0 AS INTEGER) AS QUANTIDADE FROM TU_CARATER_ATENDIMENTO",
           TCondicoesRel(), cdsCaratAtend);
  TCondicoesRel c;
  const std::string sql = SqlCaraterEstatistica(f, c);
  Session::Current().ShowMask("Aguarde... Processando!");
  // Hides the mask in its destructor, so it also goes away when opening the query or a post
  // throws.
  struct Mascara {
    ~Mascara() { Session::Current().HideMask(); }
  } mascara;
  // A dataset shared through the data module: it is closed before its command changes and again
  // after the walk, and nothing else may use it in between.
  TClientDataSet& q = dm().cdsGet_Data;
  q.Close();
  q.SetCommandText(sql);
  c.Vincula(q.Params);
  q.Open();
  TField& qtd = cdsCaratAtend.FieldByName("QUANTIDADE");
  for (q.First(); !q.Eof(); q.Next()) {
    // A code that the character table does not have is skipped, so its count appears nowhere.
    if (!cdsCaratAtend.Locate("CD_CARATER_ATEND", q.Field(0).Value())) continue;
    cdsCaratAtend.Edit();
    // Adds rather than assigns, as the same character may come from more than one source: rows of
    // 3 and 4 for one code leave 7.
    qtd.SetAsInteger(qtd.AsInteger() + q.Field(1).AsInteger());
    cdsCaratAtend.Post();
  }
  q.Close();
  cdsCaratAtend.First();
  while (!cdsCaratAtend.Eof()) {
    // Deleting already brings the following row under the cursor, so Next is called only for a row
    // that stays. Calling it after a delete too would miss the second of two neighbouring zeros.
    if (qtd.AsInteger() == 0) cdsCaratAtend.Delete();
    else cdsCaratAtend.Next();
  }
  cdsCaratAtend.First();
}

// Reads the rows and sorts them into one set of age ranges per sex, then writes the table and the
// chart points from those totals. The order of kSexos is also the index into faixas, so the two
// must change together.
void TfrmRel_Estatistica_Atendimento::ContaFaixaSexo(const TFiltrosEstatistica& f) {
  TCondicoesRel c;
  const std::string sql = SqlFaixaSexoEstatistica(f, c);
  // Feminino, Masculino, Não Informado: the rows always there, zeros when nothing counts.
  static const char* const kSexos[] = {"Feminino", "Masculino", "Não Informado"};
  TFaixasEtarias faixas[3];
  TClientDataSet& q = dm().cdsGet_Data;
  q.Close();
  q.SetCommandText(sql);
  c.Vincula(q.Params);
  // The walk's mask counts the rows read, "  ( n de m )".
  struct Progresso {
    TForm* f;
    // Takes the progress mask down on each way out, including an exception. The object is created
    // before the mask is shown, so a failing Open is covered too.
    ~Progresso() { MostraProgresso(f, false, {}, 0, 0); }
  } progresso{this};
  MostraProgresso(this, true, "Aguarde... Processando!", 0, 0);
  q.Open();
  const int total = q.RecordCount();
  int lidas = 0;
  TField &data = q.FieldByName("DATA"), &nascimento = q.FieldByName("DATANASCIMENTO"), &sexo = q.FieldByName("SEXO"),
         &qtd = q.FieldByName("QTD");
  for (q.First(); !q.Eof(); q.Next()) {
    // Refreshes on the first row and then once per 5000 to keep the screen updates few. The count
    // is raised inside the test, so 12000 rows show 1, 5001 and 10001.
    if (lidas++ % 5000 == 0) MostraProgresso(this, true, "Aguarde... Processando!", lidas, total);
    const std::string_view r = RotuloSexo(sexo.AsString());
    // Whatever is neither of the first two labels falls to index 2, so no row is lost for its sex.
    const size_t i = r == kSexos[0] ? 0 : r == kSexos[1] ? 1 : 2;
    // A row without either date counts as age 0, and below a null quantity counts as 1.
    const int idade = data.IsNull() || nascimento.IsNull() ? 0 : CalculaIdade(data.AsDateTime(), nascimento.AsDateTime());
    faixas[i].Conta(idade, qtd.IsNull() ? 1 : qtd.AsInteger());
  }
  q.Close();
  EscreveFaixasSexo(cdsFxEta, kSexos, faixas);
  Prepara_Grafico_FxEta();
}

// Must follow EscreveFaixasSexo, since it derives both chart datasets from the rows in cdsFxEta.
void TfrmRel_Estatistica_Atendimento::Prepara_Grafico_FxEta() { LinhasFaixasSexo(cdsFxEta, cdsM, cdsF); }

// Builds two totals in one walk. Rows A/30 with 2, A/30 with 1 and A/41 with 4 leave 3 and 4 in
// cdsCBO, by code and age, and 7 in cdsCBO2, by code alone, which feeds the pie.
void TfrmRel_Estatistica_Atendimento::ContaCbo(const TFiltrosEstatistica& f) {
  // Selecting zero rows from Firebird's one-row system table gives an empty dataset that still has
  // its columns and types, ready for the appends below. The casts set those types.
  Consulta(
      "SELECT FIRST 0 CAST(NULL AS VARCHAR(6)) AS CD_CBO, CAST(NULL AS VARCHAR(150)) AS DESCRICAO, "
      "CAST(NULL AS INTEGER) AS IDADE, CAST(NULL AS INTEGER) AS QTD FROM RDB$DATABASE",
      TCondicoesRel(), cdsCBO);
  Consulta("SELECT FIRST 0 CAST(NULL AS VARCHAR(6)) AS CD_CBO, CAST(NULL AS INTEGER) AS QTD FROM RDB$DATABASE",
           TCondicoesRel(), cdsCBO2);
  TCondicoesRel c;
  const std::string sql = SqlCboEstatistica(f, c);
  TClientDataSet& q = dm().cdsGet_Data;
  q.Close();
  q.SetCommandText(sql);
  c.Vincula(q.Params);
  q.Open();
  cdsCBO.SetIndexFieldNames("CD_CBO;IDADE");
  cdsCBO2.SetIndexFieldNames("CD_CBO");
  for (q.First(); !q.Eof(); q.Next()) {
    const Variant cbo = q.Field(0).Value(), idade = q.Field(2).Value();
    const int n = q.Field(3).AsInteger();
    if (!cdsCBO.Locate("CD_CBO;IDADE", std::vector<Variant>{cbo, idade})) {
      cdsCBO.Append();
      cdsCBO.FieldByName("CD_CBO").SetValue(cbo);
      cdsCBO.FieldByName("DESCRICAO").SetValue(q.Field(1).Value());
      cdsCBO.FieldByName("IDADE").SetValue(idade);
      // Starts at 0 so that the addition after the branch serves new and existing rows alike. Both
      // branches leave the row in edit state for that addition and its Post.
      cdsCBO.FieldByName("QTD").SetAsInteger(0);
    } else {
      cdsCBO.Edit();
    }
    cdsCBO.FieldByName("QTD").SetAsInteger(cdsCBO.FieldByName("QTD").AsInteger() + n);
    cdsCBO.Post();
    if (!cdsCBO2.Locate("CD_CBO", cbo)) {
      cdsCBO2.Append();
      cdsCBO2.FieldByName("CD_CBO").SetValue(cbo);
      cdsCBO2.FieldByName("QTD").SetAsInteger(0);
    } else {
      cdsCBO2.Edit();
    }
    cdsCBO2.FieldByName("QTD").SetAsInteger(cdsCBO2.FieldByName("QTD").AsInteger() + n);
    cdsCBO2.Post();
  }
  q.Close();
  cdsCBO.First();
  cdsCBO2.First();
}

// Colours are matched to slices by position, so this runs after Conta has put the rows in their
// final order. An unknown colour name raises an error, which ends the consult before the chart is
// refreshed.
void TfrmRel_Estatistica_Atendimento::CoresRisco() {
  // Every row takes a colour, an empty text grey, so slices and colours stay paired.
  std::vector<std::string> cores;
  TField& cor = cdsRisco.FieldByName("COR_GRID");
  for (cdsRisco.First(); !cdsRisco.Eof(); cdsRisco.Next()) {
    const std::string t = Trim(cor.AsString());
    const std::optional<uint32_t> c = StringToColor(t.empty() ? "clGray" : t);
    if (!c) throw EConvertError("'" + t + "' não é uma cor válida");
    cores.push_back(ColorToHex(*c));
  }
  cdsRisco.First();
  chtRisco.SetSeriesColors(0, std::move(cores));
}

// Returns true when the count ran, even if it found nothing; btnConsultaClick tests for rows
// itself. A bad period or a grouping without a dataset stops it before any query.
bool TfrmRel_Estatistica_Atendimento::Conta() {
  if (!periodo_.Confere()) return false;
  const int g = Agrupamento();
  TClientDataSet* dados = Dados(g);
  if (!dados) return false;
  // These three count on the client from their own statements.
  if (g == 9 || g == 10 || g == 12)
    return ComMensagem([&] {
      const TFiltrosEstatistica f = Filtros();
      if (g == 9) ContaFaixaSexo(f);
      else if (g == 10) ContaCarater(f);
      else ContaCbo(f);
    });
  std::string sql;
  TCondicoesRel c;
  if (!MontaComMensagem(sql, c)) return false;
  Consulta(sql, c, *dados);
  // The sort is set on the open dataset, and the cursor then goes to the first row of the new
  // order. An empty order keeps that of the statement.
  if (const std::string ordem = OrdemEstatisticaAtendimento(g); !ordem.empty()) dados->SetIndexFieldNames(ordem);
  dados->First();
  return true;
}

// Counts, then shows the chart page and allows the print. Conta has already refused a grouping
// without a dataset, so dados is not null here. Grouping 9 has its rows even when all are zero, so
// it does not reach the message for an empty result.
void TfrmRel_Estatistica_Atendimento::btnConsultaClick() {
  if (!Conta()) return;
  const int g = Agrupamento();
  TClientDataSet* dados = Dados(g);
  if (dados->IsEmpty()) {
    Mensagem(g == 1 ? "Não há dados no período especificado!" : "Não há dados no período especificado", 2);
    if (g == 11 || g == 10) dados->Close();
    edData1.SetFocus();
    return;
  }
  TChartView* grafico = nullptr;
  TTabSheet* pagina = nullptr;
  switch (g) {
    case 1: grafico = &chtTipoFicha, pagina = &tsTipoFicha; break;
    case 2: grafico = &chtTipoAtend, pagina = &tsTipoAtend; break;
    case 3: grafico = &chtProf, pagina = &tsProf; break;
    case 4: grafico = &chtEspec, pagina = &tsEspec; break;
    case 7: grafico = &chtMun, pagina = &tsMun; break;
    case 8: grafico = &chtProfEspec, pagina = &tsProfEspec; break;
    case 13: grafico = &chtConvenio, pagina = &tsConvenio; break;
    case 14: grafico = &chtRisco, pagina = &tsRisco; break;
    case 5: grafico = &chtCID, pagina = &tsCID; break;
    case 9: grafico = &chtFaixaSexo, pagina = &tsFaixaSexo; break;
    case 6: grafico = &chtCID2, pagina = &tsCID2; break;
    case 10: grafico = &chtCaratAtend, pagina = &tsCaratAtend; break;
    case 12: grafico = &chtCBO, pagina = &tsCBO; break;
    case 15: grafico = &chtCIAP, pagina = &tsCIAP; break;
    default: break;
  }
  if (g == 14) CoresRisco();
  if (grafico) grafico->RefreshData();
  // Has to come before the direct print of grouping 11, because btnImprimirClick returns at once
  // while the button is disabled.
  btnImprimir.SetEnabled(true);
  if (!pagina) {
    // Grouping 11 has no chart: the count prints at once.
    btnImprimirClick();
    return;
  }
  pgcPrincipal.SetActivePage(pagina);
  btnImprimir.SetFocus();
}

// Prints the count already in memory without querying again. It fills the texts of the layout,
// moves to the first row and sends the report. The two tests at the top leave the form as it is;
// past them, the form returns to its parameters.
void TfrmRel_Estatistica_Atendimento::btnImprimirClick() {
  if (!btnImprimir.Enabled()) return;
  const int g = Agrupamento();
  TClientDataSet* dados = Dados(g);
  if (!dados || !dados->Active()) return;
  // Every print needs a new count, and the form is back on its parameters even
  // when the print fails.
  struct Volta {
    TfrmRel_Estatistica_Atendimento& f;
    ~Volta() { f.Pronto(); }
  } volta{*this};
  // Groupings start at 1 and the table at 0, so grouping 4 takes row 3.
  const TModeloRel& m = kModelosEstatistica[static_cast<size_t>(g - 1)];
  TReport& rep = ResolveLayout(m);
  report::Template& t = rep.GetTemplate();
  auto escreve = [&t](const char* item, const std::string& texto) {
    // A layout need not contain every item: a missing one is skipped, which lets the same code
    // serve all the reports.
    if (report::Item* i = t.FindItem(item)) i->text = texto;
  };
  const std::string de = DateToStr(periodo_.Inicio()), ate = DateToStr(periodo_.Fim());
  // Grouping 4 has the period in one item and also names the agreements; the others use two date
  // items.
  if (g == 4) {
    escreve("lbPeriodo", de + " a " + ate);
    const std::string planos = Trim(edConvenio.Text());
    // Written even when no agreement is given, so the item is blanked instead of keeping the text
    // it had.
    escreve("lbConvenio", planos.empty() ? std::string() : "Convênio(s): " + planos);
  } else {
    escreve("lbData1", de);
    escreve("lbData2", ate);
  }
  if (!escopo_.Consolidado()) escreve("lbUnidade", dm().cdsUA.FieldByName("NOMEFANTASIA").AsString());
  else escreve("lbUnidade", g == 1 ? "Todas as Unidades Consolidadas" : "Consolidação de Todas as Unidades");
  if (report::Item* grafico = t.FindItem("chtGrafico")) grafico->visible = cbGrafico.Checked();
  if (report::Item* sexo = t.FindItem("chtSexo")) sexo->visible = cbGrafico.Checked();
  if (report::Item* filtros = t.FindItem("mmFiltros")) {
    std::string linhas;
    if (const std::string e = Trim(edEspecialidade.Text()); !e.empty())
      linhas += "Considerando somente as Especialidades: " + e;
    // The line break goes in only when a first line exists, so a filter on professionals alone
    // does not start with a blank line. The std::string is needed because two character pointers
    // cannot be added.
    if (const std::string p = Trim(edProfissional.Text()); !p.empty())
      linhas += (linhas.empty() ? "" : "\n") + std::string("Considerando somente os Profissionais: ") + p;
    filtros->text = linhas;
  }
  dados->First();
  ImprimeRelatorio(std::string(m.Impressao), rep);
}

}  // namespace vel
