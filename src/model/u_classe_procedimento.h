// TProcedimento: the procedures of the plan price tables (PROCEDIMENTO).
#pragma once

#include "data/u_classe_base.h"

namespace vel {

struct TProcedimento_T final : TClasse_Base {
  std::string Get_SQL(int TipoSQL) const override;

 protected:
  TCampos Campos() const override;
  TNomes Chave() const override;
  TNomes SemFlag() const override;
};
inline constexpr TProcedimento_T TProcedimento;

}  // namespace vel
