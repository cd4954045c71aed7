// TCadservico: the services that can be requested (CADSERVICO).
#pragma once

#include "data/u_classe_base.h"

namespace vel {

struct TCadservico_T final : TClasse_Base {
  std::string Get_SQL(int TipoSQL) const override;

 protected:
  TCampos Campos() const override;
  TNomes Chave() const override;
  TNomes SemFlag() const override;
};
inline constexpr TCadservico_T TCadservico;

}  // namespace vel
