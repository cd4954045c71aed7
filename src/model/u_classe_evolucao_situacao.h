// TEvolucao_situacao: the situations of a patient named by evolutions and nursing
// notes (table EVOLUCAO_SITUACAO, key CD_SITUACAO); read here, written by other
// modules of the suite.
//
// Variants (parameters in brackets):
//   0, 9 every row   1 empty structure   2 one row [CD_SITUACAO]
//   4 offered by this module (FLG_VEL_EVOLUCAO 'S')   5, 6, 7 offered by the other
//   modules' evolution, nursing-note and social-service screens   8 by name [DE_SITUACAO]
#pragma once

#include "data/u_classe_base.h"

namespace vel {

struct TEvolucao_situacao_T final : TClasse_Base {
  std::string Get_SQL(int TipoSQL) const override;

 protected:
  TCampos Campos() const override;
  TNomes Chave() const override;
};
inline constexpr TEvolucao_situacao_T TEvolucao_situacao;

}  // namespace vel
