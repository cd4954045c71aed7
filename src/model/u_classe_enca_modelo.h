// TEnca_modelo: referral models (table ENCA_MODELO, key CD_ENCA_MODELO).
//
// Variants (parameters in brackets):
//   0, 9 every row   1 empty structure   2 one row [CD_ENCA_MODELO]
//   3 by description, compared upper-cased [DE_ENCA_MODELO]
// Each row carries its type's DESCRICAO.
#pragma once

#include "data/u_classe_base.h"

namespace vel {

struct TEnca_modelo_T final : TClasse_Base {
  std::string Get_SQL(int TipoSQL) const override;

 protected:
  TCampos Campos() const override;
  TNomes Chave() const override;
  TNomes SemFlagSeHouver() const override;
};
inline constexpr TEnca_modelo_T TEnca_modelo;

}  // namespace vel
