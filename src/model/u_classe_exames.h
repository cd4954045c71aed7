// TExames: the laboratory exam catalogue (EXAMES; an exam made of others lists them in EX_ITENS),
// read by the services register and its imports.
#pragma once

#include "data/u_classe_base.h"

namespace vel {

struct TExames_T final : TClasse_Base {
  std::string Get_SQL(int TipoSQL) const override;

 protected:
  TCampos Campos() const override;
  TNomes Chave() const override;
  TNomes SemFlag() const override;
};
inline constexpr TExames_T TExames;

}  // namespace vel
