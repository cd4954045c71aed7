// TAgendatransp: the transport bookings of patients (table AGENDATRANSP, key
// CD_AGENDATRANSP).
//
// Variants (parameters in brackets):
//   0, 9 every row   1 empty structure   2 one row [CD_AGENDATRANSP]
#pragma once

#include "data/u_classe_base.h"

namespace vel {

struct TAgendatransp_T final : TClasse_Base {
  std::string Get_SQL(int TipoSQL) const override;

 protected:
  TCampos Campos() const override;
  TNomes Chave() const override;
};
inline constexpr TAgendatransp_T TAgendatransp;

}  // namespace vel
