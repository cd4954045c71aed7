// TCaduni_habilitacao: the accreditations of a unit (CADUNI_HABILITACAO).
#pragma once

#include "data/u_classe_base.h"

namespace vel {

struct TCaduni_habilitacao_T final : TClasse_Base {
  std::string Get_SQL(int TipoSQL) const override;

 protected:
  TCampos Campos() const override;
  TNomes Chave() const override;
  TNomes SemFlag() const override;
};
inline constexpr TCaduni_habilitacao_T TCaduni_habilitacao;

}  // namespace vel
