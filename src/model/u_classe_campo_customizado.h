// TCampo_customizado: custom fields (table CAMPO_CUSTOMIZADO, key ID_CAMPO): each one that is not a
// label owns the column CAMPO of the table ORIGEM.
//
// Variants: 0/10 the fields of a table [ORIGEM], 1 empty [ORIGEM], 2 one [ORIGEM,
// ID_CAMPO], 3 of one presentation [ORIGEM, FLAG_APRESENTACAO], 4 of one
// questionnaire [ORIGEM, CD_QUESTIONARIO], 7 of one questionnaire with a column
// [ORIGEM, CD_QUESTIONARIO], 8 combo boxes [ORIGEM], 9 every field of a
// questionnaire [CD_QUESTIONARIO], 11 by label [ORIGEM, ROTULO], 14 combo boxes and
// edits [ORIGEM]; the fields of the questionnaires of a specialty that a sheet
// answered [CD_UNIDADE, NFICHA, CD_ESPEC]: 6 all, 15 those of the triage.
#pragma once

#include "data/u_classe_base.h"

namespace vel {

struct TCampo_customizado_T final : TClasse_Base {
  std::string Get_SQL(int TipoSQL) const override;

 protected:
  TCampos Campos() const override;
  TNomes Chave() const override;
};
inline constexpr TCampo_customizado_T TCampo_customizado;

}  // namespace vel
