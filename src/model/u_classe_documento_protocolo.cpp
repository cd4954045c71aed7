#include "model/u_classe_documento_protocolo.h"

namespace vel {

namespace {
constexpr TCampo kCampos[] = {
    {.campo = "CD_PROTOCOLO", .tamanho = 100, .obrigatorio = true},
    {.campo = "ORIGEM", .tamanho = 50},
    {.campo = "RELATORIO", .tamanho = 100},
    {.campo = "DETALHE", .tamanho = 512},
    {.campo = "DOCUMENTO", .tamanho = 1024},
    {.campo = "CERTIFICADO", .tamanho = 100},
    {.campo = "DATA", .mascara = "!99/99/9999;1;_"},
    {.campo = "OBSERVACOES", .tamanho = 1024},
    {.campo = "SISTEMA", .tamanho = 30},
    {.campo = "USUARIO", .tamanho = 100},
};
constexpr std::string_view kChave[] = {"CD_PROTOCOLO"};
}  // namespace

TCampos TDocumento_protocolo_T::Campos() const { return kCampos; }
TNomes TDocumento_protocolo_T::Chave() const { return kChave; }

std::string TDocumento_protocolo_T::Get_SQL(int TipoSQL) const {
  const std::string base = "SELECT * FROM DOCUMENTO_PROTOCOLO";
  switch (TipoSQL) {
    case 0:
    case 9: return base;
    case 1: return base + " WHERE CD_PROTOCOLO IS NULL";
    case 2: return base + " WHERE CD_PROTOCOLO = :CD_PROTOCOLO";
    case 3: return "SELECT COUNT(*) AS TOTAL FROM DOCUMENTO_PROTOCOLO WHERE CD_PROTOCOLO = :CD_PROTOCOLO";
    default: return {};
  }
}

}  // namespace vel
