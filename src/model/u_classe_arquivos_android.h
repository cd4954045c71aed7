// TArquivos_android: databases prepared for the mobile app (table ARQUIVOS_ANDROID, key ID).
//
// Variants: 0/9 all, 1 empty, 2 one [ID].
#pragma once

#include "data/u_classe_base.h"

namespace vel {

struct TArquivos_android_T final : TClasse_Base {
  std::string Get_SQL(int TipoSQL) const override;

 protected:
  TCampos Campos() const override;
  TNomes Chave() const override;
};
inline constexpr TArquivos_android_T TArquivos_android;

}  // namespace vel
