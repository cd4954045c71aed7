// TUsuarios: the users and profiles of the suite (USUARIOS; a profile is a row
// with FLG_PERFIL 'S', and a user's CD_PERFIL names his profile). The variants
// the session and the permission checks read.
#pragma once

#include "data/u_classe_base.h"

namespace vel {

struct TUsuarios_T final : TClasse_Base {
  std::string Get_SQL(int TipoSQL) const override;

 protected:
  TNomes Chave() const override;
  TNomes SemFlag() const override;
  TNomes SemFlagSeHouver() const override;
};
inline constexpr TUsuarios_T TUsuarios;

}  // namespace vel
