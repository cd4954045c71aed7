// TFeriado_excessao: the units that work on a holiday
// (FERIADO_EXCESSAO, key CD_UNIDADE and DT_FERIADO).
#pragma once

#include "data/u_classe_base.h"

namespace vel {

struct TFeriado_excessao_T final : TClasse_Base {
  std::string Get_SQL(int TipoSQL) const override;

 protected:
  TCampos Campos() const override;
  TNomes Chave() const override;
  TNomes SemFlag() const override;
};
inline constexpr TFeriado_excessao_T TFeriado_excessao;

}  // namespace vel
