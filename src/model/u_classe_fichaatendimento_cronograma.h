// TFichaatendimento_cronograma: the medication schedule of an encounter sheet (table FICHAATENDIMENTO_CRONOGRAMA, key
// ID_CRONOGRAMA).
//
// Variants (parameters in brackets):
//   0, 9 every row   1 empty structure   2 the rows of one sheet [CD_UNIDADE, NFICHA]
#pragma once

#include "data/u_classe_base.h"

namespace vel {

struct TFichaatendimento_cronograma_T final : TClasse_Base {
  std::string Get_SQL(int TipoSQL) const override;

 protected:
  TCampos Campos() const override;
  TNomes Chave() const override;
  TNomes SemFlag() const override;
};
inline constexpr TFichaatendimento_cronograma_T TFichaatendimento_cronograma;

}  // namespace vel
