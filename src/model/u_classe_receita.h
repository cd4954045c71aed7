// TReceita: the prescription header (table RECEITA, key CD_UNIDADE + ANO_RECEITA +
// CD_RECEITA, the number from the counter "RECEITA-" + unit + "-" + year). The
// queries bring the sheet, the patient and the professional for the screens and
// the print layouts. CODIGO_RECEITA is the printed code; IDADE the patient's age in
// whole calendar years at the sheet's (or the prescription's) date.
//
// Variants (parameters in brackets):
//   sheet-based (the sheet's professional under the plain names, the responsible
//   one, else the sheet's, under names ending in _RESP):
//   0, 9 every row   1 empty structure   2 one sheet's [CD_UNIDADE, NFICHA]
//   3 one by key [CD_UNIDADE, ANO_RECEITA, CD_RECEITA]
//   15 a hospitalisation's at a unit [CD_UNIDADE, ID_INTERNACAO]
//   16 a hospitalisation's, its professional and date [ID_INTERNACAO]
//   18 hospitalisation form by key [CD_UNIDADE, ANO_RECEITA, CD_RECEITA]
//   without a sheet: 10, 19 every row   11 empty   12 one patient's [NMATRICULA]
//   13 one by key [CD_UNIDADE, ANO_RECEITA, CD_RECEITA]
//   4 / 7 the patient's latest earlier prescription of a stock product / an other
//     medicine [NMATRICULA, CADPRO or CD_MEDICAMENTO, DATAS, NUMERO]
//   5 one row per item of a sheet's prescriptions [CD_UNIDADE, NFICHA]
//   6 a sheet's prescriptions with their items [CD_UNIDADE, NFICHA]
//   8 every prescription with its dispensing state (callers append their filter)
//   14 a patient's prescriptions that have items, newest first [NMATRICULA]
//   17 a sheet's items with their CATMAT codes, for the attendance export [CD_UNIDADE, NFICHA]
#pragma once

#include "data/u_classe_base.h"

namespace vel {

struct TReceita_T final : TClasse_Base {
  std::string Get_SQL(int TipoSQL) const override;

 protected:
  TCampos Campos() const override;
  TNomes Chave() const override;
  TNomes SemFlag() const override;
  TNomes SemFlagSeHouver() const override;
};
inline constexpr TReceita_T TReceita;

}  // namespace vel
