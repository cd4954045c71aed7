// TViagem_acompanhantes: the companions of a trip's passengers (table
// VIAGEM_ACOMPANHANTES, key CD_VIAGEM + NMATRICULA + NM_ACOMPANHANTE).
//
// Variants (parameters in brackets):
//   0, 9 every row   1 empty structure   2 one passenger's companions [CD_VIAGEM, NMATRICULA]
//   3 the same with the companion's patient record   4 the same as names and mobiles
//   5 every companion of a trip, by passenger, with the name shown and the mobile [CD_VIAGEM]
#pragma once

#include "data/u_classe_base.h"

namespace vel {

struct TViagem_acompanhantes_T final : TClasse_Base {
  std::string Get_SQL(int TipoSQL) const override;

 protected:
  TCampos Campos() const override;
  TNomes Chave() const override;
  TNomes SemFlag() const override;
  TNomes SemFlagSeHouver() const override;
};
inline constexpr TViagem_acompanhantes_T TViagem_acompanhantes;

}  // namespace vel
