// TCadvacina_grupo: groups of vaccines (table CADVACINA_GRUPO, key CD_CADVACINA_GRUPO).
//
// Variants (parameters in brackets):
//   0, 9 every row   1 empty structure   2 one row [CD_CADVACINA_GRUPO]
#pragma once

#include "data/u_classe_base.h"

namespace vel {

struct TCadvacina_grupo_T final : TClasse_Base {
  std::string Get_SQL(int TipoSQL) const override;

 protected:
  TCampos Campos() const override;
  TNomes Chave() const override;
};
inline constexpr TCadvacina_grupo_T TCadvacina_grupo;

}  // namespace vel
