// TFichaatendimento_receita: medicines kept directly on an encounter sheet (table
// FICHAATENDIMENTO_RECEITA, key CD_UNIDADE + NFICHA + CD_ITEM), with the product's
// name and unit (the stock product's, else the other medicine's).
//
// Variants: 0/9 all, 1 empty, 2 one sheet's [CD_UNIDADE, NFICHA].
#pragma once

#include "data/u_classe_base.h"

namespace vel {

struct TFichaatendimento_receita_T final : TClasse_Base {
  std::string Get_SQL(int TipoSQL) const override;

 protected:
  TCampos Campos() const override;
  TNomes Chave() const override;
  TNomes SemFlag() const override;
};
inline constexpr TFichaatendimento_receita_T TFichaatendimento_receita;

}  // namespace vel
