// TUnidade_prof_espec: the postings, a professional at a unit in a specialty
// (UNIDADE_PROF_ESPEC).
#pragma once

#include "data/u_classe_base.h"

namespace vel {

struct TUnidade_prof_espec_T final : TClasse_Base {
  std::string Get_SQL(int TipoSQL) const override;

 protected:
  TCampos Campos() const override;
  TNomes Chave() const override;
  TNomes SemFlag() const override;
  TNomes SemFlagSeHouver() const override;
};
inline constexpr TUnidade_prof_espec_T TUnidade_prof_espec;

}  // namespace vel
