// TCid: the diagnoses, ICD-10 (CID).
#pragma once

#include "data/u_classe_base.h"

namespace vel {

struct TCid_T final : TClasse_Base {
  std::string Get_SQL(int TipoSQL) const override;

 protected:
  TCampos Campos() const override;
  TNomes Chave() const override;
};
inline constexpr TCid_T TCid;

}  // namespace vel
