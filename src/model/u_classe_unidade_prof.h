// TUnidade_prof: the units a professional belongs to (UNIDADE_PROF).
#pragma once

#include "data/u_classe_base.h"

namespace vel {

struct TUnidade_prof_T final : TClasse_Base {
  std::string Get_SQL(int TipoSQL) const override;

 protected:
  TCampos Campos() const override;
  TNomes Chave() const override;
  TNomes SemFlag() const override;
  TJuncoes Juncoes() const override;
};
inline constexpr TUnidade_prof_T TUnidade_prof;

}  // namespace vel
