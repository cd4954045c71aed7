// TNacionalidade: countries and nationalities (table NACIONALIDADE, key CD_NACIONALIDADE).
//
// Variants: 0/9 all, 1 empty, 2 one [CD_NACIONALIDADE].
#pragma once

#include "data/u_classe_base.h"

namespace vel {

struct TNacionalidade_T final : TClasse_Base {
  std::string Get_SQL(int TipoSQL) const override;

 protected:
  TCampos Campos() const override;
  TNomes Chave() const override;
};
inline constexpr TNacionalidade_T TNacionalidade;

}  // namespace vel
