// TEncaminhamento: referral guides and exam requests (table ENCAMINHAMENTO, key
// ID_GUIA_ENCA), with what the agendas read of them.
//
// Variants (parameters in brackets):
//   0, 9 every request with its patient, unit, requester, type, status, vacancy
//        type, specialty (CBO), destination and user
//   1 empty structure   2 one request [ID_GUIA_ENCA]
//   3 the patient's requests no appointment holds, one row per requested service,
//     newest first, PROCED the common procedure's short name when there is one
//     [NMATRICULA]
//   4 as 3, oldest first, PROCED the service's name [NMATRICULA]
//   12 one request with its texts (ENCAMINHAMENTO_BLOB) and the user's full name
//      [ID_GUIA_ENCA]
#pragma once

#include "data/u_classe_base.h"

namespace vel {

struct TEncaminhamento_T final : TClasse_Base {
  std::string Get_SQL(int TipoSQL) const override;

 protected:
  TCampos Campos() const override;
  TNomes Chave() const override;
  TNomes SemFlag() const override;
};
inline constexpr TEncaminhamento_T TEncaminhamento;

}  // namespace vel
