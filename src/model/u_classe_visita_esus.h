// TVisita_esus: the territorial visits of a unit (VISITA_ESUS, key CD_UNIDADE +
// NFICHA), with the professional's name (MEDICO) and the specialty's
// (ESPECIFICACAO).
//
// Variants (parameters in brackets):
//   0, 9 every row   1 empty structure   2 one visit [CD_UNIDADE, NFICHA]
#pragma once

#include "data/u_classe_base.h"

namespace vel {

struct TVisita_esus_T final : TClasse_Base {
  std::string Get_SQL(int TipoSQL) const override;

 protected:
  TCampos Campos() const override;
  TNomes Chave() const override;
  TNomes SemFlag() const override;
};
inline constexpr TVisita_esus_T TVisita_esus;

}  // namespace vel
