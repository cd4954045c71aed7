// TReceita_modelo: prescription models (table RECEITA_MODELO, key CD_RECEITA_MODELO
// from the counter "RECEITA_MODELO"); CD_MEDICO the owner, null for a public model.
//
// Variants: 0/9 all, 1 empty, 2 one [CD_RECEITA_MODELO], 3 by name [DE_RECEITA_MODELO: a LIKE pattern].
#pragma once

#include "data/u_classe_base.h"

namespace vel {

struct TReceita_modelo_T final : TClasse_Base {
  std::string Get_SQL(int TipoSQL) const override;

 protected:
  TCampos Campos() const override;
  TNomes Chave() const override;
};
inline constexpr TReceita_modelo_T TReceita_modelo;

// TReceita_modelo_item: a model's medicines (RECEITA_MODELO_ITEM, key
// CD_RECEITA_MODELO + CD_ITEM), with the product's name and unit and the model's notes.
//
// Variants: 0/9 all, 1 empty, 2 and 3 one model's [CD_RECEITA_MODELO].
struct TReceita_modelo_item_T final : TClasse_Base {
  std::string Get_SQL(int TipoSQL) const override;

 protected:
  TCampos Campos() const override;
  TNomes Chave() const override;
  TNomes SemFlag() const override;
};
inline constexpr TReceita_modelo_item_T TReceita_modelo_item;

}  // namespace vel
