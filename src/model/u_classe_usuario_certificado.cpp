#include "model/u_classe_usuario_certificado.h"

namespace vel {

namespace {
constexpr TCampo kCampos[] = {
    {.campo = "CR_ID", .rotulo = "Identificação", .tamanho = 60, .obrigatorio = true},
    {.campo = "CR_TIPO", .rotulo = "Tipo", .tamanho = 10, .obrigatorio = true},
    {.campo = "CD_USUARIO", .rotulo = "Usuário", .obrigatorio = true},
    {.campo = "CR_NOME", .rotulo = "Certificado", .tamanho = 200},
    {.campo = "CR_VALIDADE", .rotulo = "Validade"},
};
constexpr std::string_view kChave[] = {"CR_ID", "CR_TIPO", "CD_USUARIO"};
}  // namespace

TCampos TUsuario_certificado_T::Campos() const { return kCampos; }
TNomes TUsuario_certificado_T::Chave() const { return kChave; }

std::string TUsuario_certificado_T::Get_SQL(int TipoSQL) const {
  const std::string base = "SELECT * FROM USUARIO_CERTIFICADO";
  switch (TipoSQL) {
    case 0:
    case 9: return base;
    case 1: return base + " WHERE CD_USUARIO IS NULL";
    case 2: return base + " WHERE CD_USUARIO = :CD_USUARIO";
    default: return {};
  }
}

}  // namespace vel
