/*
 * Builds the SELECT texts for prescription models and for the medicine lines inside them, one
 * class for each table. The two meet in CD_RECEITA_MODELO: a model is read with its code, and the
 * same code then selects its lines. Each Get_SQL extends a base text according to the variant
 * number and returns an empty string for a number it does not know.
 */
#include "model/u_classe_receita_modelo.h"

#include <string>

namespace vel {

namespace {
constexpr TCampo kCampos[] = {
    {.campo = "CD_RECEITA_MODELO", .obrigatorio = true},
    {.campo = "DE_RECEITA_MODELO", .tamanho = 50},
};
constexpr std::string_view kChave[] = {"CD_RECEITA_MODELO"};

// POSOLOGIA takes 50 characters here against 150 in a prescription line, so a model's text fits a
// prescription but not always the reverse.
constexpr TCampo kCamposItem[] = {
    {.campo = "CD_RECEITA_MODELO", .obrigatorio = true},
    {.campo = "CD_ITEM", .obrigatorio = true},
    {.campo = "CADPRO", .tamanho = 11},
    {.campo = "QTD"},
    {.campo = "POSOLOGIA", .tamanho = 50},
    {.campo = "CD_APLICACAO"},
};
constexpr std::string_view kChaveItem[] = {"CD_RECEITA_MODELO", "CD_ITEM"};
constexpr std::string_view kSemFlagItem[] = {"DISC1", "UNID1", "DE_APLICACAO", "OBSERVACAO"};
}  // namespace

TCampos TReceita_modelo_T::Campos() const { return kCampos; }
TNomes TReceita_modelo_T::Chave() const { return kChave; }

std::string TReceita_modelo_T::Get_SQL(int TipoSQL) const {
  const std::string base = "SELECT * FROM RECEITA_MODELO";
  switch (TipoSQL) {
    case 0:
    case 9: return base;
    case 1: return base + " WHERE CD_RECEITA_MODELO IS NULL";
    case 2: return base + " WHERE CD_RECEITA_MODELO = :CD_RECEITA_MODELO";
    // The wildcards are added here, so the caller passes the bare fragment: ANTI finds every name
    // containing ANTI.
    case 3: return base + " WHERE DE_RECEITA_MODELO LIKE '%' || :DE_RECEITA_MODELO || '%' ";
    default: return {};
  }
}

TCampos TReceita_modelo_item_T::Campos() const { return kCamposItem; }
TNomes TReceita_modelo_item_T::Chave() const { return kChaveItem; }
TNomes TReceita_modelo_item_T::SemFlag() const { return kSemFlagItem; }

std::string TReceita_modelo_item_T::Get_SQL(int TipoSQL) const {
  // A line with CADPRO null takes name and unit from CADEST_OUTROS, otherwise from CADEST. The
  // text ends in a space, so WHERE can follow directly.
  const std::string base =
      "SELECT I.*, M.OBSERVACAO, CASE WHEN I.CADPRO IS NULL THEN OP.DISC1 ELSE P.DISC1 END AS DISC1, "
      "CASE WHEN I.CADPRO IS NULL THEN OP.UNID1 ELSE P.UNID1 END AS UNID1, A.DE_APLICACAO FROM RECEITA_MODELO_ITEM I "
      "LEFT JOIN RECEITA_MODELO M ON M.CD_RECEITA_MODELO = I.CD_RECEITA_MODELO "
      "LEFT JOIN CADEST P ON P.CADPRO = I.CADPRO "
      "LEFT JOIN CADEST_OUTROS OP ON OP.CD_MEDICAMENTO = I.CD_MEDICAMENTO "
      "LEFT JOIN APLICACAO_MEDICACAO A ON A.CD_APLICACAO = I.CD_APLICACAO ";
  switch (TipoSQL) {
    case 0:
    case 9: return base;
    case 1: return base + "WHERE I.CD_RECEITA_MODELO IS NULL";
    case 2:
    // No order is requested; a caller that needs the lines by CD_ITEM appends its own ORDER BY.
    case 3: return base + "WHERE I.CD_RECEITA_MODELO = :CD_RECEITA_MODELO ";
    default: return {};
  }
}

}  // namespace vel
