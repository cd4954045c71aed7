// TCidficha: the diagnoses of an encounter sheet (table CIDFICHA, key CD_UNIDADE +
// NFICHA + CD_CID) and a patient's diagnosis histories.
//
// Variants (parameters in brackets):
//   0, 9 every row   1 empty structure   2 the sheet's diagnoses [CD_UNIDADE, NFICHA]
//   3  every diagnosis of a patient with the sheet's date [NMATRICULA]
//   4  diagnosis history across sheets (FA), other attendances (OUTRO), production
//      (PROD) and surveillance notifications (VIGE) [NMATRICULA]
//   5  the sheet's diagnoses not attached to any of its procedures [CD_UNIDADE, NFICHA]
//   6  history seen from a specialty: FA, SADT, PROD behind the gate [NMATRICULA, CD_ESPEC]
//   7  codes and descriptions of a sheet [CD_UNIDADE, NFICHA]
#pragma once

#include "data/u_classe_base.h"

namespace vel {

struct TCidficha_T final : TClasse_Base {
  std::string Get_SQL(int TipoSQL) const override;

 protected:
  TCampos Campos() const override;
  TNomes Chave() const override;
  TNomes SemFlag() const override;
};
inline constexpr TCidficha_T TCidficha;

}  // namespace vel
