// TCaddente: the tooth register (table CADDENTE, key CD_DENTE, the two-digit tooth
// number; quadrants 1-4 permanent, 5-8 deciduous).
//
// Variants (parameters in brackets):
//   0, 9 every tooth   1 empty structure   2 one tooth [CD_DENTE]
//   3 every tooth with the abbreviation of the patient's current characteristic
//     (SG_CARACTERISTICA, NULL when none) [NMATRICULA]
#pragma once

#include "data/u_classe_base.h"

namespace vel {

struct TCaddente_T final : TClasse_Base {
  std::string Get_SQL(int TipoSQL) const override;

 protected:
  TCampos Campos() const override;
  TNomes Chave() const override;
};
inline constexpr TCaddente_T TCaddente;

}  // namespace vel
