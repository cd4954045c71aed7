// TConvenios: the health plans with their price tables and coefficients (CONVENIOS).
#pragma once

#include "data/u_classe_base.h"

namespace vel {

struct TConvenios_T final : TClasse_Base {
  std::string Get_SQL(int TipoSQL) const override;

 protected:
  TCampos Campos() const override;
  TNomes Chave() const override;
  TNomes SemFlag() const override;
};
inline constexpr TConvenios_T TConvenios;

}  // namespace vel
