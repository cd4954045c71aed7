// TFichaatendimento_pdf: the encounter sheets' stored PDFs, key CD_UNIDADE + NFICHA. Text 3 gives the stored PDF only once
// it is final: stored before the day HOJE (the caller's clock), or signed.
#pragma once

#include "data/u_classe_base.h"

namespace vel {

struct TFichaatendimento_pdf_T final : TClasse_Base {
  std::string Get_SQL(int TipoSQL) const override;

 protected:
  TCampos Campos() const override;
  TNomes Chave() const override;
};
inline constexpr TFichaatendimento_pdf_T TFichaatendimento_pdf;

}  // namespace vel
