// The search of the individual registration export: the patients of the current
// unit's territory with a posting of the unit on their micro-area, one row each.
#pragma once

#include <string>

#include "platform/core/datetime.h"

namespace vel {
class TClientDataSet;
}

namespace vel::esus {

struct TFiltrosPesquisaCI {
  int Unidade = 0;
  TDateTime DataInicial = 0, DataFinal = 0;  // 0: no bound; on DATAMATRICULA or DT_ALTEROU
  std::string Matricula;                     // a patient's number, or blank
  std::string Agente;                        // a professional's code, or blank
  bool SomenteNaoEnviados = true;            // a sent exit counts as sent after later changes
};

// Into destino through the session's shared query, every value bound. A patient
// matched by several postings is listed once: the agent's posting when an agent is
// given, else the lowest professional code among the postings of the patient's
// main micro-area, then of the secondary one. A matrícula that is not a number is
// refused with a message.
void PesquisaCI(const TFiltrosPesquisaCI& filtros, TClientDataSet& destino);

}  // namespace vel::esus
