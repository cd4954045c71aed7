// The search of the simplified individual attendance export: the current unit's
// sheets of the individual-attendance kinds in the period, absences left out,
// each with its complement, send history, patient, professional and posting.
#pragma once

#include <string>

#include "platform/core/datetime.h"

namespace vel {
class TClientDataSet;
}

namespace vel::esus {

struct TFiltrosPesquisaFAI {
  int Unidade = 0;
  TDateTime DataInicial = 0, DataFinal = 0;  // on the sheet's DATA, both bounds kept
  std::string Medico;                        // a professional's code, or blank
  std::string Ficha;                         // a sheet number, or blank
  bool SomenteOk = true;                     // FLG_ESUS "S" or "X"
  bool SomenteNaoEnviadas = true;            // no DATA1 in the send history
};

// Into destino through the session's shared query, every value bound, ordered by
// the patient's territory and family (then the sheet's date and number). A sheet
// number that is not a whole number finds no sheet.
void PesquisaFAI(const TFiltrosPesquisaFAI& filtros, TClientDataSet& destino);

}  // namespace vel::esus
