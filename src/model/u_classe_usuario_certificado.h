// TUsuario_certificado: a user's digital certificates (table USUARIO_CERTIFICADO, key CR_ID, CR_TIPO,
// CD_USUARIO).
//
// Variants: 0/9 all, 1 empty, 2 the user's certificates [CD_USUARIO].
#pragma once

#include "data/u_classe_base.h"

namespace vel {

struct TUsuario_certificado_T final : TClasse_Base {
  std::string Get_SQL(int TipoSQL) const override;

 protected:
  TCampos Campos() const override;
  TNomes Chave() const override;
};
inline constexpr TUsuario_certificado_T TUsuario_certificado;

}  // namespace vel
