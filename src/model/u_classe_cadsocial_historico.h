// TCadsocial_historico: physical records of patients removed by a unification
// (table CADSOCIAL_HISTORICO, key ID_CADSOCIAL_HISTORICO).
//
// Variants (parameters in brackets):
//   0, 9 every row with the unit's name   1 empty structure
//   2 the records removed into a patient [NMATRICULA]
#pragma once

#include "data/u_classe_base.h"

namespace vel {

struct TCadsocial_historico_T final : TClasse_Base {
  std::string Get_SQL(int TipoSQL) const override;

 protected:
  TCampos Campos() const override;
  TNomes Chave() const override;
  TNomes SemFlag() const override;
};
inline constexpr TCadsocial_historico_T TCadsocial_historico;

}  // namespace vel
