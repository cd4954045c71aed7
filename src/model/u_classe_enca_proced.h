// TEnca_proced: the services a referral guide or exam request asks for (table
// ENCA_PROCED, key ID_GUIA_ENCA and ID_ITEM).
//
// Variants (parameters in brackets):
//   0, 9 every item with its request, destination, common procedure, appointment
//        and service, and the empty columns the item rules fill when a service is
//        chosen
//   1 empty structure   2 the items of one request [ID_GUIA_ENCA]
//   3 the items booked for a destination, vacancy type and service in a period
//     [CONT, CD_ENCA_TIPO_VAGA, CD_SERVICO, DATA1, DATA2]
//   4 the patient's requested items with their request's type, status, requester,
//     place and scheduling, newest first [NMATRICULA]
//   5 the patient's latest other request of the same service [NMATRICULA,
//     ID_GUIA_ENCA, CD_SERVICO]   6 a request's items with their place's town [ID_GUIA_ENCA]
//   7 as 2, ordered by destination and service for printing [ID_GUIA_ENCA]
//   8 as 4, referral guides only (type flag 'E') [NMATRICULA]
//   10 as 4, exam requests only (type flag 'S') [NMATRICULA]
//   11, 12 the count of a unit's items booked / requested in a period [CD_UNIDADE, DATA1, DATA2]
//   13 a request's items with their exam codes [ID_GUIA_ENCA]
//   14, 15 the value of the items requested in a period by a unit / vacancy type
//   16 the count of a unit's requests booked in a period
//   17, 18 the value of the items booked by a unit / vacancy type [.., DATA1, DATA2]
//   (value sums leave out items without a service)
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
