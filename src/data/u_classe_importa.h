// TImporta: column metadata of a table named by the parameter :TABELA.
#pragma once

#include "data/u_classe_base.h"

namespace vel {

struct TImporta_T final : TClasse_Base {
  std::string Get_SQL(int TipoSQL) const override;
};
inline constexpr TImporta_T TImporta;

}  // namespace vel
