/*
 * Builds the queries over the exams of a laboratory requisition, in two families. BaseExReqExames
 * gives the rows for working on the exams, and Relatorio the wider rows of the printed report,
 * with results and release. Get_SQL joins one of them with filter and order fragments. The
 * fragments depend on table aliases that differ between the families, E being EX_REQ_EXAMES in the
 * first and EXAMES in the second, so they cannot be exchanged. A number without a case gives an
 * empty string.
 */
#include "model/u_classe_ex_req_exames.h"

namespace vel {

namespace {
constexpr TCampo kCampos[] = {
    {.campo = "CD_UNIDADE", .rotulo = "Unidade", .obrigatorio = true},
    {.campo = "NR_REQUI", .rotulo = "Requisição", .tamanho = 12, .obrigatorio = true},
    {.campo = "CD_ITEM", .rotulo = "Item", .obrigatorio = true},
    {.campo = "CD_EXAME", .rotulo = "Exame", .obrigatorio = true},
    {.campo = "OBSER", .rotulo = "Observação"},
};
constexpr std::string_view kChave[] = {"CD_UNIDADE", "NR_REQUI", "CD_ITEM", "CD_EXAME"};
// Columns that the queries compute or join and that are not in kCampos; EXAME_PRINCIPAL appears
// only in variants 16 and 17.
constexpr std::string_view kSemFlag[] = {
    "NM_GRUPOEXA",   "NM_SUBGRUPOEXA", "EXAME",       "EXAME_IT",      "DE_ABREVIACAO",  "CD_MICROBIO", "CD_TIPO_RESULTADO",
    "LIMITE_MAXIMO", "TEXTO_LIM_MAX",  "FLAG_ORDIMP", "FLAG_IMPOBSER", "CD_LAB_EXTERNO", "DIAS2",       "EXAME_PRINCIPAL"};

// `extra`: columns after the base ones (", IT.CD_EXAME AS EXAME_PRINCIPAL").
std::string BaseExReqExames(const char* extra = "") {
  // IT is the requested item, EI the exam it asked for and X the exam of this row, which differ
  // for the components of a panel. X.OBSER is renamed because the table has an OBSER of its own.
  // The text ends in a space, ready for a WHERE.
  return std::string(
             "SELECT E.*, G.NM_GRUPOEXA, SG.NM_SUBGRUPOEXA, EI.EXAME, X.EXAME AS EXAME_IT, UM.DE_ABREVIACAO, X.CD_MICROBIO, "
             "X.CD_TIPO_RESULTADO, X.LIMITE_MAXIMO, X.TEXTO_LIM_MAX, X.FLAG_ORDIMP, X.FLAG_IMPOBSER, X.OBSER AS OBSER_EXAME, "
             "IT.CD_LAB_EXTERNO, CAST(NULL AS INTEGER) AS DIAS2") +
         extra +
         " FROM EX_REQ_EXAMES E "
         "LEFT JOIN EX_REQ_ITENS IT ON IT.CD_UNIDADE = E.CD_UNIDADE AND IT.NR_REQUI = E.NR_REQUI AND IT.CD_ITEM = E.CD_ITEM "
         "LEFT JOIN EXAMES EI ON EI.CD_EXAME = IT.CD_EXAME LEFT JOIN EXAMES X ON X.CD_EXAME = E.CD_EXAME "
         "LEFT JOIN EX_GRUPOEXA G ON G.CD_GRUPOEXA = X.CD_GRUPOEXA "
         "LEFT JOIN EX_SUBGRUPOEXA SG ON SG.CD_SUBGRUPOEXA = X.CD_SUBGRUPOEXA "
         "LEFT JOIN EX_UNIDADE_MEDIDA UM ON UM.CD_UNID_MEDIDA = X.CD_UNID_MEDIDA ";
}
// With an item that asked for panel 10 and rows for its components 11 and 12, CD_EXAME 10 finds
// both, since the test is on the item's exam. An exam without a group counts as group 0, so
// CD_GRUPOEXA 0 also brings the ungrouped ones; a null group leaves just the exam test.
constexpr const char* kDoExame =
    "WHERE (E.CD_UNIDADE = :CD_UNIDADE) AND (E.NR_REQUI = :NR_REQUI) AND ((IT.CD_EXAME = :CD_EXAME) OR "
    "(COALESCE(X.CD_GRUPOEXA, 0) = :CD_GRUPOEXA)) ";
constexpr const char* kOrdem = "ORDER BY X.CD_GRUPOEXA, X.CD_SUBGRUPOEXA, X.FLAG_ORDIMP, E.CD_ITEM";

// Per exam of a requisition: the exam, its group, subgroup, result, material, method
// and unit, the item's release and the columns the caller fills. `resumido`: without
// the bench, value, reserved texts, signature and releasing professional (one exam's rows).
std::string Relatorio(int valoresNormais, bool resumido = false) {
  // The left join with EX_REQ_RESUL gives one row per result, and one row with null results for an
  // exam that has none. Each optional piece brings its own comma, so both forms stay valid SQL.
  // valoresNormais is the width of VALORES_NORMAIS, and a longer text does not fit. The WHERE is
  // left open, so what follows starts with AND.
  return std::string(
             "SELECT EX.*, E.CD_GRUPOEXA, E.CD_SUBGRUPOEXA, E.FLAG_ORDIMP, E.EXAME, E.FLAG_EXIBETIT AS EXIBE_EXAME, "
             "E.FLAG_IMPMETODO, E.FLAG_IMPRESULANT, E.FLAG_IMPMATERIAL, ") +
         (resumido ? "" : "E.RESERVADO, E.VALOR, E.CD_BANCADA, ") + "E.MAPA_TXT, G.NM_GRUPOEXA, G.EXIBE_GRUPO, " +
         (resumido ? "" : "G.GR_RESERVADO, ") + "G.FLAG_NOVAPAGINA, SG.NM_SUBGRUPOEXA, SG.EXIBE_SUBGRU, " +
         (resumido ? "" : "SG.SG_RESERVADO, ") +
         "RS.CD_RESUL, RS.DE_RESULTADO, RS.DE_RESULTADO2, RS.FLAG_DESTACAR, RS.FLAG_NEGRITO, "
         "RS.FLAG_SUBLINHADO, UM.DE_ABREVIACAO, MT.DE_MATERIAL, ME.DE_METODO, IT.CD_PROF_LIBEROU, IT.DT_COLETA, " +
         (resumido ? "" : "PL.DE_ASSINATURA, ") + "CAST(NULL AS INTEGER) AS DIAS2, CAST('' AS VARCHAR(" +
         std::to_string(valoresNormais) + ")) AS VALORES_NORMAIS, CAST('' AS VARCHAR(300)) AS RESULTADOS_ANTERIORES" +
         (resumido ? " "
                   : ", CASE WHEN IT.CD_PROF_LIBEROU IS NULL THEN CAST(NULL AS VARCHAR(100)) ELSE "
                     "CAST('LIBERADO ELETRONICAMENTE POR '||' '||PL.NM_PROF AS VARCHAR(100)) END AS PROF_LIBEROU ") +
         "FROM EX_REQ_EXAMES EX "
         "INNER JOIN EX_REQ_ITENS IT ON IT.CD_UNIDADE = EX.CD_UNIDADE AND IT.NR_REQUI = EX.NR_REQUI AND "
         "IT.CD_ITEM = EX.CD_ITEM "
         "LEFT JOIN EXAMES E ON E.CD_EXAME = EX.CD_EXAME "
         "LEFT JOIN EX_GRUPOEXA G ON G.CD_GRUPOEXA = E.CD_GRUPOEXA "
         "LEFT JOIN EX_SUBGRUPOEXA SG ON SG.CD_SUBGRUPOEXA = E.CD_SUBGRUPOEXA "
         "LEFT JOIN EX_REQ_RESUL RS ON RS.CD_UNIDADE = EX.CD_UNIDADE AND RS.NR_REQUI = EX.NR_REQUI AND "
         "RS.CD_ITEM = EX.CD_ITEM AND RS.CD_EXAME = EX.CD_EXAME "
         "LEFT JOIN EX_UNIDADE_MEDIDA UM ON UM.CD_UNID_MEDIDA = E.CD_UNID_MEDIDA "
         "LEFT JOIN EX_MATERIAL MT ON MT.CD_MATERIAL = E.CD_MATERIAL "
         "LEFT JOIN EX_METODO ME ON ME.CD_METODO = E.CD_METODO "
         "LEFT JOIN EX_PROFISSIONAIS PL ON PL.CD_PROF = IT.CD_PROF_LIBEROU "
         "WHERE (EX.CD_UNIDADE = :CD_UNIDADE) AND (EX.NR_REQUI = :NR_REQUI) ";
}
// A null FLAG_SITUACAO fails the IN test, so an item without a state is not taken as done.
constexpr const char* kFeitos = "AND (IT.FLAG_SITUACAO IN ('P', 'I')) ";
constexpr const char* kOrdemRelatorio = "ORDER BY E.CD_GRUPOEXA, E.CD_SUBGRUPOEXA, E.FLAG_ORDIMP, EX.CD_ITEM";
// Only the group runs backwards; subgroup, print order and item still ascend.
constexpr const char* kOrdemGrupoDesc = "ORDER BY E.CD_GRUPOEXA DESC, E.CD_SUBGRUPOEXA, E.FLAG_ORDIMP, EX.CD_ITEM";
constexpr const char* kGrupo = "AND ((COALESCE(E.CD_GRUPOEXA, 0) = :GRUPO) OR (CAST(:TODOS_GRUPOS AS CHAR(1)) = 'S')) ";
}  // namespace

TCampos TEx_req_exames_T::Campos() const { return kCampos; }
TNomes TEx_req_exames_T::Chave() const { return kChave; }
TNomes TEx_req_exames_T::SemFlag() const { return kSemFlag; }

std::string TEx_req_exames_T::Get_SQL(int TipoSQL) const {
  const std::string todos = "AND ((IT.FLAG_SITUACAO IN ('P', 'I')) OR (CAST(:TODOS AS CHAR(1)) = 'S')) ";
  switch (TipoSQL) {
    case 0:
    case 9: return BaseExReqExames();
    case 1: return BaseExReqExames() + "WHERE E.CD_UNIDADE IS NULL";
    case 2: return BaseExReqExames() + kDoExame;
    case 3:
    case 6: return BaseExReqExames() + kDoExame + kOrdem;
    case 4: return Relatorio(200) + todos + kOrdemRelatorio;
    case 5: return Relatorio(200) + todos + kGrupo + kOrdemGrupoDesc;
    case 7: return Relatorio(200) + kFeitos + kGrupo + kOrdemGrupoDesc;
    case 8: return Relatorio(200) + todos + kGrupo + "AND (IT.FLG_LIBERADO = 'S') " + kOrdemGrupoDesc;
    case 13:
      // The group's exams come along unless the group prints apart; items sent out never.
      return BaseExReqExames() +
             "WHERE (E.CD_UNIDADE = :CD_UNIDADE) AND (E.NR_REQUI = :NR_REQUI) AND ((IT.CD_EXAME = :CD_EXAME) OR "
             "((COALESCE(X.CD_GRUPOEXA, 0) = :CD_GRUPOEXA) AND (COALESCE(G.FLAG_SEPARADO, 'N') <> 'S'))) AND "
             "(IT.CD_LAB_EXTERNO IS NULL) ORDER BY X.CD_GRUPOEXA DESC";
    // EXAME is compared with the exam of the row, so one component of a panel can be taken alone.
    case 15: return Relatorio(200, true) + todos + "AND (EX.CD_EXAME = :EXAME) " + kOrdemRelatorio;
    case 16:
      // Unlike variant 2, CD_EXAME is compared with the row's own exam; EXAME_PRINCIPAL then tells
      // which requested exam it came under.
      return BaseExReqExames(", IT.CD_EXAME AS EXAME_PRINCIPAL") +
             "WHERE (E.CD_UNIDADE = :CD_UNIDADE) AND (E.NR_REQUI = :NR_REQUI) AND ((E.CD_EXAME = :CD_EXAME) OR "
             "(COALESCE(X.CD_GRUPOEXA, 0) = :CD_GRUPOEXA)) " +
             kOrdem;
    case 17:
      // CD_EXAME stands in two places, so the exam is found both as a component and as the one
      // requested; the group plays no part.
      return BaseExReqExames(", IT.CD_EXAME AS EXAME_PRINCIPAL") +
             "WHERE (E.CD_UNIDADE = :CD_UNIDADE) AND (E.NR_REQUI = :NR_REQUI) AND ((E.CD_EXAME = :CD_EXAME) OR "
             "(IT.CD_EXAME = :CD_EXAME)) " +
             kOrdem;
    case 18:
      return Relatorio(300) + kFeitos +
             "AND (IT.CD_EXAME = :CD_EXAME) AND (COALESCE(E.CD_GRUPOEXA, 0) = :GRUPO) AND "
             "((IT.FLG_LIBERADO = 'S') OR (CAST(:TODOS AS CHAR(1)) = 'S')) " +
             kOrdemGrupoDesc;
    default: return {};
  }
}

}  // namespace vel
