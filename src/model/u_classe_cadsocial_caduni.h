// TCadsocial_caduni: the units a patient is linked to, with the physical record number at each (table CADSOCIAL_CADUNI).
//
// Variants: 0/9 all, 1 empty, 2 one link [NMATRICULA, CD_UNIDADE], 3 the patient's links [NMATRICULA].
#pragma once

#include "data/u_classe_base.h"

namespace vel {

struct TCadsocial_caduni_T final : TClasse_Base {
  std::string Get_SQL(int TipoSQL) const override;

 protected:
  TCampos Campos() const override;
  TNomes Chave() const override;
  TNomes SemFlag() const override;
};
inline constexpr TCadsocial_caduni_T TCadsocial_caduni;

}  // namespace vel
