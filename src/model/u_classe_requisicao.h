// TRequisicao: the dispensing requisitions of the pharmacy (table REQUISICAO with
// the items ITENS). Only the variant the prescription rules read is here.
#pragma once

#include "data/u_classe_base.h"

namespace vel {

struct TRequisicao_T final : TClasse_Base {
  // 3: the patient's latest dispensing of a product up to a date (:NMATRICULA,
  // :CADPRO, :DATAS, :NUMERO the requisition to leave out).
  std::string Get_SQL(int TipoSQL) const override;
};
inline constexpr TRequisicao_T TRequisicao;

}  // namespace vel
