// TTipoescolaridade: schooling levels (table TIPOESCOLARIDADE, key CD_TIPOESC).
//
// Variants (parameters in brackets):
//   0, 9 every row   1 empty structure   2 one row [CD_TIPOESC]
#pragma once

#include "data/u_classe_base.h"

namespace vel {

struct TTipoescolaridade_T final : TClasse_Base {
  std::string Get_SQL(int TipoSQL) const override;

 protected:
  TCampos Campos() const override;
  TNomes Chave() const override;
};
inline constexpr TTipoescolaridade_T TTipoescolaridade;

}  // namespace vel
