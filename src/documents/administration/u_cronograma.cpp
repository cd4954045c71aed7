/*
 * Works out the moments of a dose plan and the SQL condition that selects schedule rows in a
 * period. It reads no dataset and keeps no state: results depend on the arguments alone, and a bad
 * period comes back as a message in Erro.
 */
#include "documents/administration/u_cronograma.h"

#include <cmath>
#include <cstdint>

namespace vel {

namespace {
constexpr int64_t kSegundosDia = 86400;
// A TDateTime counts days, so 0.5 gives 43200 seconds.
int64_t EmSegundos(TDateTime t) { return static_cast<int64_t>(std::llround(t * kSegundosDia)); }
}  // namespace

TDateTime JuntaDataHora(TDateTime Data, TDateTime Hora) { return DateOf(Data) + TimeOf(Hora); }

std::vector<TDateTime> MomentosCronograma(const TPlanoCronograma& Plano) {
  std::vector<TDateTime> r;
  // Comes before the test of repetir, so a conditional item has its one moment even with 0
  // repetitions.
  if (Plano.condicional) {
    r.push_back(DateOf(Plano.inicio));
    return r;
  }
  if (Plano.repetir <= 0) return r;
  // Widened before multiplying, since 24856 days in seconds would overflow 32 bits. Three doses
  // from 08:00 every 8 "H" fall at 08:00, 16:00 and 00:00.
  const int64_t passo = Plano.tipoIntervalo == "D"   ? int64_t{Plano.intervalo} * kSegundosDia
                        : Plano.tipoIntervalo == "H" ? int64_t{Plano.intervalo} * 3600
                                                     : int64_t{Plano.intervalo} * 60;
  // Counted in whole seconds from the first moment, so that no rounding piles up.
  const int64_t inicio = EmSegundos(Plano.inicio);
  r.reserve(static_cast<size_t>(Plano.repetir));
  for (int i = 0; i < Plano.repetir; ++i)
    r.push_back(static_cast<double>(inicio + i * passo) / static_cast<double>(kSegundosDia));
  return r;
}

TCondicaoPeriodo CondicaoPeriodo(TDateTime D1, TDateTime H1, TDateTime D2, TDateTime H2, std::string_view Prefixo) {
  TCondicaoPeriodo r;
  if (D1 <= 0 || D2 <= 0) {
    r.Erro = "Informe as datas do período!";
    return r;
  }
  const TDateTime d1 = DateOf(D1), d2 = DateOf(D2);
  // Times matter only within one day and when both are given; equal times pass.
  if (d2 < d1 || (d2 == d1 && H1 >= 0 && H2 >= 0 && TimeOf(H2) < TimeOf(H1))) {
    r.Erro = "O período informado é inválido: o fim é anterior ao início!";
    return r;
  }
  const std::string p(Prefixo), data = p + "DATA", hora = p + "HORA";
  const TDateTime h1 = H1 < 0 ? 0 : TimeOf(H1);
  const TDateTime h2 = H2 < 0 ? EncodeTime(23, 59, 59) : TimeOf(H2);
  r.Parametros = {{"PER_H1", Variant::FromTime(h1)}, {"PER_D2", Variant::FromDate(d2)}, {"PER_H2", Variant::FromTime(h2)}};
  // The single-day condition never names PER_D1, so it is added only for longer periods.
  if (d2 != d1) r.Parametros.push_back({"PER_D1", Variant::FromDate(d1)});
  const std::string inicio = "(" + data + " = :PER_D1 AND " + hora + " BETWEEN :PER_H1 AND '23:59:59')";
  const std::string fim = "(" + data + " = :PER_D2 AND " + hora + " BETWEEN '00:00:00' AND :PER_H2)";
  if (d2 == d1) {
    r.SQL = " AND (" + data + " = :PER_D2 AND " + hora + " BETWEEN :PER_H1 AND :PER_H2) ";
  } else if (d2 - d1 < 1.5) {
    // From the 10th at 14:00 to the 13th at 09:00, the 11th and 12th count whole and the end days
    // in part. Neighbouring days have no whole day between, hence this branch.
    r.SQL = " AND (" + inicio + " OR " + fim + ") ";
  } else {
    r.Parametros.push_back({"PER_D1A", Variant::FromDate(d1 + 1)});
    r.Parametros.push_back({"PER_D2A", Variant::FromDate(d2 - 1)});
    r.SQL = " AND ((" + data + " BETWEEN :PER_D1A AND :PER_D2A) OR " + inicio + " OR " + fim + ") ";
  }
  return r;
}

}  // namespace vel
