// TAgendaServ: service appointments (AGENDASERV, key CD_AGENDA).
#pragma once

#include "data/u_classe_base.h"

namespace vel {

struct TAgendaServ_T final : TClasse_Base {
  std::string Get_SQL(int TipoSQL) const override;

 protected:
  TCampos Campos() const override;
  TNomes Chave() const override;
  TNomes SemFlag() const override;
};
inline constexpr TAgendaServ_T TAgendaServ;

}  // namespace vel
