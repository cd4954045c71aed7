// TLeito_situacao_motivo: the reasons of a bed's situation (table LEITO_SITUACAO_MOTIVO, key CD_SITUACAO_MOTIVO).
//
// Variants: 0, 9 all   1 empty   2 one [CD_SITUACAO_MOTIVO]   3 by description [DE_SITUACAO_MOTIVO]
#pragma once

#include "data/u_classe_base.h"

namespace vel {

struct TLeito_situacao_motivo_T final : TClasse_Base {
  std::string Get_SQL(int TipoSQL) const override;

 protected:
  TCampos Campos() const override;
  TNomes Chave() const override;
};
inline constexpr TLeito_situacao_motivo_T TLeito_situacao_motivo;

}  // namespace vel
