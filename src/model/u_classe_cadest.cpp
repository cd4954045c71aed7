#include "model/u_classe_cadest.h"

#include <string>

namespace vel {

namespace {
constexpr TCampo kCampos[] = {
    {.campo = "CADPRO", .rotulo = "Código", .mascara = "!999.999.999;1;_", .tamanho = 11, .obrigatorio = true},
    {.campo = "GRUPO", .rotulo = "Cód.Grupo", .tamanho = 3, .obrigatorio = true},
    {.campo = "SUBGRUPO", .rotulo = "Cód.SubGrupo", .tamanho = 3, .obrigatorio = true},
    {.campo = "CODIGO", .rotulo = "Sequência", .tamanho = 3, .obrigatorio = true},
    {.campo = "DISC1", .rotulo = "Descrição", .tamanho = 150},
    {.campo = "UNID1", .rotulo = "Cód.Unidade", .tamanho = 5},
    {.campo = "TIPOPRO", .rotulo = "Tipo", .tamanho = 1},
    {.campo = "APDOS", .rotulo = "Apresentação do Fabricante", .tamanho = 50},
    {.campo = "DISCR1", .rotulo = "Descrição Completa", .tamanho = 255},
    {.campo = "CD_LAB", .rotulo = "Cód.Laboratório"},
    {.campo = "NOMEDOSAL", .rotulo = "Sal", .tamanho = 80},
    {.campo = "ID", .rotulo = "ID", .obrigatorio = true},
    {.campo = "QTDETQ", .rotulo = "Qtd. Etiqueta"},
    {.campo = "CD_CLASSIF", .rotulo = "Cód.Classificação"},
    {.campo = "CD_PSICO", .rotulo = "Cód.Psicotrópico"},
    {.campo = "CD_FRACAO", .rotulo = "Cód.Fração", .tamanho = 5},
    {.campo = "DIV_FRACAO", .rotulo = "Qtde.Fração"},
    {.campo = "BRASINDICE", .rotulo = "Cód.BRASINDICE", .tamanho = 12},
    {.campo = "VAUNVEN", .rotulo = "Preço de Venda"},
    {.campo = "FLG_ATIVO", .rotulo = "Ativo(S/N)"},
    {.campo = "CD_CADEST_TISS", .rotulo = "Cód.TISS", .tamanho = 10},
    {.campo = "CD_CADEST_SIMPRO", .rotulo = "Cód.SIMPRO", .tamanho = 10},
    {.campo = "FLG_DOSE_DIARIA", .rotulo = "Exige Dose Diária", .tamanho = 1},
    {.campo = "CD_CADEST_ABCFARMA", .rotulo = "Cód.ABCFarma", .tamanho = 9},
};
constexpr std::string_view kChave[] = {"CADPRO"};
constexpr std::string_view kSemFlagSeHouver[] = {
    "QUAN1",          "QUAN2",      "QUAN3",       "VAUN1",          "VATO1",        "VATO2",      "VATO3",
    "VATO4",          "CD_UNIDADE", "ESTOQUEMIN",  "ESTOQUEMIN2",    "ESTOQUEMAX",   "NOME_GRUPO", "SUBGRUPO_NOME",
    "LABORATORIO",    "DE_CLASSIF", "UNIDADE",     "DE_PSICO",       "DE_FRACAO",    "DE_CATMAT",  "DE_MEDI",
    "VALOR_UNT",      "CD_TISS",    "CD_TUSS",     "DE_CAPSULA",     "DE_APLICACAO", "FLG_TIPO",   "PRODUTO_UNIFICOU",
    "DE_MEDICAMENTO", "DE_GRUPO",   "DE_SUBGRUPO", "VAUNVEN_UNIDADE"};

const std::string kEstoque =
    "E.QUAN1, E.QUAN2, E.QUAN3, E.VAUN1, E.VATO1, E.VATO2, E.VATO3, E.VATO4, E.CD_UNIDADE, E.ESTOQUEMIN, "
    "E.ESTOQUEMAX, E.ESTOQUEMIN AS ESTOQUEMIN2";
const std::string kBrasindice =
    "LEFT JOIN BRASINDICE B ON B.CD_LAB = CAST(SUBSTRING(C.BRASINDICE FROM 1 FOR 3) AS VARCHAR(3)) "
    "AND B.CD_MEDI = CAST(SUBSTRING(C.BRASINDICE FROM 4 FOR 5) AS VARCHAR(5)) "
    "AND B.CD_APRE = CAST(SUBSTRING(C.BRASINDICE FROM 9 FOR 4) AS VARCHAR(4)) ";
const std::string kNomes =
    "LEFT JOIN CADGRUPO G ON G.GRUPO = C.GRUPO "
    "LEFT JOIN CADSUBGRUPO SG ON SG.GRUPO = C.GRUPO AND SG.SUBGRUPO = C.SUBGRUPO "
    "LEFT JOIN CADLAB L ON L.CD_LAB = C.CD_LAB "
    "LEFT JOIN CADEST_CLASSIF CL ON CL.CD_CLASSIF = C.CD_CLASSIF "
    "LEFT JOIN PSICOTROPICO PS ON PS.CD_PSICO = C.CD_PSICO "
    "LEFT JOIN FRACAO FR ON FR.CD_FRACAO = C.CD_FRACAO "
    "LEFT JOIN MANIPULA_CAPSULAS MC ON MC.CD_CAPSULA = C.CD_CAPSULA "
    "LEFT JOIN APLICACAO_MEDICACAO AP ON AP.CD_APLICACAO = C.CD_APLICACAO " +
    kBrasindice;

std::string BaseCadest() {
  return "SELECT C.*, " + kEstoque +
         ", G.NOME AS NOME_GRUPO, SG.NOME AS SUBGRUPO_NOME, L.NOME AS LABORATORIO, CL.DE_CLASSIF, U.UNIDADE, "
         "PS.DE_PSICO, FR.DE_FRACAO, B.DE_MEDI, B.VALOR_UNT, B.CD_TISS, B.CD_TUSS, CT.DE_CATMAT, CT.FLG_TIPO, "
         "CE.DE_MEDICAMENTO, MC.DE_CAPSULA, AP.DE_APLICACAO, CAST(NULL AS VARCHAR(100)) AS PRODUTO_UNIFICOU "
         "FROM CADEST C LEFT JOIN ESTOQUE E ON E.CD_UNIDADE = :CD_UNIDADE AND E.CADPRO = C.CADPRO " +
         kNomes +
         "LEFT JOIN UNIDADE U ON U.UNID1 = C.UNID1 "
         "LEFT JOIN CATMAT CT ON CT.CD_CATMAT = C.CD_CATMAT "
         "LEFT JOIN CATMAT_ESUS CE ON CE.CD_CATMAT_ESUS = C.CD_CATMAT_ESUS ";
}

// The full list of the generic product search; with stock history only or not.
std::string Completo(bool SoComEstoque) {
  return "SELECT C.*, " + kEstoque +
         ", E.VAUNVEN AS VAUNVEN_UNIDADE, FR.DE_FRACAO, B.DE_MEDI, B.VALOR_UNT, B.CD_TISS, B.CD_TUSS, "
         "G.NOME AS DE_GRUPO, SG.NOME AS DE_SUBGRUPO, CL.DE_CLASSIF, MC.DE_CAPSULA, AP.DE_APLICACAO, PS.DE_PSICO, "
         "L.NOME AS LABORATORIO FROM CADEST C " +
         std::string(SoComEstoque ? "INNER" : "LEFT") +
         " JOIN ESTOQUE E ON E.CD_UNIDADE = :CD_UNIDADE AND E.CADPRO = C.CADPRO" +
         (SoComEstoque ? " AND E.QUAN1 > 0 " : " ") + kNomes;
}

std::string Precos(const char* tipo) {
  return "SELECT E.VAUN1, E.VATO4, C.VAUNVEN, C.VAUNVEN2, C.VAUNVEN3, B.VALOR_UNT, E.CD_UNIDADE, U.UNIDADE, "
         "B.DE_MEDI, C.QTD_EMB, AP.DE_APLICACAO, C.CADPRO, C.DISC1, C.UNID1, C.BRASINDICE, C.CD_CADEST_TISS, "
         "C.CD_CADEST_TUSS, C.CD_CADEST_SIMPRO, C.CD_CADEST_ABCFARMA, C.TIPOPRO, "
         "CAST(NULL AS DOUBLE PRECISION) AS VALOR_FATOR FROM CADEST C "
         "LEFT JOIN ESTOQUE E ON E.CD_UNIDADE = :CD_UNIDADE AND E.CADPRO = C.CADPRO "
         "LEFT JOIN UNIDADE U ON U.UNID1 = C.UNID1 "
         "LEFT JOIN APLICACAO_MEDICACAO AP ON AP.CD_APLICACAO = C.CD_APLICACAO " +
         kBrasindice + "WHERE C.TIPOPRO = '" + tipo + "' ORDER BY C.DISC1";
}

constexpr const char* kComTiss = " (C.CD_CADEST_TISS IS NOT NULL AND C.CD_CADEST_TISS <> '') ";
constexpr const char* kSemTiss = " (C.CD_CADEST_TISS IS NULL OR C.CD_CADEST_TISS = '') ";
}  // namespace

TCampos TCadest_T::Campos() const { return kCampos; }
TNomes TCadest_T::Chave() const { return kChave; }
TNomes TCadest_T::SemFlagSeHouver() const { return kSemFlagSeHouver; }

std::string TCadest_T::Get_SQL(int TipoSQL) const {
  auto tiss = [&](const char* cond, char tipo) {
    return BaseCadest() + " WHERE" + cond + "AND C.FLG_ATIVO = 'T' AND C.TIPOPRO = '" + std::string(1, tipo) + "'";
  };
  switch (TipoSQL) {
    case 0: return BaseCadest();
    case 1: return BaseCadest() + " WHERE C.CADPRO IS NULL";
    case 2: return BaseCadest() + " WHERE C.CADPRO = :CADPRO";
    case 3:
      return "SELECT C.DISC1, C.UNID1, C.TIPOPRO, C.FLG_ATIVO, C.FLG_DOSE_DIARIA, C.FLG_DOCUM, C.FLG_LABORATORIO, "
             "C.FLG_MANIPULADO, C.CD_CAPSULA, C.CD_APLICACAO, C.QTD_MIN_SAIDA, C.QTD_MAX_SAIDA, E.VAUN1 AS PRECO, "
             "E.VATO4 AS PRECOMEDIO, E.QUAN3, E.VATO3, E.VAUNVEN, C.VAUNPREG AS PRECOPREGAO FROM CADEST C "
             "LEFT JOIN ESTOQUE E ON E.CADPRO = C.CADPRO AND E.CD_UNIDADE = :CD_UNIDADE WHERE C.CADPRO = :CADPRO";
    case 4: return "SELECT C.CADPRO FROM CADEST C WHERE CAST(C.ID AS VARCHAR(20)) LIKE :ID";
    case 5:
      return "SELECT L.CADPRO, L.LOTE, L.VENCIMENTO, COALESCE(L.QTD_ETIQUETA, C.QTDETQ) AS QTDETQ FROM LOTE_CODBAR L "
             "LEFT JOIN CADEST C ON C.CADPRO = L.CADPRO WHERE L.CODIGO_BARRA = :CODIGO_BARRA";
    case 6:
      return "SELECT B.CADPRO, C.QTDETQ FROM CADEST_CODBAR B INNER JOIN CADEST C ON C.CADPRO = B.CADPRO "
             "WHERE B.CODIGO_BARRA = :CODIGO_BARRA";
    case 7: return "SELECT C.CADPRO, C.DISC1, C.UNID1 FROM CADEST C ORDER BY C.DISC1";
    case 8: return "SELECT FIRST 1 CADPRO FROM CADEST WHERE (ID = :ID OR CD_BARRA= :ID) ";
    case 9: return Completo(false);
    case 10:
      return "SELECT MAX(CODIGO) AS ULTIMO, COUNT(*) AS QUANTIDADE FROM CADEST "
             "WHERE GRUPO = :GRUPO AND SUBGRUPO = :SUBGRUPO";
    case 11:
      return "SELECT P.CADPRO, P.ID, P.DISC1, P.GRUPO, G.NOME AS NOME_GRUPO, P.SUBGRUPO, P.UNID1, P.FLG_ATIVO, "
             "SG.NOME AS NOME_SUBGRUPO FROM CADEST P "
             "LEFT JOIN CADSUBGRUPO SG ON SG.GRUPO = P.GRUPO AND SG.SUBGRUPO = P.SUBGRUPO "
             "LEFT JOIN CADGRUPO G ON G.GRUPO = SG.GRUPO WHERE P.CADPRO = :CADPRO";
    case 12:
      return "SELECT C.ID, C.CADPRO, C.DISC1, C.UNID1, C.FLG_ATIVO, C.TIPOPRO, E.QUAN3, E.VAUN1, E.VATO4, C.BRASINDICE, "
             "B.VALOR_UNT FROM CADEST C INNER JOIN ESTOQUE E ON E.CD_UNIDADE = :CD_UNIDADE AND E.CADPRO = C.CADPRO " +
             kBrasindice + "WHERE C.CADPRO = :CADPRO";
    case 13: return BaseCadest() + " WHERE C.FLG_ATIVO = 'T'";
    case 14: return tiss(kComTiss, 'P');
    case 15: return tiss(kSemTiss, 'P');
    case 16: return tiss(kComTiss, 'M');
    case 17: return tiss(kSemTiss, 'M');
    case 18: return BaseCadest() + " WHERE C.CADPRO_COMPRAS = :CADPRO_COMPRAS";
    case 19: return Completo(true);
    case 20:
      return "SELECT CADPRO, GRUPO, SUBGRUPO, CODIGO, DISC1, UNID1, TIPOPRO, APDOS, DISCR1, NOMEDOSAL, ID, QTDETQ, "
             "CD_CLASSIF, CD_PSICO, FLG_ATIVO, BRASINDICE, QTD_EMB, CD_CADEST_TISS, CD_CADEST_SIMPRO, "
             "CD_CADEST_ABCFARMA, FLG_DOSE_DIARIA, FLG_RECEITA, CD_CATMAT, FLG_MANIPULADO, CADPRO_COMPRAS, FLG_DOCUM, "
             "CD_APLICACAO, CD_LAB, FLG_CATMAT FROM CADEST WHERE CADPRO = :CADPRO";
    case 21:
      return "SELECT C.ID, C.CADPRO, C.DISC1, C.UNID1, C.FLG_ATIVO, C.TIPOPRO FROM CADEST C "
             "WHERE C.FLG_ATIVO = 'T' AND COALESCE(C.FLG_PUBLICO, 'S') = 'S' "
             "AND EXISTS (SELECT 1 FROM ESTOQUE E WHERE E.CADPRO = C.CADPRO AND E.QUAN3 > 0) ORDER BY C.DISC1";
    case 22:
      return "SELECT C.CADPRO, C.DISC1, C.UNID1, C.TIPOPRO, C.FLG_DOCUM, C.CD_APLICACAO, AP.DE_APLICACAO FROM CADEST C "
             "LEFT JOIN APLICACAO_MEDICACAO AP ON AP.CD_APLICACAO = C.CD_APLICACAO WHERE C.DISC1 = :DISC1";
    case 23: return Precos("P");
    case 24: return Precos("M");
    default: return {};
  }
}

}  // namespace vel
