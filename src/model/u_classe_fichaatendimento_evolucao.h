// TFichaatendimento_evolucao: the clinical evolutions of an encounter sheet, numbered by CD_ITEM within it (table
// FICHAATENDIMENTO_EVOLUCAO, key CD_UNIDADE + NFICHA + CD_ITEM).
//
// Variants (parameters in brackets):
//   0, 9 every row   1 empty structure   2 the rows of one sheet [CD_UNIDADE, NFICHA]
//   12 the sheet's evolutions, highest item first [CD_UNIDADE, NFICHA]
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
