// TCadmedico: the health professionals (CADMEDICO).
#pragma once

#include "data/u_classe_base.h"

namespace vel {

struct TCadmedico_T final : TClasse_Base {
  std::string Get_SQL(int TipoSQL) const override;

 protected:
  TCampos Campos() const override;
  TNomes Chave() const override;
  TNomes SemFlag() const override;
};
inline constexpr TCadmedico_T TCadmedico;

}  // namespace vel
