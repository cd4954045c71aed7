// TMedico_proced: the default procedures of a posting (MEDICO_PROCED).
#pragma once

#include "data/u_classe_base.h"

namespace vel {

struct TMedico_proced_T final : TClasse_Base {
  std::string Get_SQL(int TipoSQL) const override;

 protected:
  TCampos Campos() const override;
  TNomes Chave() const override;
  TNomes SemFlag() const override;
};
inline constexpr TMedico_proced_T TMedico_proced;

}  // namespace vel
