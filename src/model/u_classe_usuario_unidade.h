// TUsuario_Unidade: the units a user may work in (table USUARIO_UNIDADE, key CODIGO, CD_UNIDADE).
//
// Variants: 0/9 all, 1 empty, 2 the user's units with their names [CODIGO].
#pragma once

#include "data/u_classe_base.h"

namespace vel {

struct TUsuario_Unidade_T final : TClasse_Base {
  std::string Get_SQL(int TipoSQL) const override;

 protected:
  TNomes Chave() const override;
  TNomes SemFlagSeHouver() const override;
};
inline constexpr TUsuario_Unidade_T TUsuario_Unidade;

}  // namespace vel
