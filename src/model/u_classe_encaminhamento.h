// TEncaminhamento: referral guides and exam requests (table ENCAMINHAMENTO, key
// ID_GUIA_ENCA); the type's FLG_TIPO tells them apart ('E' guide, 'S' request).
//
// Variants (parameters in brackets):
//   0, 9 the base: every request with its patient, unit, requester, type, status,
//        vacancy type, CBO, destination, user, the sheet's specialty, the
//        diagnosis and the pregnancy (weeks at the request's date)
//   1 empty structure   2 one request [ID_GUIA_ENCA]
//   3 the patient's requests no appointment holds, one row per requested service,
//     newest first, PROCED the common procedure's short name [NMATRICULA]
//   4 as 3, oldest first, PROCED the service's name [NMATRICULA]
//   5 a destination's services in a period: requested and not booked, booked,
//     vacancies [LOCAL, DATA1..DATA4]
//   6 base, the requests of a sheet [CD_UNIDADE, NFICHA]   7 their type, status and
//     vacancy type [CD_UNIDADE, NFICHA]
//   8 the items of a request with their scheduling [ID_GUIA_ENCA]
//   10 the referral list, without conditions (the caller appends them)
//   11, 13 base, a sheet's guides / requests [CD_UNIDADE, NFICHA]
//   12 the print: a request with its texts [ID_GUIA_ENCA]
//   14 the patient's latest request date [NMATRICULA]; 15 of one type [+ CD_ENCAM]
//   16, 17 a sheet's guides with their request text / requests with their summary,
//     one row per item [CD_UNIDADE, NFICHA]
//   19, 20 a sheet's guides / requests with their texts, one row per item
//     [CD_UNIDADE, NFICHA]
//   21 the patient's latest guide date [NMATRICULA]
//   22 items per service and CBO; 23 per billing procedure [ID_GUIA_ENCA]
//   24 a request with its items [ID_GUIA_ENCA]
//   25 as 8 for the service agenda: patient and requester [ID_GUIA_ENCA]
//   26, 29 base, the requests / guides of a hospitalisation [ID_INTERNACAO]
//   28 the short print [ID_GUIA_ENCA]
//   30 the guides of a sheet the e-SUS record reports [CD_UNIDADE, NFICHA]
#pragma once

#include "data/u_classe_base.h"

namespace vel {

struct TEncaminhamento_T final : TClasse_Base {
  std::string Get_SQL(int TipoSQL) const override;

 protected:
  TCampos Campos() const override;
  TNomes Chave() const override;
  TNomes SemFlag() const override;
  TNomes SemFlagSeHouver() const override;
};
inline constexpr TEncaminhamento_T TEncaminhamento;

}  // namespace vel
