// TCadvacina_doses: the doses of a vaccine (table CADVACINA_DOSES, key CD_VACINA + DOSE).
//
// Variants (parameters in brackets):
//   0, 9 every row   1 empty structure   2 one row [CD_VACINA]
#pragma once

#include "data/u_classe_base.h"

namespace vel {

struct TCadvacina_doses_T final : TClasse_Base {
  std::string Get_SQL(int TipoSQL) const override;

 protected:
  TCampos Campos() const override;
  TNomes Chave() const override;
};
inline constexpr TCadvacina_doses_T TCadvacina_doses;

}  // namespace vel
