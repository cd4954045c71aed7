// Rules of the observation monitor that need no screen: the time a patient has been
// in the unit, and the window of the stays it lists.
#pragma once

#include <string>

#include "platform/core/datetime.h"

namespace vel {

// Whole minutes written as hours and minutes, each with at least two digits, and
// ":00": 59 gives "00:59:00", 60 "01:00:00", 6000 "100:00:00".
std::string TempoObservacao(long long Minutos);
// The whole minutes from the sheet's date and time to the moment (0 before it).
long long MinutosDesde(TDateTime Data, TDateTime Hora, TDateTime Agora);

// The first day whose sheets the monitor lists for the chosen day: ten days before.
inline TDateTime InicioObservados(TDateTime Dia) { return DateOf(Dia) - 10; }

}  // namespace vel
