// TRecado: internal messages between users (table RECADO, key ID_RECADO), with the
// senders' and addressees' names.
//
// Variants: 0/9 all, 1 empty, 2 one [ID_RECADO], 3 received and not deleted
// [CD_USUARIO_DESTINO], 4 sent and not deleted [CD_USUARIO_ORIGEM].
#pragma once

#include "data/u_classe_base.h"

namespace vel {

struct TRecado_T final : TClasse_Base {
  std::string Get_SQL(int TipoSQL) const override;

 protected:
  TCampos Campos() const override;
  TNomes Chave() const override;
  TNomes SemFlag() const override;
};
inline constexpr TRecado_T TRecado;

}  // namespace vel
