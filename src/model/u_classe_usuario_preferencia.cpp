#include "model/u_classe_usuario_preferencia.h"

namespace vel {

namespace {
constexpr TCampo kCampos[] = {
    {.campo = "CD_USUARIO", .obrigatorio = true},
    {.campo = "TELA", .tamanho = 30, .obrigatorio = true},
    {.campo = "OPCAO", .tamanho = 30, .obrigatorio = true},
    {.campo = "VALOR", .tamanho = 200},
};
constexpr std::string_view kChave[] = {"OPCAO", "TELA", "CD_USUARIO"};
}  // namespace

TCampos TUsuario_preferencia_T::Campos() const { return kCampos; }
TNomes TUsuario_preferencia_T::Chave() const { return kChave; }

std::string TUsuario_preferencia_T::Get_SQL(int TipoSQL) const {
  const std::string base = "SELECT * FROM USUARIO_PREFERENCIA";
  switch (TipoSQL) {
    case 0:
    case 9: return base;
    case 1: return base + " WHERE CD_USUARIO IS NULL";
    case 2: return base + " WHERE CD_USUARIO = :CD_USUARIO AND TELA = :TELA ";
    default: return {};
  }
}

}  // namespace vel
