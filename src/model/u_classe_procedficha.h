// TProcedficha: the procedures of an encounter sheet (table PROCEDFICHA, key
// CD_UNIDADE + NFICHA + CODIGO), the dental histories and the monthly billing
// aggregations of the sheets' procedures.
//
// Variants (parameters in brackets):
//   0, 9 every row   1 empty structure
//   2  the sheet's SUS procedures [CD_UNIDADE, NFICHA]; 17 its health-plan procedures
//   10, 11, 12, 15 the sheet's tooth, sextant, arch and whole-mouth procedures
//   3  the sheet's procedures if it belongs to the patient [CD_UNIDADE, NFICHA, NMATRICULA]
//   4  the sheet's procedures with the patient; 8 the same, also a sheet without any
//   5  a patient's tooth procedures [NMATRICULA]; 6 those of one tooth [NMATRICULA, CD_DENTE]
//   7, 23 date, time and procedures of a sheet [CD_UNIDADE, NFICHA]
//   13 dental history by tooth [NMATRICULA]; 14 of one tooth [NMATRICULA, CD_DENTE]
//   16 the sheet's individual-BPA procedures [CD_UNIDADE, NFICHA]
// Billing of a unit in a period, by the sheet's DATA [CD_UNIDADE, DATA1, DATA2]:
//   18 production counts (registrations 01, 02, 03, BB, CC, DD)
//   19 consolidated BPA and 20 individual BPA: under the billed code (CADPROCED.CD_BPA
//      when set) and its registrations and rules; sheets without a plan or with plan
//      type '0', specialties with a CBO; 20 also professionals with a national card
//   21 RAAS counts, 22 RAAS records (sheets marked FLG_RAAS)
// The rules themselves are in u_sql_comum.h.
//
// Column names repeated in one result: 3, 4 and 8 return PF.* and then the
// procedure again, so the second copy is CD_PROCED_1.
#pragma once

#include "data/u_classe_base.h"

namespace vel {

struct TProcedficha_T final : TClasse_Base {
  std::string Get_SQL(int TipoSQL) const override;

 protected:
  TCampos Campos() const override;
  TNomes Chave() const override;
  TNomes SemFlag() const override;
};
inline constexpr TProcedficha_T TProcedficha;

}  // namespace vel
