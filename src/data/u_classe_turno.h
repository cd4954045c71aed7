// TTurno: attendance shifts (table TURNO: CD_TURNO, DESCRICAO, HORAINI, HORAFIM).
#pragma once

#include "data/u_classe_base.h"

namespace vel {

struct TTurno_T final : TClasse_Base {
  std::string Get_SQL(int TipoSQL) const override;

 protected:
  TNomes Chave() const override;
};
inline constexpr TTurno_T TTurno;

}  // namespace vel
