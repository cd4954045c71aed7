#include "model/u_classe_auto_custo_item.h"

#include "model/u_classe_cadproced.h"
#include "model/u_classe_cid.h"

namespace vel {

namespace {
constexpr TCampo kCampos[] = {
    {.campo = "ID_AUTO_CUSTO", .rotulo = "ID", .obrigatorio = true},
    {.campo = "ID_ITEM", .rotulo = "Item", .obrigatorio = true},
    {.campo = "CD_PROCED", .rotulo = "Cód.Medicamento", .tamanho = 11},
    {.campo = "DE_MEDICAMENTO", .rotulo = "Medicamento", .tamanho = 256},
    {.campo = "QTD", .rotulo = "Qtd.1º Mês"},
    {.campo = "QTD2", .rotulo = "Qtd.2º Mês"},
    {.campo = "QTD3", .rotulo = "Qtd.3º Mês"},
    {.campo = "CID_1", .rotulo = "Cód.CID Principal", .tamanho = 5},
    {.campo = "CID_2", .rotulo = "Cód.CID Secundário", .tamanho = 5},
};
constexpr std::string_view kChave[] = {"ID_AUTO_CUSTO", "ID_ITEM"};
constexpr std::string_view kSemFlag[] = {"NOME", "DESC_CID1", "DESC_CID2"};
constexpr std::string_view kSemFlagSeHouver[] = {"TOTAL_RETIRADO", "ULTIMA_RETIRADA"};
constexpr TJuncao kJuncoes[] = {
    {.campo = "NOME", .classe = &TCadproced, .campoOrigem = "NOME"},
    {.campo = "DESC_CID1", .classe = &TCid, .campoOrigem = "DESCRICAO"},
    {.campo = "DESC_CID2", .classe = &TCid, .campoOrigem = "DESCRICAO"},
};

constexpr std::string_view kJuncoesSQL =
    "FROM AUTO_CUSTO_ITEM I LEFT JOIN CADPROCED P ON P.CD_PROCED = I.CD_PROCED "
    "LEFT JOIN CID C1 ON C1.CD_CID = I.CID_1 LEFT JOIN CID C2 ON C2.CD_CID = I.CID_2 ";
}  // namespace

TCampos TAuto_custo_item_T::Campos() const { return kCampos; }
TNomes TAuto_custo_item_T::Chave() const { return kChave; }
TNomes TAuto_custo_item_T::SemFlag() const { return kSemFlag; }
TNomes TAuto_custo_item_T::SemFlagSeHouver() const { return kSemFlagSeHouver; }
TJuncoes TAuto_custo_item_T::Juncoes() const { return kJuncoes; }

std::string TAuto_custo_item_T::Get_SQL(int TipoSQL) const {
  const std::string colunas = "SELECT I.*, P.NOME, C1.DESCRICAO AS DESC_CID1, C2.DESCRICAO AS DESC_CID2 ";
  const std::string base = colunas + std::string(kJuncoesSQL);
  switch (TipoSQL) {
    case 0:
    case 9: return base;
    case 1: return base + " WHERE I.ID_AUTO_CUSTO IS NULL";
    case 2: return base + " WHERE I.ID_AUTO_CUSTO = :ID_AUTO_CUSTO ORDER BY I.ID_ITEM";
    case 3:
      return colunas +
             ", (SELECT SUM(R.QTD) FROM AUTO_CUSTO_RETIRADA R WHERE R.ID_AUTO_CUSTO = I.ID_AUTO_CUSTO AND "
             "R.ID_ITEM = I.ID_ITEM) AS TOTAL_RETIRADO, (SELECT MAX(R.DATA) FROM AUTO_CUSTO_RETIRADA R WHERE "
             "R.ID_AUTO_CUSTO = I.ID_AUTO_CUSTO AND R.ID_ITEM = I.ID_ITEM) AS ULTIMA_RETIRADA " +
             std::string(kJuncoesSQL) + " WHERE I.ID_AUTO_CUSTO = :ID_AUTO_CUSTO ORDER BY I.ID_ITEM";
    default: return {};
  }
}

}  // namespace vel
