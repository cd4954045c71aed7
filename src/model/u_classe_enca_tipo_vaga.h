// TEnca_tipo_vaga: the vacancy types (priorities) of referrals (ENCA_TIPO_VAGA).
//
// Variants: 0, 9 every type   1 empty structure   2 one type [CD_ENCA_TIPO_VAGA]
//   3 by description [DE_ENCA_TIPO_VAGA]
#pragma once

#include "data/u_classe_base.h"

namespace vel {

struct TEnca_tipo_vaga_T final : TClasse_Base {
  std::string Get_SQL(int TipoSQL) const override;

 protected:
  TCampos Campos() const override;
  TNomes Chave() const override;
};
inline constexpr TEnca_tipo_vaga_T TEnca_tipo_vaga;

}  // namespace vel
