// TPreg_odonto: the dental rules of a procedure (table PREG_ODONTO, key CD_PROCED):
// whether it applies to a permanent or a deciduous tooth, a sextant, an arch or the
// whole mouth ('S' set). Read only; the rules of TdmVel and the pickers read it.
//
// Variants (parameters in brackets):
//   0, 9 every rule   1 empty structure   2 one procedure [CD_PROCED]
#pragma once

#include "data/u_classe_base.h"

namespace vel {

struct TPreg_odonto_T final : TClasse_Base {
  std::string Get_SQL(int TipoSQL) const override;

 protected:
  TCampos Campos() const override;
  TNomes Chave() const override;
};
inline constexpr TPreg_odonto_T TPreg_odonto;

}  // namespace vel
