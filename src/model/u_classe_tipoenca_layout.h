// TTipoenca_layout: the print layouts of a referral type (table TIPOENCA_LAYOUT, key CD_ENCAM + LAYOUT).
//
// Variants (parameters in brackets):
//   0, 9 every row   1 empty structure   2 the layouts of a type [CD_ENCAM]
//   3 one pair [CD_ENCAM, LAYOUT]
#pragma once

#include "data/u_classe_base.h"

namespace vel {

struct TTipoenca_layout_T final : TClasse_Base {
  std::string Get_SQL(int TipoSQL) const override;

 protected:
  TCampos Campos() const override;
  TNomes Chave() const override;
};
inline constexpr TTipoenca_layout_T TTipoenca_layout;

}  // namespace vel
