// TOdontograma_dente: one tooth of a dated odontogram (table ODONTOGRAMA_DENTE, key
// CD_ODONTOGRAMA + CD_DENTE): its condition flags, FACES and OBSERVACAO.
//
// Variants (parameters in brackets):
//   0, 9 every row   1 empty structure   2 one tooth [CD_ODONTOGRAMA, CD_DENTE]
//   3 the odontogram's teeth by tooth number [CD_ODONTOGRAMA]
#pragma once

#include "data/u_classe_base.h"

namespace vel {

struct TOdontograma_dente_T final : TClasse_Base {
  std::string Get_SQL(int TipoSQL) const override;

 protected:
  TCampos Campos() const override;
  TNomes Chave() const override;
};
inline constexpr TOdontograma_dente_T TOdontograma_dente;

}  // namespace vel
