// TEnca_vagas: the monthly vacancies of a destination for a SUS procedure and vacancy
// type; read only (table ENCA_VAGAS, key ANO, MES, CONT, CD_PROCED, CD_ENCA_TIPO_VAGA).
//
// Variants (parameters in brackets):
//   0, 9 every row with its place, service or procedure and vacancy type
//   1 empty structure   2 one destination's month [ANO, MES, CONT]
//   3 what is free of one item in a month: no row when the month has none
//     [ANO, MES, CONT, the item, CD_ENCA_TIPO_VAGA]
#pragma once

#include "data/u_classe_base.h"

namespace vel {

struct TEnca_vagas_T final : TClasse_Base {
  std::string Get_SQL(int TipoSQL) const override;

 protected:
  TCampos Campos() const override;
  TNomes Chave() const override;
  TNomes SemFlag() const override;
};
inline constexpr TEnca_vagas_T TEnca_vagas;

}  // namespace vel
