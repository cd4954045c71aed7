// TEnca_cotas_vaga: the monthly value quota of a vacancy type (table ENCA_COTAS_VAGA,
// key ANO, MES, CD_ENCA_TIPO_VAGA).
//
// Variants (parameters in brackets):
//   0, 9 every row with its joined name   1 empty structure
//   2 one month [ANO, MES]   3 one month of one CD_ENCA_TIPO_VAGA [ANO, MES, CD_ENCA_TIPO_VAGA]
#pragma once

#include "data/u_classe_base.h"

namespace vel {

struct TEnca_cotas_vaga_T final : TClasse_Base {
  std::string Get_SQL(int TipoSQL) const override;

 protected:
  TCampos Campos() const override;
  TNomes Chave() const override;
  TNomes SemFlag() const override;
};
inline constexpr TEnca_cotas_vaga_T TEnca_cotas_vaga;

}  // namespace vel
