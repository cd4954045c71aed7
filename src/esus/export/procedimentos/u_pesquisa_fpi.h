// The search of the individual procedure export: the current unit's sheets in the
// period of every e-SUS kind but the ones with records of their own, absences left
// out, each with its complement, send history, patient and professional (on a
// triage attendance with an executing professional, that one's name, documents,
// first posting INE in the unit and executing specialty's CBO).
#pragma once

#include "esus/export/u_pesquisa_atendimento_esus.h"

namespace vel {
class TClientDataSet;
}

namespace vel::esus {

// Into destino through the session's shared query, every value bound, ordered by
// the patient's territory and family (then the sheet's date and number). The
// professional matches the sheet's own when it has no executing professional, else
// the executing one; SomenteOk asks FLG_ESUS "S", "T" or "X" and a procedure on the
// complement; SomenteNaoEnviadas no DATA2 in the history.
void PesquisaFPI(const TFiltrosPesquisaAtendimentoESUS& filtros, TClientDataSet& destino);

}  // namespace vel::esus
