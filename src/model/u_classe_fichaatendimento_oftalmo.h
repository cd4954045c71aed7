// TFichaatendimento_oftalmo: the eye-exam record of a sheet (table
// FICHAATENDIMENTO_OFTALMO, key CD_UNIDADE + NFICHA, at most one row per sheet).
//
// Variants (parameters in brackets):
//   0, 9 every row   1 empty structure   2 the sheet's record [CD_UNIDADE, NFICHA]
#pragma once

#include "data/u_classe_base.h"

namespace vel {

struct TFichaatendimento_oftalmo_T final : TClasse_Base {
  std::string Get_SQL(int TipoSQL) const override;

 protected:
  TCampos Campos() const override;
  TNomes Chave() const override;
};
inline constexpr TFichaatendimento_oftalmo_T TFichaatendimento_oftalmo;

}  // namespace vel
