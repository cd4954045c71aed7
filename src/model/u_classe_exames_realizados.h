// TExames_realizados: services a patient had done at other entities, with the place,
// the requesting professional and the encounter that evaluated them (table
// EXAMES_REALIZADOS, key ID).
//
// Variants (parameters in brackets):
//   0, 9 every row   1 empty structure   2 one row [ID]   3 a patient's, by date [NMATRICULA]
//   4 a record's results as laboratory result rows [ID, CD_SERVICO]
//   5 the records of an encounter [CD_UNIDADE, NFICHA]   6 one of them [CD_UNIDADE, NFICHA, ID]
//   7 the procedures of an encounter's records [CD_UNIDADE, NFICHA]
//   8 every result of an encounter's records [CD_UNIDADE, NFICHA]
#pragma once

#include "data/u_classe_base.h"

namespace vel {

struct TExames_realizados_T final : TClasse_Base {
  std::string Get_SQL(int TipoSQL) const override;

 protected:
  TCampos Campos() const override;
  TNomes Chave() const override;
  TNomes SemFlag() const override;
};
inline constexpr TExames_realizados_T TExames_realizados;

// TExames_realizados_resultados: the result of each item of a service done
// elsewhere (EXAMES_REALIZADOS_RESULTADOS, key ID + CD_SERVICO + CD_ITEM; CD_ITEM 0
// for a service without items).
//
// Variants: 0, 9 every row   1 empty structure   2 a record's [ID]
//   3 the result grid of a record: every item with its result [ID, CD_SERVICO]
struct TExames_realizados_resultados_T final : TClasse_Base {
  std::string Get_SQL(int TipoSQL) const override;

 protected:
  TCampos Campos() const override;
  TNomes Chave() const override;
  TNomes SemFlagSeHouver() const override;
};
inline constexpr TExames_realizados_resultados_T TExames_realizados_resultados;

}  // namespace vel
