// TFichaatendimento_hiperdia: the complications recorded at one encounter of the HIPERDIA
// follow-up (table FICHAATENDIMENTO_HIPERDIA, key CD_UNIDADE + NFICHA, at most one row a
// sheet). Each flag is "T" ticked, "F" unticked, null while never touched.
//
// Variants (parameters in brackets):
//   0, 9 every row   1 empty structure   2 the row of one sheet [CD_UNIDADE, NFICHA]
#pragma once

#include "data/u_classe_base.h"

namespace vel {

struct TFichaatendimento_hiperdia_T final : TClasse_Base {
  std::string Get_SQL(int TipoSQL) const override;

 protected:
  TCampos Campos() const override;
  TNomes Chave() const override;
};
inline constexpr TFichaatendimento_hiperdia_T TFichaatendimento_hiperdia;

// The complication flags with their captions, in the order the screen shows them.
struct TComplicacaoHiperdia {
  const char* campo;
  const char* rotulo;
};
extern const TComplicacaoHiperdia kComplicacoesHiperdia[10];

}  // namespace vel
