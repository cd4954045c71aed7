#include "model/u_classe_recado.h"

namespace vel {

namespace {
constexpr TCampo kCampos[] = {
    {.campo = "ID_RECADO", .rotulo = "Código", .obrigatorio = true},
    {.campo = "ASSUNTO", .rotulo = "Assunto", .tamanho = 100},
    {.campo = "DATA", .rotulo = "Data"},
    {.campo = "HORA", .rotulo = "Hora"},
};
constexpr std::string_view kChave[] = {"ID_RECADO"};
constexpr std::string_view kSemFlag[] = {"USUARIO_ORIGEM", "USUARIO_DESTINO"};
}  // namespace

TCampos TRecado_T::Campos() const { return kCampos; }
TNomes TRecado_T::Chave() const { return kChave; }
TNomes TRecado_T::SemFlag() const { return kSemFlag; }

std::string TRecado_T::Get_SQL(int TipoSQL) const {
  const std::string base = "SELECT R.*, UO.NOMECOMPLETO AS USUARIO_ORIGEM, UD.NOMECOMPLETO AS USUARIO_DESTINO FROM RECADO R LEFT JOIN USUARIOS UO ON UO.CODIGO = R.CD_USUARIO_ORIGEM LEFT JOIN USUARIOS UD ON UD.CODIGO = R.CD_USUARIO_DESTINO";
  switch (TipoSQL) {
    case 0:
    case 9: return base;
    case 1: return base + " WHERE R.ID_RECADO IS NULL";
    case 2: return base + " WHERE R.ID_RECADO = :ID_RECADO";
    case 3: return base + " WHERE R.CD_USUARIO_DESTINO = :CD_USUARIO_DESTINO AND COALESCE(R.FLG_EXCLUIDO_DESTINO, 'N') = 'N' ORDER BY R.DATA DESC, R.HORA DESC";
    case 4: return base + " WHERE R.CD_USUARIO_ORIGEM = :CD_USUARIO_ORIGEM AND COALESCE(R.FLG_EXCLUIDO_ORIGEM, 'N') = 'N' ORDER BY R.DATA DESC, R.HORA DESC";
    default: return {};
  }
}

}  // namespace vel
