// TDomicilio: households (table DOMICILIO, key SEGMENTO, AREA, MICROAREA, FAMILIA), with
// the district and municipality names and the head of the household.
//
// Variants: 0/9 all, 1 empty, 2 the household of a family-health address
// [SEGMENTO, AREA, MICROAREA, FAMILIA].
#pragma once

#include "data/u_classe_base.h"

namespace vel {

struct TDomicilio_T final : TClasse_Base {
  std::string Get_SQL(int TipoSQL) const override;

 protected:
  TCampos Campos() const override;
  TNomes Chave() const override;
  TNomes SemFlag() const override;
};
inline constexpr TDomicilio_T TDomicilio;

}  // namespace vel
