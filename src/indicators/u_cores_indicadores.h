// The colours of the indicator lists: of a patient's cell in the master grid and of
// a sheet's cell in the detail grid, from the row drawn. clNone leaves the cell as
// the grid draws it.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "platform/ui/types.h"

namespace vel {

class TDataSet;

inline constexpr TColor clVerdeDinheiro = 0xC0DCC0, clAzulCeu = 0xF0CAA6, clCreme = 0xF0FBFF, clCinzaClaro = 0xF0F0F0,
                        clAmareloInfo = 0xE1FFFF, clLavanda = 0xFFC1C1, clRosa = 0xE1C4FF, clLaranja = 0x95CAFF;

// The row a cell belongs to: a column's text (empty for a column it lacks) and
// its date (0 when empty).
class TLinhaCor {
 public:
  virtual ~TLinhaCor() = default;
  virtual std::string Texto(std::string_view Campo) const = 0;
  virtual double Data(std::string_view Campo) const = 0;
};

// The current record of a dataset.
class TLinhaDataSet : public TLinhaCor {
 public:
  explicit TLinhaDataSet(TDataSet& ds) : ds_(ds) {}
  std::string Texto(std::string_view Campo) const override;
  double Data(std::string_view Campo) const override;

 private:
  TDataSet& ds_;
};

// Columns and texts in a map; dates as "dd/mm/yyyy".
class TLinhaMapa : public TLinhaCor {
 public:
  TLinhaMapa(std::map<std::string, std::string> v) : v_(v.begin(), v.end()) {}
  std::string Texto(std::string_view Campo) const override;
  double Data(std::string_view Campo) const override;

 private:
  std::map<std::string, std::string, std::less<>> v_;
};

// What the detail colours compare with: the week limit of the first indicator and
// the semesters of the twelve months.
struct TLimitesCor {
  int Semanas = 13;
  double Semestre1 = 0, Semestre2 = 0;
};

// The week limit of the first indicator's early consultations in a year.
int SemanasIndicador(int Ano);

TColor CorMestre(int Indicador, std::string_view Coluna, const TLinhaCor& Linha);
TColor CorDetalhe(int Indicador, std::string_view Coluna, const TLinhaCor& Linha, const TLimitesCor& Limites);

}  // namespace vel
