// TQuarto_apto: the rooms of a unit's sectors (table QUARTO_APTO, key CD_QUARTO).
//
// Variants: 0 all   1 empty   2 one [CD_QUARTO]   3 the rooms of a sector of a unit [CD_SETOR, CD_UNIDADE]
// 4 by description in a unit [DE_QUARTO, CD_UNIDADE]   9 a unit's [CD_UNIDADE]
#pragma once

#include "data/u_classe_base.h"

namespace vel {

struct TQuarto_apto_T final : TClasse_Base {
  std::string Get_SQL(int TipoSQL) const override;

 protected:
  TCampos Campos() const override;
  TNomes Chave() const override;
  TNomes SemFlagSeHouver() const override;
};
inline constexpr TQuarto_apto_T TQuarto_apto;

}  // namespace vel
