// TCadsocial_continuo: a patient's continuous-use items (table CADSOCIAL_CONTINUO): a stock product
// (CADPRO) or a medicine outside the stock (CD_MEDICAMENTO), with the joined
// description and unit (DISC1, UNID1) and the patient's name (PACIENTE).
//
// Variants: 0/9 all, 1 empty, 2 one item [NMATRICULA, CD_ITEM], 3 the patient's items [NMATRICULA].
#pragma once

#include "data/u_classe_base.h"

namespace vel {

struct TCadsocial_continuo_T final : TClasse_Base {
  std::string Get_SQL(int TipoSQL) const override;

 protected:
  TCampos Campos() const override;
  TNomes Chave() const override;
  TNomes SemFlag() const override;
};
inline constexpr TCadsocial_continuo_T TCadsocial_continuo;

}  // namespace vel
