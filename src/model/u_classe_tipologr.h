// TTipologr: street types (table TIPOLOGR; 8 avenue and 81 street are the national codes).
#pragma once

#include "data/u_classe_base.h"

namespace vel {

struct TTipologr_T final : TClasse_Base {
  std::string Get_SQL(int TipoSQL) const override;

 protected:
  TCampos Campos() const override;
  TNomes Chave() const override;
};
inline constexpr TTipologr_T TTipologr;

}  // namespace vel
