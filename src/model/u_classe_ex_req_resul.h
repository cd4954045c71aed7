// TEx_req_resul: the results of a requisition's exams (table EX_REQ_RESUL, key
// CD_UNIDADE + NR_REQUI + CD_ITEM + CD_EXAME + CD_RESUL). DE_RESULTADO2 is the second
// value of a two-value result; FLAG_DESTACAR a text printed after the result;
// FLAG_NEGRITO and FLAG_SUBLINHADO ('S') bold and underline.
//
// Variants (parameters in brackets):
//   0, 9 every row   1 empty structure
//   2 the results of an item's exam or of a group [CD_UNIDADE, NR_REQUI, CD_EXAME, CD_GRUPOEXA]
//   3, 4 the same in print order   5 the same with the item's exam as EXAME   6 compact rows
//   13 as 3 for items without an external laboratory
#pragma once

#include "data/u_classe_base.h"

namespace vel {

struct TEx_req_resul_T final : TClasse_Base {
  std::string Get_SQL(int TipoSQL) const override;

 protected:
  TCampos Campos() const override;
  TNomes Chave() const override;
  TNomes SemFlag() const override;
};
inline constexpr TEx_req_resul_T TEx_req_resul;

}  // namespace vel
