// TCadservico_itens: the items of a service (CADSERVICO_ITENS).
#pragma once

#include "data/u_classe_base.h"

namespace vel {

struct TCadservico_itens_T final : TClasse_Base {
  std::string Get_SQL(int TipoSQL) const override;

 protected:
  TCampos Campos() const override;
  TNomes Chave() const override;
};
inline constexpr TCadservico_itens_T TCadservico_itens;

}  // namespace vel
