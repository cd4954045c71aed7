// TDesenho_campo_customizado: the controls of a custom screen with their layout text (table
// DESENHO_CAMPO_CUSTOMIZADO, key ORIGEM, CAMPO).
//
// Variants: 0/9 all, 1 empty, 2 one [ORIGEM, CAMPO], 3 of a table in drawing order
// [ORIGEM], 4 of a questionnaire in drawing order [ORIGEM, CD_QUESTIONARIO], 7 of a
// questionnaire in any table [CD_QUESTIONARIO].
#pragma once

#include "data/u_classe_base.h"

namespace vel {

struct TDesenho_campo_customizado_T final : TClasse_Base {
  std::string Get_SQL(int TipoSQL) const override;

 protected:
  TCampos Campos() const override;
  TNomes Chave() const override;
};
inline constexpr TDesenho_campo_customizado_T TDesenho_campo_customizado;

}  // namespace vel
