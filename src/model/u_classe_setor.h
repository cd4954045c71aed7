// TSetor: the sectors of a unit (table SETOR, key CD_UNIDADE + CD_SETOR) with their list colour.
//
// Variants: 0 all   1 empty   2, 4 one [CD_UNIDADE, CD_SETOR]   3 by description [DE_SETOR, CD_UNIDADE]
// 5 by exact description [CD_UNIDADE, DE_SETOR]   9 a unit's [CD_UNIDADE]
#pragma once

#include "data/u_classe_base.h"

namespace vel {

struct TSetor_T final : TClasse_Base {
  std::string Get_SQL(int TipoSQL) const override;

 protected:
  TCampos Campos() const override;
  TNomes Chave() const override;
  TNomes SemFlagSeHouver() const override;
};
inline constexpr TSetor_T TSetor;

}  // namespace vel
