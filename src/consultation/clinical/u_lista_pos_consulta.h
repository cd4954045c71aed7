// What the two entries over a unit's sheets after their attendance (the
// post-consultation and the extension) do alike with their list: the number or
// period typed and the listed sheet's filled print.
#pragma once

#include "consultation/clinical/u_pos_consulta.h"

namespace vel {

class TDataSet;
class TEdit;

// The sheet number typed, or without one the period, into the filter. False, with
// the message shown and the focus on its edit, when either is refused.
bool LeNumeroOuPeriodo(TEdit& Ficha, TEdit& Data1, TEdit& Data2, TFiltroPosConsulta& Filtro);
// The listed sheet's filled print; a sheet not concluded in the consulting room is
// refused, with the message, unless the unit allows it (PermiteImprimir).
void ImprimeFichaListada(const TDataSet& Lista, bool PermiteImprimir, bool DiretoImpressora);

}  // namespace vel
