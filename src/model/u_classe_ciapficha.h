// TCiapficha: the CIAP codes of an encounter sheet (table CIAPFICHA, key CD_UNIDADE + NFICHA + CD_CIAP).
//
// Variants (parameters in brackets):
//   0, 9 every row   1 empty structure   2 the rows of one sheet [CD_UNIDADE, NFICHA]
#pragma once

#include "data/u_classe_base.h"

namespace vel {

struct TCiapficha_T final : TClasse_Base {
  std::string Get_SQL(int TipoSQL) const override;

 protected:
  TCampos Campos() const override;
  TNomes Chave() const override;
  TNomes SemFlag() const override;
};
inline constexpr TCiapficha_T TCiapficha;

}  // namespace vel
