// TCadciap: the primary-care reason codes, ICPC (CADCIAP).
#pragma once

#include "data/u_classe_base.h"

namespace vel {

struct TCadciap_T final : TClasse_Base {
  std::string Get_SQL(int TipoSQL) const override;

 protected:
  TCampos Campos() const override;
  TNomes Chave() const override;
};
inline constexpr TCadciap_T TCadciap;

}  // namespace vel
