// TFichaacomp: the companions of a patient on an encounter sheet (table FICHAACOMP, key CD_FICHAACOMP).
//
// Variants (parameters in brackets):
//   0, 9 every row   1 empty structure   2 one row [CD_FICHAACOMP]
//   3 the companions of a sheet [CD_UNIDADE, NFICHA]
#pragma once

#include "data/u_classe_base.h"

namespace vel {

struct TFichaacomp_T final : TClasse_Base {
  std::string Get_SQL(int TipoSQL) const override;

 protected:
  TCampos Campos() const override;
  TNomes Chave() const override;
};
inline constexpr TFichaacomp_T TFichaacomp;

}  // namespace vel
