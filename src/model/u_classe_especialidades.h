// TEspecialidades: the specialties of the professionals (ESPECIALIDADES).
#pragma once

#include "data/u_classe_base.h"

namespace vel {

struct TEspecialidades_T final : TClasse_Base {
  std::string Get_SQL(int TipoSQL) const override;

 protected:
  TCampos Campos() const override;
  TNomes Chave() const override;
  TNomes SemFlag() const override;
};
inline constexpr TEspecialidades_T TEspecialidades;

}  // namespace vel
