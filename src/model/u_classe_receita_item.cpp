/*
 * Builds the SELECT texts that read prescription lines with their product names, header, patient
 * and professional. Get_SQL picks a text by variant number and puts it together from shared
 * fragments: kProduto gives the name columns, kJuncoesProduto the joins those columns need, and
 * kCabecalho the header and its sheet. Nothing is run here: the texts carry named parameters such
 * as :CD_UNIDADE for the caller to bind. The field and key lists describe the same columns beside
 * the SQL, so an alias renamed in one place has to be renamed in the other.
 */
#include "model/u_classe_receita_item.h"

#include <string>

namespace vel {

namespace {
// Describes only part of the row: I.* also brings QTD, CD_MEDICAMENTO and CD_APLICACAO, which have
// no entry here. The four required fields are the ones that make up kChave.
constexpr TCampo kCampos[] = {
    {.campo = "CD_UNIDADE", .obrigatorio = true}, {.campo = "ANO_RECEITA", .obrigatorio = true},
    {.campo = "CD_RECEITA", .obrigatorio = true}, {.campo = "CD_ITEM", .obrigatorio = true},
    {.campo = "CADPRO", .tamanho = 11},           {.campo = "POSOLOGIA", .tamanho = 150},
};
constexpr std::string_view kChave[] = {"CD_UNIDADE", "ANO_RECEITA", "CD_RECEITA", "CD_ITEM"};
// These names must stay equal to the aliases that kProduto produces from the joined tables.
constexpr std::string_view kSemFlag[] = {"DISC1", "UNID1", "DE_APLICACAO"};
// The dispensing columns of the base, and what the other variants join.
constexpr std::string_view kSemFlagSeHouver[] = {"HDT_ULT_RETIRADA",
                                                 "HDIAS",
                                                 "HPOSOLOGIA",
                                                 "HQUANTIDADE",
                                                 "HDOSE_DIARIA",
                                                 "HDATA_LIBERAR",
                                                 "HREQUISICAO",
                                                 "HLOCAL_RETIRADA",
                                                 "HDT_ULT_RECEITA",
                                                 "HPOSOLOGIA_RECEITA",
                                                 "HQTD_RECEITA",
                                                 "HDIAS_RECEITA",
                                                 "HLOCAL_RECEITA",
                                                 "VALIDADE",
                                                 "NOME",
                                                 "TIPCODIGO",
                                                 "MEDICO",
                                                 "FLG_DOSE_DIARIA",
                                                 "NMATRICULA",
                                                 "CD_MEDICO",
                                                 "DATA",
                                                 "ESPECIALIDADE",
                                                 "NUMEROCR",
                                                 "UFCR",
                                                 "UNIDADE"};

// The test is on I.CADPRO, not on whether the product was found. A line with CADPRO null and
// CD_MEDICAMENTO 7 takes its name and unit from CADEST_OUTROS; a line whose CADPRO has no CADEST
// row gets null and does not fall back. Being a namespace-scope std::string, it is built at
// program start, so Get_SQL must not be called from another file's static initialiser.
const std::string kProduto =
    "CASE WHEN I.CADPRO IS NULL THEN OP.DISC1 ELSE P.DISC1 END AS DISC1, "
    "CASE WHEN I.CADPRO IS NULL THEN OP.UNID1 ELSE P.UNID1 END AS UNID1, A.DE_APLICACAO";
// Supplies the aliases P, OP and A that kProduto reads, so the two go together. The leading space
// lets it follow a text that ends in a bare column name, and the trailing one lets WHERE follow
// directly.
const std::string kJuncoesProduto =
    " LEFT JOIN CADEST P ON P.CADPRO = I.CADPRO "
    "LEFT JOIN CADEST_OUTROS OP ON OP.CD_MEDICAMENTO = I.CD_MEDICAMENTO "
    "LEFT JOIN APLICACAO_MEDICACAO A ON A.CD_APLICACAO = I.CD_APLICACAO ";
// The sheet is reached through the header's NFICHA, so R has to be joined before F. Both are left
// joins: a prescription without a sheet keeps its line, with the columns of F null, and the
// variants then fall back to the header's own values.
const std::string kCabecalho =
    " LEFT JOIN RECEITA R ON R.CD_UNIDADE = I.CD_UNIDADE AND R.ANO_RECEITA = I.ANO_RECEITA "
    "AND R.CD_RECEITA = I.CD_RECEITA "
    "LEFT JOIN FICHAATENDIMENTO F ON F.CD_UNIDADE = R.CD_UNIDADE AND F.NFICHA = R.NFICHA ";
}  // namespace

// Each null is cast so that the empty column still has a definite type and width. The view points
// to a string literal and stays valid for the whole run. The aliases are repeated in
// kSemFlagSeHouver and have to match it.
std::string_view ColunasHistoricoItem() {
  return "CAST(NULL AS DATE) AS HDT_ULT_RETIRADA, CAST(NULL AS SMALLINT) AS HDIAS, "
         "CAST(NULL AS VARCHAR(50)) AS HPOSOLOGIA, CAST(NULL AS DOUBLE PRECISION) AS HQUANTIDADE, "
         "CAST(NULL AS DOUBLE PRECISION) AS HDOSE_DIARIA, CAST(NULL AS DATE) AS HDATA_LIBERAR, "
         "CAST(NULL AS VARCHAR(13)) AS HREQUISICAO, CAST(NULL AS VARCHAR(50)) AS HLOCAL_RETIRADA, "
         "CAST(NULL AS DATE) AS HDT_ULT_RECEITA, CAST(NULL AS VARCHAR(50)) AS HPOSOLOGIA_RECEITA, "
         "CAST(NULL AS DOUBLE PRECISION) AS HQTD_RECEITA, CAST(NULL AS SMALLINT) AS HDIAS_RECEITA, "
         "CAST(NULL AS VARCHAR(50)) AS HLOCAL_RECEITA";
}

TCampos TReceita_item_T::Campos() const { return kCampos; }
TNomes TReceita_item_T::Chave() const { return kChave; }
TNomes TReceita_item_T::SemFlag() const { return kSemFlag; }
TNomes TReceita_item_T::SemFlagSeHouver() const { return kSemFlagSeHouver; }

std::string TReceita_item_T::Get_SQL(int TipoSQL) const {
  // Put together on every call, though only variants 0, 1, 2 and 9 use it. The view is turned into
  // a std::string because it is joined with +.
  const std::string base =
      "SELECT I.*, " + kProduto + ", " + std::string(ColunasHistoricoItem()) + " FROM RECEITA_ITEM I" + kJuncoesProduto;
  switch (TipoSQL) {
    case 0:
    case 9: return base;
    // The key column is never null in a stored row, so this gives the columns and no rows.
    case 1: return base + " WHERE I.CD_RECEITA IS NULL";
    case 2:
      return base +
             " WHERE I.CD_UNIDADE = :CD_UNIDADE AND I.ANO_RECEITA = :ANO_RECEITA AND I.CD_RECEITA = :CD_RECEITA "
             "ORDER BY I.CD_ITEM";
    // The inner join on CADEST drops lines with no CADPRO, and FLG_ATIVO drops inactive products:
    // of an active product, an other medicine and an inactive product, only the first comes back.
    // The COALESCE pairs are repeated in the joins so that NOME and MEDICO belong to the
    // NMATRICULA and CD_MEDICO returned.
    case 3:
      return "SELECT I.*, R.VALIDADE, PA.NOME, M.TIPCODIGO, M.NOME AS MEDICO, P.FLG_DOSE_DIARIA, "
             "COALESCE(F.NMATRICULA, R.NMATRICULA) AS NMATRICULA, COALESCE(F.CD_MEDICO, R.CD_MEDICO_AVULSA) AS CD_MEDICO "
             "FROM RECEITA_ITEM I" +
             kCabecalho +
             "INNER JOIN CADEST P ON P.CADPRO = I.CADPRO "
             "LEFT JOIN CADSOCIAL PA ON PA.NMATRICULA = COALESCE(F.NMATRICULA, R.NMATRICULA) "
             "LEFT JOIN CADMEDICO M ON M.CD_MEDICO = COALESCE(F.CD_MEDICO, R.CD_MEDICO_AVULSA) "
             "WHERE I.CD_UNIDADE = :CD_UNIDADE AND I.ANO_RECEITA = :ANO_RECEITA AND I.CD_RECEITA = :CD_RECEITA "
             "AND P.FLG_ATIVO = 'T' ORDER BY I.CD_ITEM";
    // Filtering on R.NFICHA means the prescription has a sheet number, so patient and professional
    // are read from the sheet alone.
    case 4:
      return "SELECT I.*, R.VALIDADE, F.NMATRICULA, PA.NOME, F.CD_MEDICO, M.TIPCODIGO, M.NOME AS MEDICO, "
             "P.DISC1, P.UNID1, A.DE_APLICACAO FROM RECEITA_ITEM I "
             "INNER JOIN RECEITA R ON R.CD_UNIDADE = I.CD_UNIDADE AND R.ANO_RECEITA = I.ANO_RECEITA "
             "AND R.CD_RECEITA = I.CD_RECEITA "
             "LEFT JOIN FICHAATENDIMENTO F ON F.CD_UNIDADE = R.CD_UNIDADE AND F.NFICHA = R.NFICHA "
             "LEFT JOIN CADSOCIAL PA ON PA.NMATRICULA = F.NMATRICULA "
             "LEFT JOIN CADMEDICO M ON M.CD_MEDICO = F.CD_MEDICO "
             "LEFT JOIN CADEST P ON P.CADPRO = I.CADPRO "
             "LEFT JOIN APLICACAO_MEDICACAO A ON A.CD_APLICACAO = I.CD_APLICACAO "
             "WHERE R.CD_UNIDADE = :CD_UNIDADE AND R.NFICHA = :NFICHA ORDER BY I.CD_RECEITA, I.CD_ITEM";
    // The patient may be on the sheet or on the header, hence the OR. The date is the sheet's when
    // there is one, and the same expression is used to sort. The header's CD_MEDICO_AVULSA wins
    // over the sheet's professional, while the specialty comes only from the sheet and is null
    // without one.
    case 5:
      return "SELECT I.*, COALESCE(F.DATA, R.DT_RECEITA) AS DATA, " + kProduto +
             ", M.NOME AS MEDICO, R.VALIDADE, PA.NOME, E.ESPECIFICACAO AS ESPECIALIDADE, M.TIPCODIGO, M.NUMEROCR, "
             "M.UFCR FROM RECEITA_ITEM I" +
             kCabecalho + "LEFT JOIN CADSOCIAL PA ON PA.NMATRICULA = COALESCE(F.NMATRICULA, R.NMATRICULA) " +
             "LEFT JOIN CADMEDICO M ON M.CD_MEDICO = COALESCE(R.CD_MEDICO_AVULSA, F.CD_MEDICO) "
             "LEFT JOIN ESPECIALIDADES E ON E.CD_ESPEC = F.CD_ESPEC" +
             kJuncoesProduto +
             "WHERE (F.NMATRICULA = :NMATRICULA OR R.NMATRICULA = :NMATRICULA) "
             "ORDER BY COALESCE(F.DATA, R.DT_RECEITA) DESC, I.CD_RECEITA DESC, I.CD_ITEM";
    // The first half needs a sheet and the second needs NFICHA null, so no line can appear twice
    // and UNION ALL keeps lines that happen to be identical. Both halves must list the same ten
    // columns in the same order; the cast null fills the specialty's place. Sorting is by
    // position: patient, then date with the newest first.
    case 6:
      return "SELECT F.NMATRICULA, F.DATA, " + kProduto +
             ", I.QTD, I.POSOLOGIA, M.NOME AS MEDICO, E.ESPECIFICACAO AS ESPECIALIDADE, "
             "U.NOMEFANTASIA AS UNIDADE FROM RECEITA_ITEM I "
             "INNER JOIN RECEITA R ON R.CD_UNIDADE = I.CD_UNIDADE AND R.ANO_RECEITA = I.ANO_RECEITA "
             "AND R.CD_RECEITA = I.CD_RECEITA "
             "INNER JOIN FICHAATENDIMENTO F ON F.CD_UNIDADE = R.CD_UNIDADE AND F.NFICHA = R.NFICHA "
             "LEFT JOIN CADMEDICO M ON M.CD_MEDICO = COALESCE(R.CD_MEDICO_AVULSA, F.CD_MEDICO) "
             "LEFT JOIN ESPECIALIDADES E ON E.CD_ESPEC = F.CD_ESPEC "
             "LEFT JOIN CADUNI U ON U.CD_UNIDADE = R.CD_UNIDADE" +
             kJuncoesProduto +
             "WHERE F.NMATRICULA = :NMATRICULA "
             "UNION ALL "
             "SELECT R.NMATRICULA, R.DT_RECEITA, " +
             kProduto +
             ", I.QTD, I.POSOLOGIA, M.NOME, CAST(NULL AS VARCHAR(60)), U.NOMEFANTASIA FROM RECEITA_ITEM I "
             "INNER JOIN RECEITA R ON R.CD_UNIDADE = I.CD_UNIDADE AND R.ANO_RECEITA = I.ANO_RECEITA "
             "AND R.CD_RECEITA = I.CD_RECEITA "
             "LEFT JOIN CADMEDICO M ON M.CD_MEDICO = R.CD_MEDICO_AVULSA "
             "LEFT JOIN CADUNI U ON U.CD_UNIDADE = R.CD_UNIDADE" +
             kJuncoesProduto +
             "WHERE R.NFICHA IS NULL AND R.NMATRICULA = :NMATRICULA "
             "ORDER BY 1, 2 DESC";
    // An unknown number gives an empty text, not an exception, so the caller has to notice it.
    default: return {};
  }
}

}  // namespace vel
