/*
 * Describes the links between a main exam and its component exams and builds the queries that
 * list, count or print them. Most variants filter one shared query, while the count and the print
 * rows have a SELECT of their own. A number without a case gives an empty string.
 */
#include "model/u_classe_ex_itens.h"

namespace vel {

namespace {
constexpr TCampo kCampos[] = {
    {.campo = "CD_EXAME", .rotulo = "Exame principal", .obrigatorio = true},
    {.campo = "CD_ITEM_EXAME", .rotulo = "Exame secundário", .obrigatorio = true},
    {.campo = "FLAG_ORDIMP", .rotulo = "Ordem Impressão"},
};
constexpr std::string_view kChave[] = {"CD_EXAME", "CD_ITEM_EXAME"};
constexpr std::string_view kSemFlag[] = {"EXAME"};
}  // namespace

TCampos TEx_itens_T::Campos() const { return kCampos; }
TNomes TEx_itens_T::Chave() const { return kChave; }
TNomes TEx_itens_T::SemFlag() const { return kSemFlag; }

std::string TEx_itens_T::Get_SQL(int TipoSQL) const {
  // EXAME: the secondary exam's name.
  const std::string base = "SELECT E.*, EX.EXAME FROM EX_ITENS E LEFT JOIN EXAMES EX ON EX.CD_EXAME = E.CD_ITEM_EXAME ";
  switch (TipoSQL) {
    case 0:
    case 9: return base;
    case 1: return base + " WHERE E.CD_EXAME IS NULL ";
    case 2: return base + " WHERE E.CD_EXAME = :CD_EXAME ";
    case 3: return "SELECT COUNT(CD_ITEM_EXAME) FROM EX_ITENS WHERE CD_EXAME = :CD_EXAME ";
    // The components of one exam for printing, with their normal values.
    case 4:
      // Here E is EXAMES and EI is EX_ITENS, unlike the base, where E is EX_ITENS, and the
      // parameter is CODIGO. The join with the normal values repeats a component for each of its
      // ranges: three ranges by sex or age give three rows.
      return "SELECT E.CD_EXAME, E.EXAME, E.FLAG_IMPMETODO, E.FLAG_EXIBETIT AS EXIBE_EXAME, E.CD_GRUPOEXA, G.NM_GRUPOEXA, "
             "G.FLAG_EXIBETIT AS EXIBE_GRUPO, E.CD_SUBGRUPOEXA, S.NM_SUBGRUPOEXA, S.FLAG_EXIBETIT AS EXIBE_SUBGRUPO, "
             "V.DE_VAL_NORMAL, V.SEXO, V.IDADE_INI, V.IDADE_FIM, M.DE_METODO, MT.DE_MATERIAL FROM EX_ITENS EI "
             "INNER JOIN EXAMES E ON E.CD_EXAME = EI.CD_ITEM_EXAME LEFT JOIN EX_GRUPO G ON G.CD_GRUPOEXA = E.CD_GRUPOEXA "
             "LEFT JOIN EX_SUBGRUPO S ON S.CD_SUBGRUPOEXA = E.CD_SUBGRUPOEXA "
             "LEFT JOIN EX_VAL_NORMAIS V ON V.CD_EXAME = E.CD_EXAME LEFT JOIN EX_METODO M ON M.CD_METODO = E.CD_METODO "
             "LEFT JOIN EX_MATERIAIS MT ON MT.CD_MATERIAL = E.CD_MATERIAL "
             "WHERE EI.CD_EXAME = :CODIGO ORDER BY EI.FLAG_ORDIMP ";
    case 5: return base + " WHERE E.CD_ITEM_EXAME = :CD_ITEM_EXAME ";
    default: return {};
  }
}

}  // namespace vel
