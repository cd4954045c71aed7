/*
 * Supplies the fixed wording and layout of the seven indicators, picked by the indicator number:
 * filter choices, grid columns, colour legends, the printed report and the explanatory texts. The
 * functions share only constant tables and can be called in any order. The filter lookups return
 * references to tables that last as long as the program, while the column, legend, report and text
 * functions build a new result on each call. Field names tie the parts together: the grid columns
 * carry the names that the colour rules test, and the filter table decides which of them are
 * optional. The report is a template whose markers are replaced, its columns being generated from
 * a list of widths and fields.
 */
#include "indicators/u_definicoes_listas.h"

#include <cstdio>

#include "data/utf8.h"
#include "indicators/u_cores_indicadores.h"
#include "rel_indicadores_esus_template.h"

namespace vel {

namespace {

using enum TTipoFiltro;

// Indexed directly by the value of TTipoFiltro, so the rows must stay in the order of the
// enumeration. A new filter type needs its row at the matching position, otherwise DadosFiltro
// returns the data of another filter.
constexpr TDadosFiltro kFiltros[] = {
    {Nenhum, "", false, "", "", 0, 0},
    {Unidade, "CD_UNIDADE", true, "NM_UNIDADE", "NM_UNIDADE", 300, 400},
    {UnidadeFA, "CD_UNIDADE_FA", true, "NM_UNIDADE_FA", "NM_UNIDADE_FA", 300, 400},
    {UnidadeFO, "CD_UNIDADE_FO", true, "NM_UNIDADE_FO", "NM_UNIDADE_FO", 300, 400},
    {Agente, "CD_AGENTE", false, "NM_AGENTE", "NM_AGENTE", 300, 400},
    {MedicoFA, "CD_MEDICO_FA", false, "NM_MEDICO_FA", "NM_MEDICO_FA", 300, 400},
    {INE, "INE_AGENTE", false, "INE_AGENTE", "INE_AGENTE", 90, 100},
    {INEFA, "INE_MEDICO_FA", false, "INE_MEDICO_FA", "INE_MEDICO_FA", 90, 100},
    {INEPred, "INE_PREDOMINANTE", false, "INE_PREDOMINANTE", "INE_PREDOMINANTE", 90, 100},
};

constexpr const char* kDomicilio = "Unidade Domicílio (Microárea)";
constexpr const char* kAgente = "Agente Responsável (ACS)";
constexpr const char* kIneAgente = "INE Agente";
constexpr const char* kIneGestor = "INE Predominante (e-Gestor)";

// Each label carries its own filter type, so items can be reordered or reworded here without
// touching kFiltros. These vectors are built at program start, unlike the constexpr table above;
// code that runs during the static initialisation of another source file cannot count on them
// being filled.
const std::vector<TItemFiltro> kItensGestantes = {{"Nenhum", Nenhum},
                                                  {kDomicilio, Unidade},
                                                  {"Unidade Último Pré Natal", UnidadeFA},
                                                  {kAgente, Agente},
                                                  {"Profissional Último Pré Natal", MedicoFA},
                                                  {kIneAgente, INE},
                                                  {"INE Profissional Último Pré Natal", INEFA},
                                                  {kIneGestor, INEPred}};
// The only list that offers UnidadeFO, which goes with the NM_UNIDADE_FO column that ColunasMestre
// adds for indicator 3 alone.
const std::vector<TItemFiltro> kItensOdonto = {{"Nenhum", Nenhum},
                                               {kDomicilio, Unidade},
                                               {"Unidade Último Pré Natal", UnidadeFA},
                                               {"Unidade Último Odontológico", UnidadeFO},
                                               {kAgente, Agente},
                                               {"Profissional Último Pré Natal", MedicoFA},
                                               {kIneAgente, INE},
                                               {"INE Profissional Último Pré Natal", INEFA},
                                               {kIneGestor, INEPred}};
// INEPred is left out because ColunasMestre gives INE_PREDOMINANTE only to indicators 1 to 3.
const std::vector<TItemFiltro> kItensAtendimento = {{"Nenhum", Nenhum},
                                                    {kDomicilio, Unidade},
                                                    {"Unidade Último Atendimento", UnidadeFA},
                                                    {kAgente, Agente},
                                                    {"Profissional Último Atendimento", MedicoFA},
                                                    {kIneAgente, INE},
                                                    {"INE Profissional Último Atendimento", INEFA}};
// The types are the same as in the attendance list; only the labels change, so UnidadeFA and
// MedicoFA here stand for the last vaccination.
const std::vector<TItemFiltro> kItensVacina = {{"Nenhum", Nenhum},
                                               {kDomicilio, Unidade},
                                               {"Unidade Última Vacina", UnidadeFA},
                                               {kAgente, Agente},
                                               {"Profissional Última Vacina", MedicoFA},
                                               {kIneAgente, INE},
                                               {"INE Profissional Última Vacina", INEFA}};

bool Gestantes(int n) { return n >= 1 && n <= 3; }

// A column of the printed list.
struct TColunaRel {
  // Title, field, name and alignment are pasted into JSON text without escaping, so they must not
  // contain double quotes or backslashes.
  const char* Titulo;
  const char* Campo;
  double Largura;
  // When not empty, it is written as the "name" key of the title label; otherwise the key is left
  // out altogether.
  const char* Nome = "";
  const char* Alinhamento = "left";
};

// The order of the list is the order on paper, and the widths decide where the row ends, since
// ModeloIndicador adds one unit between columns. For indicator 1 the eight widths add up to 193
// and the seven gaps bring the right edge to 200. A wider or an extra column pushes all those
// after it to the right.
std::vector<TColunaRel> ColunasRelatorio(int n) {
  std::vector<TColunaRel> r = {
      {"Matrícula", "NMATRICULA", 17, "", "right"}, {n == 5 ? "Criança" : "Gestante", "NOME", 64}, {"CNS", "NCARTAO", 32}};
  // Indicator 5 does without the area columns and has five dose columns of 13 instead; its nine
  // columns end at 204.
  if (n != 5) {
    r.push_back({"Área", "AREA", 12});
    r.push_back({"MA", "MICROAREA", 10});
  }
  switch (n) {
    case 1:
      r.push_back({"Consultas", "QTD_CONSULTAS", 20, "", "right"});
      r.push_back({"Até 20 Sem.", "QTD_ANTES_20", 20, "ppSemanas", "right"});
      break;
    case 2:
      r.push_back({"Ex. Silifis", "QTD_SIFILIS", 20, "", "right"});
      r.push_back({"Ex. HIV", "QTD_HIV", 20, "", "right"});
      break;
    case 3: r.push_back({"Fichas Odontológicas", "QTD_ODONTOLOGICAS", 40, "", "right"}); break;
    case 4: r.push_back({"Exames Citopatológicos", "QTD_CITOPATOLOGICOS", 40, "", "right"}); break;
    case 5:
      // These pairs are title first, field second, the reverse of the pairs in ColunasMestre, and
      // the order of the vaccines differs too. Copying a pair from one loop to the other would
      // swap heading and field without a compile error, as both are plain text.
      for (auto [t, c] :
           {std::pair{"3D VIP", "FLG_3D_POLIO"}, std::pair{"3D Penta", "FLG_3D_PENTA"}, std::pair{"3D Hexa", "FLG_3D_HEXA"},
            std::pair{"3D PAce", "FLG_3D_ACE"}, std::pair{"3D HB", "FLG_3D_HB"}})
        r.push_back({t, c, 13, "", "center"});
      break;
    case 6:
      r.push_back({"Semestre 1", "QTD_AFERICOES_SEMESTRE1", 20, "ppSemestre1", "right"});
      r.push_back({"Semestre 2", "QTD_AFERICOES_SEMESTRE2", 20, "ppSemestre", "right"});
      break;
    case 7: r.push_back({"Solicitações", "QTD_SOLICITACOES", 40, "", "right"}); break;
  }
  r.push_back({"Numerador", "FLG_OK", 18, "", "center"});
  return r;
}

// Replaces the first occurrence only and does not look at the rest, so a marker used twice in the
// template would keep its second copy. A marker that is not found leaves the text unchanged, with
// no error.
void Troca(std::string& texto, std::string_view de, std::string_view para) {
  const size_t p = texto.find(de);
  if (p != std::string::npos) texto.replace(p, de.size(), para);
}

std::string Numero(double v) {
  char b[32];
  // The %g format drops useless zeros: 64 is written as 64 and not 64.000000. The widths and
  // positions used here are whole numbers, so no decimal separator, which depends on the C locale,
  // gets into the JSON.
  std::snprintf(b, sizeof b, "%g", v);
  return b;
}

}  // namespace

// There is no range check: Tipo must be one of the nine values in the table. The reference stays
// valid for the whole run.
const TDadosFiltro& DadosFiltro(TTipoFiltro Tipo) { return kFiltros[static_cast<int>(Tipo)]; }

const std::vector<TItemFiltro>& ItensFiltro(int n) {
  // Gives an unknown indicator a list with the single choice "Nenhum", so the caller gets a valid
  // reference and at least one item. It is static because a reference to it is returned.
  static const std::vector<TItemFiltro> nenhum = {{"Nenhum", Nenhum}};
  if (n == 1 || n == 2) return kItensGestantes;
  if (n == 3) return kItensOdonto;
  if (n == 4 || n == 6 || n == 7) return kItensAtendimento;
  if (n == 5) return kItensVacina;
  return nenhum;
}

// Builds one SQL condition: CD_UNIDADE with 12 and Inteiro true gives CD_UNIDADE=12, while
// INE_AGENTE with 12 and Inteiro false gives INE_AGENTE='12'. With Inteiro true the value goes in
// unquoted exactly as received, so the caller must pass a number and not an empty text.
std::string FiltroIgual(std::string_view Coluna, std::string_view Valor, bool Inteiro) {
  return std::string(Coluna) + "=" + (Inteiro ? std::string(Valor) : QuotedStr(Valor));
}

// Builds the list in display order: identification, dates and area, then the counts of the
// indicator, the numerator flag, and last the unit, professional and team columns. The columns of
// this last group have width 0 and are those for which ColunaOpcional answers true; a new one
// needs its row in kFiltros as well to be recognised as optional.
std::vector<TColunaLista> ColunasMestre(int n) {
  std::vector<TColunaLista> r;
  const char* nome = n <= 4 ? "Gestante" : n == 5 ? "Criança" : n == 6 ? "Hipertenso" : "Diabético";
  r.push_back({"NMATRICULA", "Matrícula", 70, true, taRightJustify});
  r.push_back({"NOME", nome, 260});
  r.push_back({"DATANASCIMENTO", "Nascimento", 95});
  r.push_back({"NCARTAO", "CNS", 140});
  if (Gestantes(n)) {
    r.push_back({"DUM", "DUM", 95});
    r.push_back({"DPP", "DPP", 95});
  }
  r.push_back({"ESUS_DT_ENVIO", "Exp. ESUS", 95});
  r.push_back({"AREA", "Área", 55});
  r.push_back({"MICROAREA", "M.A.", 50});
  switch (n) {
    case 1:
      r.push_back({"QTD_CONSULTAS", "Consultas", 75});
      r.push_back({"QTD_ANTES_20", "Até 20 Semanas", 100});
      break;
    case 2:
      r.push_back({"QTD_SIFILIS", "Ex. Sífilis", 75});
      r.push_back({"QTD_HIV", "Ex. HIV", 75});
      break;
    case 3: r.push_back({"QTD_ODONTOLOGICAS", "Consultas", 75}); break;
    case 4: r.push_back({"QTD_CITOPATOLOGICOS", "Consultas", 75}); break;
    case 5:
      // Field first, title second here. The FLG_3D names must be spelt as in the colour table of
      // indicator 5, otherwise the cell falls back to the source colour.
      for (auto [c, t] :
           {std::pair{"FLG_3D_PENTA", "3D Penta"}, std::pair{"FLG_3D_POLIO", "3D VIP"}, std::pair{"FLG_3D_HEXA", "3D Hexa"},
            std::pair{"FLG_3D_ACE", "3D PA"}, std::pair{"FLG_3D_HB", "3D HB"}})
        r.push_back({c, t, 70});
      break;
    case 6:
      r.push_back({"QTD_CONSULTAS", "Consultas", 75});
      r.push_back({"QTD_AFERICOES_SEMESTRE1", "1º Semestre", 85});
      r.push_back({"QTD_AFERICOES_SEMESTRE2", "2º Semestre", 85});
      break;
    case 7:
      r.push_back({"QTD_SOLICITACOES", "Solicitações", 85});
      r.push_back({"QTD_CONSULTAS", "Consultas", 75});
      break;
  }
  r.push_back({"FLG_OK", "Numerador", 80});
  const bool atendimento = n == 4 || n == 6 || n == 7;
  r.push_back({"NM_UNIDADE", "Unidade de Cadastro (FCI)", 0});
  // The field is the same for all indicators, but what it holds depends on the row source: the
  // last prenatal visit, vaccination or attendance. Only the heading tells them apart.
  r.push_back({"NM_UNIDADE_FA",
               Gestantes(n) ? "Unidade Último Pré Natal (FAI)"
               : n == 5     ? "Unidade Última Vacinação (FV)"
                            : "Unidade Último Atedimento (FAI)",
               0});
  if (n == 3) r.push_back({"NM_UNIDADE_FO", " Unidade Último Odontológico (FAO)", 0});
  r.push_back({"NM_AGENTE", n == 7 ? "ACS Responsável (FCI)" : "ACS Responsável (FCI) ", 0});
  // The same three-way choice as for the unit, with vaccination as the remaining case, since only
  // indicator 5 is neither pregnancy nor attendance.
  r.push_back({"NM_MEDICO_FA",
               Gestantes(n)  ? "Profissional Último Pré Natal (FAI)"
               : atendimento ? "Profissional Último Atendimento (FAI)"
                             : "Profissional Última Vacinação (FV)",
               0});
  r.push_back({"INE_AGENTE", n == 7 ? "INE (FCI)" : "INE (FCI) ", 0});
  r.push_back({"INE_MEDICO_FA", n == 5 ? "INE (FV)" : "INE (FAI)", 0, n != 4});
  if (Gestantes(n)) r.push_back({"INE_PREDOMINANTE", "INE (e-Gestor)", 0});
  return r;
}

// Answers from kFiltros instead of a list of its own, so the filters and the optional columns
// cannot drift apart. The Nenhum row is skipped because its column name is empty and would make an
// empty Campo count as optional.
bool ColunaOpcional(std::string_view Campo) {
  for (const TDadosFiltro& f : kFiltros)
    if (f.Tipo != Nenhum && Campo == f.ColunaMostrada) return true;
  return false;
}

// Each indicator gets the same three leading and four closing columns, with its own in between. An
// unknown number gets just those seven.
std::vector<TColunaLista> ColunasDetalhe(int n) {
  const bool b = n == 7;  // its titles carry blanks around
  std::vector<TColunaLista> r = {{"DATA", "Data", 95}, {"HORA", "Hora", 60}, {"DATA1", "Exp. ESUS", 95}};
  // Holds r by reference and appends at once, so the order of the calls is the order of the
  // columns. The added columns all get width 80.
  auto mais = [&r](std::initializer_list<std::pair<const char*, const char*>> cs) {
    for (auto [c, t] : cs) r.push_back({c, t, 80});
  };
  switch (n) {
    case 1:
      // The field shown under CIAP is CD_SIA, the one CorGestacao compares with the CIAP list,
      // whereas indicators 6 and 7 read CD_CIAP.
      mais({{"FLG_GESTANTE", "G"},
            {"ESUS_DUM", "DUM"},
            {"ESUS_SEM_GESTACAO", "IG"},
            {"FLG_PROB_PRENATAL", "PN"},
            {"CD_CID", " CID"},
            {"DE_CID", "Descrição"},
            {"CD_SIA", "CIAP"},
            {"DE_CIAP", "Descrição"}});
      break;
    case 2:
      mais({{"FLG_GESTANTE", "G"},
            {"ESUS_SEM_GESTACAO", "IG"},
            {"FLG_PROB_PRENATAL", "PN"},
            {"ESUS_A_HIV", "Av. HIV"},
            {"FAI_P_TRHIV", "TR HIV"},
            {"PROC_A_HIV", "Proc. HIV"},
            {"ESUS_A_SIFILIS", "Av. Sífilis"},
            {"FAI_P_TRSIFILI", "TR Sífilis"},
            {"PROC_A_SIFILIS", "Proc. Sifilis"}});
      break;
    case 3: mais({{"FLG_GESTANTE", "G"}, {"FLG_ESUS", "ESUS"}}); break;
    case 4: mais({{"FAI_P_EXAMCOLO", "Coleta"}, {"CD_PROCED", "Procedimento"}}); break;
    case 5: mais({{"SG_VACINA", "Vacina"}, {"DE_VACINA", "Descrição"}, {"DE_DOSE", "Dose"}}); break;
    case 6:
      mais({{"FLG_PROB_HIPERTENSAO", "HA"},
            {"CD_CIAP", "CIAP"},
            {"CD_CID", "CID"},
            {"PRESSAO1", "P. Sistólica"},
            {"PRESSAO2", "P. Diastólica"},
            {"CD_PROCED", "Procedimento"}});
      break;
    case 7:
      mais({{"FLG_PROB_DIABETES", "DB"},
            {"CD_CIAP", " CIAP"},
            {"CD_CID", " CID"},
            {"ESUS_S_HEMOGLOB", " Sol. HC"},
            {"CD_PROCED", " Procedimento"}});
      break;
  }
  r.push_back({"PROFISSIONAL", b ? " Profissional " : "Profissional", 200});
  r.push_back({"INE", "INE", 90});
  r.push_back({"ESPECIALIDADE", b ? " Especialidade " : "Especialidade", 160});
  r.push_back({"UNIDADE", "Unidade", 200});
  return r;
}

// The texts explain the source colours that CorMestre paints. Nothing but the shared colour
// constants links the two, so a change in the colour table has to be repeated here. Not every
// painted colour has an entry: the orange of source letter L in indicators 1 to 3 is not listed.
std::vector<TLegenda> LegendasMestre(int n) {
  if (Gestantes(n))
    return {{"Gestações Finalizadas (ESUS - CIAP, CID ou Puerpério) ", clLavanda},
            {"Gestações Expiradas (ESUS - DPP) ", clRosa}};
  switch (n) {
    case 4:
      return {{"Mulheres NÃO Atendidas, porém Exportadas para o ESUS (FCI)", clAmareloInfo},
              {"Mulheres Atendidas no Quadrimestre", clLaranja}};
    case 5:
      return {{"Crianças NÃO Atendidas, porém Exportadas para o ESUS (FCI)", clAmareloInfo},
              {"Crianças Vacinadas (FV)", clLavanda},
              {"Crianças Atendidas (FA)", clLaranja}};
    case 6: return {{"Hipertensos identificados no Período", clAmareloInfo}};
    case 7: return {{"Diabéticos Atendidos (FA)", clLaranja}, {"Diabéticos identificados no Período", clAmareloInfo}};
    default: return {};
  }
}

std::vector<TLegenda> LegendasDetalhe(int n) {
  std::vector<TLegenda> r;
  switch (n) {
    case 1:
      r = {{"Ficha realizada até a 20ª semana", clVerdeDinheiro}, {"Ficha realizada após a 20ª semana", clAzulCeu}};
      break;
    case 2: r = {{"Ficha com Avaliação ou Teste Rápido para Sífilis/HIV", clVerdeDinheiro}}; break;
    case 3: r = {{"Fichas com o Complemento ESUS OK", clVerdeDinheiro}}; break;
    case 4: r = {{"Fichas com o Coleta de Citopatológico de Colo Uterino ", clVerdeDinheiro}}; break;
    case 5: r = {{"3ª Dose da Pólio", clAzulCeu}, {"3ª Dose da Penta", clVerdeDinheiro}}; break;
    case 6:
      r = {{"1º Semestre", clAzulCeu}, {"Aferiu Pressão Arterial", clVerdeDinheiro}, {"2º Semestre", clVerdeDinheiro}};
      break;
    case 7: r = {{"Solicitou Hemoglobina Glicada", clVerdeDinheiro}}; break;
  }
  // Appended after the switch so that these lines close the legend of every indicator; an unknown
  // number gets only these three.
  r.push_back({"Exportar p/ ESUS", clYellow});
  r.push_back({"Fichas Desconsideradas", clCinzaClaro});
  // A hint about an action and not about a colour, hence clNone.
  r.push_back({"Duplo clique para Visualizar/Alterar a Ficha", clNone});
  return r;
}

std::string ChaveLayoutIndicador(int n) { return "ESUS_I" + std::to_string(n); }

std::string NomeRelatorioIndicador(int n) {
  return std::string("rpt_indicadores_esus_") + (n == 2 ? "E" : "I") + std::to_string(n);
}

// Fills a copy of the template in two stages: first the single markers, then the two column lists,
// which are generated together in one pass. The result is the report's JSON text, or empty text
// for a number outside 1 to 7.
std::string ModeloIndicador(int n) {
  static constexpr const char* kTitulos[] = {
      "1 - Proporção de Gestantes com pelo menos 6 consultas (PN) realizadas",
      "2 - Proporção de Gestantes com realização de exames para Sífilis e HIV",
      "3 - Proporção de Gestantes com atendimento odontológico realizado",
      "4 - Cobertura de Exame Citopatológico para mulheres de 25 a 64 anos (nos últimos 36 meses)",
      "5 - Cobertura Vacinal de Difteria, Tétano, Coqueluche, Hepatite B, Poliomielite... (3ª Dose)",
      "6 - Proporção de pacientes Hipertensos com Pressão Arterial aferida por Semestre",
      "7 - Proporção de pacientes Diabéticos com solicitação de Hemoglobina Glicada"};
  static constexpr const char* kDenominadores[] = {"QTD_GESTANTES", "QTD_GESTANTES",   "QTD_GESTANTES", "QTD_MULHERES",
                                                   "QTD_CRIANCAS",  "QTD_HIPERTENSOS", "QTD_DIABETICOS"};
  // Must come before the arrays are read, as both are indexed with n - 1.
  if (n < 1 || n > 7) return {};
  std::string t(rel_indicadores_esus_template());
  Troca(t, "@NOME@", "repI" + std::to_string(n));
  Troca(t, "@PIPELINE@", "I" + std::to_string(n));
  Troca(t, "@TITULO@", kTitulos[n - 1]);
  Troca(t, "@DENOMINADOR@", kDenominadores[n - 1]);
  std::string titulos, campos;
  double x = 0;
  for (const TColunaRel& c : ColunasRelatorio(n)) {
    // Heading and value share this fragment, which keeps them aligned. It deliberately ends with
    // the font object still open: the heading adds the bold key before closing both braces, the
    // value closes them straight away. Changing its end means changing both uses.
    const std::string pos = "\"x\": " + Numero(x) + ", \"width\": " + Numero(c.Largura) + ", \"align\": \"" + c.Alinhamento +
                            "\", \"font\": {\"size\": 8";
    // Puts the comma before every element but the first, so the JSON list has no trailing comma.
    // Testing titulos is enough for both strings, since each pass adds to both.
    if (!titulos.empty()) {
      titulos += ",\n    ";
      campos += ",\n    ";
    }
    titulos += std::string("{\"type\": \"label\"") + (*c.Nome ? std::string(", \"name\": \"") + c.Nome + "\"" : "") +
               ", \"text\": \"" + c.Titulo + "\", \"y\": 1, \"height\": 4.5, " + pos + ", \"bold\": true}}";
    campos += std::string("{\"type\": \"text\", \"field\": \"") + c.Campo + "\", \"y\": 0.3, \"height\": 4.2, " + pos + "}}";
    // One unit of space separates the columns: the widths 17, 64 and 32 place the first four at 0,
    // 18, 83 and 116.
    x += c.Largura + 1;
  }
  // The placeholder is itself a JSON object and is replaced by the whole comma-separated list. It
  // has to match the template character by character, the blank after the colon included, or the
  // list is silently not inserted.
  Troca(t, "{\"colunas\": 1}", titulos);
  Troca(t, "{\"campos\": 1}", campos);
  return t;
}

std::string TituloSobre(int n) { return "Indicador " + std::to_string(n); }

// Returns one paragraph per element, with the footnotes last. The stars tie a footnote to the
// sentence that refers to it, so adding or removing a note means renumbering the stars in both
// places.
std::vector<std::string> TextosSobre(int n) {
  const std::string gestantes = "Identifica Gestantes Atendidas* com a DUM + 294 (Fim) dentro do Quadrimestre selecionado.";
  const std::string denGestantes = "Denominador = Quantidade de Gestantes Identificadas.";
  const std::string fichas =
      "*Fichas de Atendimento com Condição/CIAP/CID (informado no complemento ESUS) relacionado à Pré-Natal/Gravidez.";
  // Has no stars of its own because the indicators number it differently: it is the second note in
  // 2, the third in 3 and the fourth in 5, and each case puts the stars in front.
  const std::string doze = "Considera os 12 meses anteriores à Data Final do Quadrimestre selecionado.";
  // Carries its two stars already, since it is the second note in both indicators that use it, 6
  // and 7.
  const std::string seis = "**Considera os 6 meses anteriores à Data Final do Quadrimestre selecionado.";
  switch (n) {
    case 1:
      return {gestantes, denGestantes,
              "Numerador = Quantidade de Gestantes do Denominador que tiveram ao menos 6 Consultas Pré Natal* "
              "realizadas sendo 1 (ou mais) delas até a 12ª Semana da Gestação.",
              fichas};
    case 2:
      return {gestantes, denGestantes,
              "Numerador = Quantidade de Gestantes do Denominador que tiveram Exames de Sífilis e HIV Realizados ou "
              "Avaliados no último ano**.",
              fichas, "**" + doze};
    case 3:
      return {gestantes,
              denGestantes,
              "Numerador = Quantidade de Gestantes do Denominador que tiveram Consulta Odontológica Realizada** no "
              "último ano***.",
              fichas,
              "**Fichas de Atendimento Odontológico com complemento ESUS informado.",
              "***" + doze};
    case 4:
      // Adjacent literals join into one paragraph and only a comma starts the next, which makes
      // six here. A forgotten comma would still compile and merge two paragraphs.
      return {
          "Este indicador Identifica as Mulheres com Idade entre 25 e 64 Atendidas* no Quadrimestre selecionado ou "
          "Exportadas** nos últimos 3 anos.",
          "Denominador = Quantidade de Mulheres Identificadas.",
          "Numerador = Quantidade de Mulheres do Denominador que tiveram Coleta de Material para Exame "
          "Citopatológico realizada nos últimos 36 meses***.",
          "*Fichas de Atendimento com o complemento ESUS informado.",
          "**Fichas de Cadastro Individual.",
          "***Considera os 36 meses anteriores à Data Final do Quadrimestre selecionado."};
    case 5:
      return {
          "Este indicador Identifica as Crianças que Completam 1 Ano no Quadrimestre selecionado que foram "
          "Vacinadas*, Atendidas** ou Exportadas*** no último ano.",
          "Denominador = Quantidade de Crianças Identificadas.",
          "Numerador = Quantidade de Crianças do Denominador que tiveram a 3ª Dose das Vacinas VIP e Penta "
          "administradas no último Ano****.",
          "*Fichas de Vacinação.",
          "**Fichas de Atendimento com complemento ESUS informado.",
          "***Fichas de Cadastro Individual.",
          "****" + doze};
    case 6:
      return {"Este indicador Identifica os Hipertensos Atendidos* nos Últimos 6 Meses.",
              "Denominador = Quantidade de Hipertensos Identificados.",
              "Numerador = Quantidade de Hipertensos do Denominador que tiveram o procedimento de \"Aferição de Pressão "
              "Arterial\" registrado no último Semestre**.",
              "*Fichas com a condição \"Hipertenso\" marcada (no complemento ESUS).", seis};
    case 7:
      return {"Este indicador Identifica os Diabéticos Atendidos* nos últimos 6 Meses.",
              "Denominador = Quantidade de Diabéticos Identificados.",
              "Numerador = Quantidade de Diabéticos do Denominador que tiveram exame de Hemoglobina Glicosilada "
              "\"Solicitado\" ou \"Avaliado\" no último semestre**.",
              "*Fichas com a condição \"Diabético\" marcada (no complemento ESUS).", seis};
    default: return {};
  }
}

}  // namespace vel
