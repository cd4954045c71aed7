// TPosologia: the standard dosage texts (table POSOLOGIA, key CD_POSOLOGIA, from
// the counter "POSOLOGIA").
//
// Variants (parameters in brackets):
//   0, 9 every row   1 empty structure   2 one row [CD_POSOLOGIA]
//   3 by text [DE_POSOLOGIA: a LIKE pattern]
#pragma once

#include "data/u_classe_base.h"

namespace vel {

struct TPosologia_T final : TClasse_Base {
  std::string Get_SQL(int TipoSQL) const override;

 protected:
  TCampos Campos() const override;
  TNomes Chave() const override;
};
inline constexpr TPosologia_T TPosologia;

}  // namespace vel
