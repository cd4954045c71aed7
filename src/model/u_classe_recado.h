// TRecado: messages between users (table RECADO, key ID_RECADO), each with the
// full names of sender and recipient. Sender and recipient delete a message from
// their own lists apart (FLG_EXCLUIDO_ORIGEM, FLG_EXCLUIDO_DESTINO).
//
// Variants: 0/9 all, 1 empty, 2 one [ID_RECADO], 3 unread of a recipient
// [USUARIO_DESTINO], 4 all of a recipient not deleted by it [USUARIO_DESTINO], 5 of a
// sender not deleted by it [USUARIO_ORIGEM] (3 to 5 newest first), 6 count of a
// recipient's unread [USUARIO_DESTINO].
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
