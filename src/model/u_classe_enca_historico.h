// TEnca_historico: the history of a referral or request (table ENCA_HISTORICO,
// key ID_ENCA_HISTORICO).
//
// Variants (parameters in brackets):
//   0, 9 every row   1 empty structure   2 one row [ID_ENCA_HISTORICO]
//   3 the rows of one request, oldest first [ID_GUIA_ENCA]
#pragma once

#include "data/u_classe_base.h"

namespace vel {

struct TEnca_historico_T final : TClasse_Base {
  std::string Get_SQL(int TipoSQL) const override;

 protected:
  TCampos Campos() const override;
  TNomes Chave() const override;
};
inline constexpr TEnca_historico_T TEnca_historico;

}  // namespace vel
