// TTipo_anexo: document types of attachments (table TIPO_ANEXO, key ID_TIPO_ANEXO).
//
// Variants: 0/9 all by description, 1 empty, 2 one type [ID_TIPO_ANEXO], 3 the
// patient types (FLAG_ORIGEM P), 4 the pharmacy types (F), 5 by description [DE_TIPO_ANEXO].
#pragma once

#include "data/u_classe_base.h"

namespace vel {

struct TTipo_anexo_T final : TClasse_Base {
  std::string Get_SQL(int TipoSQL) const override;

 protected:
  TCampos Campos() const override;
  TNomes Chave() const override;
};
inline constexpr TTipo_anexo_T TTipo_anexo;

}  // namespace vel
