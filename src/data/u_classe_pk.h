// TPk: the key counters (table PK: TABELA, ID).
#pragma once

#include "data/u_classe_base.h"

namespace vel {

struct TPk_T final : TClasse_Base {
  std::string Get_SQL(int TipoSQL) const override;

 protected:
  TCampos Campos() const override;
  TNomes Chave() const override;
};
inline constexpr TPk_T TPk;

}  // namespace vel
