// TFichaatendimento_motivo_falta: reasons of an absence (table FICHAATENDIMENTO_MOTIVO_FALTA).
#pragma once

#include "data/u_classe_base.h"

namespace vel {

struct TFichaatendimento_motivo_falta_T final : TClasse_Base {
  std::string Get_SQL(int TipoSQL) const override;

 protected:
  TCampos Campos() const override;
  TNomes Chave() const override;
};
inline constexpr TFichaatendimento_motivo_falta_T TFichaatendimento_motivo_falta;

}  // namespace vel
