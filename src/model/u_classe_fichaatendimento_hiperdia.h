// TFichaatendimento_hiperdia: the HIPERDIA data of an encounter sheet (table FICHAATENDIMENTO_HIPERDIA, key CD_UNIDADE +
// NFICHA).
//
// Variants (parameters in brackets):
//   0, 9 every row   1 empty structure   2 one row [CD_UNIDADE, NFICHA]
#pragma once

#include "data/u_classe_base.h"

namespace vel {

struct TFichaatendimento_hiperdia_T final : TClasse_Base {
  std::string Get_SQL(int TipoSQL) const override;

 protected:
  TCampos Campos() const override;
  TNomes Chave() const override;
};
inline constexpr TFichaatendimento_hiperdia_T TFichaatendimento_hiperdia;

}  // namespace vel
