// TFichaatendimento_retaguarda: the back-up attendances given on an encounter sheet,
// each with its own professional, specialty, moment, description and conduct (table
// FICHAATENDIMENTO_RETAGUARDA, key CD_UNIDADE + CD_RETAGUARDA). Read only: the
// detailed attendances report prints them. Every variant joins MEDICO, ESPEC and the
// recording user's name USUARIO.
//
// Variants:
//   0, 9 every row   1 empty structure   2 one note [CD_UNIDADE, CD_RETAGUARDA]
//   3 the notes of a sheet, newest first [CD_UNIDADE, NFICHA]
#pragma once

#include "data/u_classe_base.h"

namespace vel {

struct TFichaatendimento_retaguarda_T final : TClasse_Base {
  std::string Get_SQL(int TipoSQL) const override;

 protected:
  TCampos Campos() const override;
  TNomes Chave() const override;
  TNomes SemFlag() const override;
};
inline constexpr TFichaatendimento_retaguarda_T TFichaatendimento_retaguarda;

}  // namespace vel
