// What the attendance records of the e-SUS export share: the sheet's row as the
// search gives it, the current unit's values, the record identifier, the shift,
// the attendance instant, the patient's document, sex and kind of attendance, and
// the header of the sheet's professional.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "esus/export/u_xml_esus.h"
#include "platform/core/datetime.h"

namespace vel::esus {

// The sheet's row of the search: a column's text as stored (empty for null), a
// date column (0 for null) and a number column (0 for null).
struct TLinhaAtendimentoESUS {
  std::function<std::string(std::string_view coluna)> Texto;
  std::function<TDateTime(std::string_view coluna)> Data;
  std::function<double(std::string_view coluna)> Numero;
};

// The current unit's values the record carries.
struct TUnidadeAtendimentoESUS {
  int CNES = 0;
  int Unidade = 0;
  std::string Municipio;  // CD_MUNICIPIO as stored
};

// The row read as the exporters read it.
class TLeitorAtendimentoESUS {
 public:
  explicit TLeitorAtendimentoESUS(const TLinhaAtendimentoESUS& l) : l_(l) {}
  std::string Bruto(std::string_view c) const { return l_.Texto(c); }
  std::string operator()(std::string_view c) const;                // trimmed
  bool S(std::string_view c) const { return l_.Texto(c) == "S"; }  // untrimmed, case-sensitive
  bool Vazio(std::string_view c) const { return (*this)(c).empty(); }
  // A coded column read as a whole number: any other text throws EConvertError,
  // which leaves the sheet out.
  int64_t Inteiro(std::string_view c) const;
  // DATANASCIMENTO_ESUS; none throws EConvertError, which leaves the sheet out.
  TDateTime Nascimento() const;
  // ESUS_LOCAL as a number, 1 when blank.
  int64_t Local() const { return Vazio("ESUS_LOCAL") ? 1 : Inteiro("ESUS_LOCAL"); }

 private:
  const TLinhaAtendimentoESUS& l_;
};

// The unit's CNES with its seven digits.
std::string CnesESUS(int cnes);

// CNES (7 digits) "-" sheet (10) "-" sigla "-0000-0000-" unit (10): the record's
// identifier and file name, the same at every export of the sheet.
std::string UuidAtendimentoESUS(int cnes, int64_t ficha, int unidade, std::string_view sigla);

// The shift of an hour text: before 6 and from 19 on 3, to 11 1, to 18 2. Throws
// EConvertError when its first two characters are not a number.
int64_t TurnoAtendimentoESUS(std::string_view hora);

// The zone the sheets' dates and hours are written in: the setting [ESUS]
// FusoHorario, America/Sao_Paulo when it is empty.
inline constexpr std::string_view kFusoHorarioESUS = "America/Sao_Paulo";
std::string FusoHorarioESUS();

// The sheet's date and hour, as the unit's clock gave them (in FusoHorarioESUS, not
// the server process's own zone), as an e-SUS instant; a zone the system does not
// know throws EConvertError, which leaves the sheet out.
int64_t InstanteAtendimentoESUS(TDateTime data, std::string_view hora);

// "M" 0, "F" 1, anything else (empty and null too) 4, the unknown sex.
int64_t SexoAtendimentoESUS(std::string_view sexo);

// FLG_TIPO_ORIGEM: "P" 1, "A" 2, "E" 4, "U" 6, anything else 5.
int64_t TipoAtendimentoESUS(std::string_view origem);

// One document of the patient in the item: with the CPF preferred, the CPF's
// digits when one is typed, else the trimmed card, else none; otherwise the card
// as stored when there is one, else the CPF's digits (empty when it has none,
// unless cpfVazio is false: then neither element).
void DocumentoCidadaoESUS(TNoESUS item, const TLeitorAtendimentoESUS& c, bool prefereCPF, bool cpfVazio = true);

// "headerTransport" of the sheet's professional: CNS, CBO, the unit's CNES, the INE
// when there is one, the day after the sheet's date and the municipality.
void CabecalhoAtendimentoESUS(TNoESUS header, const TLinhaAtendimentoESUS& linha, const TUnidadeAtendimentoESUS& unidade);

// "headerTransport" of a single posting: the professional's CNS (MEDICO_CNS,
// trimmed), the CBO given, the unit's CNES, the INE when there is one, the day
// after the record's date (DATA_ESUS) and the municipality.
void CabecalhoUnicoESUS(TNoESUS header, const TLinhaAtendimentoESUS& linha, const TUnidadeAtendimentoESUS& unidade,
                        std::string_view cbo);

}  // namespace vel::esus
