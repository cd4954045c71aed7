// A consolidated production entry turned into the procedure record: the header of
// the entry's professional, one attendance of fixed content, and the entry's counts
// as the record's quantities; and the search of the unit's entries.
#pragma once

#include <span>
#include <string_view>

#include "esus/export/u_atendimento_esus.h"
#include "esus/export/u_pesquisa_atendimento_esus.h"

namespace vel {
class TClientDataSet;
}

namespace vel::esus {

// Each count of the entry and the quantity element it writes, in writing order.
struct TQuantidadeFPC {
  std::string_view Coluna, Elemento;
};
std::span<const TQuantidadeFPC> QuantidadesFPC();

// Fills "fichaProcedimentoMaster" under the envelope: the counts above 0 only.
void PreencheProcedimentosConsolidados(TNoESUS envelope, const TLinhaAtendimentoESUS& linha,
                                       const TUnidadeAtendimentoESUS& unidade);

// The unit's entries in the period into destino, every value bound, by date, the
// professional's name and the specialty; SomenteOk has no effect, SomenteNaoEnviadas
// asks for no DATA_ENVIO.
void PesquisaFPC(const TFiltrosPesquisaAtendimentoESUS& filtros, TClientDataSet& destino);

}  // namespace vel::esus
