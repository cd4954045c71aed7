#include "referrals/u_competencia.h"

#include <cstdio>

namespace vel {

namespace {
TCompetencia Monta(int ano, int mes) {
  char a[8], m[8];
  std::snprintf(a, sizeof a, "%04d", ano);
  std::snprintf(m, sizeof m, "%02d", mes);
  return {a, m};
}
}  // namespace

TDateTime TCompetencia::Inicio() const { return EncodeDate(std::stoi(ano), std::stoi(mes), 1); }
TDateTime TCompetencia::Fim() const { return MesVizinho(Inicio(), 1) - 1; }

std::optional<TCompetencia> LeReferencia(std::string_view t) {
  while (!t.empty() && (t.front() == ' ' || t.front() == '\t')) t.remove_prefix(1);
  while (!t.empty() && (t.back() == ' ' || t.back() == '\t')) t.remove_suffix(1);
  if (t.size() != 7 || t[2] != '/') return std::nullopt;
  for (size_t i : {0u, 1u, 3u, 4u, 5u, 6u})
    if (t[i] < '0' || t[i] > '9') return std::nullopt;
  const int mes = (t[0] - '0') * 10 + (t[1] - '0');
  const int ano = std::stoi(std::string(t.substr(3)));
  if (mes < 1 || mes > 12 || ano < 1900) return std::nullopt;
  return Monta(ano, mes);
}

TCompetencia CompetenciaDe(TDateTime dia) {
  const DateParts p = DecodeDate(dia);
  return Monta(p.year, p.month);
}

TCompetencia CompetenciaAnterior(const TCompetencia& c) { return CompetenciaDe(MesVizinho(c.Inicio(), -1)); }

TDateTime PrimeiroDiaDoMes(TDateTime dia) {
  const DateParts p = DecodeDate(dia);
  return EncodeDate(p.year, p.month, 1);
}

// From the first day, 28 days back or 32 forward always land in the next month.
TDateTime MesVizinho(TDateTime base, int sentido) {
  return PrimeiroDiaDoMes(PrimeiroDiaDoMes(base) + (sentido < 0 ? -28 : 32));
}

}  // namespace vel
