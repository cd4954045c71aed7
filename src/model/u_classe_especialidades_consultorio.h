// TEspecialidades_consultorio: the specialties whose sheets a consulting specialty
// may see (ESPECIALIDADES_CONSULTORIO).
//
// Variants: 0, 9 every row   1 empty structure   2 of one specialty [CD_ESPEC]
//           3 the links to one specialty [CD_ESPEC_PERMITIDA]
#pragma once

#include "data/u_classe_base.h"

namespace vel {

struct TEspecialidades_consultorio_T final : TClasse_Base {
  std::string Get_SQL(int TipoSQL) const override;

 protected:
  TCampos Campos() const override;
  TNomes Chave() const override;
  TNomes SemFlagSeHouver() const override;
};
inline constexpr TEspecialidades_consultorio_T TEspecialidades_consultorio;

}  // namespace vel
