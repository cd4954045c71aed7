// TAgendaServ_vagas: blocks of service vacancies (AGENDASERV_VAGAS): one
// unit, professional and service on one date, from HR_INI to HR_FIM.
#pragma once

#include "data/u_classe_base.h"

namespace vel {

struct TAgendaServ_vagas_T final : TClasse_Base {
  std::string Get_SQL(int TipoSQL) const override;

 protected:
  TCampos Campos() const override;
  TNomes Chave() const override;
  TNomes SemFlag() const override;
};
inline constexpr TAgendaServ_vagas_T TAgendaServ_vagas;

}  // namespace vel
