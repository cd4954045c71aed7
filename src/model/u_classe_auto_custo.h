// TAuto_custo: the high-cost medication requests (table AUTO_CUSTO, key
// ID_AUTO_CUSTO), with the patient, unit, professionals, specialty, district,
// municipality and race of each read along (never written).
//
// Variants (parameters in brackets):
//   0, 9 every row   1 empty structure   2 one row [ID_AUTO_CUSTO]
//   3 the requests of a sheet [CD_UNIDADE, NFICHA]
//   4 one row per medicine of a sheet's requests [CD_UNIDADE, NFICHA]
#pragma once

#include "data/u_classe_base.h"

namespace vel {

struct TAuto_custo_T final : TClasse_Base {
  std::string Get_SQL(int TipoSQL) const override;

 protected:
  TCampos Campos() const override;
  TNomes Chave() const override;
  TNomes SemFlag() const override;
};
inline constexpr TAuto_custo_T TAuto_custo;

}  // namespace vel
