// TMed_fa_hiperdia: the medicines of one encounter with their daily dose
// (table MED_FA_HIPERDIA, key CD_UNIDADE + NFICHA + CD_MED_HIPERDIA). The queries join the
// register's DE_MED_HIPERDIA, never written.
//
// Variants (parameters in brackets):
//   0, 9 every row   1 empty structure   2 the rows of one sheet [CD_UNIDADE, NFICHA]
#pragma once

#include "data/u_classe_base.h"

namespace vel {

struct TMed_fa_hiperdia_T final : TClasse_Base {
  std::string Get_SQL(int TipoSQL) const override;

 protected:
  TCampos Campos() const override;
  TNomes Chave() const override;
  TNomes SemFlag() const override;
};
inline constexpr TMed_fa_hiperdia_T TMed_fa_hiperdia;

}  // namespace vel
