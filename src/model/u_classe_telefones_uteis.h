// TTelefones_uteis: useful telephones and destinations (table TELEFONES_UTEIS, key CONT), with the
// municipality's name.
//
// Variants: 0/9 all, 1 empty, 2 one [CONT], 4 by name [LUGAR].
#pragma once

#include "data/u_classe_base.h"

namespace vel {

struct TTelefones_uteis_T final : TClasse_Base {
  std::string Get_SQL(int TipoSQL) const override;

 protected:
  TCampos Campos() const override;
  TNomes Chave() const override;
  TNomes SemFlag() const override;
};
inline constexpr TTelefones_uteis_T TTelefones_uteis;

}  // namespace vel
