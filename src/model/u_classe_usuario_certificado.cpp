#include "model/u_classe_usuario_certificado.h"

namespace vel {

namespace {
constexpr TCampo kCampos[] = {
    {.campo = "CD_USUARIO", .obrigatorio = true},
    {.campo = "CR_TIPO", .tamanho = 10, .obrigatorio = true},
    {.campo = "CR_ID", .tamanho = 50, .obrigatorio = true},
    {.campo = "CR_VENCIMENTO", .tamanho = 50},
    {.campo = "CR_CERTIFICADORA", .tamanho = 256},
    {.campo = "CR_SERIAL", .tamanho = 50},
    {.campo = "CR_NOME_RAZAO", .tamanho = 256},
    {.campo = "CR_CPF_CNPJ", .tamanho = 50},
    {.campo = "CR_ARQUIVO"},
};
constexpr std::string_view kChave[] = {"CD_USUARIO", "CR_TIPO", "CR_ID"};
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
    case 3: return "SELECT CR_ID FROM USUARIO_CERTIFICADO WHERE CD_USUARIO = :CD_USUARIO ";
    case 4:
      return base +
             " WHERE CD_USUARIO = :CD_USUARIO AND CAST(REPLACE(CR_VENCIMENTO, '/', '.') AS TIMESTAMP) > CAST(:AGORA AS "
             "TIMESTAMP)";
    default: return {};
  }
}

}  // namespace vel
