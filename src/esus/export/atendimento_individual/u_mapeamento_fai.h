// An encounter sheet's row turned into the individual attendance record, in the
// simplified or the complete layout (one rule set; the rows that differ are marked
// by layout): the header, the one attendance item with its conditions, exams and
// outcomes, in the order the file holds them, each element written only when its
// condition holds.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "esus/export/u_atendimento_esus.h"

namespace vel::esus {

// One e-SUS procedure of the sheet, as an exam.
struct TProcedimentoFAI {
  std::string Codigo;
  bool Solicitado = false, Avaliado = false;
};

// CNES (7 digits) "-" sheet (10) "-FDAI-0000-0000-" unit (10): the record's
// identifier and file name, the same at every export of the sheet.
std::string UuidFAI(int cnes, int64_t ficha, int unidade);

// The weight in kilograms: up to 500 kilograms with at most three decimals, above
// that grams (a whole number) divided by 1000.
double PesoFAI(double peso);

// Where the two layouts differ: the conditions (beriberi as malnutrition, or the
// sexually transmitted infections as ABP020), the support list ("emultis" or
// "nasfs"), the support conduct (14 or 3) and the participation elements.
enum class TLeiauteFAI { Simplificado, Completo };

// Fills "fichaAtendimentoIndividualMaster" under the envelope. Throws Exception,
// leaving the sheet out, for a missing birth date, an hour that does not begin
// with a number and a coded column that is not a number. The complete layout's
// medicines and referrals are written by itens, after the attendance's instants.
void PreencheAtendimentoIndividual(TNoESUS envelope, const TLinhaAtendimentoESUS& linha,
                                   const TUnidadeAtendimentoESUS& unidade, bool prefereCPF,
                                   const std::vector<TProcedimentoFAI>& procedimentos,
                                   TLeiauteFAI leiaute = TLeiauteFAI::Simplificado,
                                   const std::function<void(TNoESUS atendimento)>& itens = {});

}  // namespace vel::esus
