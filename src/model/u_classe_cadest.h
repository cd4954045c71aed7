// TCadest: the stock products of the pharmacy (table CADEST, with the unit stock
// ESTOQUE and the groups CADGRUPO and CADSUBGRUPO). Only the variants the field
// rules read are here; the stock screens add theirs.
#pragma once

#include "data/u_classe_base.h"

namespace vel {

struct TCadest_T final : TClasse_Base {
  // 3: the product by :CADPRO with the stock of the unit :CD_UNIDADE;
  // 11: the product by :CADPRO with its group and subgroup names.
  std::string Get_SQL(int TipoSQL) const override;

 protected:
  TNomes Chave() const override;
};
inline constexpr TCadest_T TCadest;

}  // namespace vel
