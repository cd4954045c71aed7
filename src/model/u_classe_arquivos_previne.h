// TArquivos_previne: the stored results of the indicator panel (table ARQUIVOS_PREVINE,
// key ARQ_NOME, the result's name; ARQ_DATA when stored, ARQUIVO its rows).
//
// Variants (parameters in brackets):
//   0, 9 every result   1 empty structure   2 one result [ARQ_NOME]
//   3 one result's name and date, without its rows [ARQ_NOME]
#pragma once

#include "data/u_classe_base.h"

namespace vel {

struct TArquivos_previne_T final : TClasse_Base {
  std::string Get_SQL(int TipoSQL) const override;

 protected:
  TCampos Campos() const override;
  TNomes Chave() const override;
};
inline constexpr TArquivos_previne_T TArquivos_previne;

}  // namespace vel
