/*
 * Builds the SELECT texts for districts, each with the name and state of its municipality, and
 * describes the fields for display and editing.
 */
#include "model/u_classe_regiao.h"

namespace vel {

namespace {
constexpr TCampo kCampos[] = {
    {.campo = "CD_BAIRRO", .rotulo = "Cód.Bairro", .tamanho = 5, .obrigatorio = true},
    {.campo = "DESCRICAO", .rotulo = "Bairro", .tamanho = 60},
    {.campo = "CD_MUNICIPIO"},
};
constexpr std::string_view kChave[] = {"CD_BAIRRO"};
// Both come from CADMUN through the join in Get_SQL.
constexpr std::string_view kSemFlag[] = {"MUNICIPIO", "UF"};
}  // namespace

TCampos TRegiao_T::Campos() const { return kCampos; }
TNomes TRegiao_T::Chave() const { return kChave; }
TNomes TRegiao_T::SemFlag() const { return kSemFlag; }

std::string TRegiao_T::Get_SQL(int TipoSQL) const {
  // The left join keeps a district whose municipality is not found, with MUNICIPIO and UF null.
  const std::string base =
      "SELECT B.*, M.MUNICIPIO, M.UF FROM REGIAO B LEFT JOIN CADMUN M ON M.CD_MUNICIPIO = B.CD_MUNICIPIO ";
  switch (TipoSQL) {
    case 0:
    case 9: return base;
    case 1: return base + " WHERE B.CD_BAIRRO IS NULL";
    case 2: return base + " WHERE B.CD_BAIRRO = :CD_BAIRRO";
    case 3: return base + " WHERE B.CD_MUNICIPIO = :CD_MUNICIPIO";
    // No wildcard is added, so the caller puts it in the value: CENTRO matches only that name,
    // CENTRO% also matches CENTRO SUL.
    case 4: return base + " WHERE B.DESCRICAO LIKE :DESCRICAO AND B.CD_MUNICIPIO = :CD_MUNICIPIO";
    case 5: return base + " WHERE B.DESCRICAO LIKE :DESCRICAO";
    default: return {};
  }
}

}  // namespace vel
