// A zika and microcephaly sheet's row turned into its record: the header of the
// sheet's professional first, the child's CNS and the family responsible's, and
// each examination done with its date and result.
#pragma once

#include <span>
#include <string_view>

#include "esus/export/u_atendimento_esus.h"

namespace vel::esus {

inline constexpr std::string_view kFichasFZM[] = {"NZM"};

// The search's computed columns: each examination's date sent (the day after, as
// the attendance's) and the CNS of the responsible of the child's household when
// that is another patient with a CNS (CNS_RESPONSAVEL).
std::string_view ColunasFZM();

// One examination: its date column, result column and the two elements.
struct TExameFZM {
  std::string_view Data, Resultado, ElementoData, ElementoResultado;
};
std::span<const TExameFZM> ExamesFZM();

// Fills "fichaComplementarZikaMicrocefalia" under the envelope, always with the
// child's CNS. Throws EConvertError, leaving the sheet out and writing nothing, for
// an hour that does not begin with a number or a result that is no number.
void PreencheZikaMicrocefalia(TNoESUS envelope, const TLinhaAtendimentoESUS& linha, const TUnidadeAtendimentoESUS& unidade);

}  // namespace vel::esus
