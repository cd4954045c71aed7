// TTipo_vaga: the kinds of vacancy (TIPO_VAGA, key CD_TIPO_VAGA; code 1 is
// reserved by the system).
#pragma once

#include "data/u_classe_base.h"

namespace vel {

struct TTipo_vaga_T final : TClasse_Base {
  std::string Get_SQL(int TipoSQL) const override;

 protected:
  TCampos Campos() const override;
  TNomes Chave() const override;
  TNomes SemFlag() const override;
};
inline constexpr TTipo_vaga_T TTipo_vaga;

}  // namespace vel
