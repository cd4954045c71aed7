// The search of the household registration export: the households of the current
// unit's family-health areas whose micro-area has a posting of the unit, once each.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/core/datetime.h"

namespace vel {
class TClientDataSet;
}

namespace vel::esus {

struct TFiltrosPesquisaCDT {
  int Unidade = 0;
  TDateTime DataInicial = 0, DataFinal = 0;  // 0: no bound; on DT_ATUALIZACAO
  std::string Familia;                       // a family code, or blank
  std::string Agente;                        // a professional's code, or blank
  bool SomenteNaoEnviados = true;
};

// Into destino through the session's shared query, every value bound. A household
// whose micro-area has several postings is listed once: the agent's posting when
// an agent is given, else the lowest professional code.
void PesquisaCDT(const TFiltrosPesquisaCDT& filtros, TClientDataSet& destino);

// The family code as the search takes it: a whole number in at least 4 digits
// ("7" gives "0007"); blank stays blank; nothing for any other text.
std::optional<std::string> CodigoFamiliaCDT(std::string_view texto);

}  // namespace vel::esus
