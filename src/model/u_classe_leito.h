// TLeito: the beds of the observation rooms (table LEITO, key CD_LEITO), with their room, sector,
// category, situation, reason and patient.
//
// Variants: 0 all   1 empty   2 one [CD_LEITO]   3 active beds counted   4 the admission check of a bed
// [CD_LEITO]   5 a unit's beds [CD_UNIDADE]   6 by description in a unit [DE_LEITO, CD_UNIDADE]
// 9 the search list (the caller appends its WHERE). A bed belongs to the unit of its room's sector.
#pragma once

#include "data/u_classe_base.h"

namespace vel {

struct TLeito_T final : TClasse_Base {
  std::string Get_SQL(int TipoSQL) const override;

 protected:
  TCampos Campos() const override;
  TNomes Chave() const override;
  TNomes SemFlagSeHouver() const override;
};
inline constexpr TLeito_T TLeito;

}  // namespace vel
