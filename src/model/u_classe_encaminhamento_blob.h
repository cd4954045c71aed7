// TEncaminhamento_blob: the long texts of a referral guide or exam request, at most
// one row each (table ENCAMINHAMENTO_BLOB, key ID_GUIA_ENCA, the request's own).
//
// Variants (parameters in brackets):
//   0, 9 every row   1 empty structure   2 one request's texts [ID_GUIA_ENCA]
#pragma once

#include "data/u_classe_base.h"

namespace vel {

struct TEncaminhamento_blob_T final : TClasse_Base {
  std::string Get_SQL(int TipoSQL) const override;

 protected:
  TCampos Campos() const override;
  TNomes Chave() const override;
};
inline constexpr TEncaminhamento_blob_T TEncaminhamento_blob;

}  // namespace vel
