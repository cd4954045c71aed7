// TCadest: the pharmacy's stock products (table CADEST, key CADPRO written
// "999.999.999"; FLG_ATIVO "T"/"F", FLG_RECEITA "S" prescribable; TIPOPRO "P"
// medicines, "M" materials, "O" others), with the balances of a unit (ESTOQUE) and
// the names of their groups, laboratory, lists, fraction and price tables. This
// module only reads it.
//
// Variants (parameters in brackets; CD_UNIDADE the unit whose stock is joined):
//   0 every product [CD_UNIDADE]   1 empty [CD_UNIDADE]   2 one [CD_UNIDADE, CADPRO]
//   3 a product's prescription data and prices [CD_UNIDADE, CADPRO]
//   4 codes by ID [ID: LIKE]   5 a lot's bar code [CODIGO_BARRA]   6 a product's bar code [CODIGO_BARRA]
//   7 code, name and unit of every product   8 the code of an ID or bar code [ID]
//   9 every product, full (callers append their WHERE) [CD_UNIDADE]
//   10 last sequence and count of a group and subgroup [GRUPO, SUBGRUPO]
//   11 a product with its group names [CADPRO]   12 a product the unit stocks [CD_UNIDADE, CADPRO]
//   13 active products [CD_UNIDADE]   14/15 active medicines with/without a TISS code [CD_UNIDADE]
//   16/17 the same for materials   18 by purchasing code [CD_UNIDADE, CADPRO_COMPRAS]
//   19 as 9, only products the unit has stock history for [CD_UNIDADE]
//   20 the register columns of one product [CADPRO]
//   21 active public products with a balance somewhere   22 by exact name [DISC1]
//   23/24 price lists of medicines/materials [CD_UNIDADE]
#pragma once

#include "data/u_classe_base.h"

namespace vel {

struct TCadest_T final : TClasse_Base {
  std::string Get_SQL(int TipoSQL) const override;

 protected:
  TCampos Campos() const override;
  TNomes Chave() const override;
  TNomes SemFlagSeHouver() const override;
};
inline constexpr TCadest_T TCadest;

}  // namespace vel
