// TFichaatendimento_customizado: the custom-field answers of an encounter sheet, one column per field (table
// FICHAATENDIMENTO_CUSTOMIZADO, key CD_UNIDADE + NFICHA).
//
// Variants (parameters in brackets):
//   0, 9 every row   1 empty structure   2 one row [CD_UNIDADE, NFICHA]
#pragma once

#include "data/u_classe_base.h"

namespace vel {

struct TFichaatendimento_customizado_T final : TClasse_Base {
  std::string Get_SQL(int TipoSQL) const override;

 protected:
  TCampos Campos() const override;
  TNomes Chave() const override;
};
inline constexpr TFichaatendimento_customizado_T TFichaatendimento_customizado;

}  // namespace vel
