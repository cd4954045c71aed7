// TEnca_status: referral statuses (ENCA_STATUS) with the colour lists paint them in.
//
// Variants: 0, 9 every status   1 empty structure   2 one status [ID_ENCA_STATUS]
//   3 by description [DE_ENCA_STATUS]
#pragma once

#include "data/u_classe_base.h"

namespace vel {

struct TEnca_status_T final : TClasse_Base {
  std::string Get_SQL(int TipoSQL) const override;

 protected:
  TCampos Campos() const override;
  TNomes Chave() const override;
};
inline constexpr TEnca_status_T TEnca_status;

}  // namespace vel
