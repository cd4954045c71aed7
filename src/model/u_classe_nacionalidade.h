// TNacionalidade: countries and their nationality (table NACIONALIDADE).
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
