// An assessment sheet's row turned into the eligibility and admission assessment
// record: the header of the sheet's professional, the citizen, the assessment with
// its conditions, diagnoses and conclusion, and the address of the place of stay,
// in the order the file holds them.
#pragma once

#include <string>
#include <string_view>

#include "esus/export/u_atendimento_esus.h"

namespace vel::esus {

inline constexpr std::string_view kFichasFAE[] = {"AEA"};

// The state number ("01" to "27") of a municipality code's first two digits (the
// IBGE state code); empty when they are no state's, an empty code too.
std::string RetornaUFDne(std::string_view municipio);

// Fills "fichaAvaliacaoElegibilidade" under the envelope. Throws Exception, leaving
// the sheet out and writing nothing, for an hour that does not begin with a number,
// a missing birth date, a caregiver, origin, conclusion or street type that is not a
// whole number, an eligible conclusion without its destination, or a municipality
// of no known state.
void PreencheAvaliacaoElegibilidade(TNoESUS envelope, const TLinhaAtendimentoESUS& linha,
                                    const TUnidadeAtendimentoESUS& unidade);

}  // namespace vel::esus
