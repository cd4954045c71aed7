// An encounter sheet's row turned into the simplified individual attendance
// record: the header, the one attendance item with its conditions, exams and
// outcomes, in the order the file holds them, each element written only when its
// condition holds.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "esus/export/u_xml_esus.h"
#include "platform/core/datetime.h"

namespace vel::esus {

// The sheet's row of the search: a column's text as stored (empty for null), a
// date column (0 for null) and a number column (0 for null).
struct TLinhaFAI {
  std::function<std::string(std::string_view coluna)> Texto;
  std::function<TDateTime(std::string_view coluna)> Data;
  std::function<double(std::string_view coluna)> Numero;
};

// One e-SUS procedure of the sheet, as an exam.
struct TProcedimentoFAI {
  std::string Codigo;
  bool Solicitado = false, Avaliado = false;
};

// The current unit's values the record carries.
struct TUnidadeFAI {
  int CNES = 0;
  int Unidade = 0;
  std::string Municipio;  // CD_MUNICIPIO as stored
};

// CNES (7 digits) "-" sheet (10) "-FDAI-0000-0000-" unit (10): the record's
// identifier and file name, the same at every export of the sheet.
std::string UuidFAI(int cnes, int64_t ficha, int unidade);

// The shift of an hour text: before 6 and from 19 on 3, to 11 1, to 18 2. Throws
// EConvertError when its first two characters are not a number.
int64_t TurnoFAI(std::string_view hora);
// The weight in kilograms: up to 500 kilograms with at most three decimals, above
// that grams (a whole number) divided by 1000.
double PesoFAI(double peso);

// The sheet's local date and hour (the server's time zone) as an e-SUS instant.
int64_t InstanteFAI(TDateTime data, std::string_view hora);

// Fills "fichaAtendimentoIndividualMaster" under the envelope. Throws Exception,
// leaving the sheet out, for a missing birth date, an hour that does not begin
// with a number and a coded column that is not a number.
void PreencheAtendimentoIndividual(TNoESUS envelope, const TLinhaFAI& linha, const TUnidadeFAI& unidade, bool prefereCPF,
                                   const std::vector<TProcedimentoFAI>& procedimentos);

}  // namespace vel::esus
