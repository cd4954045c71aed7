// TEspecialidades_questionario: the questionnaires linked to a specialty
// (ESPECIALIDADES_QUESTIONARIO).
//
// Variants: 0, 9 every row   1 empty structure   2 of one specialty [CD_ESPEC]
#pragma once

#include "data/u_classe_base.h"

namespace vel {

struct TEspecialidades_questionario_T final : TClasse_Base {
  std::string Get_SQL(int TipoSQL) const override;

 protected:
  TCampos Campos() const override;
  TNomes Chave() const override;
  TNomes SemFlagSeHouver() const override;
};
inline constexpr TEspecialidades_questionario_T TEspecialidades_questionario;

}  // namespace vel
