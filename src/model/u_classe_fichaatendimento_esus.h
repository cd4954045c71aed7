// TFichaatendimento_esus: the e-SUS complement of an encounter sheet
// (FICHAATENDIMENTO_ESUS), one row per sheet, key CD_UNIDADE + NFICHA.
#pragma once

#include "data/u_classe_base.h"

namespace vel {

struct TFichaatendimento_esus_T final : TClasse_Base {
  std::string Get_SQL(int TipoSQL) const override;

 protected:
  TCampos Campos() const override;
  TNomes Chave() const override;
};
inline constexpr TFichaatendimento_esus_T TFichaatendimento_esus;

}  // namespace vel
