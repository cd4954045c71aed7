// TCaduni_serv_class: the service classifications a unit offers (CADUNI_SERV_CLASS).
#pragma once

#include "data/u_classe_base.h"

namespace vel {

struct TCaduni_serv_class_T final : TClasse_Base {
  std::string Get_SQL(int TipoSQL) const override;

 protected:
  TCampos Campos() const override;
  TNomes Chave() const override;
  TNomes SemFlag() const override;
};
inline constexpr TCaduni_serv_class_T TCaduni_serv_class;

}  // namespace vel
