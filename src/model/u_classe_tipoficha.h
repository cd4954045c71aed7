// TTipoficha: the encounter-sheet types (table TIPOFICHA, key CD_TIPOFICHA).
//
// Variants (parameters in brackets):
//   0, 9 every row   1 empty structure   2 one row [CD_TIPOFICHA]
//   3 by description [TIPOFICHA]
#pragma once

#include "data/u_classe_base.h"

namespace vel {

struct TTipoficha_T final : TClasse_Base {
  std::string Get_SQL(int TipoSQL) const override;

 protected:
  TCampos Campos() const override;
  TNomes Chave() const override;
};
inline constexpr TTipoficha_T TTipoficha;

}  // namespace vel
