/*
 * Builds the SELECT for the notification kinds from one base text, with the variant number
 * choosing the WHERE clause, and hands the static column and key tables to the base class.
 */
#include "model/u_classe_vig_tipo.h"

namespace vel {

namespace {
constexpr TCampo kCampos[] = {
    {.campo = "CD_VIG_TIPO", .tamanho = 2, .obrigatorio = true},
    {.campo = "DE_VIG_TIPO", .tamanho = 30},
    {.campo = "FLG_ENDERECO_LOCAL"},
    {.campo = "FLG_ISOLAMENTO"},
    {.campo = "FLG_SINAM"},
    {.campo = "LAYOUT", .tamanho = 20},
};
constexpr std::string_view kChave[] = {"CD_VIG_TIPO"};
}  // namespace

TCampos TVig_tipo_T::Campos() const { return kCampos; }
TNomes TVig_tipo_T::Chave() const { return kChave; }

std::string TVig_tipo_T::Get_SQL(int TipoSQL) const {
  const std::string base = "SELECT * FROM VIG_TIPO";
  switch (TipoSQL) {
    case 0:
    case 9: return base;
    case 1: return base + " WHERE CD_VIG_TIPO IS NULL";
    case 2: return base + " WHERE CD_VIG_TIPO = :CD_VIG_TIPO";
    case 3: return base + " WHERE DE_VIG_TIPO LIKE '%' || :DE_VIG_TIPO || '%'";
    // An unknown number gives an empty text rather than a query over the whole table.
    default: return {};
  }
}

}  // namespace vel
