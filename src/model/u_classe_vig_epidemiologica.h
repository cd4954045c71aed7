// TVig_epidemiologica: the epidemiological surveillance entries, notifications ("NT")
// and visits ("VS") of a patient (table VIG_EPIDEMIOLOGICA, key ID_VIG_EPIDEMIOLOGICA).
//
// Variants (parameters in brackets):
//   0, 9 every row   1 empty structure   2 one entry with BAIRRO, NOMEFANTASIA, CID,
//   DE_VIG_TIPO and MEDICO [ID_VIG_EPIDEMIOLOGICA]   3 one entry for the notification
//   sheet, with the patient's, the unit's and the professional's data [ID_VIG_EPIDEMIOLOGICA]
#pragma once

#include "data/u_classe_base.h"

namespace vel {

struct TVig_epidemiologica_T final : TClasse_Base {
  std::string Get_SQL(int TipoSQL) const override;

 protected:
  TCampos Campos() const override;
  TNomes Chave() const override;
  TNomes SemFlag() const override;
};
inline constexpr TVig_epidemiologica_T TVig_epidemiologica;

}  // namespace vel
