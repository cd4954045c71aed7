// A dental encounter sheet's row turned into the dental attendance record: the one
// attendance item with its outcomes, supplies, surveillance findings, kind of
// consultation and procedures, then the header, in the order the file holds them,
// each element written only when its condition holds.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "esus/export/u_atendimento_esus.h"

namespace vel::esus {

inline constexpr std::string_view kFichasFAO[] = {"AOI"};

// One row of the sheet's e-SUS procedures: its code and quantity (0 when none).
struct TProcedimentoFAO {
  std::string Codigo;
  int64_t Quantidade = 0;
};

// CNES (7 digits) "-" sheet (10) "-FDAO-0000-0000-" unit (10).
std::string UuidFAO(int cnes, int64_t ficha, int unidade);

// The outcome and referral codes of the row's flags, in the flags' order; 16 when
// none is ticked.
std::vector<int64_t> EncaminhamentosFAO(const TLeitorAtendimentoESUS& c);
// The supplies and the oral-health findings of the row's flags, in their orders.
std::vector<int64_t> FornecimentosFAO(const TLeitorAtendimentoESUS& c);
std::vector<int64_t> VigilanciaFAO(const TLeitorAtendimentoESUS& c);
// The kind of dental consultation by the attendance's origin, then the kind
// ticked; none for the other origins and kinds.
std::vector<int64_t> ConsultaFAO(std::string_view origem, std::string_view consulta);
// The dental procedure quantities of the row above 0, each capped at its maximum.
std::vector<TProcedimentoFAO> QuantidadesFAO(const TLinhaAtendimentoESUS& linha);

// Fills "fichaAtendimentoOdontologicoMaster" under the envelope. Throws Exception,
// leaving the sheet out, for a missing birth date, an hour that does not begin
// with a number and a place that is not a number.
void PreencheAtendimentoOdontologico(TNoESUS envelope, const TLinhaAtendimentoESUS& linha,
                                     const TUnidadeAtendimentoESUS& unidade, bool prefereCPF,
                                     const std::vector<TProcedimentoFAO>& procedimentos);

}  // namespace vel::esus
