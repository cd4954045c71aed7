#include "model/u_classe_fichaatendimento_receita.h"

#include "model/u_classe_receita_item.h"

namespace vel {

namespace {
constexpr TCampo kCampos[] = {
    {.campo = "CD_UNIDADE", .obrigatorio = true}, {.campo = "NFICHA", .obrigatorio = true},
    {.campo = "CD_ITEM", .obrigatorio = true},    {.campo = "CADPRO", .tamanho = 11},
    {.campo = "POSOLOGIA", .tamanho = 150},
};
constexpr std::string_view kChave[] = {"CD_UNIDADE", "NFICHA", "CD_ITEM"};
constexpr std::string_view kSemFlag[] = {
    "DISC1",           "UNID1",           "DE_APLICACAO",       "HDT_ULT_RETIRADA", "HDIAS",
    "HPOSOLOGIA",      "HQUANTIDADE",     "HDOSE_DIARIA",       "HDATA_LIBERAR",    "HREQUISICAO",
    "HLOCAL_RETIRADA", "HDT_ULT_RECEITA", "HPOSOLOGIA_RECEITA", "HQTD_RECEITA",     "HDIAS_RECEITA",
    "HLOCAL_RECEITA"};
}  // namespace

TCampos TFichaatendimento_receita_T::Campos() const { return kCampos; }
TNomes TFichaatendimento_receita_T::Chave() const { return kChave; }
TNomes TFichaatendimento_receita_T::SemFlag() const { return kSemFlag; }

std::string TFichaatendimento_receita_T::Get_SQL(int TipoSQL) const {
  const std::string base =
      "SELECT FR.*, CASE WHEN FR.CADPRO IS NULL THEN OP.DISC1 ELSE P.DISC1 END AS DISC1, "
      "CASE WHEN FR.CADPRO IS NULL THEN OP.UNID1 ELSE P.UNID1 END AS UNID1, A.DE_APLICACAO, " +
      std::string(ColunasHistoricoItem()) +
      " FROM FICHAATENDIMENTO_RECEITA FR "
      "LEFT JOIN CADEST P ON P.CADPRO = FR.CADPRO "
      "LEFT JOIN CADEST_OUTROS OP ON OP.CD_MEDICAMENTO = FR.CD_MEDICAMENTO "
      "LEFT JOIN APLICACAO_MEDICACAO A ON A.CD_APLICACAO = FR.CD_APLICACAO ";
  switch (TipoSQL) {
    case 0:
    case 9: return base;
    case 1: return base + " WHERE FR.CD_UNIDADE IS NULL";
    case 2: return base + " WHERE FR.CD_UNIDADE = :CD_UNIDADE AND FR.NFICHA = :NFICHA";
    default: return {};
  }
}

}  // namespace vel
