// TNotificacao: the log of notifications sent to patients (table NOTIFICACAO, key
// CD_NOTIFICACAO), one row per send with its later status.
//
// Variants: 0/9 all, 1 empty, 2 one [CD_NOTIFICACAO].
#pragma once

#include "data/u_classe_base.h"

namespace vel {

struct TNotificacao_T final : TClasse_Base {
  std::string Get_SQL(int TipoSQL) const override;

 protected:
  TCampos Campos() const override;
  TNomes Chave() const override;
};
inline constexpr TNotificacao_T TNotificacao;

}  // namespace vel
