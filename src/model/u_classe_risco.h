// TRisco: the risk levels of triage (table RISCO, key CD_RISCO): description,
// colour text of the lists, queue priority, active flag and e-SUS risk code.
//
// Variants: 0/9 all, 1 empty, 2 one [CD_RISCO], 3 by description [DE_RISCO].
#pragma once

#include "data/u_classe_base.h"

namespace vel {

struct TRisco_T final : TClasse_Base {
  std::string Get_SQL(int TipoSQL) const override;

 protected:
  TCampos Campos() const override;
  TNomes Chave() const override;
};
inline constexpr TRisco_T TRisco;

}  // namespace vel
