// TProducao: outpatient production (table PRODUCAO, key CD_UNIDADE + NPRODUCAO),
// attached to a sheet (NFICHA) or entered without one, and its monthly billing.
//
// Variants (parameters in brackets):
//   0, 9 every row   1 empty structure
//   2  the production of a sheet [CD_UNIDADE, NFICHA]; 8 only the extension's
//      (FLG_ORIGEM 'P'); 10 of one evolution or nursing note [+ CD_EVOLUCAO];
//      7 without the professional's registration columns
//   3  one production [CD_UNIDADE, NPRODUCAO]; 14 the same with FLG_GENERICO
//   4  the production of a trip, any unit [CD_VIAGEM]
//   5  one production with procedure and diagnosis names [CD_UNIDADE, NFICHA: the
//      production number]
//   6  the production of a collective activity [CD_UNIDADE, NCOLETIVA]
// Billing of a unit in a period [CD_UNIDADE, DATA1, DATA2], a null QTD counting one:
//   11 production counts (registrations 01, 02, 03, BB, CC, DD)
//   12 consolidated BPA and 13 individual BPA (one row per production row), under the
//      billed code and the rules of u_classe_procedficha.h; production without a sheet
//      counts as production without a plan
//
// Column names repeated in one result: the base columns (0 to 4, 6 to 10, 14) carry
// two DESCRICAO, the diagnosis's as DESCRICAO and the age band's as DESCRICAO_1.
#pragma once

#include "data/u_classe_base.h"

namespace vel {

struct TProducao_T final : TClasse_Base {
  std::string Get_SQL(int TipoSQL) const override;

 protected:
  TCampos Campos() const override;
  TNomes Chave() const override;
  TNomes SemFlag() const override;
};
inline constexpr TProducao_T TProducao;

}  // namespace vel
