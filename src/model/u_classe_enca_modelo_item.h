// TEnca_modelo_item: the items of a referral model (table ENCA_MODELO_ITEM, key CD_ENCA_MODELO + CD_ITEM).
//
// Variants (parameters in brackets):
//   0, 9 every row   1 empty structure   2 one row [CD_ENCA_MODELO]
#pragma once

#include "data/u_classe_base.h"

namespace vel {

struct TEnca_modelo_item_T final : TClasse_Base {
  std::string Get_SQL(int TipoSQL) const override;

 protected:
  TCampos Campos() const override;
  TNomes Chave() const override;
  TNomes SemFlagSeHouver() const override;
};
inline constexpr TEnca_modelo_item_T TEnca_modelo_item;

}  // namespace vel
