// TEncaminhamento_pdf: the referral guides' stored PDFs, key ID_GUIA_ENCA (with the unit's CD_UNIDADE). Text 3 gives the
// stored PDF only once it is final: stored on an earlier day, or signed.
#pragma once

#include "data/u_classe_base.h"

namespace vel {

struct TEncaminhamento_pdf_T final : TClasse_Base {
  std::string Get_SQL(int TipoSQL) const override;

 protected:
  TCampos Campos() const override;
  TNomes Chave() const override;
};
inline constexpr TEncaminhamento_pdf_T TEncaminhamento_pdf;

}  // namespace vel
