// TTu_serv_class: the national service classifications (TU_SERV_CLASS).
#pragma once

#include "data/u_classe_base.h"

namespace vel {

struct TTu_serv_class_T final : TClasse_Base {
  std::string Get_SQL(int TipoSQL) const override;

 protected:
  TCampos Campos() const override;
  TNomes Chave() const override;
  TNomes SemFlag() const override;
};
inline constexpr TTu_serv_class_T TTu_serv_class;

}  // namespace vel
