// TCaduni_ine: the health teams of a unit (CADUNI_INE).
#pragma once

#include "data/u_classe_base.h"

namespace vel {

struct TCaduni_ine_T final : TClasse_Base {
  std::string Get_SQL(int TipoSQL) const override;

 protected:
  TCampos Campos() const override;
  TNomes Chave() const override;
};
inline constexpr TCaduni_ine_T TCaduni_ine;

}  // namespace vel
