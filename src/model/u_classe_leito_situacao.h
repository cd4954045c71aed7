// TLeito_situacao: the situations a bed may be in (table LEITO_SITUACAO, key CD_LEITO_SITUACAO):
// FLG_PERMITE_INTERNACAO 'S' admits a patient, FLG_EXIGE_MOTIVO 'S' asks for a reason.
//
// Variants: 0, 9 all   1 empty   2 one [CD_LEITO_SITUACAO]   3 by description [DE_LEITO_SITUACAO]
#pragma once

#include "data/u_classe_base.h"

namespace vel {

struct TLeito_situacao_T final : TClasse_Base {
  std::string Get_SQL(int TipoSQL) const override;

 protected:
  TCampos Campos() const override;
  TNomes Chave() const override;
};
inline constexpr TLeito_situacao_T TLeito_situacao;

}  // namespace vel
