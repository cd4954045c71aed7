// The planned moments of an administration: REPETIR doses from the first moment,
// INTERVALO apart in the unit of TIPO_INTERVALO ("D" days, "H" hours, any other
// minutes). A conditional item has one dose on the start date at "00:00:00".
#pragma once

#include <string>
#include <vector>

#include "platform/core/datetime.h"

namespace vel {

struct TPlanoCronograma {
  TDateTime inicio = 0;  // the first moment: the date of DT_INICIO and the time of HR_INICIO
  int repetir = 1;
  int intervalo = 0;
  std::string tipoIntervalo = "H";
  bool condicional = false;
};

std::vector<TDateTime> MomentosCronograma(const TPlanoCronograma& Plano);

// The first moment: the date of one value and the time of day of the other.
TDateTime JuntaDataHora(TDateTime Data, TDateTime Hora);

}  // namespace vel
