// TEnca_proced: the services a referral guide or exam request asks for (table
// ENCA_PROCED, key ID_GUIA_ENCA and ID_ITEM).
//
// Variants (parameters in brackets):
//   0, 9 every item with its request, destination, common procedure, appointment
//        and service, and the empty columns the item rules fill when a service is
//        chosen
//   1 empty structure   2 the items of one request [ID_GUIA_ENCA]
//   4 the patient's requested items with their request's type, status, requester,
//     place and scheduling, newest first [NMATRICULA]
//   7 as 2, ordered by destination and service for printing [ID_GUIA_ENCA]
//   8 as 4, referral guides only (type flag 'E') [NMATRICULA]
//   10 as 4, exam requests only (type flag 'S') [NMATRICULA]
#pragma once

#include "data/u_classe_base.h"

namespace vel {

struct TEnca_proced_T final : TClasse_Base {
  std::string Get_SQL(int TipoSQL) const override;

 protected:
  TCampos Campos() const override;
  TNomes Chave() const override;
  TNomes SemFlag() const override;
};
inline constexpr TEnca_proced_T TEnca_proced;

}  // namespace vel
