/*
 * Builds the queries over the stored results of a requisition's exams. One set of joins serves
 * both the full rows of BaseExReqResul and the compact rows that Get_SQL selects itself, so the
 * filter and order fragments fit either. The rows start from EX_REQ_RESUL, so an exam without a
 * result does not appear. A number without a case gives an empty string.
 */
#include "model/u_classe_ex_req_resul.h"

namespace vel {

namespace {
constexpr TCampo kCampos[] = {
    {.campo = "CD_UNIDADE", .rotulo = "Unidade", .obrigatorio = true},
    {.campo = "NR_REQUI", .rotulo = "Requisição", .tamanho = 12, .obrigatorio = true},
    {.campo = "CD_ITEM", .rotulo = "Item", .obrigatorio = true},
    {.campo = "CD_EXAME", .rotulo = "Exame", .obrigatorio = true},
    {.campo = "CD_RESUL", .rotulo = "Resultado", .obrigatorio = true},
    {.campo = "DE_RESULTADO", .rotulo = "Resultado", .tamanho = 40},
    {.campo = "FLAG_DESTACAR", .rotulo = "Detacar?", .tamanho = 10},
    {.campo = "DE_RESULTADO2", .rotulo = "Resultado", .tamanho = 40},
    {.campo = "FLAG_NEGRITO", .rotulo = "Negrito?"},
    {.campo = "FLAG_SUBLINHADO", .rotulo = "Sublinhado?"},
};
constexpr std::string_view kChave[] = {"CD_UNIDADE", "NR_REQUI", "CD_ITEM", "CD_EXAME", "CD_RESUL"};
// Columns that BaseExReqResul joins to the table. OBSER is the exam's note, as the results have no
// such field in kCampos.
constexpr std::string_view kSemFlag[] = {
    "NM_GRUPOEXA",       "NM_SUBGRUPOEXA", "EXAME",         "EXAME_IT",    "DE_ABREVIACAO", "CD_MICROBIO",
    "CD_TIPO_RESULTADO", "LIMITE_MAXIMO",  "TEXTO_LIM_MAX", "FLAG_ORDIMP", "FLAG_IMPOBSER", "OBSER",
    "FLAG_LEUCOGRAMA"};

// E is the result, IT its item, EI the exam the item asked for and X the exam the result belongs
// to. The filter and order below rely on these aliases.
constexpr const char* kJuncoes =
    "FROM EX_REQ_RESUL E "
    "LEFT JOIN EX_REQ_ITENS IT ON IT.CD_UNIDADE = E.CD_UNIDADE AND IT.NR_REQUI = E.NR_REQUI AND IT.CD_ITEM = E.CD_ITEM "
    "LEFT JOIN EXAMES EI ON EI.CD_EXAME = IT.CD_EXAME LEFT JOIN EXAMES X ON X.CD_EXAME = E.CD_EXAME "
    "LEFT JOIN EX_GRUPOEXA G ON G.CD_GRUPOEXA = X.CD_GRUPOEXA "
    "LEFT JOIN EX_SUBGRUPOEXA SG ON SG.CD_SUBGRUPOEXA = X.CD_SUBGRUPOEXA "
    "LEFT JOIN EX_UNIDADE_MEDIDA UM ON UM.CD_UNID_MEDIDA = X.CD_UNID_MEDIDA ";

// exame is pasted in as an SQL expression and must use the aliases of kJuncoes. With EI.EXAME a
// panel shows its own name in EXAME and the component's in EXAME_IT.
std::string BaseExReqResul(const char* exame) {
  return std::string("SELECT E.*, G.NM_GRUPOEXA, SG.NM_SUBGRUPOEXA, ") + exame +
         " AS EXAME, EI.FLAG_LEUCOGRAMA, X.EXAME AS EXAME_IT, UM.DE_ABREVIACAO, X.CD_MICROBIO, X.CD_TIPO_RESULTADO, "
         "X.LIMITE_MAXIMO, X.TEXTO_LIM_MAX, X.FLAG_ORDIMP, X.FLAG_IMPOBSER, X.OBSER " +
         kJuncoes;
}
// Either test is enough: the requested exam, or the group of the result's exam. Exams without a
// group are found with CD_GRUPOEXA 0.
constexpr const char* kDoExameExReqResul =
    "WHERE (E.CD_UNIDADE = :CD_UNIDADE) AND (E.NR_REQUI = :NR_REQUI) AND ((IT.CD_EXAME = :CD_EXAME) OR "
    "(COALESCE(X.CD_GRUPOEXA, 0) = :CD_GRUPOEXA)) ";
constexpr const char* kOrdemExReqResul = "ORDER BY X.CD_GRUPOEXA, X.CD_SUBGRUPOEXA, X.FLAG_ORDIMP, E.CD_ITEM";
}  // namespace

TCampos TEx_req_resul_T::Campos() const { return kCampos; }
TNomes TEx_req_resul_T::Chave() const { return kChave; }
TNomes TEx_req_resul_T::SemFlag() const { return kSemFlag; }

std::string TEx_req_resul_T::Get_SQL(int TipoSQL) const {
  switch (TipoSQL) {
    case 0:
    case 9: return BaseExReqResul("EI.EXAME");
    case 1: return BaseExReqResul("EI.EXAME") + "WHERE E.CD_UNIDADE IS NULL";
    case 2: return BaseExReqResul("EI.EXAME") + kDoExameExReqResul;
    case 3:
    case 4: return BaseExReqResul("EI.EXAME") + kDoExameExReqResul + kOrdemExReqResul;
    case 5: return BaseExReqResul("EI.EXAME") + kDoExameExReqResul + kOrdemExReqResul;
    case 6:
      // Only the select list is shorter; joins, filter and order are those of variant 3, so both
      // return the same results in the same order.
      return std::string(
                 "SELECT E.CD_UNIDADE, E.NR_REQUI, E.CD_ITEM, E.CD_EXAME, E.CD_RESUL, E.DE_RESULTADO, "
                 "G.NM_GRUPOEXA, SG.NM_SUBGRUPOEXA, EI.EXAME, X.EXAME AS EXAME_IT, UM.DE_ABREVIACAO ") +
             kJuncoes + kDoExameExReqResul + kOrdemExReqResul;
    case 13: return BaseExReqResul("EI.EXAME") + kDoExameExReqResul + "AND (IT.CD_LAB_EXTERNO IS NULL) " + kOrdemExReqResul;
    default: return {};
  }
}

}  // namespace vel
