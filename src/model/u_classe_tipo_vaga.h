// TTipo_vaga: the kinds of vacancy (table TIPO_VAGA, key CD_TIPO_VAGA).
//
// Variants (parameters in brackets):
//   0, 9 every row   1 empty structure   2 one row [CD_TIPO_VAGA]
#pragma once

#include "data/u_classe_base.h"

namespace vel {

struct TTipo_vaga_T final : TClasse_Base {
  std::string Get_SQL(int TipoSQL) const override;

 protected:
  TCampos Campos() const override;
  TNomes Chave() const override;
};
inline constexpr TTipo_vaga_T TTipo_vaga;

}  // namespace vel
