// TOculos: the glasses prescriptions (table OCULOS, key CD_UNIDADE + ANO_RECEITA +
// CD_RECEITA, numbered per unit and year). Every variant brings CODIGO_RECEITA,
// the code users see (unit-year-number), never written.
//
// Variants (parameters in brackets):
//   0, 9 every row   1 empty structure   2 a sheet's prescriptions [CD_UNIDADE, NFICHA]
//   3 one prescription [CD_UNIDADE, ANO_RECEITA, CD_RECEITA]
#pragma once

#include "data/u_classe_base.h"

namespace vel {

struct TOculos_T final : TClasse_Base {
  std::string Get_SQL(int TipoSQL) const override;

 protected:
  TCampos Campos() const override;
  TNomes Chave() const override;
  TNomes SemFlag() const override;
};
inline constexpr TOculos_T TOculos;

// The code of a prescription not saved yet.
inline constexpr const char* kCodigoReceitaNova = "0000000-0000-0";

}  // namespace vel
