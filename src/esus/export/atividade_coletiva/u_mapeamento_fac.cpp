/*
 * Turns one collective activity row, with its professionals and participants, into a
 * fichaAtividadeColetiva node, and runs the search that finds such rows. PreencheAtividadeColetiva
 * checks the type, the INEP digits and the birth dates first, then writes element by element with
 * the help of the small conversion functions. Flag tables map a column to the code written when
 * that column is set, and the activity type decides which tables or entries apply. Nothing is kept
 * between calls, so each activity is converted from its own arguments alone.
 */
#include "esus/export/atividade_coletiva/u_mapeamento_fac.h"

#include <cmath>
#include <limits>

#include "data/utf8.h"
#include "esus/export/u_dadotransporte.h"
#include "platform/core/errors.h"

namespace vel::esus {

namespace {

// Pairs a row's flag column with the code that goes to the file when the flag is set.
struct FlagFAC {
  std::string_view coluna;
  int64_t codigo;
};

constexpr FlagFAC kTemasReuniao[] = {
    {"FLG_TM_ADMINISTRATIVA", 1}, {"FLG_TM_TRABALHO", 2},   {"FLG_TM_TERRITORIO", 3}, {"FLG_TM_PLANEJAMENTO", 4},
    {"FLG_TM_DISCUSSAO", 5},      {"FLG_TM_PERMANENTE", 6}, {"FLG_TM_OUTROS", 7},
};
// No flag gives 11: the chronic public is 12.
constexpr FlagFAC kPublicoAlvo[] = {
    {"FLG_PA_COMUNIDADE", 1},  {"FLG_PA_0A3ANOS", 2}, {"FLG_PA_4A5ANOS", 3},  {"FLG_PA_6A11ANOS", 4},
    {"FLG_PA_ADOLESCENTE", 5}, {"FLG_PA_MULHER", 6},  {"FLG_PA_GESTANTE", 7}, {"FLG_PA_HOMEM", 8},
    {"FLG_PA_FAMILIA", 9},     {"FLG_PA_IDOSO", 10},  {"FLG_PA_CRONICO", 12}, {"FLG_PA_TABACO", 13},
    {"FLG_PA_ALCOOL", 14},     {"FLG_PA_DROGA", 15},  {"FLG_PA_MENTAL", 16},  {"FLG_PA_EDUCADOR", 17},
    {"FLG_PA_OUTROS", 18},
};
// The codes are not ascending, and Flags keeps the table's order: a row with FLG_PT_AEDES and
// FLG_PT_ALIMENTACAO set gives 29, then 1. Sorting the table would change the order written.
constexpr FlagFAC kTemasSaude[] = {
    {"FLG_PT_AEDES", 29},     {"FLG_PT_NEGLIGENCIA", 19}, {"FLG_PT_ALIMENTACAO", 1},    {"FLG_PT_AUTOCUIDADO", 4},
    {"FLG_PT_CIDADANIA", 5},  {"FLG_PT_QUIMICO", 7},      {"FLG_PT_ENVELHECIMENTO", 8}, {"FLG_PT_PLANTA", 10},
    {"FLG_PT_PREVENCAO", 13}, {"FLG_PT_AMBIENTE", 14},    {"FLG_PT_BUCAL", 15},         {"FLG_PT_TRABALHADOR", 6},
    {"FLG_PT_MENTAL", 16},    {"FLG_PT_SEXUAL", 17},      {"FLG_PT_ESCOLA", 18},        {"FLG_PT_OUTROS", 21},
};

// Codes are matched whole between hyphens. 0101020082, 0101020023 and 0101020040 stand in both
// this list and kListaPratica, so with FLG_PT_OUTRO_PROC set they yield the procedimento element
// and practice 30 as well.
constexpr std::string_view kListaProcedimento =
    "0101010044-0101020082-0101010052-0101010060-0101010079-0101010087-0101020023-0101020040";
constexpr std::string_view kListaPratica =
    "0101010010-0101010028-0101020112-0101020023-0101020040-0101020082-0101050011-0101050020-0101050046-0101050054-"
    "0101050062-0101050070-0101050089-0101050100-0101050119-0101050127-0101050135-0102020027-0101010095";

// The text stops inside the WHERE clause, so whatever is appended must start with AND or ORDER BY.
// The LEFT JOIN keeps an activity whose professional has no CADMEDICO row, with null name and
// documents. ALTERACOES counts the participants with FLG_ALTERACAO = 'S' and later feeds
// numAvaliacoesAlteradas.
constexpr const char* kPesquisaFAC =
    "SELECT C.*, C.DATA+1 AS DATA_ESUS, MR.NOME AS MEDICO, MR.CPF AS MEDICO_CPF, MR.CNS AS MEDICO_CNS, CAST('N' AS "
    "CHAR(1)) AS EXCLUIR, (SELECT FIRST 1 INE FROM UNIDADE_PROF_ESPEC WHERE CD_MEDICO=C.CD_MEDICO AND "
    "CD_UNIDADE=C.CD_UNIDADE ORDER BY INE DESC)AS INE, (SELECT COUNT(*) FROM COLETIVA_PACIENTES WHERE CD_UNIDADE = "
    "C.CD_UNIDADE AND NCOLETIVA = C.NCOLETIVA AND FLG_ALTERACAO = 'S') AS ALTERACOES FROM COLETIVA C LEFT JOIN "
    "CADMEDICO MR ON MR.CD_MEDICO=C.CD_MEDICO WHERE (C.CD_UNIDADE = :CD_UNIDADE) AND (C.DATA BETWEEN :DATA_INICIAL AND "
    ":DATA_FINAL)";

// Collects the codes of the set flags in table order. With none set the result is empty, and the
// callers' loops then never ask for the list element.
std::vector<int64_t> Flags(const TLeitorAtendimentoESUS& c, std::span<const FlagFAC> flags) {
  std::vector<int64_t> r;
  for (const FlagFAC& f : flags)
    if (c.S(f.coluna)) r.push_back(f.codigo);
  return r;
}

// The digits of the text as a number; none gives nothing.
std::optional<int64_t> DigitosFAC(std::string_view texto) {
  // Punctuation and letters are skipped rather than refused: "12.345-6" is read as 123456.
  std::string d;
  for (char ch : texto)
    if (ch >= '0' && ch <= '9') d += ch;
  if (d.empty()) return std::nullopt;
  int64_t v = 0;
  for (char ch : d) {
    v = v * 10 + (ch - '0');
    // Testing after each digit keeps v within 32 bits before the next multiplication, so the
    // 64-bit value cannot overflow however long the text is.
    if (v > std::numeric_limits<int32_t>::max()) throw EConvertError("código INEP do local inválido: " + std::string(texto));
  }
  return v;
}

}  // namespace

std::optional<double> PesoFAC(double peso) {
  // Written as a negation so that a NaN, which fails every comparison, also gives no weight.
  if (!(peso > 0)) return std::nullopt;
  const double inteiro = std::nearbyint(peso);
  // The limit is tested on the unrounded value and is exclusive: 1000 stays 1000, 3250.4 becomes
  // 3250 / 1000 = 3.25, and 72.6 becomes 73.
  return peso > 1000 ? inteiro / 1000 : inteiro;
}

std::optional<double> AlturaFAC(double estatura) {
  // The range is tested before rounding, so 24.9 gives no height although it would round to 25.
  // The 0 that stands for null falls out here too.
  if (estatura < 25 || estatura > 250) return std::nullopt;
  return std::nearbyint(estatura);
}

// Turns the conversion error into shift 3, so an unreadable start time does not leave the activity
// out. Other exceptions still pass through.
int64_t TurnoFAC(std::string_view inicio) {
  try {
    return TurnoAtendimentoESUS(inicio);
  } catch (const EConvertError&) {
    return 3;
  }
}

bool ListaContemFAC(std::string_view lista, std::string_view codigo) {
  const std::string alvo = Trim(std::string(codigo));
  // Without this exit a blank code would equal the empty piece of an empty list and count as
  // found.
  if (alvo.empty()) return false;
  size_t i = 0;
  // Compares whole pieces, so part of a code never matches. In "10-20" the pieces start at 0 and
  // 3; the last one ends at size 5, which sets i to 6 and ends the loop.
  while (i <= lista.size()) {
    size_t fim = lista.find('-', i);
    if (fim == std::string_view::npos) fim = lista.size();
    if (lista.substr(i, fim - i) == alvo) return true;
    i = fim + 1;
  }
  return false;
}

std::string_view ListaProcedimentoFAC() { return kListaProcedimento; }
std::string_view ListaPraticaFAC() { return kListaPratica; }

// Types up to 3 take the meeting themes and PublicoAlvoFAC takes those from 4 up, so an activity
// fills at most one of the two lists.
std::vector<int64_t> TemasReuniaoFAC(const TLeitorAtendimentoESUS& c, int64_t tipo) {
  return tipo <= 3 ? Flags(c, kTemasReuniao) : std::vector<int64_t>{};
}

std::vector<int64_t> PublicoAlvoFAC(const TLeitorAtendimentoESUS& c, int64_t tipo) {
  return tipo >= 4 ? Flags(c, kPublicoAlvo) : std::vector<int64_t>{};
}

std::vector<int64_t> TemasSaudeFAC(const TLeitorAtendimentoESUS& c) { return Flags(c, kTemasSaude); }

std::vector<int64_t> PraticasFAC(const TLeitorAtendimentoESUS& c, int64_t tipo) {
  // Fluoride and brushing belong to the oral health activities (type 6) only.
  const bool bucal = tipo == 6;
  // An entry needs both its flag and its vale condition. For type 5, a set FLG_PT_FLUOR adds
  // nothing; for type 6 it adds 2. Practice 30 also requires CD_PROCED to be in kListaPratica.
  const struct {
    std::string_view coluna;
    int64_t codigo;
    bool vale;
  } praticas[] = {
      {"FLG_PT_ANTROPOMETRIA", 20, true}, {"FLG_PT_FLUOR", 2, bucal},
      {"FLG_PT_LINGUAGEM", 23, true},     {"FLG_PT_ESCOVACAO", 9, bucal},
      {"FLG_PT_CP_FISICA", 11, true},     {"FLG_PT_PNCT1", 25, true},
      {"FLG_PT_PNCT2", 26, true},         {"FLG_PT_PNCT3", 27, true},
      {"FLG_PT_PNCT4", 28, true},         {"FLG_PT_AUDITIVA", 22, true},
      {"FLG_PT_ACUIDADE", 3, true},       {"FLG_PT_VACINA", 24, true},
      {"FLG_PT_OUTRAS", 12, true},        {"FLG_PT_OUTRO_PROC", 30, ListaContemFAC(kListaPratica, c.Bruto("CD_PROCED"))},
  };
  std::vector<int64_t> r;
  for (const auto& p : praticas)
    if (p.vale && c.S(p.coluna)) r.push_back(p.codigo);
  return r;
}

void PreencheAtividadeColetiva(TNoESUS envelope, const TLinhaAtendimentoESUS& linha, const TUnidadeAtendimentoESUS& unidade,
                               std::span<const TProfissionalFAC> profissionais,
                               std::span<const TParticipanteFAC> participantes) {
  const TLeitorAtendimentoESUS c{linha};
  // What cannot be converted leaves the activity out before anything is written.
  const int64_t tipo = c.Inteiro("FLG_ATIVIDADE");
  const std::string inepTexto = c("CD_INEP_LOCAL"), cnesLocal = c("CD_CNES_LOCAL");
  const std::optional<int64_t> inep = DigitosFAC(inepTexto);
  for (const TParticipanteFAC& p : participantes)
    if (p.Nascimento == 0) throw EConvertError("participante sem data de nascimento");

  // The file's element order follows the order in which elements are first touched, so moving
  // statements below this point changes the output.
  TNoESUS f = envelope.Filho("fichaAtividadeColetiva");
  f.SetTexto("uuidFicha", UuidAtendimentoESUS(unidade.CNES, c.Inteiro("NCOLETIVA"), unidade.Unidade, "FDAC"));
  // The place goes out in one form: the INEP text takes precedence over the CNES, which is written
  // further down only when that text is blank, and the free description serves when both are
  // blank.
  if (inepTexto.empty() && cnesLocal.empty()) f.SetTexto("outraLocalidade", c.Bruto("DE_LOCAL"));
  if (inep) f.SetInt64("inep", *inep);
  // The count comes from the activity's own column, not from the size of participantes, so the two
  // can differ. Any fraction is cut off by the cast.
  f.SetInt64("numParticipantes", static_cast<int64_t>(linha.Numero("QTD_PARTICIPANTES")));
  f.SetInt64("numAvaliacoesAlteradas", static_cast<int64_t>(linha.Numero("ALTERACOES")));
  for (const TProfissionalFAC& p : profissionais) {
    // The list is asked for only after this test, so professionals without a CNS leave no empty
    // item behind. Trimming serves the test alone; the CNS is written as stored.
    if (Trim(p.CNS).empty()) continue;
    TNoESUS i = f.Lista("profissionais").Add();
    i.SetTexto("cnsProfissional", p.CNS);
    i.SetTexto("codigoCbo2002", p.CBO);
  }
  f.SetInt64("atividadeTipo", tipo);
  for (int64_t v : TemasReuniaoFAC(c, tipo)) f.Lista("temasParaReuniao").AddInt64(v);
  for (int64_t v : PublicoAlvoFAC(c, tipo)) f.Lista("publicoAlvo").AddInt64(v);
  for (const TParticipanteFAC& p : participantes) {
    TNoESUS i = f.Lista("participantes").Add();
    i.SetTexto("cnsParticipante", p.CNS);
    i.SetInt64("dataNascimento", DataESUS(DateOf(p.Nascimento)));
    i.SetLogico("avaliacaoAlterada", p.Alterada);
    // An absent weight or height omits the element instead of writing 0.
    if (const auto peso = PesoFAC(p.Peso)) i.SetDecimal("peso", *peso);
    if (const auto altura = AlturaFAC(p.Estatura)) i.SetDecimal("altura", *altura);
    i.SetLogico("cessouHabitoFumar", p.ParouFumar);
    i.SetLogico("abandonouGrupo", p.ParouGrupo);
    i.SetInt64("sexo", p.Sexo == "M" ? 0 : 1);
  }
  f.SetInt64("tbCdsOrigem", 1);
  if (!cnesLocal.empty() && inepTexto.empty()) f.SetTexto("cnesLocalAtividade", cnesLocal);
  if (c.S("FLG_PT_OUTRO_PROC") && ListaContemFAC(kListaProcedimento, c.Bruto("CD_PROCED")))
    f.SetTexto("procedimento", c.Bruto("CD_PROCED"));
  f.SetInt64("turno", TurnoFAC(c.Bruto("HR_INICIO")));
  f.SetLogico("pseEducacao", c("FLG_SE_ESCOLA") == "S");
  f.SetLogico("pseSaude", c("FLG_SE_SAUDE") == "S");
  CabecalhoUnicoESUS(f.Filho("headerTransport"), linha, unidade, c("CD_CBO"));
  for (int64_t v : TemasSaudeFAC(c)) f.Lista("temasParaSaude").AddInt64(v);
  for (int64_t v : PraticasFAC(c, tipo)) f.Lista("praticasEmSaude").AddInt64(v);
}

// Adds the optional filter and the ordering to the fixed query. The filter has to come before
// ORDER BY, and each fragment starts with a space because it is joined to existing text.
void PesquisaFAC(const TFiltrosPesquisaAtendimentoESUS& f, TClientDataSet& destino) {
  std::string resto;
  if (f.SomenteNaoEnviadas) resto += " AND (C.DATA_ENVIO IS NULL)";
  resto += " ORDER BY C.DATA, C.NCOLETIVA";
  AbrePesquisaESUS(kPesquisaFAC, f, "(C.CD_MEDICO = CAST(:CD_MEDICO AS VARCHAR(60)))", {"CD_MEDICO"}, "C.NCOLETIVA", resto,
                   destino);
}

}  // namespace vel::esus
