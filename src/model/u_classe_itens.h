// TItens: the product lines of a stock movement (table ITENS, key CD_UNIDADE + ANO +
// NUMERO + ITEM), with the product, the unit's balance, shelf, source of funds and
// diagnosis. This module only reads them.
//
// Variants (parameters in brackets):
//   0, 9 every line   1 empty   2 one movement's [CD_UNIDADE, ANO, NUMERO]
//   3 a patient's dispensing history, newest first [NMATRICULA]
//   4 per day and product of a hospitalisation [ID_INTERNACAO]
//   5 the total issued of a product to a hospitalisation [ID_INTERNACAO, CADPRO]
//   6 / 7 medicines / the rest issued to a hospitalisation [ID_INTERNACAO]
//   8 a patient's last five dispensed lines [NMATRICULA]   10 an empty set of that shape
//   11 lines dispensed against a sheet [CD_UNIDADE, NFICHA]
//   12 products entered without a balance row in the unit [CD_UNIDADE]
//   13 lots entered without a lot row in the unit [CD_UNIDADE]
//   14 a patient's totals per product on a date, from one stock unit, without a sheet
//      [NMATRICULA, DATA, CD_UNIDADE_ESTOQUE]   15 the same for one sheet [CD_UNIDADE_FA, NFICHA]
//   16 the last hundred lines of a movement type [CD_TIPO_LANCTO]
#pragma once

#include "data/u_classe_base.h"

namespace vel {

struct TItens_T final : TClasse_Base {
  std::string Get_SQL(int TipoSQL) const override;

 protected:
  TCampos Campos() const override;
  TNomes Chave() const override;
  TNomes SemFlagSeHouver() const override;
};
inline constexpr TItens_T TItens;

}  // namespace vel
