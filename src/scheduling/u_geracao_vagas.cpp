/*
 * Turns one posting request into vacancy rows by walking the days of the period, skipping unticked
 * weekdays and absences, and writing the rows of each vacancy type. FaixaReal works out the hours
 * a request spans without building rows, and PassaDoDia tests them against the end of the day;
 * GeraVagas does not make that test itself.
 */
#include "scheduling/u_geracao_vagas.h"

#include <algorithm>
#include <cmath>

namespace vel {

namespace {

constexpr int kFimDoDia = 23 * 60 + 59;

bool Entre(int v, int a, int b) { return v >= a && v <= b; }

bool Cobre(const TAusenciaVaga& a, TDateTime dia) { return a.DtInicial <= dia && a.DtFinal >= dia; }

// The span [ini, fim] meets the absence's hours (bounds included).
bool Encontra(const TAusenciaVaga& a, int ini, int fim) {
  // The third test catches a span that encloses the absence: 09:00 to 12:00 around 10:00 to 11:00
  // has neither end inside.
  return Entre(ini, a.HrInicial, a.HrFinal) || Entre(fim, a.HrInicial, a.HrFinal) || (ini < a.HrInicial && fim > a.HrFinal);
}

int MaiorQuantidade(const TPedidoVagas& p) {
  int q = 0;
  for (const auto& [tipo, qtd] : p.Tipos) q = std::max(q, qtd);
  return q;
}

}  // namespace

std::pair<int, int> FaixaReal(const TPedidoVagas& p) {
  if (p.Intervalo <= 0) return {p.HrInicio, p.HrFim};
  const int q = MaiorQuantidade(p);
  if (q < 1) return {p.HrInicio, p.HrInicio};
  // Start 480 with 3 slots of 20 minutes gives 480 to 539; each slot ends a minute before the next
  // starts.
  return {p.HrInicio, p.HrInicio + q * p.Intervalo - 1};
}

bool PassaDoDia(const TPedidoVagas& p) { return FaixaReal(p).second > kFimDoDia || p.HrFim > kFimDoDia; }

std::vector<TVagaGerada> GeraVagas(const TPedidoVagas& p, const std::vector<TAusenciaVaga>& ausencias) {
  std::vector<TVagaGerada> r;
  const long long primeiro = std::llround(std::floor(p.Inicio)), ultimo = std::llround(std::floor(p.Fim));
  for (long long n = primeiro; n <= ultimo; ++n) {
    const TDateTime dia = static_cast<TDateTime>(n);
    if (!p.Dias[DayOfWeek(dia)]) continue;
    // The absences of the day: a block whose start (service: whose hours) an
    // absence holds is not posted; slots are left out one by one.
    const TAusenciaVaga* retida = nullptr;
    bool pula = false;
    for (const TAusenciaVaga& a : ausencias) {
      if (!Cobre(a, dia)) continue;
      if (p.Servico) {
        if (Encontra(a, p.HrInicio, p.HrFim)) pula = true;
      } else if (p.Intervalo > 0) {
        if (!retida) retida = &a;
      } else if (Entre(p.HrInicio, a.HrInicial, a.HrFinal)) {
        pula = true;
      }
      if (pula) break;
    }
    if (pula) continue;
    for (const auto& [tipo, qtd] : p.Tipos) {
      if (qtd <= 0) continue;
      if (p.Intervalo <= 0) {
        r.push_back({dia, tipo, p.HrInicio, p.HrFim, qtd});
        continue;
      }
      int s = p.HrInicio;
      // The start advances in the loop header, so a slot left out by continue leaves a gap and the
      // later ones keep their hours.
      for (int i = 0; i < qtd; ++i, s += p.Intervalo) {
        const int fim = s + p.Intervalo - 1;
        if (retida && !p.Servico && Encontra(*retida, s, fim)) continue;
        r.push_back({dia, tipo, s, fim, 1});
      }
    }
  }
  return r;
}

}  // namespace vel
