#include "model/u_classe_viagem_tipos_lanctos.h"

namespace vel {

namespace {
constexpr TCampo kCampos[] = {
    {.campo = "CD_VIAGEM_TP_LANCTO", .obrigatorio = true},
    {.campo = "DE_VIAGEM_TP_LANCTO", .tamanho = 40},
    {.campo = "FLG_DEBITO_CREDITO", .tamanho = 1},
    {.campo = "FLG_COMBUSTIVEL", .tamanho = 1},
};
constexpr std::string_view kChave[] = {"CD_VIAGEM_TP_LANCTO"};
}  // namespace

TCampos TViagem_tipos_lanctos_T::Campos() const { return kCampos; }
TNomes TViagem_tipos_lanctos_T::Chave() const { return kChave; }

std::string TViagem_tipos_lanctos_T::Get_SQL(int TipoSQL) const {
  const std::string base = "SELECT * FROM VIAGEM_TIPOS_LANCTOS ";
  switch (TipoSQL) {
    case 0:
    case 9: return base;
    case 1: return base + "WHERE CD_VIAGEM_TP_LANCTO IS NULL";
    case 2: return base + "WHERE CD_VIAGEM_TP_LANCTO = :CD_VIAGEM_TP_LANCTO";
    // Both sides upper-cased: a description stored in lower case is found too.
    case 3: return base + "WHERE UPPER(DE_VIAGEM_TP_LANCTO) LIKE '%' || UPPER(:DE_VIAGEM_TP_LANCTO) || '%'";
    default: return {};
  }
}

}  // namespace vel
