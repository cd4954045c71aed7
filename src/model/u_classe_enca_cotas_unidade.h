// TEnca_cotas_unidade: the monthly quota of a requesting unit: quantity and value, their
// limits and what was requested and booked (table ENCA_COTAS_UNIDADE, key ANO, MES,
// CD_UNIDADE).
//
// Variants (parameters in brackets):
//   0, 9 every row with its joined name   1 empty structure
//   2 one month [ANO, MES]   3 one month of one CD_UNIDADE [ANO, MES, CD_UNIDADE]
#pragma once

#include "data/u_classe_base.h"

namespace vel {

struct TEnca_cotas_unidade_T final : TClasse_Base {
  std::string Get_SQL(int TipoSQL) const override;

 protected:
  TCampos Campos() const override;
  TNomes Chave() const override;
  TNomes SemFlag() const override;
};
inline constexpr TEnca_cotas_unidade_T TEnca_cotas_unidade;

}  // namespace vel
