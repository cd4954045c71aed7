// TAgenda_vagas: blocks of consultation vacancies (AGENDA_VAGAS): one unit,
// professional, specialty and vacancy type on one date, from HR_INI to HR_FIM, with
// QTD_VAGAS places of which QTD_AGENDADA are booked.
#pragma once

#include "data/u_classe_base.h"

namespace vel {

struct TAgenda_vagas_T final : TClasse_Base {
  std::string Get_SQL(int TipoSQL) const override;

 protected:
  TCampos Campos() const override;
  TNomes Chave() const override;
  TNomes SemFlag() const override;
};
inline constexpr TAgenda_vagas_T TAgenda_vagas;

}  // namespace vel
