// TFichaatendimento_prescricao: medicines and services prescribed for administration in the
// unit during an encounter (table FICHAATENDIMENTO_PRESCRICAO, key ID_PRESCRICAO).
//
// Variants (parameters in brackets):
//   0, 9 every row   1 empty structure   2 one prescription [ID_PRESCRICAO]
//   3 the prescriptions of a sheet, newest first [CD_UNIDADE, NFICHA]
//   4 every item of a group, with the sheet's agreement and patient [ID_PRESCRICAO: a group key or a key]
#pragma once

#include "data/u_classe_base.h"

namespace vel {

struct TFichaatendimento_prescricao_T final : TClasse_Base {
  std::string Get_SQL(int TipoSQL) const override;

 protected:
  TCampos Campos() const override;
  TNomes Chave() const override;
  TNomes SemFlag() const override;
  TNomes SemFlagSeHouver() const override;
};
inline constexpr TFichaatendimento_prescricao_T TFichaatendimento_prescricao;

}  // namespace vel
