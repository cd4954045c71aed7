// The search of the unit's territorial visits for their export, with each visit's
// own send history (HISTORICO_VISITA_ESUS, aliased HE as every member's history).
#pragma once

#include "esus/export/u_pesquisa_atendimento_esus.h"

namespace vel {
class TClientDataSet;
}

namespace vel::esus {

// The visits of the period into destino, every value bound, by date and number;
// SomenteOk has no effect, SomenteNaoEnviadas asks for no DATA2 in the history.
void PesquisaFVT(const TFiltrosPesquisaAtendimentoESUS& filtros, TClientDataSet& destino);

}  // namespace vel::esus
