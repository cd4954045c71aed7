// TAtestado_pdf: the stored PDFs of the certificates (ATESTADO_PDF), key the
// certificate's. 3 gives the stored PDF only once it is final: made before the day
// HOJE (the caller's clock), or signed; 4 the document of a protocol.
#pragma once

#include "data/u_classe_base.h"

namespace vel {

struct TAtestado_pdf_T final : TClasse_Base {
  std::string Get_SQL(int TipoSQL) const override;

 protected:
  TCampos Campos() const override;
  TNomes Chave() const override;
};
inline constexpr TAtestado_pdf_T TAtestado_pdf;

}  // namespace vel
