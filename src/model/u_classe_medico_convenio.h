// TMedico_convenio: the health plans a professional serves (MEDICO_CONVENIO).
#pragma once

#include "data/u_classe_base.h"

namespace vel {

struct TMedico_convenio_T final : TClasse_Base {
  std::string Get_SQL(int TipoSQL) const override;

 protected:
  TCampos Campos() const override;
  TNomes Chave() const override;
  TNomes SemFlag() const override;
};
inline constexpr TMedico_convenio_T TMedico_convenio;

}  // namespace vel
