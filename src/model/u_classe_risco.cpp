/*
 * Builds the SELECT texts for the risk levels and describes three of their fields; the remaining
 * columns still arrive through SELECT *.
 */
#include "model/u_classe_risco.h"

namespace vel {

namespace {
constexpr TCampo kCampos[] = {
    {.campo = "CD_RISCO", .obrigatorio = true},
    {.campo = "DE_RISCO", .tamanho = 40},
    {.campo = "COR_GRID", .tamanho = 20},
};
constexpr std::string_view kChave[] = {"CD_RISCO"};
}  // namespace

TCampos TRisco_T::Campos() const { return kCampos; }
TNomes TRisco_T::Chave() const { return kChave; }

std::string TRisco_T::Get_SQL(int TipoSQL) const {
  const std::string base = "SELECT * FROM RISCO";
  switch (TipoSQL) {
    case 0:
    case 9: return base;
    case 1: return base + " WHERE CD_RISCO IS NULL";
    case 2: return base + " WHERE CD_RISCO = :CD_RISCO ";
    // The search matches any part of the description, as the wildcards are added here and not by
    // the caller.
    case 3: return base + " WHERE DE_RISCO LIKE '%' || :DE_RISCO || '%' ";
    default: return {};
  }
}

}  // namespace vel
