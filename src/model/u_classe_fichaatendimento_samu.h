// TFichaatendimento_samu: the pre-hospital complement of an encounter sheet: vehicle, driver, destination and odometer
// (table FICHAATENDIMENTO_SAMU, key CD_UNIDADE + NFICHA).
//
// Variants (parameters in brackets):
//   0, 9 every row   1 empty structure   2 one row [CD_UNIDADE, NFICHA]
#pragma once

#include "data/u_classe_base.h"

namespace vel {

struct TFichaatendimento_samu_T final : TClasse_Base {
  std::string Get_SQL(int TipoSQL) const override;

 protected:
  TCampos Campos() const override;
  TNomes Chave() const override;
  TNomes SemFlag() const override;
};
inline constexpr TFichaatendimento_samu_T TFichaatendimento_samu;

}  // namespace vel
