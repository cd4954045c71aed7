#include "model/u_classe_notificacao.h"

namespace vel {

namespace {
constexpr char kDataNotificacao[] = "!99/99/9999;1;_";
constexpr char kHoraNotificacao[] = "!99:99;1;_";
constexpr TCampo kCampos[] = {
    {.campo = "CD_NOTIFICACAO", .obrigatorio = true},
    {.campo = "FLG_TIPO_ENVIO", .tamanho = 1},
    {.campo = "DT_ENVIO", .mascara = kDataNotificacao},
    {.campo = "HR_ENVIO", .mascara = kHoraNotificacao},
    {.campo = "FLG_ORIGEM", .tamanho = 2},
    {.campo = "DE_PARAMETRO", .tamanho = 20},
    {.campo = "DE_NOTIFICACAO", .tamanho = 256},
    {.campo = "DT_RETORNO", .mascara = kDataNotificacao},
    {.campo = "HR_RETORNO", .mascara = kHoraNotificacao},
    {.campo = "DE_RETORNO", .tamanho = 50},
    {.campo = "ID_RETORNO", .tamanho = 100},
    {.campo = "DE_PROTOCOLO"},
};
constexpr std::string_view kChave[] = {"CD_NOTIFICACAO"};
}  // namespace

TCampos TNotificacao_T::Campos() const { return kCampos; }
TNomes TNotificacao_T::Chave() const { return kChave; }

std::string TNotificacao_T::Get_SQL(int TipoSQL) const {
  const std::string base = "SELECT * FROM NOTIFICACAO";
  switch (TipoSQL) {
    case 0:
    case 9: return base;
    case 1: return base + " WHERE CD_NOTIFICACAO IS NULL";
    case 2: return base + " WHERE CD_NOTIFICACAO = :CD_NOTIFICACAO";
    default: return {};
  }
}

}  // namespace vel
