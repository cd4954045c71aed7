// TSadt: the attendance records of diagnostic and therapeutic services (other
// attendances), numbered per unit (table SADT, key CD_UNIDADE + NFICHA).
//
// Variants (parameters in brackets):
//   0, 9 the base: every record with its unit, patient, specialty (CBO),
//        professional and character of care
//   1 empty structure   2 one record [CD_UNIDADE, NFICHA]
//   3 a patient's procedures of these records and of production [NMATRICULA]
//   4 base, the records of a laboratory requisition [CD_UNIDADE_EX, NR_REQUI]
//   5 base, of an X-ray requisition [CD_UNIDADE_RX, RX_REQ_NUMERO]
//   6 the print of one record [CD_UNIDADE, NFICHA]
//   7 one record with its own health plan [CD_UNIDADE, NFICHA]
//   8 its procedures with their codes in the plan's procedure table [CD_UNIDADE, NFICHA]
//   10 a unit's records (the caller appends more conditions) [CD_UNIDADE]
//   11 the print of a guide, one row per procedure [CD_UNIDADE, NFICHA]
//   12 base, the record that fulfils a request [ID_GUIA_ENCA]
//   13 base, the record of an exam appointment [CD_AGENDA]
//   14 the records of a laboratory requisition, keys only [CD_UNIDADE_EX, NR_REQUI]
//   15 base, one record [CD_UNIDADE, NFICHA]
//   16 as 3 with unit, professional and specialty, production without a sheet,
//      newest first [NMATRICULA]
#pragma once

#include "data/u_classe_base.h"

namespace vel {

struct TSadt_T final : TClasse_Base {
  std::string Get_SQL(int TipoSQL) const override;

 protected:
  TCampos Campos() const override;
  TNomes Chave() const override;
  TNomes SemFlag() const override;
};
inline constexpr TSadt_T TSadt;

}  // namespace vel
