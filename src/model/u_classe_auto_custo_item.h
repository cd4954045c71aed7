// TAuto_custo_item: the medicines of a high-cost medication request (table
// AUTO_CUSTO_ITEM, key ID_AUTO_CUSTO + ID_ITEM), with the procedure's name and the
// two diagnoses' descriptions read along.
//
// Variants (parameters in brackets):
//   0, 9 every row   1 empty structure   2 the items of a request [ID_AUTO_CUSTO]
//   3 the same with what was withdrawn of each, and when last [ID_AUTO_CUSTO]
#pragma once

#include "data/u_classe_base.h"

namespace vel {

struct TAuto_custo_item_T final : TClasse_Base {
  std::string Get_SQL(int TipoSQL) const override;

 protected:
  TCampos Campos() const override;
  TNomes Chave() const override;
  TNomes SemFlag() const override;
  TNomes SemFlagSeHouver() const override;
  TJuncoes Juncoes() const override;
};
inline constexpr TAuto_custo_item_T TAuto_custo_item;

}  // namespace vel
