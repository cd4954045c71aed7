// TFotos: the pictures of a patient in the photo database (table FOTOS, key NMATRICULA).
//
// Variants: 0/9 all, 1 empty, 2 the patient's [NMATRICULA].
#pragma once

#include "data/u_classe_base.h"

namespace vel {

struct TFotos_T final : TClasse_Base {
  std::string Get_SQL(int TipoSQL) const override;

 protected:
  TNomes Chave() const override;
};
inline constexpr TFotos_T TFotos;

}  // namespace vel
