// TAgendaServ_preparo: the preparation a unit gives for a service
// (AGENDASERV_PREPARO, key CD_SERVICO and CD_UNIDADE).
#pragma once

#include "data/u_classe_base.h"

namespace vel {

struct TAgendaServ_preparo_T final : TClasse_Base {
  std::string Get_SQL(int TipoSQL) const override;

 protected:
  TCampos Campos() const override;
  TNomes Chave() const override;
};
inline constexpr TAgendaServ_preparo_T TAgendaServ_preparo;

}  // namespace vel
