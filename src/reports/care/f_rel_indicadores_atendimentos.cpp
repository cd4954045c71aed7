#include "reports/care/f_rel_indicadores_atendimentos.h"

#include <cctype>

#include "data/u_funcoes_data.h"
#include "data/u_mensagens.h"
#include "frame/f_pesquisa_simples.h"
#include "frame/u_dm.h"
#include "frame/u_sessao_atual.h"
#include "platform/db/field.h"
#include "platform/text/format.h"
#include "platform/ui/layout.h"
#include "reports/framework/u_mm_relatorio.h"

#include "rel_indicadores_atendimentos_template.h"

namespace vel {

TfrmRel_Indicadores_Atendimentos& frmRel_Indicadores_Atendimentos() {
  return SessionInstance<TfrmRel_Indicadores_Atendimentos>();
}

namespace {

constexpr TModeloRel kModelosIndicadores[] = {
    {"Tipos de Ficha", "ppRel_TipoFicha", "VEL_RATETIPFIC", "rpt_rel_atendimentos_tipoFicha",
     "Relação de Indicadores de Atend. por Tipo de Ficha", "Modelos por Tipo de Ficha"},
    {"Tipos de Atendimento", "ppRel_TipoAtend", "VEL_RATETIPATE", "rpt_rel_atendimentos_tipoAtend",
     "Relação de Indicadores de Atend. por Tipo de Atendimento", "Modelos por Tipo de Atendimento"},
    {"Profissional", "ppRel_Prof", "VEL_RATEPRO", "rpt_rel_atendimentos_prof",
     "Relação de Indicadores de Atend. por Profissional", "Modelos por Profissional"},
    {"Especialidades", "ppRel_Espec", "VEL_RATEESP", "rpt_rel_atendimentos_espec",
     "Relação de Indicadores de Atend. por Especialidade", "Modelos por Especialidade"},
    {"Pacientes por Município", "ppRel_Mun", "VEL_RATEMUN", "rpt_rel_atendimentos_mun",
     "Relação de Indicadores de Atend. por Munocípio", "Modelos por Município"},
    {"Profissional / Tipo Ficha", "ppRel_ProfFicha", "VEL_RATETIPPRO", "rpt_rel_atendimentos_profFicha",
     "Relação de Indicadores de Atend. por Prof. e Tipo de Ficha", "Modelos por Profissional e Tipo de Ficha"},
    {"CBO", "ppRel_CBO", "VEL_RATECBO", "rpt_rel_atendimentos_CBO", "Relação de Indicadores de Atend. por CBO",
     "Modelos por CBO"},
    {"Apenas por Data", "ppRel_Data", "VEL_RATEDATA", "rpt_rel_atendimentos_Data",
     "Relação de Indicadores de Atend. por data", "Modelos apenas por Data"},
};

// Per item: the select list, the grouping clause, the pipeline, the column fields
// of the cross table and the title text.
struct TIndicador {
  const char *Select, *Grupo, *Pipeline, *Colunas, *Titulo;
};
constexpr TIndicador kIndicadores[] = {
    {"DATA, TIPOFICHA", "GROUP BY 1,2 ", "TipoFicha", R"("TIPOFICHA")", "Atendimentos por Tipo de Ficha - Período: "},
    {"DATA, DE_TIPO_ATEND", "GROUP BY DATA, DE_TIPO_ATEND ", "TipoAtend", R"("DE_TIPO_ATEND")",
     "Atendimentos por Tipo de Atendimento - Período: "},
    {"DATA, ESPEC, MEDICO", "GROUP BY DATA, ESPEC, MEDICO ", "Prof", R"("MEDICO")",
     "Atendimentos por Profissional - Período: "},
    {"DATA, ESPEC", "GROUP BY DATA, ESPEC ", "Espec", R"("ESPEC")", "Atendimentos por Especialidade - Período: "},
    {"DATA, MUNICIPIO", "GROUP BY DATA, MUNICIPIO ", "Mun", R"("MUNICIPIO")", "Atendimentos por Município - Período: "},
    {"DATA, MEDICO, TIPOFICHA", "GROUP BY DATA, MEDICO, TIPOFICHA ", "ProfFicha", R"("MEDICO", "TIPOFICHA")",
     "Atendimentos por Profissional/Tipo Ficha - Período: "},
    {"DATA, CD_CBO AS CBO", "GROUP BY 1,2 ", "Espec1", R"("CBO")", "Atendimentos por CBO - Período: "},
    {"DATA, ESPEC, CAST('TOTAL' AS VARCHAR(6)) AS TOTAL", "GROUP BY 1,2,3 ", "Data", R"("TOTAL")",
     "Atendimentos por Data - Período: "},
};

// The items whose specialty list filters their rows: "Profissional" and "Apenas por Data".
constexpr bool FiltraEspecialidade(int item) { return item == 2 || item == 7; }

// The built-in design of one item: the shared one over the item's pipeline and columns.
std::string ModeloDoItem(const TIndicador& i) {
  std::string t(rel_indicadores_atendimentos_template());
  auto troca = [&t](std::string_view de, const std::string& para) {
    const size_t p = t.find(de);
    if (p != std::string::npos) t.replace(p, de.size(), para);
  };
  troca(R"("pipeline": "TipoFicha")", std::string(R"("pipeline": ")") + i.Pipeline + "\"");
  troca(R"("columnFields": ["TIPOFICHA"])", std::string(R"("columnFields": [)") + i.Colunas + "]");
  return t;
}

constexpr TLayoutRow kLayout[] = {
    {.Name = "lbTipo", .Parent = "UniPanel2", .Bounds = {12, 8, 200, 17}},
    {.Name = "cbTipo", .Parent = "UniPanel2", .Bounds = {12, 26, 250, 24}},
    {.Name = "lbPeriodo", .Parent = "UniPanel2", .Bounds = {280, 8, 60, 17}},
    {.Name = "edData1", .Parent = "UniPanel2", .Bounds = {280, 26, 120, 24}},
    {.Name = "lbA", .Parent = "UniPanel2", .Bounds = {405, 30, 12, 17}},
    {.Name = "edData2", .Parent = "UniPanel2", .Bounds = {420, 26, 120, 24}},
    {.Name = "lbUnidade", .Parent = "UniPanel2", .Bounds = {12, 58, 100, 17}},
    {.Name = "cbUnidade", .Parent = "UniPanel2", .Bounds = {12, 76, 170, 24}},
    {.Name = "lbPaciente", .Parent = "UniPanel2", .Bounds = {200, 58, 150, 17}},
    {.Name = "cbPaciente", .Parent = "UniPanel2", .Bounds = {200, 76, 200, 24}},
    {.Name = "pnEspecialidades", .Parent = "UniPanel2", .Bounds = {12, 108, 530, 50}},
    {.Name = "lbEspecialidade", .Parent = "pnEspecialidades", .Bounds = {0, 2, 500, 17}},
    {.Name = "edEspecialidade", .Parent = "pnEspecialidades", .Bounds = {0, 22, 300, 24}},
    {.Name = "btnBusca_Especialidade", .Parent = "pnEspecialidades", .Bounds = {304, 21, 26, 26}, .Hint = "Especialidades"},
};

std::string SemZerosAEsquerda(std::string s) {
  const bool numero = !s.empty() && std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isdigit(c); });
  if (!numero) return s;
  const size_t p = s.find_first_not_of('0');
  return p == std::string::npos ? "0" : s.substr(p);
}

}  // namespace

TfrmRel_Indicadores_Atendimentos::TfrmRel_Indicadores_Atendimentos(TComponent* owner)
    : TfrmRel_Base(owner, "frmRel_Indicadores_Atendimentos", ".: Indicadores de Atendimentos"),
      periodo_(edData1, edData2,
               {.Vazio = "Informe a data inicial!", .VazioFinal = "Informe a data final!", .Mantem = true, .Icone = 0}),
      escopo_(cbUnidade, {"Unidade Atual", "Consolidado"}, 0) {
  SetBounds(0, 0, 570, 260);
  ApplyLayout(*this, kLayout);
  cbTipo.SetStyle(csDropDownList);
  std::vector<std::string> itens;
  for (const TModeloRel& m : kModelosIndicadores) itens.emplace_back(m.Item);
  cbTipo.SetItems(itens);
  cbTipo.SetItemIndex(0);
  cbPaciente.SetStyle(csDropDownList);
  cbPaciente.SetItems({"Todos", "Só Prontuários Fixos", "Só Flutuantes"});
  cbPaciente.SetItemIndex(0);
  // The design's date; the show keeps what the edits hold (Tag 2).
  for (TDateEdit* d : {&edData1, &edData2}) {
    d->SetDate(EncodeDate(2018, 9, 19));
    d->Tag = 2;
  }
  cbTipo.OnChange = [this](TComponent&) { cbTipoChange(); };
  btnBusca_Especialidade.OnClick = [this](TComponent&) {
    PesquisaEdit("Especialidades", "ESPECIALIDADES", "CD_ESPEC", "ESPECIFICACAO", edEspecialidade);
    edEspecialidade.SetFocus();
  };
  // The specialty list: a set of codes tested row by row, never a filter text.
  for (TClientDataSet* d : {&cdsProf, &cdsData})
    d->OnFilterRecord = [this](TClientDataSet& ds, bool& aceita) {
      aceita = especialidades_.count(SemZerosAEsquerda(Trim(ds.FieldByName("ESPEC").AsString()))) > 0;
    };

  Periodo = &periodo_;
  Escopo = &escopo_;
  report::DataSetPipeline* pipes[] = {&ppTipoFicha, &ppTipoAtend, &ppProf, &ppEspec, &ppMun, &ppProfFicha, &ppCBO, &ppData};
  for (size_t i = 0; i < std::size(kModelosIndicadores); ++i) {
    TReport& r = Relatorio(kModelosIndicadores[i]);
    PreparaRelatorio(r, ModeloDoItem(kIndicadores[i]));
    r.AddPipeline(*pipes[i]);
  }
  LayoutEmMenu();
}

TfrmRel_Indicadores_Atendimentos::~TfrmRel_Indicadores_Atendimentos() = default;

std::span<const TModeloRel> TfrmRel_Indicadores_Atendimentos::Modelos() const { return kModelosIndicadores; }

TClientDataSet& TfrmRel_Indicadores_Atendimentos::Dados(int item) {
  TClientDataSet* d[] = {&cdsTipoFicha, &cdsTipoAtend, &cdsProf, &cdsEspec, &cdsMun, &cdsProfFicha, &cdsCBO, &cdsData};
  return *d[std::clamp(item, 0, 7)];
}

void TfrmRel_Indicadores_Atendimentos::cbTipoChange() {
  const bool filtra = FiltraEspecialidade(cbTipo.ItemIndex());
  pnEspecialidades.SetEnabled(filtra);
  if (!filtra) edEspecialidade.SetText({});
}

std::set<std::string> TfrmRel_Indicadores_Atendimentos::ListaEspecialidades(std::string_view texto) {
  std::set<std::string> r;
  size_t ini = 0;
  for (;;) {
    const size_t fim = texto.find(',', ini);
    const std::string item = Trim(std::string(texto.substr(ini, fim == std::string_view::npos ? fim : fim - ini)));
    if (!item.empty()) r.insert(SemZerosAEsquerda(item));
    if (fim == std::string_view::npos) break;
    ini = fim + 1;
  }
  return r;
}

std::string TfrmRel_Indicadores_Atendimentos::SqlIndicador(int item, const std::string& unidades, TDateTime de,
                                                           TDateTime ate, const std::string& paciente, TCondicoesRel& c) {
  const TIndicador& i = kIndicadores[std::clamp(item, 0, 7)];
  c.Valor("UNIDADES", Variant(unidades));
  c.Valor("DT_INICIAL", Variant::FromDateTime(DateOf(de)));
  c.Valor("DT_FINAL", Variant::FromDateTime(DateOf(ate)));
  c.Valor("TIPO_PACIENTE", Variant(paciente));
  return std::string("SELECT ") + i.Select +
         ", SUM(QTD) AS QUANTIDADE FROM REL_ATENDIMENTOS(:UNIDADES, :DT_INICIAL, :DT_FINAL, :TIPO_PACIENTE) " + i.Grupo;
}

void TfrmRel_Indicadores_Atendimentos::btnImprimirClick() {
  if (!periodo_.Confere()) return;
  const int item = static_cast<int>(ModeloAtual());
  static const char* const kPacientes[] = {"X", "N", "S"};
  static const char* const kSufixos[] = {"", " Apenas Pacientes Fixos", " Apenas Pacientes Flutuantes"};
  const int p = std::clamp(cbPaciente.ItemIndex(), 0, 2);
  const TModeloRel& m = kModelosIndicadores[item];
  TReport& rep = ResolveLayout(m);
  const bool consolidado = escopo_.Consolidado();
  TCondicoesRel c;
  const std::string sql = SqlIndicador(item, consolidado ? "0" : std::to_string(UnidadeAtualSessao()), periodo_.Inicio(),
                                       periodo_.Fim(), kPacientes[p], c);
  TClientDataSet& dados = Dados(item);
  Consulta(sql, c, dados);
  report::Template& t = rep.GetTemplate();
  auto escreve = [&t](const char* nome, const std::string& texto) {
    if (report::Item* i = t.FindItem(nome)) i->text = texto;
  };
  TClientDataSet& ua = dm().cdsUA;
  escreve("lbUnidade", consolidado ? std::string("Consolidação de Todas as Unidades")
                                   : "Unidade: " + ua.FieldByName("CD_UNIDADE").AsString() + "-" +
                                         ua.FieldByName("NOMEFANTASIA").AsString());
  escreve("lbTitulo", std::string(kIndicadores[item].Titulo) + DateToStr(periodo_.Inicio()) + " à " +
                          DateToStr(periodo_.Fim()) + kSufixos[p]);
  if (FiltraEspecialidade(item)) {
    especialidades_ = ListaEspecialidades(edEspecialidade.Text());
    dados.SetFiltered(!especialidades_.empty());
  }
  dados.First();
  // The pipeline closes its dataset after the print, even when the print fails.
  struct Fecha {
    TClientDataSet& d;
    ~Fecha() { d.Close(); }
  } fecha{dados};
  ImprimeRelatorio(std::string(m.Impressao), rep);
}

}  // namespace vel
