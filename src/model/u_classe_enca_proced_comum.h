// TEnca_proced_comum: the most common services of referrals, each with its place
// and short name (ENCA_PROCED_COMUM).
//
// Variants: 0, 9 every row   1 empty structure   2 by service [CD_SERVICO]
//   3 the picker's list, each row unticked (FLG_OK 'N'), by short name
//   4 the places the list uses
#pragma once

#include "data/u_classe_base.h"

namespace vel {

struct TEnca_proced_comum_T final : TClasse_Base {
  std::string Get_SQL(int TipoSQL) const override;

 protected:
  TCampos Campos() const override;
  TNomes Chave() const override;
  TNomes SemFlagSeHouver() const override;
};
inline constexpr TEnca_proced_comum_T TEnca_proced_comum;

}  // namespace vel
