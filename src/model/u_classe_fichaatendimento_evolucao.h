// TFichaatendimento_evolucao: the clinical evolutions and nursing notes
// (FLG_ANOTACAO 'S') of an encounter sheet, numbered by CD_ITEM within it (table
// FICHAATENDIMENTO_EVOLUCAO, key CD_UNIDADE + NFICHA + CD_ITEM). Every variant joins
// DE_SITUACAO, MEDICO, ESPEC and the recording user's NOMECOMPLETO.
//
// Variants (parameters [CD_UNIDADE, NFICHA] unless said):
//   0, 9 every row   1 empty structure   2 the sheet's rows, newest first
//   3 one row [CD_UNIDADE, NFICHA, CD_ITEM]   4 the sheet's rows in date order with the
//   professional's council (MEDICO_CONSELHO, MEDICO_REGISTRO, MEDICO_CONSELHO_UF)
//   7 the sheet's notes, newest first   8 its evolutions, newest first
//   10 as 4, notes only   11 as 4, evolutions only   12 the rows, highest item first
#pragma once

#include "data/u_classe_base.h"

namespace vel {

struct TFichaatendimento_evolucao_T final : TClasse_Base {
  std::string Get_SQL(int TipoSQL) const override;

 protected:
  TCampos Campos() const override;
  TNomes Chave() const override;
  TNomes SemFlag() const override;
  TNomes SemFlagSeHouver() const override;
};
inline constexpr TFichaatendimento_evolucao_T TFichaatendimento_evolucao;

}  // namespace vel
