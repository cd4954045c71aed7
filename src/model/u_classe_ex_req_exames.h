// TEx_req_exames: the exams of a laboratory requisition's items (table EX_REQ_EXAMES,
// key CD_UNIDADE + NR_REQUI + CD_ITEM + CD_EXAME; a panel item has several), and the
// rows the results report prints: one per exam with its result, group and subgroup,
// material, method, unit of measure and the releasing professional. VALORES_NORMAIS
// and RESULTADOS_ANTERIORES come empty for the caller to fill.
//
// Variants (parameters in brackets; a requisition is [CD_UNIDADE, NR_REQUI]):
//   0, 9 every row   1 empty structure
//   2 the exams of an item's exam or of a group [+ CD_EXAME, CD_GRUPOEXA]; 3, 6 the same in print order
//   4 report rows of the done items, all with TODOS 'S' [+ TODOS]
//   5 as 4 for the group GRUPO unless TODOS_GRUPOS 'S' [+ TODOS, GRUPO, TODOS_GRUPOS]
//   7 as 5 always done items   8 as 5 released items only
//   18 report rows of one requested exam [+ CD_EXAME, GRUPO, TODOS]
#pragma once

#include "data/u_classe_base.h"

namespace vel {

struct TEx_req_exames_T final : TClasse_Base {
  std::string Get_SQL(int TipoSQL) const override;

 protected:
  TCampos Campos() const override;
  TNomes Chave() const override;
  TNomes SemFlag() const override;
};
inline constexpr TEx_req_exames_T TEx_req_exames;

}  // namespace vel
