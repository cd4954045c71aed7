// TMedico_proced_convenio: prices of a professional's procedures per health plan (table
// MEDICO_PROCED_CONVENIO, key CD_MEDICO, CD_PROCED, CD_CONVENIO).
//
// Variants: 0/9 all, 1 empty, 2 the professional's [CD_MEDICO].
#pragma once

#include "data/u_classe_base.h"

namespace vel {

struct TMedico_proced_convenio_T final : TClasse_Base {
  std::string Get_SQL(int TipoSQL) const override;

 protected:
  TNomes Chave() const override;
};
inline constexpr TMedico_proced_convenio_T TMedico_proced_convenio;

}  // namespace vel
