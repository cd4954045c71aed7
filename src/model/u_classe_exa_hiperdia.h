// TExa_hiperdia: the exams of the HIPERDIA follow-up (table EXA_HIPERDIA, key CD_EXA_HIPERDIA).
//
// Variants (parameters in brackets):
//   0, 9 every row   1 empty structure   2 one row [CD_EXA_HIPERDIA]
#pragma once

#include "data/u_classe_base.h"

namespace vel {

struct TExa_hiperdia_T final : TClasse_Base {
  std::string Get_SQL(int TipoSQL) const override;

 protected:
  TCampos Campos() const override;
  TNomes Chave() const override;
};
inline constexpr TExa_hiperdia_T TExa_hiperdia;

}  // namespace vel
