// TCadest_outros: medicines outside the stock catalogue (table CADEST_OUTROS, key
// CD_MEDICAMENTO), with the route's name.
//
// Variants: 0/9 all, 1 empty, 2 one [CD_MEDICAMENTO], 3 by description [DISC1: a LIKE pattern].
#pragma once

#include "data/u_classe_base.h"

namespace vel {

struct TCadest_outros_T final : TClasse_Base {
  std::string Get_SQL(int TipoSQL) const override;

 protected:
  TCampos Campos() const override;
  TNomes Chave() const override;
  TNomes SemFlag() const override;
};
inline constexpr TCadest_outros_T TCadest_outros;

}  // namespace vel
