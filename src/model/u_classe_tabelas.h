// TTabelas: the price tables (TABELAS).
#pragma once

#include "data/u_classe_base.h"

namespace vel {

struct TTabelas_T final : TClasse_Base {
  std::string Get_SQL(int TipoSQL) const override;

 protected:
  TCampos Campos() const override;
  TNomes Chave() const override;
};
inline constexpr TTabelas_T TTabelas;

}  // namespace vel
