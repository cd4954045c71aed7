// TDesfor: suppliers (table DESFOR, key CODIF).
//
// Variants: 0/9 all, 1 empty, 2 one [CODIF].
#pragma once

#include "data/u_classe_base.h"

namespace vel {

struct TDesfor_T final : TClasse_Base {
  std::string Get_SQL(int TipoSQL) const override;

 protected:
  TNomes Chave() const override;
};
inline constexpr TDesfor_T TDesfor;

}  // namespace vel
