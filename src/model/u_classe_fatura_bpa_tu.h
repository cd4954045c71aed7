// TFatura_bpa_tu: the billing months closed per unit (FATURA_BPA_TU), with the
// dates each month spans in CBPA.
#pragma once

#include "data/u_classe_base.h"

namespace vel {

struct TFatura_bpa_tu_T final : TClasse_Base {
  std::string Get_SQL(int TipoSQL) const override;
};
inline constexpr TFatura_bpa_tu_T TFatura_bpa_tu;

}  // namespace vel
