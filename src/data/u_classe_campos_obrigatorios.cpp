/*
 * Supplies the queries and key columns for the two required-field tables, with a SELECT variant
 * chosen by number. The checks run variant 2 for one table's rules and variant 0 for all patient
 * rules.
 */
#include "data/u_classe_campos_obrigatorios.h"

namespace vel {

namespace {
constexpr TCampo kCampos[] = {
    {.campo = "TABELA", .rotulo = "TABELA", .tamanho = 30, .obrigatorio = true},
    {.campo = "CAMPO", .rotulo = "CAMPO", .tamanho = 30, .obrigatorio = true},
    {.campo = "DESCRICAO", .rotulo = "DESCRICAO", .tamanho = 45},
};
constexpr std::string_view kChave[] = {"TABELA", "CAMPO"};
constexpr std::string_view kChavePaciente[] = {"CAMPO"};
}  // namespace

TCampos TCampos_obrigatorios_T::Campos() const { return kCampos; }
TNomes TCampos_obrigatorios_T::Chave() const { return kChave; }

std::string TCampos_obrigatorios_T::Get_SQL(int TipoSQL) const {
  const std::string base = "SELECT * FROM CAMPOS_OBRIGATORIOS";
  switch (TipoSQL) {
    case 0:
    case 9: return base;
    // TABELA is a key column, so where it cannot be null this brings the columns without rows.
    case 1: return base + " WHERE TABELA IS NULL";
    case 2: return base + " WHERE TABELA = :TABELA";
    // An unknown number gives an empty text rather than an error, so the caller must pass a listed
    // one.
    default: return {};
  }
}

// This class has no field table, so applying field properties through it leaves labels and sizes
// as they are.
TNomes TCadsocial_obrigatorios_T::Chave() const { return kChavePaciente; }

std::string TCadsocial_obrigatorios_T::Get_SQL(int TipoSQL) const {
  const std::string base = "SELECT * FROM CADSOCIAL_OBRIGATORIOS";
  switch (TipoSQL) {
    case 0:
    case 9: return base;
    case 1: return base + " WHERE CAMPO IS NULL";
    case 2: return base + " WHERE CAMPO = :CAMPO";
    default: return {};
  }
}

}  // namespace vel
