// TProcedesus: the procedures of a sheet's e-SUS complement (table PROCEDESUS, key
// CD_UNIDADE + NFICHA + CD_PROCED).
//   0, 9 every row   1 empty structure   2 the sheet's rows [CD_UNIDADE, NFICHA]
#pragma once

#include "data/u_classe_base.h"

namespace vel {

struct TProcedesus_T final : TClasse_Base {
  std::string Get_SQL(int TipoSQL) const override;

 protected:
  TCampos Campos() const override;
  TNomes Chave() const override;
  TNomes SemFlag() const override;
};
inline constexpr TProcedesus_T TProcedesus;

}  // namespace vel
