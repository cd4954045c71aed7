// TTu_cbo: the national occupation codes (TU_CBO, key CD_CBO; FLG_ATIVO 'F' marks
// an inactive code).
//
// Variants: 0, 9 every row   1 empty structure   2 one code [CD_CBO]
//           3 by description [DE_CBO]
#pragma once

#include "data/u_classe_base.h"

namespace vel {

struct TTu_cbo_T final : TClasse_Base {
  std::string Get_SQL(int TipoSQL) const override;

 protected:
  TCampos Campos() const override;
  TNomes Chave() const override;
};
inline constexpr TTu_cbo_T TTu_cbo;

}  // namespace vel
