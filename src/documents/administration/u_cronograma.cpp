#include "documents/administration/u_cronograma.h"

#include <cmath>
#include <cstdint>

namespace vel {

namespace {
constexpr int64_t kSegundosDia = 86400;
int64_t EmSegundos(TDateTime t) { return static_cast<int64_t>(std::llround(t * kSegundosDia)); }
}  // namespace

TDateTime JuntaDataHora(TDateTime Data, TDateTime Hora) { return DateOf(Data) + TimeOf(Hora); }

std::vector<TDateTime> MomentosCronograma(const TPlanoCronograma& Plano) {
  std::vector<TDateTime> r;
  if (Plano.condicional) {
    r.push_back(DateOf(Plano.inicio));
    return r;
  }
  if (Plano.repetir <= 0) return r;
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

}  // namespace vel
