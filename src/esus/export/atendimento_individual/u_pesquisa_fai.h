// The search of the simplified individual attendance export: the sheets of the
// individual-attendance kinds.
#pragma once

#include "esus/export/u_pesquisa_atendimento_esus.h"

namespace vel::esus {

using TFiltrosPesquisaFAI = TFiltrosPesquisaAtendimentoESUS;

inline constexpr std::string_view kFichasFAI[] = {"AI", "AIS", "AIT"};

inline void PesquisaFAI(const TFiltrosPesquisaFAI& filtros, TClientDataSet& destino) {
  PesquisaAtendimentosESUS(filtros, kFichasFAI, destino);
}

}  // namespace vel::esus
