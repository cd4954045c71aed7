// TEx_val_normais: the normal values of an exam by sex and age range (table
// EX_VAL_NORMAIS, key ID_VAL_NORMAL; TIPO_IDADE 'A' years, 'M' months, 'D' days), with
// their earlier versions in EX_VAL_NORMAIS_HIST (DATA: when the row was changed).
//
// Variants (parameters in brackets):
//   0, 9 every row   1 empty structure   2 one row [ID_VAL_NORMAL]   3 an exam's [CD_EXAME]
//   4 the rows of an exam's secondary exams [CD_EXAME]
//   5 the values in force on a date: the current rows not changed since, and the
//     earlier versions of those changed after it [CD_EXAME, DATA]
//   6 the earlier versions changed after a date, under the current names [CD_EXAME, DATA]
#pragma once

#include "data/u_classe_base.h"

namespace vel {

struct TEx_val_normais_T final : TClasse_Base {
  std::string Get_SQL(int TipoSQL) const override;

 protected:
  TCampos Campos() const override;
  TNomes Chave() const override;
};
inline constexpr TEx_val_normais_T TEx_val_normais;

}  // namespace vel
