// TPrescricao_modelo_item: the items of a prescription model (table PRESCRICAO_MODELO_ITEM, key
// CD_PRESCRICAO_ITEM, CD_PRESCRICAO_MODELO), with the product's description and unit
// and the route's name.
//
// Variants: 0/9 all, 1 empty, 2 a model's items in order [CD_PRESCRICAO_MODELO], 3 one item [.., CD_PRESCRICAO_ITEM].
// DISC1 is the product's name, else the service's.
#pragma once

#include "data/u_classe_base.h"

namespace vel {

struct TPrescricao_modelo_item_T final : TClasse_Base {
  std::string Get_SQL(int TipoSQL) const override;

 protected:
  TCampos Campos() const override;
  TNomes Chave() const override;
  TNomes SemFlag() const override;
};
inline constexpr TPrescricao_modelo_item_T TPrescricao_modelo_item;

}  // namespace vel
