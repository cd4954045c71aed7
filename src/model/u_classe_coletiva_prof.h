// TColetiva_prof: the other professionals of a collective activity (COLETIVA_PROF,
// key CD_UNIDADE + NCOLETIVA + CD_MEDICO), with the name and the CBO's description.
//
// Variants (parameters in brackets):
//   0, 9 every row   1 empty structure   2 one activity's [CD_UNIDADE, NCOLETIVA]
//   3 as 2 with MEDICO_CPF and MEDICO_CNS   4 as 3 without its WHERE (a clause to append)
#pragma once

#include "data/u_classe_base.h"

namespace vel {

struct TColetiva_prof_T final : TClasse_Base {
  std::string Get_SQL(int TipoSQL) const override;

 protected:
  TCampos Campos() const override;
  TNomes Chave() const override;
  TNomes SemFlag() const override;
  TNomes SemFlagSeHouver() const override;
};
inline constexpr TColetiva_prof_T TColetiva_prof;

}  // namespace vel
