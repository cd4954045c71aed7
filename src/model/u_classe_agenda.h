// TAgenda: consultation appointments (AGENDA, key CD_AGENDA). Only the base
// query and the variants built on it (0, 1, 2, 9, 13) carry every joined column the
// provider flags name; 6 and 12 are receipts, for reading and printing.
#pragma once

#include "data/u_classe_base.h"

namespace vel {

struct TAgenda_T final : TClasse_Base {
  std::string Get_SQL(int TipoSQL) const override;

 protected:
  TCampos Campos() const override;
  TNomes Chave() const override;
  TNomes SemFlag() const override;
};
inline constexpr TAgenda_T TAgenda;

}  // namespace vel
