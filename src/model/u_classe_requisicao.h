// TRequisicao: the pharmacy's stock movements (table REQUISICAO, key CD_UNIDADE +
// ANO + NUMERO): entries, issues, transfers and dispensings to patients, with their
// type (TIPO_LANCTO_FAR), supplier or patient, prescriber and user. This module only
// reads them.
//
// Variants (parameters in brackets):
//   0, 9 every movement   1 empty   2 one [CD_UNIDADE, ANO, NUMERO]
//   3 the patient's last dispensing of a product up to a date, leaving out the
//     movement NUMERO [NMATRICULA, CADPRO, DATAS, NUMERO]
//   4 movements with their items, for printing   5 by requisition number [CD_UNIDADE, REQUISICAO]
//   6 by purchasing requisition [CD_UNIDADE, REQUI_COMPRAS]
//   7 the movements that dispensed a prescription [CD_UNIDADE_RECEITA, ANO_RECEITA, CD_RECEITA]
//   10 the list columns   11 by invoice requisition [CD_UNIDADE, REQUI_NFE]
//   12 by purchasing requisition [REQUI_COMPRAS]   13 by invoice requisition [REQUI_NFE]
#pragma once

#include "data/u_classe_base.h"

namespace vel {

struct TRequisicao_T final : TClasse_Base {
  std::string Get_SQL(int TipoSQL) const override;

 protected:
  TCampos Campos() const override;
  TNomes Chave() const override;
  TNomes SemFlagSeHouver() const override;
};
inline constexpr TRequisicao_T TRequisicao;

}  // namespace vel
