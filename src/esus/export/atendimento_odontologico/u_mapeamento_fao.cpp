/*
 * Maps one dental sheet's row, its unit and its procedures to a record under the envelope.
 * PreencheAtendimentoOdontologico drives the work: it converts the values that may fail, adds the
 * record and its single attendance, and then calls the small functions that turn flags and
 * quantities into codes. Those functions walk constant tables, so table order is the order of the
 * codes in the file. No state is kept between calls.
 */
#include "esus/export/atendimento_odontologico/u_mapeamento_fao.h"

#include <algorithm>
#include <cmath>

#include "esus/export/u_dadotransporte.h"
#include "platform/core/errors.h"

namespace vel::esus {

namespace {

// Outcomes and referrals in the dental panel's order: 16 before 15.
constexpr std::pair<const char*, int64_t> kEncaminhamentosFAO[] = {
    {"FLG_COND_AGE_AB", 12},   {"FLG_COND_AGE_NASF", 13}, {"FLG_COND_AGE_GRUPO", 14}, {"FLG_ENCA_ESPECIAL", 1},
    {"FLG_ENCA_BMF", 2},       {"FLG_ENCA_ENDODONT", 3},  {"FLG_ENCA_ESTOMATO", 4},   {"FLG_ENCA_IMPLANTO", 5},
    {"FLG_ENCA_ODONTOPD", 6},  {"FLG_ENCA_ORTODONT", 7},  {"FLG_ENCA_PERIODON", 8},   {"FLG_ENCA_PROTESE", 9},
    {"FLG_ENCA_RADIOLOG", 10}, {"FLG_ENCA_OUTROS", 11},   {"FLG_COND_AGEN_RET", 16},  {"FLG_COND_TRAT_CONC", 15},
    {"FLG_COND_ALTA", 17},
};
// Sent when no outcome is ticked; the same code as FLG_COND_AGEN_RET in the table above.
constexpr int64_t kRetornoAgendadoFAO = 16;

constexpr std::pair<const char*, int64_t> kFornecimentosFAO[] = {
    {"ESUS_FN_ESCOVA", 1}, {"ESUS_FN_CREME", 2}, {"ESUS_FN_FIO", 3}};

constexpr std::pair<const char*, int64_t> kVigilanciaFAO[] = {
    {"FLG_VB_ABCESSO", 1},  {"FLG_VB_ALTERACAO_TECIDO", 2}, {"FLG_VB_DOR", 3},    {"FLG_VB_FENDA", 4},
    {"FLG_VB_FLUOROSE", 5}, {"FLG_VB_TRAUMATISMO", 6},      {"FLG_VB_OUTRO", 99},
};

// The quantity column, its procedure code and the most one attendance may carry
// (32 teeth, 6 sextants, 1 a session or a patient).
struct QuantidadeFAO {
  const char* coluna;
  const char* codigo;
  // A larger quantity is lowered to this value; the row is not refused.
  int64_t maximo;
};
constexpr QuantidadeFAO kQuantidadesFAO[] = {
    {"FAO_Q_ACESSO", "ABPO001", 32},       {"FAO_Q_ADAPPROT", "ABPO002", 32}, {"FAO_Q_CARIOSTA", "ABPO003", 32},
    {"FAO_Q_SELANTE", "ABPO004", 32},      {"FAO_Q_FLUOR", "ABPO005", 1},     {"FAO_Q_CAPEAMEN", "ABPO006", 32},
    {"FAO_Q_CIMEPROT", "ABPO007", 32},     {"FAO_Q_CURATIVO", "ABPO008", 32}, {"FAO_Q_DRENABCE", "ABPG008", 1},
    {"FAO_Q_EVIDPLAC", "ABPO010", 1},      {"FAO_Q_EXODDECI", "ABPO011", 32}, {"FAO_Q_EXODPERM", "ABPO012", 32},
    {"FAO_Q_INSTPROT", "ABPO013", 32},     {"FAO_Q_MOLDPROT", "ABPO014", 32}, {"FAO_Q_HIGBUCAL", "ABPO015", 1},
    {"FAO_Q_PROFILAX", "ABPO016", 1},      {"FAO_Q_PULPOTOM", "ABPO017", 32}, {"FAO_Q_PERIAPICA", "0204010225", 32},
    {"FAO_Q_INTERPROX", "0204010217", 32}, {"FAO_Q_RASPSUPR", "ABPO019", 6},  {"FAO_Q_RASPSUBG", "ABPO020", 6},
    {"FAO_Q_RESTANTE", "ABPO022", 32},     {"FAO_Q_RESTPOST", "ABPO023", 32}, {"FAO_Q_RETPONT", "ABPG018", 1},
    {"FAO_Q_SELAPROV", "ABPO025", 32},     {"FAO_Q_ALVEOLIT", "ABPO026", 32}, {"FAO_Q_ULOTOMIA", "ABPO027", 32},
};

// Collects the codes of the flags that are set, in table order and not in numeric order; the
// result is empty when none is set. The array size is deduced, so a table can grow without a
// change here.
template <size_t N>
std::vector<int64_t> MarcadosFAO(const TLeitorAtendimentoESUS& c, const std::pair<const char*, int64_t> (&tabela)[N]) {
  std::vector<int64_t> r;
  for (auto [flag, codigo] : tabela)
    if (c.S(flag)) r.push_back(codigo);
  return r;
}

}  // namespace

std::string UuidFAO(int cnes, int64_t ficha, int unidade) { return UuidAtendimentoESUS(cnes, ficha, unidade, "FDAO"); }

std::vector<int64_t> EncaminhamentosFAO(const TLeitorAtendimentoESUS& c) {
  std::vector<int64_t> r = MarcadosFAO(c, kEncaminhamentosFAO);
  // The fallback keeps this list from ever being empty, unlike the supplies and the findings,
  // which may be.
  if (r.empty()) r.push_back(kRetornoAgendadoFAO);
  return r;
}

std::vector<int64_t> FornecimentosFAO(const TLeitorAtendimentoESUS& c) { return MarcadosFAO(c, kFornecimentosFAO); }

std::vector<int64_t> VigilanciaFAO(const TLeitorAtendimentoESUS& c) { return MarcadosFAO(c, kVigilanciaFAO); }

// The origin decides first: anything but "A", "U" or "C" gives no code, whatever the kind. "A"
// with "R" gives 2, while "U" with "R" gives none; "P" and "M" give 1 and 4 for all three origins.
std::vector<int64_t> ConsultaFAO(std::string_view origem, std::string_view consulta) {
  const bool agendada = origem == "A", urgencia = origem == "U", noDia = origem == "C";
  if (!agendada && !urgencia && !noDia) return {};
  if (consulta == "P") return {1};
  if (consulta == "M") return {4};
  if (consulta == "R" && !urgencia) return {2};
  // A booked consultation of no kind counts as the first one.
  if (agendada) return {1};
  // Reached by "U" and "C" without a usable kind; the caller then adds no tiposConsultaOdonto
  // entry.
  return {};
}

std::vector<TProcedimentoFAO> QuantidadesFAO(const TLinhaAtendimentoESUS& linha) {
  std::vector<TProcedimentoFAO> r;
  for (const QuantidadeFAO& q : kQuantidadesFAO) {
    // The fraction is cut, not rounded: 0.9 becomes 0 and is skipped, and 2.7 becomes 2.
    const double v = std::trunc(linha.Numero(q.coluna));
    if (v <= 0) continue;
    // Compared as a double before the cast, so a huge value is capped without overflowing the
    // integer. For example, 7 in FAO_Q_RASPSUPR gives 6.
    r.push_back({q.codigo, v > static_cast<double>(q.maximo) ? q.maximo : static_cast<int64_t>(v)});
  }
  return r;
}

void PreencheAtendimentoOdontologico(TNoESUS envelope, const TLinhaAtendimentoESUS& linha,
                                     const TUnidadeAtendimentoESUS& unidade, bool prefereCPF,
                                     const std::vector<TProcedimentoFAO>& procedimentos) {
  const TLeitorAtendimentoESUS c{linha};
  // What cannot be converted leaves the sheet out before anything is written.
  const TDateTime nascimento = c.Nascimento();
  const std::string hora = c.Bruto("HORA");
  const int64_t turno = TurnoAtendimentoESUS(hora);
  const int64_t instante = InstanteAtendimentoESUS(linha.Data("DATA"), hora);
  const int64_t local = c.Local();
  const int64_t ficha = c.Inteiro("NFICHA");

  // From here on, the order of the calls is the order of the elements in the file, so moving a
  // line moves its element.
  TNoESUS f = envelope.Lista("fichaAtendimentoOdontologicoMaster").Add();
  f.SetTexto("uuidFicha", UuidFAO(unidade.CNES, ficha, unidade.Unidade));
  f.SetInteiro("tpCdsOrigem", 3);

  TNoESUS a = f.Lista("atendimentosOdontologicos").Add();
  // The offset is added to the number, not put in front as text: 123 gives "1000123".
  a.SetTexto("numProntuario", std::to_string(c.Inteiro("NMATRICULA") + 1000000));
  DocumentoCidadaoESUS(a, c, prefereCPF);
  a.SetInt64("dtNascimento", DataESUS(nascimento));
  a.SetInt64("localAtendimento", local);
  const std::string sexo = c.Bruto("SEXO");
  // Written only as true, and only for sex "F"; in other cases the element is left out rather than
  // sent as false.
  if (c.S("ESUS_PAC_GESTANTE") && sexo == "F") a.SetLogico("gestante", true);
  // "S" gives true and "N" gives false; with any other value the element is left out, which keeps
  // "not answered" apart from "no".
  if (const std::string e = c("ESUS_PAC_ESPECIAL"); e == "S" || e == "N") a.SetLogico("necessidadesEspeciais", e == "S");
  a.SetInt64("tipoAtendimento", TipoAtendimentoESUS(c.Bruto("FLG_TIPO_ORIGEM")));
  for (int64_t v : EncaminhamentosFAO(c)) a.Lista("tiposEncamOdonto").AddInt64(v);
  for (int64_t v : FornecimentosFAO(c)) a.Lista("tiposFornecimOdonto").AddInt64(v);
  for (int64_t v : VigilanciaFAO(c)) a.Lista("tiposVigilanciaSaudeBucal").AddInt64(v);
  for (int64_t v : ConsultaFAO(c.Bruto("FLG_TIPO_ORIGEM"), c.Bruto("FLG_TIPO_CONSULTA_ODONTO")))
    a.Lista("tiposConsultaOdonto").AddInt64(v);
  // The complement's quantities, then the sheet's own procedure rows (1 when none given).
  std::vector<TProcedimentoFAO> todos = QuantidadesFAO(linha);
  // A row with no quantity still stands for a procedure on the sheet, so 0 becomes 1. No maximum
  // is applied to these rows, and a code also present among the quantities is written twice, not
  // summed.
  for (const TProcedimentoFAO& p : procedimentos) todos.push_back({p.Codigo, p.Quantidade > 0 ? p.Quantidade : 1});
  for (const TProcedimentoFAO& p : todos) {
    TNoESUS x = a.Lista("procedimentosRealizados").Add();
    x.SetTexto("coMsProcedimento", p.Codigo);
    // The record's field has 32 bits; a larger count is held at 2147483647 instead of wrapping to
    // a negative number.
    x.SetInteiro("quantidade", static_cast<int32_t>(std::min<int64_t>(p.Quantidade, INT32_MAX)));
  }
  a.SetInt64("turno", turno);
  a.SetInt64("sexo", SexoAtendimentoESUS(sexo));
  // Start and end get the same instant, as the sheet's date and a single hour are the source of
  // both.
  a.SetInt64("dataHoraInicialAtendimento", instante);
  a.SetInt64("dataHoraFinalAtendimento", instante);

  // Comes last because the header's first touch places it after the attendance.
  CabecalhoAtendimentoESUS(f.Filho("headerTransport"), linha, unidade);
}

}  // namespace vel::esus
