#include "model/u_classe_viagem_tipos_lanctos.h"

namespace vel {

namespace {
constexpr TCampo kCampos[] = {
    {.campo = "CD_VIAGEM_TP_LANCTO", .rotulo = "Código", .obrigatorio = true},
    {.campo = "DE_VIAGEM_TP_LANCTO", .rotulo = "Descrição", .tamanho = 60},
};
constexpr std::string_view kChave[] = {"CD_VIAGEM_TP_LANCTO"};
}  // namespace

TCampos TViagem_tipos_lanctos_T::Campos() const { return kCampos; }
TNomes TViagem_tipos_lanctos_T::Chave() const { return kChave; }

std::string TViagem_tipos_lanctos_T::Get_SQL(int TipoSQL) const {
  const std::string base = "SELECT T.* FROM VIAGEM_TIPOS_LANCTOS T ";
  switch (TipoSQL) {
    case 0:
    case 9: return base;
    case 1: return base + "WHERE 1 = 0";
    case 2: return base + "WHERE T.CD_VIAGEM_TP_LANCTO = :CD_VIAGEM_TP_LANCTO";
    default: return {};
  }
}

}  // namespace vel
