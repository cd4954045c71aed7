// TRx_req_item: the items of an imaging requisition (table RX_REQ_ITEM, key
// CD_UNIDADE + RX_REQ_NUMERO + CD_RX_ITEM; the requisition RX_REQUISICAO is kept by
// the imaging service). FLG_STATUS 'N' not done, 'R' done.
//
// Variants (parameters in brackets):
//   0, 9 every row   1 empty structure   2 a requisition's items [CD_UNIDADE, RX_REQ_NUMERO]
//   3 the items with requisition, patient and requester (the caller appends its filter)
//   4 a patient's imaging items [NMATRICULA]   5 the same with the unit, newest first
#pragma once

#include "data/u_classe_base.h"

namespace vel {

struct TRx_req_item_T final : TClasse_Base {
  std::string Get_SQL(int TipoSQL) const override;

 protected:
  TCampos Campos() const override;
  TNomes Chave() const override;
  TNomes SemFlag() const override;
};
inline constexpr TRx_req_item_T TRx_req_item;

}  // namespace vel
