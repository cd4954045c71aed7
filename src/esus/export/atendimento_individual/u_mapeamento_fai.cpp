/*
 * Turns one sheet's row into the individual attendance record for either layout. Constant tables
 * pair the row's columns with the codes to send, and PreencheAtendimentoIndividual walks them
 * between the directly copied fields. Elements come out in the order they are first touched, so
 * the sequence of its statements is part of the format. The layout choice picks table rows, codes
 * and element names, while the rest of the path is common to both.
 */
#include "esus/export/atendimento_individual/u_mapeamento_fai.h"

#include <algorithm>
#include <cmath>

#include "esus/export/u_dadotransporte.h"
#include "platform/core/errors.h"

namespace vel::esus {

namespace {

// Has to list the same codes as the ciap column of kCondicoesFAI. A code present only in that
// table would go out twice, as a condition and as outroCiap; one present only here would not go
// out at all.
constexpr std::string_view kCiapsCobertosFAI = "-R96-A77-T91-T90-R95-A78-K86-T82-W78-A98-W18-K22-57-P17-A70-P16-P19-";

// The layouts a row belongs to.
enum LeiautesFAI : unsigned { kSimplificadoFAI = 1, kCompletoFAI = 2, kAmbosFAI = 3 };

// Assessed conditions: the flag, the CIAP-2 code that also gives it (empty: none),
// the code, and the layouts that send it.
struct CondicaoFAI {
  const char* flag;
  // Must be "" and never null when there is no such code, because its first character is read to
  // tell.
  const char* ciap;
  const char* codigo;
  // A bit mask: a row is used when it shares a bit with the layout being written, so 3 matches
  // both 1 and 2.
  unsigned leiautes = kAmbosFAI;
};
constexpr CondicaoFAI kCondicoesFAI[] = {
    {"FLG_PROB_PRENATAL", "W78", "ABP001"},    {"FLG_PROB_PUERPERIO", "W18", "ABP002"},
    {"FLG_PROB_SEXUAL", "", "ABP003"},         {"FLG_PROB_PUERIC", "A98", "ABP004"},
    {"FLG_PROB_HIPERTENSAO", "K86", "ABP005"}, {"FLG_PROB_DIABETES", "T90", "ABP006"},
    {"FLG_PROB_OBESIDADE", "T82", "ABP007"},   {"FLG_PROB_DESNUTRICAO", "T91", "ABP008"},
    {"FLG_PROB_ASMA", "R96", "ABP009"},        {"FLG_PROB_BERIBERI", "", "ABP008", kSimplificadoFAI},
    {"FLG_PROB_DPOC", "R95", "ABP010"},        {"FLG_PROB_TABAGISMO", "P17", "ABP011"},
    {"FLG_PROB_ALCOOL", "P16", "ABP012"},      {"FLG_PROB_DROGA", "P19", "ABP013"},
    {"FLG_PROB_MENTAL", "", "ABP014"},         {"FLG_PROB_REAB", "57", "ABP015"},
    {"FLG_TRAN_TUBERCULOSE", "A70", "ABP017"}, {"FLG_PROB_HANSENISASE", "A78", "ABP018"},
    {"FLG_PROB_DENGUE", "A77", "ABP019"},      {"FLG_PROB_DST", "", "ABP020", kCompletoFAI},
    {"FLG_RAST_COLO", "", "ABP022"},           {"FLG_RAST_MAMA", "", "ABP023"},
    {"FLG_RAST_CARDIO", "K22", "ABP024"},
};

// Exams: the column's name after ESUS_S_ / ESUS_A_, and the code.
constexpr std::pair<const char*, const char*> kExamesFAI[] = {
    {"COLESTER", "ABEX002"}, {"CREATINI", "ABEX003"}, {"ELETROCA", "ABEX004"}, {"ESPIROME", "ABEX005"},
    {"ESCARRO", "ABEX006"},  {"HDL", "ABEX007"},      {"HEMOGLOB", "ABEX008"}, {"LDL", "ABEX009"},
    {"RETINOGR", "ABEX013"}, {"DENGUE", "ABEX016"},   {"HIV", "ABEX018"},      {"SIFILIS", "ABEX019"},
    {"ORELHA", "ABEX020"},   {"PEZINHO", "ABEX021"},  {"OLHINHO", "ABEX022"},  {"GRAVIDEZ", "ABEX023"},
    {"USOBSTET", "ABEX024"}, {"GLICEMIA", "ABEX026"}, {"EAS", "ABEX027"},      {"HEMOGRAM", "ABEX028"},
    {"UROCULTU", "ABEX029"}, {"ELETROFO", "ABEX030"}, {"TIA", "ABEX031"},
};

// The outcome flags and their codes in the simplified and the complete layout.
struct CondutaFAI {
  const char* flag;
  int64_t simplificado, completo;
};
constexpr CondutaFAI kCondutasFAI[] = {
    {"FLG_COND_RET_AGENDADO", 1, 1}, {"FLG_COND_RET_CONTINUA", 2, 2},   {"FLG_COND_AGE_GRUPO", 12, 12},
    {"FLG_COND_AGE_NASF", 14, 3},    {"FLG_COND_ALTA", 9, 9},           {"FLG_ENCA_INTERNO", 11, 11},
    {"FLG_ENCA_CAPS", 5, 5},         {"FLG_ENCA_ESPEC", 4, 4},          {"FLG_ENCA_INTERNACAO", 6, 6},
    {"FLG_ENCA_URGENCIA", 7, 7},     {"FLG_ENCA_ATE_DOMICILIAR", 8, 8}, {"FLG_ENCA_INTER_SETOR", 10, 10},
};

constexpr std::pair<const char*, int64_t> kAleitamentoFAI[] = {
    {"Exclusivo", 1}, {"Predominante", 2}, {"Complementado", 3}, {"Inexistente", 4}};

// The dashes on both sides force a whole-code match: "R9" is looked up as "-R9-" and is not found
// inside "-R96-".
bool CiapCobertoFAI(const std::string& ciap) { return kCiapsCobertosFAI.find("-" + ciap + "-") != std::string_view::npos; }

// Drops the first dot only, so "E11.9" becomes "E119"; a text without a dot comes back unchanged.
std::string SemPrimeiroPontoFAI(std::string t) {
  if (const size_t i = t.find('.'); i != std::string::npos) t.erase(i, 1);
  return t;
}

}  // namespace

std::string UuidFAI(int cnes, int64_t ficha, int unidade) { return UuidAtendimentoESUS(cnes, ficha, unidade, "FDAI"); }

double PesoFAI(double peso) {
  // Above 500 the value is taken as grams: 72500 gives 72.5. Exactly 500 still counts as
  // kilograms.
  if (peso > 500) return std::nearbyint(peso) / 1000;
  // Scaling before rounding keeps three decimals: 3.4567 becomes 3456.7, then 3457, then 3.457.
  return std::nearbyint(peso * 1000) / 1000;
}

void PreencheAtendimentoIndividual(TNoESUS envelope, const TLinhaAtendimentoESUS& linha,
                                   const TUnidadeAtendimentoESUS& unidade, bool prefereCPF,
                                   const std::vector<TProcedimentoFAI>& procedimentos, TLeiauteFAI leiaute,
                                   const std::function<void(TNoESUS atendimento)>& itens) {
  const bool completo = leiaute == TLeiauteFAI::Completo;
  const unsigned esteLeiaute = completo ? kCompletoFAI : kSimplificadoFAI;
  const TLeitorAtendimentoESUS c{linha};
  // The birth date, hour, shift and sheet number are read before the envelope is touched, so an
  // exception from these reads leaves no half-built record behind.
  const TDateTime nascimento = c.Nascimento();
  const std::string hora = c.Bruto("HORA");
  const int64_t turno = TurnoAtendimentoESUS(hora);
  const int64_t ficha = c.Inteiro("NFICHA");

  TNoESUS f = envelope.Lista("fichaAtendimentoIndividualMaster").Add();
  CabecalhoAtendimentoESUS(f.Filho("headerTransport"), linha, unidade);

  TNoESUS a = f.Lista("atendimentosIndividuais").Add();
  // The offset is added to the number, not put in front as text: 123 becomes "1000123".
  a.SetTexto("numeroProntuario", std::to_string(c.Inteiro("NMATRICULA") + 1000000));
  DocumentoCidadaoESUS(a, c, prefereCPF);
  a.SetInt64("dataNascimento", DataESUS(nascimento));
  a.SetInt64("localDeAtendimento", c.Local());
  const std::string sexo = c.Bruto("SEXO");
  a.SetInt64("sexo", SexoAtendimentoESUS(sexo));
  a.SetInt64("turno", turno);
  a.SetInt64("tipoAtendimento", TipoAtendimentoESUS(c.Bruto("FLG_TIPO_ORIGEM")));
  if (const double peso = linha.Numero("PESO"); peso > 0) a.SetDecimal("pesoAcompanhamentoNutricional", PesoFAI(peso));
  // Below 3 the height is in metres, from 25 to 250 in centimetres: 1.75 and 175 both give 175.
  // Values from 3 up to 25, or above 250, fit neither reading and write no element.
  if (const double e = linha.Numero("ESTATURA"); e > 0 && e < 3)
    a.SetDecimal("alturaAcompanhamentoNutricional", std::nearbyint(e * 100));
  else if (e >= 25 && e <= 250) a.SetDecimal("alturaAcompanhamentoNutricional", std::nearbyint(e));
  for (auto [texto, codigo] : kAleitamentoFAI)
    if (c.Bruto("ESUS_ALEIT") == texto) a.SetInt64("aleitamentoMaterno", codigo);
  // Both layouts' searches read the complement's own date (the hub's kept list may
  // come from either window): the day after is added here, once.
  const TDateTime dum = linha.Data("ESUS_DUM");
  // Also decides further down whether the pregnancy history is written, so a date on a row whose
  // sex is not "F" yields none of these elements.
  const bool gestante = dum != 0 && sexo == "F";
  if (gestante) {
    // DateOf removes the time of day first, so the added 1 is exactly one calendar day.
    a.SetInt64("dumDaGestante", DataESUS(DateOf(dum) + 1));
    if (!c.Bruto("ESUS_SEM_GESTACAO").empty())
      a.SetInteiro("idadeGestacional", static_cast<int32_t>(c.Inteiro("ESUS_SEM_GESTACAO")));
  }
  if (!c.Vazio("ESUS_MODALIDADE_AD")) a.SetInt64("atencaoDomiciliarModalidade", c.Inteiro("ESUS_MODALIDADE_AD"));

  // Problems and conditions: the flags and the CIAP-2 codes they cover, then the
  // CIAPs and CIDs of their own.
  const std::string sia1 = c.Bruto("CD_SIA1"), sia2 = c.Bruto("CD_SIA2");
  // Codes are gathered before being written, so that the beriberi row can look back at those
  // already chosen.
  std::vector<std::string> ciaps;
  for (const CondicaoFAI& k : kCondicoesFAI) {
    if (!(k.leiautes & esteLeiaute)) continue;
    // Either of the sheet's two codes can give the condition without its flag. With flag and code
    // both present the row still adds its code once.
    const bool porCiap = *k.ciap && (sia1 == k.ciap || sia2 == k.ciap);
    if (!(c.S(k.flag) || porCiap)) continue;
    // Beriberi shows as malnutrition, once.
    if (std::string_view(k.flag) == "FLG_PROB_BERIBERI" && std::find(ciaps.begin(), ciaps.end(), k.codigo) != ciaps.end())
      continue;
    ciaps.push_back(k.codigo);
  }
  // The parent element is reached only from inside this loop and the tests below, so a sheet with
  // no condition, CIAP or CID gets no problemaCondicaoAvaliada.
  for (const std::string& k : ciaps) a.Filho("problemaCondicaoAvaliada").Lista("ciaps").AddTexto(k);
  // CD_CIAP1 decides whether there is something to send, while the text sent and the coverage test
  // use CD_SIA1. A covered code is skipped because the table above has already produced its
  // condition.
  if (!c.Vazio("CD_CIAP1") && !CiapCobertoFAI(sia1)) a.Filho("problemaCondicaoAvaliada").SetTexto("outroCiap1", sia1);
  // A second CIAP equal to the first is not repeated; the second CID follows the same rule.
  if (!c.Vazio("CD_CIAP2") && c("CD_CIAP2") != c("CD_CIAP1") && !CiapCobertoFAI(sia2))
    a.Filho("problemaCondicaoAvaliada").SetTexto("outroCiap2", sia2);
  if (!c.Vazio("CD_CID")) a.Filho("problemaCondicaoAvaliada").SetTexto("cid10", SemPrimeiroPontoFAI(c.Bruto("CD_CID")));
  if (!c.Vazio("CD_CID2") && c.Bruto("CD_CID2") != c.Bruto("CD_CID"))
    a.Filho("problemaCondicaoAvaliada").SetTexto("cid10_2", SemPrimeiroPontoFAI(c.Bruto("CD_CID2")));

  // Exams: the complement's pairs, then the sheet's e-SUS procedures.
  for (auto [nome, codigo] : kExamesFAI) {
    // One row serves two columns: COLESTER reads ESUS_S_COLESTER and ESUS_A_COLESTER. With both
    // set, one exam carries "S" and then "A"; with neither, no exam is added.
    const bool s = c.S(std::string("ESUS_S_") + nome), av = c.S(std::string("ESUS_A_") + nome);
    if (!s && !av) continue;
    TNoESUS x = a.Lista("exame").Add();
    x.SetTexto("codigoExame", codigo);
    if (s) x.Lista("solicitadoAvaliado").AddTexto("S");
    if (av) x.Lista("solicitadoAvaliado").AddTexto("A");
  }
  // Unlike the table's exams, a procedure with neither mark is still written, with its code alone.
  // Nothing here compares its code with the exams already added.
  for (const TProcedimentoFAI& p : procedimentos) {
    TNoESUS x = a.Lista("exame").Add();
    x.SetTexto("codigoExame", p.Codigo);
    if (p.Solicitado) x.Lista("solicitadoAvaliado").AddTexto("S");
    if (p.Avaliado) x.Lista("solicitadoAvaliado").AddTexto("A");
  }

  // Three outcomes: "S" writes true, "N" writes false, and other values, empty included, leave the
  // element out instead of claiming a "no".
  if (const std::string v = c("ESUS_FLG_VACINA_OK"); v == "S" || v == "N") a.SetLogico("vacinaEmDia", v == "S");
  if (const std::string o = c("FLG_OBSERVACAO"); o == "S" || o == "N") a.SetLogico("ficouEmObservacao", o == "S");
  const std::string_view apoio = completo ? "nasfs" : "emultis";
  if (c("ESUS_NASF_DIAGNOST") == "S") a.Lista(apoio).AddInt64(1);
  if (c("ESUS_NASF_PROC_TER") == "S") a.Lista(apoio).AddInt64(2);
  if (c("ESUS_NASF_PRES_TER") == "S") a.Lista(apoio).AddInt64(3);
  bool conduta = false;
  for (const CondutaFAI& k : kCondutasFAI)
    if (c.S(k.flag)) {
      a.Lista("condutas").AddInt64(completo ? k.completo : k.simplificado);
      conduta = true;
    }
  // Without a flagged outcome the list would be empty, so 9 is sent, the same code FLG_COND_ALTA
  // gives.
  if (!conduta) a.Lista("condutas").AddInt64(9);
  if (gestante) {
    a.SetLogico("stGravidezPlanejada", c.S("FLG_GEST_PLAN"));
    // Counts below 1 are left out instead of sent as zero, and the cast drops decimals: 2.9 gives
    // 2.
    if (const double g = linha.Numero("QTD_GEST_PREV"); g >= 1) a.SetInteiro("nuGestasPrevias", static_cast<int32_t>(g));
    if (const double p = linha.Numero("QTD_PART_PREV"); p >= 1) a.SetInteiro("nuPartos", static_cast<int32_t>(p));
  }
  // Accepts just "01" to "06" and sends the second digit as a number: "04" gives 4, while "4" and
  // "07" write nothing.
  if (const std::string r = c("ESUS_RACIONALIDADE"); r.size() == 2 && r[0] == '0' && r[1] >= '1' && r[1] <= '6')
    a.SetInt64("racionalidadeSaude", r[1] - '0');
  if (const double pc = linha.Numero("PER_ENCEFALICO"); pc >= 25 && pc <= 100) a.SetDecimal("perimetroCefalico", pc);
  // The sheet's own date and hour, where the attendance happened.
  const int64_t instante = InstanteAtendimentoESUS(linha.Data("DATA"), hora);
  // The row gives a single date and hour, so start and end carry the same instant.
  a.SetInt64("dataHoraInicialAtendimento", instante);
  a.SetInt64("dataHoraFinalAtendimento", instante);
  // An empty function tests as false, which is how the default argument adds nothing. The call
  // sits here because what it writes must come before the participation elements.
  if (itens) itens(a);
  if (completo) {
    a.SetInt64("tipoParticipacaoCidadao", 2);
    a.SetInt64("tipoParticipacaoProfissionalConvidado", 2);
  }

  // The master's own fields come after the finished item, which keeps them behind
  // atendimentosIndividuais in the written order.
  f.SetInteiro("tpCdsOrigem", 3);
  f.SetTexto("uuidFicha", UuidFAI(unidade.CNES, ficha, unidade.Unidade));
}

}  // namespace vel::esus
