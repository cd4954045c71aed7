// A home-care encounter sheet's row turned into the home attendance record: the
// header of the sheet's professional, then the one attendance item with its
// assessed conditions and procedures, in the order the file holds them.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "esus/export/u_atendimento_esus.h"

namespace vel::esus {

inline constexpr std::string_view kFichasFAD[] = {"AD"};

// The assessed conditions of the row's 'S' flags (codes 1 to 24, in code order).
std::vector<int64_t> CondicoesFAD(const TLeitorAtendimentoESUS& c);
// The procedures of the row's 'S' flags (ten-digit codes, in the layout's order).
std::vector<std::string> ProcedimentosFlagFAD(const TLeitorAtendimentoESUS& c);

// Fills "fichaAtendimentoDomiciliarMaster" under the envelope; procedimentos are
// the sheet's e-SUS procedure codes in the order read. A type "9" sheet carries no
// modality, conditions or procedures. Throws Exception, leaving the sheet out and
// writing nothing, for an hour that does not begin with a number, a missing birth
// date, or a place or modality that is not a whole number.
void PreencheAtendimentoDomiciliar(TNoESUS envelope, const TLinhaAtendimentoESUS& linha,
                                   const TUnidadeAtendimentoESUS& unidade, bool prefereCPF,
                                   const std::vector<std::string>& procedimentos);

}  // namespace vel::esus
