#include "model/u_classe_enca_historico.h"

namespace vel {

namespace {
constexpr TCampo kCampos[] = {
    {.campo = "ID_ENCA_HISTORICO", .obrigatorio = true},
    {.campo = "ID_GUIA_ENCA"},
    {.campo = "DT_HISTORICO", .mascara = "!99/99/9999;1;_"},
    {.campo = "HORA_HISTORICO", .mascara = "!99:99;1;_"},
    {.campo = "COMENTARIO", .tamanho = 300},
    {.campo = "USUARIO", .tamanho = 30},
};
constexpr std::string_view kChave[] = {"ID_ENCA_HISTORICO"};
}  // namespace

TCampos TEnca_historico_T::Campos() const { return kCampos; }
TNomes TEnca_historico_T::Chave() const { return kChave; }

std::string TEnca_historico_T::Get_SQL(int TipoSQL) const {
  const std::string base = "SELECT H.* FROM ENCA_HISTORICO H ";
  switch (TipoSQL) {
    case 0:
    case 9: return base;
    case 1: return base + "WHERE 1 = 0";
    case 2: return base + "WHERE H.ID_ENCA_HISTORICO = :ID_ENCA_HISTORICO";
    case 3:
      return base + "WHERE H.ID_GUIA_ENCA = :ID_GUIA_ENCA ORDER BY H.DT_HISTORICO, H.HORA_HISTORICO, H.ID_ENCA_HISTORICO";
    default: return {};
  }
}

}  // namespace vel
