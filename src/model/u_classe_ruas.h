// TRuas: streets (table RUAS), read with their type, district and municipality names.
#pragma once

#include "data/u_classe_base.h"

namespace vel {

struct TRuas_T final : TClasse_Base {
  std::string Get_SQL(int TipoSQL) const override;

 protected:
  TCampos Campos() const override;
  TNomes Chave() const override;
  TNomes SemFlag() const override;
};
inline constexpr TRuas_T TRuas;

}  // namespace vel
