// TChamadas: the call history of the call panel (table CHAMADAS, key CD_CHAMADA).
//
// Variants: 0/9 all, 1 empty, 2 a sheet's calls [CD_UNIDADE, NFICHA], 3 one
// [CD_CHAMADA], 4 of an origin [FLG_ORIGEM], 5 of an origin already shown [FLG_ORIGEM].
#pragma once

#include "data/u_classe_base.h"

namespace vel {

struct TChamadas_T final : TClasse_Base {
  std::string Get_SQL(int TipoSQL) const override;

 protected:
  TCampos Campos() const override;
  TNomes Chave() const override;
};
inline constexpr TChamadas_T TChamadas;

}  // namespace vel
