// TSadt: exam and service requests (other attendances), numbered per unit (table SADT, key CD_UNIDADE + NFICHA).
//
// Variants (parameters in brackets):
//   0, 9 every row   1 empty structure   2 one row [CD_UNIDADE, NFICHA]
//   16 a patient's procedures of other attendances and of production without a sheet [NMATRICULA]
#pragma once

#include "data/u_classe_base.h"

namespace vel {

struct TSadt_T final : TClasse_Base {
  std::string Get_SQL(int TipoSQL) const override;

 protected:
  TCampos Campos() const override;
  TNomes Chave() const override;
};
inline constexpr TSadt_T TSadt;

}  // namespace vel
