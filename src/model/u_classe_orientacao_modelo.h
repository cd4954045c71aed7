// TOrientacao_modelo: the orientation models, texts with tags that the editor
// replaces by the encounter's data (table ORIENTACAO_MODELO, key CD_MODELO).
//
// Variants (parameters in brackets):
//   0, 9 every model   1 empty structure   2 one model [CD_MODELO]
#pragma once

#include "data/u_classe_base.h"

namespace vel {

struct TOrientacao_modelo_T final : TClasse_Base {
  std::string Get_SQL(int TipoSQL) const override;

 protected:
  TCampos Campos() const override;
  TNomes Chave() const override;
};
inline constexpr TOrientacao_modelo_T TOrientacao_modelo;

}  // namespace vel
