// TAnexos: the file of a document attachment in the photo database (table ANEXOS, key
// ID_ANEXO, the same as DOCUMENTO_ANEXO's).
//
// Variants: 0/9 all, 1 empty, 2 one [ID_ANEXO].
#pragma once

#include "data/u_classe_base.h"

namespace vel {

struct TAnexos_T final : TClasse_Base {
  std::string Get_SQL(int TipoSQL) const override;

 protected:
  TCampos Campos() const override;
  TNomes Chave() const override;
};
inline constexpr TAnexos_T TAnexos;

}  // namespace vel
