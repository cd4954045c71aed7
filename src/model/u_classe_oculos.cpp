#include "model/u_classe_oculos.h"

namespace vel {

namespace {
constexpr TCampo kCampos[] = {
    {.campo = "CD_UNIDADE", .obrigatorio = true},        {.campo = "ANO_RECEITA", .tamanho = 4, .obrigatorio = true},
    {.campo = "CD_RECEITA", .obrigatorio = true},        {.campo = "NFICHA"},
    {.campo = "VALIDADE", .mascara = "!99/99/9999;1;_"},
};
constexpr std::string_view kChave[] = {"CD_UNIDADE", "ANO_RECEITA", "CD_RECEITA"};
constexpr std::string_view kSemFlag[] = {"CODIGO_RECEITA"};
}  // namespace

TCampos TOculos_T::Campos() const { return kCampos; }
TNomes TOculos_T::Chave() const { return kChave; }
TNomes TOculos_T::SemFlag() const { return kSemFlag; }

std::string TOculos_T::Get_SQL(int TipoSQL) const {
  const std::string base =
      "SELECT O.*, CAST(O.CD_UNIDADE||'-'||O.ANO_RECEITA||'-'||O.CD_RECEITA AS VARCHAR(20)) AS CODIGO_RECEITA "
      "FROM OCULOS O";
  switch (TipoSQL) {
    case 0:
    case 9: return base;
    case 1: return base + " WHERE O.CD_UNIDADE IS NULL ";
    case 2: return base + " WHERE O.CD_UNIDADE = :CD_UNIDADE AND O.NFICHA = :NFICHA ";
    case 3:
      return base +
             " WHERE (O.CD_UNIDADE = :CD_UNIDADE) AND (O.ANO_RECEITA = :ANO_RECEITA) AND (O.CD_RECEITA = :CD_RECEITA) ";
    default: return {};
  }
}

}  // namespace vel
