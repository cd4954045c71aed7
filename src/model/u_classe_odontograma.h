// TOdontograma: the header of a dated odontogram (table ODONTOGRAMA, key CD_ODONTOGRAMA
// from the counter "ODONTOGRAMA"): patient, date and the whole-mouth flags.
//
// Variants (parameters in brackets):
//   0, 9 every row   1 empty structure   2 one odontogram [CD_ODONTOGRAMA]
//   3 the patient's odontograms, newest first [NMATRICULA]
#pragma once

#include "data/u_classe_base.h"

namespace vel {

struct TOdontograma_T final : TClasse_Base {
  std::string Get_SQL(int TipoSQL) const override;

 protected:
  TCampos Campos() const override;
  TNomes Chave() const override;
};
inline constexpr TOdontograma_T TOdontograma;

}  // namespace vel
