/*
 * Supplies the field rows, key and numbered queries of the PK table, where TABELA identifies the
 * row and ID holds its value.
 */
#include "data/u_classe_pk.h"

namespace vel {

namespace {
constexpr TCampo kCampos[] = {
    {.campo = "TABELA", .rotulo = "TABELA", .tamanho = 30, .obrigatorio = true},
    {.campo = "ID", .rotulo = "ID"},
};
constexpr std::string_view kChave[] = {"TABELA"};
}  // namespace

TCampos TPk_T::Campos() const { return kCampos; }
TNomes TPk_T::Chave() const { return kChave; }

std::string TPk_T::Get_SQL(int TipoSQL) const {
  const std::string base = "SELECT * FROM PK";
  switch (TipoSQL) {
    case 0:
    case 9: return base;
    case 1: return base + " WHERE TABELA IS NULL";
    case 2: return base + " WHERE TABELA = :TABELA";
    // Reads the ID alone for one table; variant 2 brings the whole row.
    case 3: return "SELECT ID FROM PK WHERE TABELA = :TABELA";
    default: return {};
  }
}

}  // namespace vel
