// TTipoenca: referral types (table TIPOENCA, with their groups TIPOENCA_GRUPO).
// Only the variant the referral rule reads is here.
#pragma once

#include "data/u_classe_base.h"

namespace vel {

struct TTipoenca_T final : TClasse_Base {
  // 2: the type :CD_ENCAM with its group's name.
  std::string Get_SQL(int TipoSQL) const override;

 protected:
  TNomes Chave() const override;
};
inline constexpr TTipoenca_T TTipoenca;

}  // namespace vel
