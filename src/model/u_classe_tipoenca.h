// TTipoenca: referral types (table TIPOENCA, with their groups TIPOENCA_GRUPO).
//
// Variants (parameters in brackets; none is ordered):
//   0, 4, 9, 10 every type          1 empty structure        2 one type [CD_ENCAM]
//   3 every type with its layout's description (MODELO)
//   5 as 3 with the nature as text (TIPO: 'SADT' or 'GUIA'), the register's list
//   6 active referral types         7 active SADT requests
//   11 by description [DESCRICAO]   12 as 5 by description [DESCRICAO]
#pragma once

#include "data/u_classe_base.h"

namespace vel {

struct TTipoenca_T final : TClasse_Base {
  std::string Get_SQL(int TipoSQL) const override;

 protected:
  TCampos Campos() const override;
  TNomes Chave() const override;
  TNomes SemFlagSeHouver() const override;
};
inline constexpr TTipoenca_T TTipoenca;

}  // namespace vel
