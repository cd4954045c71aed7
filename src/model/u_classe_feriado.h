// TFeriado: holidays (FERIADO, key DT_FERIADO). A date in the year 9999
// holds on that day and month of every year.
#pragma once

#include "data/u_classe_base.h"

namespace vel {

struct TFeriado_T final : TClasse_Base {
  std::string Get_SQL(int TipoSQL) const override;

 protected:
  TCampos Campos() const override;
  TNomes Chave() const override;
};
inline constexpr TFeriado_T TFeriado;

}  // namespace vel
