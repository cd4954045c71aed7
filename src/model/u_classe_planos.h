// TPlanos: the plans of a health plan (PLANOS).
#pragma once

#include "data/u_classe_base.h"

namespace vel {

struct TPlanos_T final : TClasse_Base {
  std::string Get_SQL(int TipoSQL) const override;

 protected:
  TCampos Campos() const override;
  TNomes Chave() const override;
  TNomes SemFlag() const override;
};
inline constexpr TPlanos_T TPlanos;

}  // namespace vel
