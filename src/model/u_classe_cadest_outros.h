// TCadest_outros: medicines a prescription may name without being stock products
// (table CADEST_OUTROS, key CD_MEDICAMENTO from the counter "CADEST_OUTROS";
// FLG_ATIVO "S" active, "N" not), with the unit's and the way of application's names.
//
// Variants: 0/9 all, 1 empty, 2 one [CD_MEDICAMENTO], 3 by name [DISC1: a LIKE
// pattern], 4 by exact name [DISC1], 5 everything a prescription may name: active
// other medicines and active prescribable stock products (names with two leading
// blanks, so that they sort first).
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
