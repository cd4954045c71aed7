// TPermissao: the permission rows (PERMISSAO), one per user or profile and menu
// action (OPCAO, the action's name), with the include, change and delete flags.
#pragma once

#include "data/u_classe_base.h"

namespace vel {

struct TPermissao_T final : TClasse_Base {
  std::string Get_SQL(int TipoSQL) const override;

 protected:
  TCampos Campos() const override;
  TNomes Chave() const override;
  TNomes SemFlag() const override;
};
inline constexpr TPermissao_T TPermissao;

}  // namespace vel
