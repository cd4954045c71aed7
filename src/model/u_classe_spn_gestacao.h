// TSpn_gestacao: the pregnancies of the prenatal programme (table SPN_GESTACAO, key
// CD_GESTACAO: the municipality's two first digits, the year in two digits and the
// sequence "SPN_GESTACAO").
//
// Variants (parameters in brackets):
//   0, 9 every row   1 empty structure   2 one row [CD_GESTACAO]
//   3 the patient's current pregnancy: active, last menstruation at most 250 days
//     before the date [NMATRICULA, DATA]
#pragma once

#include "data/u_classe_base.h"

namespace vel {

struct TSpn_gestacao_T final : TClasse_Base {
  std::string Get_SQL(int TipoSQL) const override;

 protected:
  TCampos Campos() const override;
  TNomes Chave() const override;
  TNomes SemFlag() const override;
};
inline constexpr TSpn_gestacao_T TSpn_gestacao;

}  // namespace vel
