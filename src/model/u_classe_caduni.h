// TCaduni: the health units (CADUNI).
#pragma once

#include "data/u_classe_base.h"

namespace vel {

struct TCaduni_T final : TClasse_Base {
  std::string Get_SQL(int TipoSQL) const override;

 protected:
  TCampos Campos() const override;
  TNomes Chave() const override;
  TNomes SemFlag() const override;
};
inline constexpr TCaduni_T TCaduni;

}  // namespace vel
