// TRx_exame: the X-ray exam catalogue (RX_EXAME), read by the services register and its imports.
#pragma once

#include "data/u_classe_base.h"

namespace vel {

struct TRx_exame_T final : TClasse_Base {
  std::string Get_SQL(int TipoSQL) const override;

 protected:
  TCampos Campos() const override;
  TNomes Chave() const override;
  TNomes SemFlag() const override;
};
inline constexpr TRx_exame_T TRx_exame;

}  // namespace vel
