// TCaduni_psf: the family-health areas a unit serves (CADUNI_PSF).
#pragma once

#include "data/u_classe_base.h"

namespace vel {

struct TCaduni_psf_T final : TClasse_Base {
  std::string Get_SQL(int TipoSQL) const override;

 protected:
  TCampos Campos() const override;
  TNomes Chave() const override;
  TNomes SemFlagSeHouver() const override;
};
inline constexpr TCaduni_psf_T TCaduni_psf;

}  // namespace vel
