// TVig_tipo: the kinds of surveillance notification (table VIG_TIPO, key CD_VIG_TIPO,
// a two-character code).
//
// Variants (parameters in brackets):
//   0, 9 every row   1 empty structure   2 one row [CD_VIG_TIPO]   3 by name [DE_VIG_TIPO]
#pragma once

#include "data/u_classe_base.h"

namespace vel {

struct TVig_tipo_T final : TClasse_Base {
  std::string Get_SQL(int TipoSQL) const override;

 protected:
  TCampos Campos() const override;
  TNomes Chave() const override;
};
inline constexpr TVig_tipo_T TVig_tipo;

}  // namespace vel
