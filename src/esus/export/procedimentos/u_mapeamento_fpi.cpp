/*
 * Decides which procedures an encounter sheet reports and writes them as an individual procedure
 * record. Ticked flags become e-SUS codes through one table, and a second table holds the SIGTAP
 * codes that must not go out raw. The export check, the listening flag and the procedure list read
 * the same columns but answer different questions, so a sheet can pass the check and still list no
 * procedure. The search in u_pesquisa_fpi builds its SQL from both tables, so an edit to them also
 * changes which sheets are found.
 */
#include "esus/export/procedimentos/u_mapeamento_fpi.h"

#include <algorithm>

#include "esus/export/u_dadotransporte.h"
#include "platform/core/errors.h"

namespace vel::esus {

namespace {

// Each Coluna is also placed in the search's SQL with the FE prefix, so it must be a real column
// of FICHAATENDIMENTO_ESUS.
constexpr TFlagProcedimentoFPI kFlagsFPI[] = {
    {"FAI_P_ACUPUNTU", "ABPG001"}, {"FAI_P_VITAMINA", "ABPG002"}, {"FAI_P_CATEVESI", "ABPG003"},
    {"FAI_P_CAUTQUIM", "ABPG004"}, {"FAI_P_CANTOPLA", "ABPG005"}, {"FAI_P_ESTOMAS", "ABPG006"},
    {"FAI_P_CURAESPE", "ABPG007"}, {"FAI_P_DRENABCE", "ABPG008"}, {"FAI_P_ELETROCA", "ABEX004"},
    {"FAI_P_EXAMCOLO", "ABPG010"}, {"FAI_P_PEDIABET", "ABPG011"}, {"FAI_P_EXERESE", "ABPG012"},
    {"FAI_P_FUNDOSCO", "ABPG013"}, {"FAI_P_INFILTRA", "ABPG014"}, {"FAI_P_CORPAUNA", "ABPG015"},
    {"FAI_P_CORPCUTA", "ABPG016"}, {"FAI_P_RETCERUM", "ABPG017"}, {"FAI_P_RETPONTO", "ABPG018"},
    {"FAI_P_SUTURA", "ABPG019"},   {"FAI_P_TRIAOFTA", "ABPG020"}, {"FAI_P_TAMPONAM", "ABPG021"},
    {"FAI_P_TRGRAVID", "ABPG022"}, {"FAI_P_TRPROTEI", "ABPG040"}, {"FAI_P_TRHIV", "ABPG024"},
    {"FAI_P_TRHEPATI", "ABPG025"}, {"FAI_P_TRSIFILI", "ABPG026"}, {"FAI_P_AMORAL", "ABPG027"},
    {"FAI_P_AMINTRAM", "ABPG028"}, {"FAI_P_AMENDOVE", "ABPG029"}, {"FAI_P_AMINALAC", "ABPG030"},
    {"FAI_P_AMTOPICA", "ABPG031"}, {"FAI_P_AMPENICI", "ABPG032"}, {"FAI_P_AMSUBCUT", "ABPG041"},
};

constexpr std::string_view kCobertosFPI[] = {
    kEscutaFPI,   "0309050022", "0101040059", "0301100047", "0303080019", "0401020177", "0301100063",
    "0301100276", "0401010031", "0211020036", "0201020033", "0301040095", "0401010074", "0211060100",
    "0303090030", "0404010300", "0401010112", "0404010270", "0301100152", "0401010066", "0211060275",
    "0404010342", "0214010066", "0214010155", "0214010058", "0214010090", "0214010074", "0301100217",
    "0301100209", "0301100195", "0301100101", "0301100233", "0301100241", "0301100225",
};

// The search builds these six names itself with a loop from 1 to 6, so another column has to be
// added there too.
constexpr std::string_view kColunasProcedFPI[] = {"CD_PROCED1", "CD_PROCED2", "CD_PROCED3",
                                                  "CD_PROCED4", "CD_PROCED5", "CD_PROCED6"};

}  // namespace

std::span<const TFlagProcedimentoFPI> FlagsProcedimentoFPI() { return kFlagsFPI; }
std::span<const std::string_view> CodigosCobertosFPI() { return kCobertosFPI; }

// No trimming happens here: a code with a trailing space would not match, so the caller passes the
// trimmed value.
bool CobertoFPI(std::string_view codigo) {
  return std::find(std::begin(kCobertosFPI), std::end(kCobertosFPI), codigo) != std::end(kCobertosFPI);
}

std::string ListaSQLCobertosFPI() {
  std::string r = "(";
  // A length of 1 means only the opening parenthesis is there, so the first code gets no comma:
  // ('0301040079', '0309050022' and so on.
  for (std::string_view c : kCobertosFPI) r += (r.size() > 1 ? ", '" : "'") + std::string(c) + "'";
  return r + ")";
}

// With FAI_P_SUTURA ticked, CD_PROCED1 = 0401010066 and CD_PROCED2 = 0301010030, the result is
// ABPG019 and 0301010030, as the first code is covered. Repeats are kept: an uncovered code stored
// in two columns is listed twice.
std::vector<std::string> ProcedimentosFPI(const TLeitorAtendimentoESUS& c) {
  std::vector<std::string> r;
  for (const TFlagProcedimentoFPI& f : kFlagsFPI)
    if (c.S(f.Coluna)) r.emplace_back(f.Codigo);
  // The code as stored, compared trimmed: a covered code never goes out raw.
  for (std::string_view col : kColunasProcedFPI)
    if (!c.Vazio(col) && !CobertoFPI(c(col))) r.push_back(c.Bruto(col));
  return r;
}

// The listening code is covered and so never reaches the procedure list; this flag is how it gets
// reported.
bool EscutaFPI(const TLeitorAtendimentoESUS& c) {
  if (c.S("FLG_FP_ESCUTA")) return true;
  return std::any_of(std::begin(kColunasProcedFPI), std::end(kColunasProcedFPI),
                     [&](std::string_view col) { return c(col) == kEscutaFPI; });
}

// Looser than asking whether ProcedimentosFPI is empty. A sheet whose only entry is CD_PROCED1 =
// 0301040079 passes, lists no procedure and is sent with the listening flag true.
bool TemProcedimentoFPI(const TLeitorAtendimentoESUS& c) {
  if (c.S("FLG_FP_ESCUTA")) return true;
  for (const TFlagProcedimentoFPI& f : kFlagsFPI)
    if (c.S(f.Coluna)) return true;
  return std::any_of(std::begin(kColunasProcedFPI), std::end(kColunasProcedFPI),
                     [&](std::string_view col) { return !c.Vazio(col); });
}

void PreencheProcedimentoIndividual(TNoESUS envelope, const TLinhaAtendimentoESUS& linha,
                                    const TUnidadeAtendimentoESUS& unidade, bool prefereCPF) {
  const TLeitorAtendimentoESUS c{linha};
  // What cannot be converted leaves the sheet out before anything is written.
  const TDateTime nascimento = c.Nascimento();
  const std::string hora = c.Bruto("HORA");
  const int64_t turno = TurnoAtendimentoESUS(hora);
  // The sheet's own date and hour where it was seen, as the attendance records send them.
  const int64_t instante = InstanteAtendimentoESUS(linha.Data("DATA"), hora);
  const int64_t local = c.Local();
  const int64_t ficha = c.Inteiro("NFICHA");
  // A blank registration counts as 0, so numProntuario below becomes 1000000; registration 1234
  // gives 1001234.
  const int64_t prontuario = c.Vazio("NMATRICULA") ? 0 : c.Inteiro("NMATRICULA");

  // The envelope changes from here on. A new conversion that can throw belongs above this line, or
  // a half-filled record would stay behind.
  TNoESUS f = envelope.Lista("fichaProcedimentoMaster").Add();
  // The search may take CD_CBO from the executing specialty; when that is blank, the CBO of the
  // sheet's own specialty is used.
  CabecalhoUnicoESUS(f.Filho("headerTransport"), linha, unidade, c.Vazio("CD_CBO") ? c("CD_CBO_FICHA") : c("CD_CBO"));

  TNoESUS a = f.Lista("atendProcedimentos").Add();
  a.SetTexto("numProntuario", std::to_string(prontuario + 1000000));
  // No document at all writes neither element: an empty one is refused.
  DocumentoCidadaoESUS(a, c, prefereCPF, false);
  a.SetInt64("dtNascimento", DataESUS(nascimento));
  // Only a stored value of exactly "M" gives 0; any other gives 1.
  a.SetInt64("sexo", c.Bruto("SEXO") == "M" ? 0 : 1);
  a.SetInt64("localAtendimento", local);
  a.SetInt64("turno", turno);
  a.SetLogico("statusEscutaInicialOrientacao", EscutaFPI(c));
  for (const std::string& p : ProcedimentosFPI(c)) a.Lista("procedimentos").AddTexto(p);
  // The sheet's single hour serves as both start and end.
  a.SetInt64("dataHoraInicialAtendimento", instante);
  a.SetInt64("dataHoraFinalAtendimento", instante);

  f.SetTexto("uuidFicha", UuidAtendimentoESUS(unidade.CNES, ficha, unidade.Unidade, "FDPI"));
  f.SetInteiro("tpCdsOrigem", 3);
}

}  // namespace vel::esus
