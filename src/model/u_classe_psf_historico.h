// TPsf_historico: the address history (table PSF_HISTORICO), one row per change of
// a patient's household key or address holding the values before the change, with
// the key and address as they stand now.
//
// Variants: 0/9 all, 1 empty, 2 one row [ID_PSF_HISTORICO], 3 a patient's history
// [NMATRICULA] (a patient without history gives one row with only the current
// values), 4 the history of a household [SEGMENTO, AREA, MICROAREA, FAMILIA] (the
// rows whose old key is the household's; one row with the household's current
// values when there is none).
#pragma once

#include "data/u_classe_base.h"

namespace vel {

struct TPsf_historico_T final : TClasse_Base {
  std::string Get_SQL(int TipoSQL) const override;

 protected:
  TCampos Campos() const override;
  TNomes Chave() const override;
  TNomes SemFlag() const override;
};
inline constexpr TPsf_historico_T TPsf_historico;

}  // namespace vel
