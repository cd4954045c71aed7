// TTu_carater_atendimento: the characters of care (TU_CARATER_ATENDIMENTO).
#pragma once

#include "data/u_classe_base.h"

namespace vel {

struct TTu_carater_atendimento_T final : TClasse_Base {
  std::string Get_SQL(int TipoSQL) const override;

 protected:
  TCampos Campos() const override;
  TNomes Chave() const override;
};
inline constexpr TTu_carater_atendimento_T TTu_carater_atendimento;

}  // namespace vel
