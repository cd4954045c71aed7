// TFichaatendimento_Orientacao: the orientations given at an encounter sheet
// (table FICHAATENDIMENTO_ORIENTACAO, key CD_UNIDADE + NFICHA + CD_ORIENTACAO),
// with the unit's name read along.
//
// Variants (parameters in brackets):
//   0, 9 every row   1 empty structure   2 a sheet's orientations [CD_UNIDADE, NFICHA]
//   3 one with the sheet's professional [CD_UNIDADE, NFICHA, CD_ORIENTACAO]
//   4 a patient's history, newest sheet first [NMATRICULA]
//   5 one by key [CD_UNIDADE, NFICHA, CD_ORIENTACAO]
#pragma once

#include "data/u_classe_base.h"

namespace vel {

struct TFichaatendimento_Orientacao_T final : TClasse_Base {
  std::string Get_SQL(int TipoSQL) const override;

 protected:
  TCampos Campos() const override;
  TNomes Chave() const override;
  TNomes SemFlagSeHouver() const override;
};
inline constexpr TFichaatendimento_Orientacao_T TFichaatendimento_Orientacao;

}  // namespace vel
