/*
 * Measures the minutes since an entry moment and writes minutes as clock text, with negatives held
 * at zero.
 */
#include "observation/u_observados.h"

#include <cmath>
#include <cstdio>

namespace vel {

std::string TempoObservacao(long long Minutos) {
  if (Minutos < 0) Minutos = 0;
  char b[32];
  std::snprintf(b, sizeof b, "%02lld:%02lld:00", Minutos / 60, Minutos % 60);
  return b;
}

long long MinutosDesde(TDateTime Data, TDateTime Hora, TDateTime Agora) {
  const double inicio = DateOf(Data) + TimeOf(Hora);
  // Rounds to seconds first, so 59.9999 seconds still count as a full minute.
  const long long segundos = std::llround((Agora - inicio) * 86400.0);
  return segundos < 0 ? 0 : segundos / 60;
}

}  // namespace vel
