// TEx_itens: the components of a laboratory exam (EX_ITENS), read by the services register and its imports.
#pragma once

#include "data/u_classe_base.h"

namespace vel {

struct TEx_itens_T final : TClasse_Base {
  std::string Get_SQL(int TipoSQL) const override;

 protected:
  TCampos Campos() const override;
  TNomes Chave() const override;
  TNomes SemFlag() const override;
};
inline constexpr TEx_itens_T TEx_itens;

}  // namespace vel
