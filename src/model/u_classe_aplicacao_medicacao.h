// TAplicacao_medicacao: the ways of application of a medicine (table
// APLICACAO_MEDICACAO, key CD_APLICACAO), with the national route they map to.
//
// Variants: 0/9 all, 1 empty, 2 one [CD_APLICACAO], 3 by name [DE_APLICACAO: a LIKE pattern].
#pragma once

#include "data/u_classe_base.h"

namespace vel {

struct TAplicacao_medicacao_T final : TClasse_Base {
  std::string Get_SQL(int TipoSQL) const override;

 protected:
  TCampos Campos() const override;
  TNomes Chave() const override;
  TNomes SemFlag() const override;
};
inline constexpr TAplicacao_medicacao_T TAplicacao_medicacao;

}  // namespace vel
