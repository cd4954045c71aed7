// An encounter sheet's row turned into the individual procedure record: the header
// of the sheet's (or, on a triage attendance, the executing) professional, then the
// one attendance with its procedures: the ticked flags' e-SUS codes, then the
// sheet's SIGTAP codes that the flags do not already cover.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "esus/export/u_atendimento_esus.h"

namespace vel::esus {

// The complement's procedure flags and the e-SUS code each writes, in writing order.
struct TFlagProcedimentoFPI {
  std::string_view Coluna, Codigo;
};
std::span<const TFlagProcedimentoFPI> FlagsProcedimentoFPI();

// The SIGTAP codes the sheet already covers (never written as raw codes); the first
// also means initial listening.
std::span<const std::string_view> CodigosCobertosFPI();
inline constexpr std::string_view kEscutaFPI = "0301040079";
// Exact membership in that list.
bool CobertoFPI(std::string_view codigo);
// The same list as an SQL list of constants: ('0301040079', ...).
std::string ListaSQLCobertosFPI();

// The codes the attendance lists: the ticked flags', then CD_PROCED1 to 6 as stored
// when not blank and not covered.
std::vector<std::string> ProcedimentosFPI(const TLeitorAtendimentoESUS& c);
// FLG_FP_ESCUTA ticked, or the listening code among CD_PROCED1 to 6.
bool EscutaFPI(const TLeitorAtendimentoESUS& c);
// Something to send: the listening flag, a ticked flag, or a code not blank (covered
// ones too).
bool TemProcedimentoFPI(const TLeitorAtendimentoESUS& c);

// Fills "fichaProcedimentoMaster" under the envelope. Throws Exception, leaving the
// sheet out and writing nothing, for a missing birth date, an hour that does not
// begin with a number and a place that is not a number.
void PreencheProcedimentoIndividual(TNoESUS envelope, const TLinhaAtendimentoESUS& linha,
                                    const TUnidadeAtendimentoESUS& unidade, bool prefereCPF);

}  // namespace vel::esus
