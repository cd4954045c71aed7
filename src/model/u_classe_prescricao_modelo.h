// TPrescricao_modelo: prescription models (table PRESCRICAO_MODELO, key CD_PRESCRICAO_MODELO).
//
// Variants: 0/9 all, 1 empty, 2 one [CD_PRESCRICAO_MODELO].
#pragma once

#include "data/u_classe_base.h"

namespace vel {

struct TPrescricao_modelo_T final : TClasse_Base {
  std::string Get_SQL(int TipoSQL) const override;

 protected:
  TCampos Campos() const override;
  TNomes Chave() const override;
};
inline constexpr TPrescricao_modelo_T TPrescricao_modelo;

}  // namespace vel
