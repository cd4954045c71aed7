// TProcedsadt: the procedures of an exam request (SADT) (table PROCEDSADT, key CODIGO).
//
// Variants (parameters in brackets):
//   0, 9 every row   1 empty structure   2 one row [CODIGO]
//   3 the procedures of a request [CD_UNIDADE, NFICHA]
#pragma once

#include "data/u_classe_base.h"

namespace vel {

struct TProcedsadt_T final : TClasse_Base {
  std::string Get_SQL(int TipoSQL) const override;

 protected:
  TCampos Campos() const override;
  TNomes Chave() const override;
  TNomes SemFlag() const override;
};
inline constexpr TProcedsadt_T TProcedsadt;

}  // namespace vel
