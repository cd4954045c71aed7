// TProducao_esus: the consolidated procedures sheets of a unit (PRODUCAO_ESUS, key
// CD_UNIDADE + NPRODUCAO), with the specialty's name and CBO and the
// professional's name and CNS, read-only.
//
// Variants (parameters in brackets):
//   0, 9 every row   1 empty structure   2 one sheet [CD_UNIDADE, NPRODUCAO]
#pragma once

#include "data/u_classe_base.h"

namespace vel {

struct TProducao_esus_T final : TClasse_Base {
  std::string Get_SQL(int TipoSQL) const override;

 protected:
  TCampos Campos() const override;
  TNomes Chave() const override;
  TNomes SemFlag() const override;
};
inline constexpr TProducao_esus_T TProducao_esus;

}  // namespace vel
