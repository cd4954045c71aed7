#include "model/u_classe_recado.h"

namespace vel {

namespace {
constexpr char kDataRecado[] = "!99/99/9999;1;_";
constexpr char kHoraRecado[] = "!99:99;1;_";
constexpr TCampo kCampos[] = {
    {.campo = "ID_RECADO", .obrigatorio = true},       {.campo = "DATA", .mascara = kDataRecado},
    {.campo = "HORA", .mascara = kHoraRecado},         {.campo = "FLG_LIDO", .tamanho = 1},
    {.campo = "DATA_LEITURA", .mascara = kDataRecado}, {.campo = "HORA_LEITURA", .mascara = kHoraRecado},
    {.campo = "FLG_EXCLUIDO_ORIGEM", .tamanho = 1},    {.campo = "FLG_EXCLUIDO_DESTINO", .tamanho = 1},
};
constexpr std::string_view kChave[] = {"ID_RECADO"};
constexpr std::string_view kSemFlag[] = {"USUARIO_ORIGEM", "USUARIO_DESTINO"};

constexpr char kOrdemRecado[] = "ORDER BY R.DATA DESC, R.HORA DESC";
constexpr char kDestino[] = " WHERE (R.CD_USUARIO_DESTINO = :USUARIO_DESTINO) ";
constexpr char kNaoExcluidoDestino[] = "AND (R.FLG_EXCLUIDO_DESTINO <> 'S') ";
}  // namespace

TCampos TRecado_T::Campos() const { return kCampos; }
TNomes TRecado_T::Chave() const { return kChave; }
TNomes TRecado_T::SemFlag() const { return kSemFlag; }

std::string TRecado_T::Get_SQL(int TipoSQL) const {
  const std::string base =
      "SELECT R.*, U1.NOMECOMPLETO AS USUARIO_ORIGEM, U2.NOMECOMPLETO AS USUARIO_DESTINO FROM RECADO R "
      "LEFT JOIN USUARIOS U1 ON U1.CODIGO = R.CD_USUARIO_ORIGEM "
      "LEFT JOIN USUARIOS U2 ON U2.CODIGO = R.CD_USUARIO_DESTINO ";
  switch (TipoSQL) {
    case 0:
    case 9: return base;
    case 1: return base + " WHERE R.ID_RECADO IS NULL";
    case 2: return base + " WHERE R.ID_RECADO = :ID_RECADO ";
    case 3: return base + kDestino + "AND (R.FLG_LIDO = 'N') " + kNaoExcluidoDestino + kOrdemRecado;
    case 4: return base + kDestino + kNaoExcluidoDestino + kOrdemRecado;
    case 5:
      return base + " WHERE (R.CD_USUARIO_ORIGEM = :USUARIO_ORIGEM) AND (R.FLG_EXCLUIDO_ORIGEM <> 'S') " + kOrdemRecado;
    case 6:
      return "SELECT COUNT(*) FROM RECADO WHERE (CD_USUARIO_DESTINO = :USUARIO_DESTINO) AND (FLG_LIDO = 'N') "
             "AND (FLG_EXCLUIDO_DESTINO <> 'S') ";
    default: return {};
  }
}

}  // namespace vel
