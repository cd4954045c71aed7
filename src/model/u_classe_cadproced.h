// TCadproced: the unified SUS procedure table (CADPROCED) and its rule tables.
#pragma once

#include "data/u_classe_base.h"

namespace vel {

struct TCadproced_T final : TClasse_Base {
  std::string Get_SQL(int TipoSQL) const override;

 protected:
  TCampos Campos() const override;
  TNomes Chave() const override;
};
inline constexpr TCadproced_T TCadproced;

}  // namespace vel
