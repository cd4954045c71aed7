// TExa_hiperdia: the exams of the HIPERDIA follow-up (table EXA_HIPERDIA, key CD_EXA_HIPERDIA,
// two digits). Its rows carry an empty DT_REALIZOU, never written.
//
// Variants (parameters in brackets):
//   0, 9 every row   1 empty structure   2 one row [CD_EXA_HIPERDIA]
//   3 an encounter's exam checklist: every exam with REALIZOU 'N', an empty date and result
//   4 by description [DE_EXA_HIPERDIA, a LIKE pattern]
#pragma once

#include "data/u_classe_base.h"

namespace vel {

struct TExa_hiperdia_T final : TClasse_Base {
  std::string Get_SQL(int TipoSQL) const override;

 protected:
  TCampos Campos() const override;
  TNomes Chave() const override;
  TNomes SemFlagSeHouver() const override;
};
inline constexpr TExa_hiperdia_T TExa_hiperdia;

}  // namespace vel
