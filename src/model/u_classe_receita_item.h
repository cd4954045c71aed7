// TReceita_item: the medicines of a prescription (table RECEITA_ITEM, key
// CD_UNIDADE + ANO_RECEITA + CD_RECEITA + CD_ITEM). A line names a stock product
// (CADPRO) or an other medicine (CD_MEDICAMENTO); DISC1 and UNID1 come from the one
// that is set. The item queries also return the empty columns of the patient's last
// dispensing (HDT_ULT_RETIRADA ...) for the screens to fill.
//
// Variants (parameters in brackets):
//   0, 9 every item   1 empty structure   2 one prescription's [CD_UNIDADE, ANO_RECEITA, CD_RECEITA]
//   3 for dispensing: items of active stock products with the header's patient and
//     professional [CD_UNIDADE, ANO_RECEITA, CD_RECEITA]
//   4 every item of a sheet's prescriptions [CD_UNIDADE, NFICHA]
//   5 a patient's prescribed items, newest first [NMATRICULA]
//   6 a patient's items with and without a sheet, one list [NMATRICULA]
#pragma once

#include <string_view>

#include "data/u_classe_base.h"

namespace vel {

struct TReceita_item_T final : TClasse_Base {
  std::string Get_SQL(int TipoSQL) const override;

 protected:
  TCampos Campos() const override;
  TNomes Chave() const override;
  TNomes SemFlag() const override;
  TNomes SemFlagSeHouver() const override;
};
inline constexpr TReceita_item_T TReceita_item;

// The typed empty columns of the last dispensing and the last prescription that the
// item queries carry (the prescription lines of a sheet too).
std::string_view ColunasHistoricoItem();

}  // namespace vel
