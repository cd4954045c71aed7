// TQuestionario: questionnaires (table QUESTIONARIO, key CD_QUESTIONARIO).
//
// Variants: 0/9 all, 1 empty, 2 one [CD_QUESTIONARIO], 3 this module's with the
// number of specialties and questions, 8 the same with every column by name
// [DE_QUESTIONARIO LIKE], 10 one of them [CD_QUESTIONARIO]; those a specialty offers
// with a sheet's answer count [CD_UNIDADE, NFICHA, CD_ESPEC]: 5 for the encounter
// sheet (FLG_FA), 11 for the triage (FLG_TRIAGEM).
#pragma once

#include "data/u_classe_base.h"

namespace vel {

struct TQuestionario_T final : TClasse_Base {
  std::string Get_SQL(int TipoSQL) const override;

 protected:
  TCampos Campos() const override;
  TNomes Chave() const override;
  TNomes SemFlagSeHouver() const override;
};
inline constexpr TQuestionario_T TQuestionario;

}  // namespace vel
