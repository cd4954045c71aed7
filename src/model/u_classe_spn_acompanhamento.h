// TSpn_acompanhamento: the follow-up consultations of a pregnancy (table
// SPN_ACOMPANHAMENTO, key CD_GESTACAO and DATA: one a day), each recorded from an
// encounter sheet.
//
// Variants (parameters in brackets):
//   0, 9 every row   1 empty structure   2 one row [CD_GESTACAO, DATA]
//   3 the follow-ups of a pregnancy [CD_GESTACAO]
//   4 the follow-up of an encounter sheet [CD_UNIDADE, NFICHA]
#pragma once

#include "data/u_classe_base.h"

namespace vel {

struct TSpn_acompanhamento_T final : TClasse_Base {
  std::string Get_SQL(int TipoSQL) const override;

 protected:
  TCampos Campos() const override;
  TNomes Chave() const override;
  TNomes SemFlag() const override;
};
inline constexpr TSpn_acompanhamento_T TSpn_acompanhamento;

}  // namespace vel
