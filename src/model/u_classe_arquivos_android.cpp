#include "model/u_classe_arquivos_android.h"

namespace vel {

namespace {
constexpr TCampo kCampos[] = {
    {.campo = "ID", .obrigatorio = true},
    {.campo = "BANCO_VAZIO"},
    {.campo = "BANCO_PRONTO"},
};
constexpr std::string_view kChave[] = {"ID"};
}  // namespace

TCampos TArquivos_android_T::Campos() const { return kCampos; }
TNomes TArquivos_android_T::Chave() const { return kChave; }

std::string TArquivos_android_T::Get_SQL(int TipoSQL) const {
  const std::string base = "SELECT * FROM ARQUIVOS_ANDROID";
  switch (TipoSQL) {
    case 0:
    case 9: return base;
    case 1: return base + " WHERE ID IS NULL";
    case 2: return base + " WHERE ID = :ID";
    default: return {};
  }
}

}  // namespace vel
