// TFichaatendimento_evolucao: the clinical evolutions and nursing notes of an encounter sheet, numbered by CD_ITEM
// within it (table FICHAATENDIMENTO_EVOLUCAO, key CD_UNIDADE + NFICHA + CD_ITEM). FLG_ANOTACAO 'S' marks a nursing
// note; empty or 'N' an evolution. The print columns are the professional's council (MEDICO_CONSELHO), registration
// (MEDICO_REGISTRO) and council state (MEDICO_CONSELHO_UF).
//
// Variants (parameters in brackets; a sheet is [CD_UNIDADE, NFICHA]):
//   0, 9 every row   1 empty structure   2 a sheet's rows, newest first   3 one item [+ CD_ITEM]
//   4 a sheet's rows with the print columns, oldest first   5 as 4 without the situation
//   6 as 5 for every sheet of a patient, any unit [NMATRICULA]
//   7 a sheet's nursing notes, 8 its evolutions, newest first
//   10 as 4 for nursing notes only, 11 for evolutions only   12 a sheet's rows, highest item first
#pragma once

#include "data/u_classe_base.h"

namespace vel {

struct TFichaatendimento_evolucao_T final : TClasse_Base {
  std::string Get_SQL(int TipoSQL) const override;

 protected:
  TCampos Campos() const override;
  TNomes Chave() const override;
  TNomes SemFlag() const override;
};
inline constexpr TFichaatendimento_evolucao_T TFichaatendimento_evolucao;

}  // namespace vel
