// TColetiva_pacientes: the patients of a collective activity (COLETIVA_PACIENTES,
// key CD_UNIDADE + NCOLETIVA + NMATRICULA), with the patient's name, birth, sex
// and CNS joined from CADSOCIAL.
//
// Variants (parameters in brackets):
//   0, 9 every row   1 empty structure   2 one activity's [CD_UNIDADE, NCOLETIVA]
//   4 the activities of one patient, newest first [NMATRICULA]
#pragma once

#include "data/u_classe_base.h"

namespace vel {

struct TColetiva_pacientes_T final : TClasse_Base {
  std::string Get_SQL(int TipoSQL) const override;

 protected:
  TCampos Campos() const override;
  TNomes Chave() const override;
  TNomes SemFlag() const override;
};
inline constexpr TColetiva_pacientes_T TColetiva_pacientes;

}  // namespace vel
