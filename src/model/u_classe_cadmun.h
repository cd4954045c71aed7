// TCadmun: municipalities (table CADMUN, keyed by the 7-character IBGE code).
#pragma once

#include "data/u_classe_base.h"

namespace vel {

struct TCadmun_T final : TClasse_Base {
  std::string Get_SQL(int TipoSQL) const override;

 protected:
  TCampos Campos() const override;
  TNomes Chave() const override;
};
inline constexpr TCadmun_T TCadmun;

}  // namespace vel
