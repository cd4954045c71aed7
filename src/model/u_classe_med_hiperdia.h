// TMed_hiperdia: the medicines of the HIPERDIA follow-up (table MED_HIPERDIA, key
// CD_MED_HIPERDIA, two digits; "00" is never offered to an encounter).
//
// Variants (parameters in brackets):
//   0, 9 every row   1 empty structure   2 one row [CD_MED_HIPERDIA]
//   3 an encounter's medicine checklist: every medicine but "00" with DOSE 0
//   4 by description [DE_MED_HIPERDIA, a LIKE pattern]
#pragma once

#include "data/u_classe_base.h"

namespace vel {

struct TMed_hiperdia_T final : TClasse_Base {
  std::string Get_SQL(int TipoSQL) const override;

 protected:
  TCampos Campos() const override;
  TNomes Chave() const override;
};
inline constexpr TMed_hiperdia_T TMed_hiperdia;

}  // namespace vel
