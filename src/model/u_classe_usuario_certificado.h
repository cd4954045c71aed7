// TUsuario_certificado: a user's digital certificates (table USUARIO_CERTIFICADO, key
// CD_USUARIO, CR_TIPO, CR_ID): the PKCS#12 bytes and what was read of them; the
// password is never stored.
//
// Variants: 0/9 all, 1 empty, 2 the user's certificates [CD_USUARIO], 3 whether the
// user has any [CD_USUARIO], 4 the user's certificates still valid after the moment
// AGORA [CD_USUARIO, AGORA] (CR_VENCIMENTO is "dd/mm/yyyy hh:mm:ss").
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
