// TRelatorio: report layouts (table RELATORIO), keyed by NOME and grouped by the
// report's origin key ORIGEM; FLG_PADRAO 'S' marks the default of an origin.
// Every query adds FLG_IMP: the default flag, or in text 7 the flag for a unit.
#pragma once

#include "data/u_classe_base.h"

namespace vel {

struct TRelatorio_T final : TClasse_Base {
  std::string Get_SQL(int TipoSQL) const override;

 protected:
  TCampos Campos() const override;
  TNomes Chave() const override;
  TNomes SemFlagSeHouver() const override;
};
inline constexpr TRelatorio_T TRelatorio;

}  // namespace vel
