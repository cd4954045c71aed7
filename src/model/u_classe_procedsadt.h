// TProcedsadt: the procedures of an attendance record of a diagnostic service
// (table PROCEDSADT, key CODIGO; the record by CD_UNIDADE + NFICHA).
//
// Variants (parameters in brackets):
//   0, 9 the base: every row with its procedure, diagnoses and classification
//   1 empty structure   2 base, the procedures of one record [CD_UNIDADE, NFICHA]
//   3 their codes and names   4 their distinct diagnoses [CD_UNIDADE, NFICHA]
//   5 those of the registry instrument "02" [CD_UNIDADE, NFICHA]
//   6 a unit's count per procedure, CBO and age in a period [CD_UNIDADE, DATA1, DATA2]
//   7 a unit's consolidated production in a period, 8 its individualised
//     production: each procedure falls in one of the two by its instrument, rules
//     and the unit's habilitations [CD_UNIDADE, DATA1, DATA2]
//   10 the procedures of every record of a laboratory requisition [CD_UNIDADE_EX, NR_REQUI]
#pragma once

#include "data/u_classe_base.h"

namespace vel {

struct TProcedsadt_T final : TClasse_Base {
  std::string Get_SQL(int TipoSQL) const override;

 protected:
  TCampos Campos() const override;
  TNomes Chave() const override;
  TNomes SemFlag() const override;
};
inline constexpr TProcedsadt_T TProcedsadt;

}  // namespace vel
