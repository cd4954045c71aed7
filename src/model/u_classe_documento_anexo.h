// TDocumento_anexo: documents attached to a patient or another record (table DOCUMENTO_ANEXO,
// key ID_ANEXO); the file is the ANEXOS row of the photo database with the same
// ID_ANEXO. DE_TIPO_ANEXO and OBS are computed, never written.
//
// Variants: 0/9 all, 1 empty, 2 one [ID_ANEXO], 3 a patient's [NMATRICULA], 7 a
// patient's for the history, radiology ones typed "RADIOLOGIA" [NMATRICULA].
#pragma once

#include "data/u_classe_base.h"

namespace vel {

struct TDocumento_anexo_T final : TClasse_Base {
  std::string Get_SQL(int TipoSQL) const override;

 protected:
  TCampos Campos() const override;
  TNomes Chave() const override;
  TNomes SemFlag() const override;
};
inline constexpr TDocumento_anexo_T TDocumento_anexo;

}  // namespace vel
