// TUsuario_preferencia: a user's screen settings (USUARIO_PREFERENCIA), one text
// value per section (the screen) and option.
#pragma once

#include "data/u_classe_base.h"

namespace vel {

struct TUsuario_preferencia_T final : TClasse_Base {
  std::string Get_SQL(int TipoSQL) const override;

 protected:
  TCampos Campos() const override;
  TNomes Chave() const override;
};
inline constexpr TUsuario_preferencia_T TUsuario_preferencia;

}  // namespace vel
