// TEspera: the waiting list (ESPERA, key ID_ESPERA). Every query holds only the
// entries still waiting (FLG_AGENDOU empty).
#pragma once

#include "data/u_classe_base.h"

namespace vel {

struct TEspera_T final : TClasse_Base {
  std::string Get_SQL(int TipoSQL) const override;

 protected:
  TCampos Campos() const override;
  TNomes Chave() const override;
  TNomes SemFlag() const override;
};
inline constexpr TEspera_T TEspera;

}  // namespace vel
