// TAusencia_prof: absences of professionals (AUSENCIA_PROF, key
// ID_AUSENCIA): every day from DT_INICIAL to DT_FINAL, from HR_INICIAL to HR_FINAL.
#pragma once

#include "data/u_classe_base.h"

namespace vel {

struct TAusencia_prof_T final : TClasse_Base {
  std::string Get_SQL(int TipoSQL) const override;

 protected:
  TCampos Campos() const override;
  TNomes Chave() const override;
  TNomes SemFlag() const override;
};
inline constexpr TAusencia_prof_T TAusencia_prof;

}  // namespace vel
