// The planned moments of an administration: REPETIR doses from the first moment,
// INTERVALO apart in the unit of TIPO_INTERVALO ("D" days, "H" hours, any other
// minutes). A conditional item has one dose on the start date at "00:00:00".
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/datetime.h"
#include "platform/core/variant.h"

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

// The schedule rows of a period from D1 H1 to D2 H2, as a condition to append (" AND (...)")
// on the row's DATA and HORA under the prefix ("FC." or none), its values as parameters.
// A blank time (below 0) is the day's start for H1 and its end for H2. A blank date or a
// period that ends before it starts gives the message in Erro and no condition.
struct TCondicaoPeriodo {
  std::string SQL;
  std::vector<std::pair<std::string, Variant>> Parametros;
  std::string Erro;
};
TCondicaoPeriodo CondicaoPeriodo(TDateTime D1, TDateTime H1, TDateTime D2, TDateTime H2, std::string_view Prefixo);

}  // namespace vel
