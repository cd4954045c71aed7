/*
 * Describes the exam catalogue to the base class and builds its queries by kind number. Two shared
 * bodies serve several kinds: a wide one with every lookup name, for whole records, and a narrow
 * list that leaves out components. The remaining kinds are self-contained statements for printing,
 * code checks and small lookups. EX_ITENS links a composite exam (CD_EXAME) to each component
 * (CD_ITEM_EXAME), and both columns hold codes of EXAMES, so the direction of each join decides
 * whether a query goes down to the components or up to the composites.
 */
#include "model/u_classe_exames.h"

namespace vel {

namespace {
constexpr TCampo kCampos[] = {
    {.campo = "CD_EXAME", .rotulo = "Código", .obrigatorio = true},
    {.campo = "EXAME", .rotulo = "Descrição", .tamanho = 50},
    {.campo = "CD_ESPEC", .rotulo = "Especialidade", .tamanho = 3},
    {.campo = "CD_GRUPOEXA", .rotulo = "Grupo"},
    {.campo = "CD_SUBGRUPOEXA", .rotulo = "Subgrupo"},
    {.campo = "CD_METODO", .rotulo = "Método"},
    {.campo = "CD_MATERIAL", .rotulo = "Material"},
    {.campo = "CD_EX_UNID", .rotulo = "Unidade de medida"},
    {.campo = "CD_PROCED", .rotulo = "Procedimento", .tamanho = 11},
    {.campo = "QTD_PROCED_BPA", .rotulo = "Quantidade procedimento"},
    {.campo = "CD_MICROBIO", .rotulo = "Microbiologia"},
    {.campo = "FLAG_EXIBETIT", .rotulo = "Exibe título?"},
    {.campo = "FLAG_ORDIMP", .rotulo = "Ordem impressão"},
    {.campo = "FLAG_IMPMETODO", .rotulo = "Imprime método?"},
    {.campo = "FLAG_IMPRESULANT", .rotulo = "Imprime resultado anterior?"},
    {.campo = "FLAG_IMPOBSER", .rotulo = "Imprime observação?"},
    {.campo = "OBSER", .rotulo = "Observação"},
    {.campo = "CD_TIPO_RESULTADO", .rotulo = "Tipo resultado"},
    {.campo = "LIMITE_MAXIMO", .rotulo = "Limite máximo"},
    {.campo = "TEXTO_LIM_MAX", .rotulo = "Limite máximo de texto"},
    {.campo = "CD_EX_UNID2", .rotulo = "Unidade de medida"},
    {.campo = "NOME_REDUZIDO", .rotulo = "Nome reduzido", .tamanho = 20},
    {.campo = "CD_GRUPO_ETQ", .rotulo = "Grupo Etiqueta"},
};
constexpr std::string_view kChave[] = {"CD_EXAME"};
// Names that the wide query takes from its joins, some under an alias: PROCEDIMENTO is
// CADPROCED.NOME and MEDICO is CADMEDICO.NOME. They are not columns filled in on EXAMES, which
// holds only the matching codes.
constexpr std::string_view kSemFlag[] = {"NM_GRUPOEXA", "NM_SUBGRUPOEXA", "DE_UNIDADE",    "DE_METODO", "DE_MATERIAL",
                                         "DE_MICROBIO", "DE_BANCADA",     "ESPECIFICACAO", "CD_CBO",    "PROCEDIMENTO",
                                         "DE_CLASS",    "LUGAR",          "MEDICO"};

// The exam list of kinds 4, 8, 11 and 12: never the exams that are a component of another.
constexpr std::string_view kLista =
    "SELECT E.CD_EXAME, E.EXAME, E.NOME_REDUZIDO, G.NM_GRUPOEXA, S.NM_SUBGRUPOEXA, B.DE_BANCADA, B.COR_GRID, "
    "E.FLAG_ATIVO, E.CD_ESPEC, E.CD_PROCED, E.VALOR, E.DIAS_VIGENCIA FROM EXAMES E "
    "LEFT JOIN EX_GRUPO G ON G.CD_GRUPOEXA = E.CD_GRUPOEXA LEFT JOIN EX_SUBGRUPO S ON S.CD_SUBGRUPOEXA = E.CD_SUBGRUPOEXA "
    "LEFT JOIN EX_BANCADA B ON B.CD_BANCADA = E.CD_BANCADA "
    "WHERE NOT EXISTS (SELECT I.CD_EXAME FROM EX_ITENS I WHERE I.CD_ITEM_EXAME = E.CD_EXAME) ";
// Uses the aliases G, S and E of the list above, so it can only follow a query that defines them.
constexpr std::string_view kOrdemGrupo = "ORDER BY G.NM_GRUPOEXA, S.NM_SUBGRUPOEXA, E.EXAME ";
}  // namespace

TCampos TExames_T::Campos() const { return kCampos; }
TNomes TExames_T::Chave() const { return kChave; }
TNomes TExames_T::SemFlag() const { return kSemFlag; }

std::string TExames_T::Get_SQL(int TipoSQL) const {
  // Left joins keep an exam whose lookup codes are empty or unknown; its names then come as null.
  // TU_SERV_CLASS is matched by service and class together, since the class code is read within
  // its service.
  const std::string base =
      "SELECT E.*, G.NM_GRUPOEXA, S.NM_SUBGRUPOEXA, U.DE_UNIDADE, M.DE_METODO, MT.DE_MATERIAL, MB.DE_MICROBIO, "
      "B.DE_BANCADA, T.LUGAR, ES.ESPECIFICACAO, ES.CD_CBO, P.NOME AS PROCEDIMENTO, SC.DE_CLASS, CM.NOME AS MEDICO "
      "FROM EXAMES E LEFT JOIN EX_GRUPO G ON G.CD_GRUPOEXA = E.CD_GRUPOEXA "
      "LEFT JOIN EX_SUBGRUPO S ON S.CD_SUBGRUPOEXA = E.CD_SUBGRUPOEXA LEFT JOIN EX_UNIDADE U ON U.CD_EX_UNID = E.CD_EX_UNID "
      "LEFT JOIN EX_METODO M ON M.CD_METODO = E.CD_METODO LEFT JOIN EX_MATERIAIS MT ON MT.CD_MATERIAL = E.CD_MATERIAL "
      "LEFT JOIN EX_MICROBIOLOGIA MB ON MB.CD_MICROBIO = E.CD_MICROBIO LEFT JOIN EX_BANCADA B ON B.CD_BANCADA = E.CD_BANCADA "
      "LEFT JOIN ESPECIALIDADES ES ON ES.CD_ESPEC = E.CD_ESPEC LEFT JOIN TELEFONES_UTEIS T ON T.CONT = E.CD_LAB_EXTERNO "
      "LEFT JOIN CADPROCED P ON P.CD_PROCED = E.CD_PROCED LEFT JOIN CADMEDICO CM ON CM.CD_MEDICO = E.CD_MEDICO "
      "LEFT JOIN TU_SERV_CLASS SC ON SC.CD_SERVICO = E.CD_SERVICO AND SC.CD_CLASS = E.CD_CLASS ";
  // The list text already holds a WHERE, so its extra filters start with AND and must come before
  // the ordering. The wide query has none, so its filters start with WHERE.
  const std::string lista(kLista), ordem(kOrdemGrupo);
  switch (TipoSQL) {
    case 0:
    case 9: return base;
    case 1: return base + " WHERE E.CD_EXAME IS NULL";
    case 2: return base + " WHERE E.CD_EXAME = :CD_EXAME";
    // The exam itself (order 0) with its components.
    case 3:
      // Exam 10 with components 11 and 12 at orders 1 and 2 gives three rows, with FLAG_ORDIMP 0,
      // 1 and 2; an exam without components gives only its own row. The statement has no ORDER BY,
      // so the row order is not guaranteed and FLAG_ORDIMP is the column to sort by.
      return "SELECT E.CD_EXAME, E.EXAME, G.NM_GRUPOEXA, S.NM_SUBGRUPOEXA, CAST(0 AS SMALLINT) AS FLAG_ORDIMP FROM EXAMES E "
             "LEFT JOIN EX_GRUPO G ON G.CD_GRUPOEXA = E.CD_GRUPOEXA LEFT JOIN EX_SUBGRUPO S ON S.CD_SUBGRUPOEXA = "
             "E.CD_SUBGRUPOEXA WHERE E.CD_EXAME = :CD_EXAME UNION SELECT E.CD_EXAME, E.EXAME, G.NM_GRUPOEXA, "
             "S.NM_SUBGRUPOEXA, I.FLAG_ORDIMP FROM EX_ITENS I LEFT JOIN EXAMES E ON E.CD_EXAME=I.CD_ITEM_EXAME "
             "LEFT JOIN EX_GRUPO G ON G.CD_GRUPOEXA = E.CD_GRUPOEXA LEFT JOIN EX_SUBGRUPO S ON S.CD_SUBGRUPOEXA = "
             "E.CD_SUBGRUPOEXA WHERE I.CD_EXAME =:CD_EXAME";
    // Inactive exams are included here; FLAG_ATIVO is among the columns, so the caller can tell
    // them apart.
    case 4: return lista + ordem;
    // Gives the components as whole records, without the composite itself. EXISTS returns a
    // component once even if EX_ITENS lists it twice for the exam, where a join would repeat it.
    case 5:
      return base +
             "WHERE EXISTS (SELECT I.CD_ITEM_EXAME FROM EX_ITENS I WHERE I.CD_ITEM_EXAME = E.CD_EXAME AND "
             "I.CD_EXAME = :CD_EXAME)";
    // One exam for printing, as the components of TEx_itens kind 4.
    case 6:
      // Returns one row per normal value: an exam with three age ranges comes three times with the
      // same names, and one without normal values comes once with those columns null. The aliases
      // EXIBE_EXAME, EXIBE_GRUPO and EXIBE_SUBGRUPO keep apart three columns that share the name
      // FLAG_EXIBETIT. The parameter is CODIGO, not CD_EXAME.
      return "SELECT E.CD_EXAME, E.EXAME, E.FLAG_IMPMETODO, E.FLAG_EXIBETIT AS EXIBE_EXAME, E.CD_GRUPOEXA, G.NM_GRUPOEXA, "
             "G.FLAG_EXIBETIT AS EXIBE_GRUPO, E.CD_SUBGRUPOEXA, S.NM_SUBGRUPOEXA, S.FLAG_EXIBETIT AS EXIBE_SUBGRUPO, "
             "V.DE_VAL_NORMAL, V.SEXO, V.IDADE_INI, V.IDADE_FIM, M.DE_METODO, MT.DE_MATERIAL FROM EXAMES E "
             "LEFT JOIN EX_GRUPO G ON G.CD_GRUPOEXA = E.CD_GRUPOEXA LEFT JOIN EX_SUBGRUPO S ON S.CD_SUBGRUPOEXA = "
             "E.CD_SUBGRUPOEXA LEFT JOIN EX_VAL_NORMAIS V ON V.CD_EXAME = E.CD_EXAME "
             "LEFT JOIN EX_METODO M ON M.CD_METODO = E.CD_METODO LEFT JOIN EX_MATERIAIS MT ON MT.CD_MATERIAL = "
             "E.CD_MATERIAL WHERE E.CD_EXAME = :CODIGO ";
    // Finds another exam that already has this METROLAB code; no row means that none has it.
    // CD_EXAME must not be null, even for a new exam, because the comparison would then be unknown
    // for every row and a duplicate would go unseen.
    case 7: return "SELECT FIRST 1 CD_EXAME, EXAME FROM EXAMES WHERE (METROLAB=:METROLAB) AND NOT (CD_EXAME=:CD_EXAME) ";
    // Active only (no mark counts as active): the laboratory import's list.
    case 8: return lista + "AND (COALESCE(E.FLAG_ATIVO,'S') = 'S') " + ordem;
    // Several exams can share a procedure. Firebird puts nulls last in a descending order, so an
    // exam with components wins over one without: with 5 simple and 7 and 9 composite, the result
    // is 9.
    case 10:
      return "SELECT FIRST 1 E.CD_EXAME FROM EXAMES E LEFT JOIN EX_ITENS I ON I.CD_EXAME = E.CD_EXAME "
             "WHERE E.CD_PROCED = :CD_PROCED ORDER BY I.CD_EXAME DESC ";
    // Only the column is put in upper case; the caller must pass the pattern in upper case with
    // its own wildcards.
    case 11: return lista + "AND UPPER(E.EXAME) LIKE :EXAME ORDER BY E.CD_EXAME ";
    // Kind 11 limited to active exams, where a null mark counts as active, as in kind 8.
    case 12:
      return lista +
             "AND UPPER(E.EXAME) LIKE :EXAME AND ((E.FLAG_ATIVO = 'S') OR (E.FLAG_ATIVO IS NULL)) "
             "ORDER BY E.CD_EXAME ";
    // The same duplicate check as kind 7, for the LABMAX code, with the same need for a non-null
    // CD_EXAME.
    case 13: return "SELECT FIRST 1 CD_EXAME, EXAME FROM EXAMES WHERE (LABMAX = :LABMAX) AND NOT (CD_EXAME = :CD_EXAME) ";
    case 14:
      return "SELECT EXAME, DIAS_VIGENCIA, LIMITE_DIA, LIMITE_MES, CD_LAB_EXTERNO FROM EXAMES WHERE CD_EXAME = :CD_EXAME ";
    // Leaves out exams without an analyser code, so the rows map each METROLAB code to its exam;
    // kind 16 does the same for LABMAX.
    case 15: return "SELECT METROLAB, CD_EXAME, FLG_ARREDONDA_METROLAB FROM EXAMES WHERE NOT METROLAB IS NULL ";
    case 16: return "SELECT CD_EXAME, LABMAX FROM EXAMES WHERE LABMAX IS NOT NULL";
    case 17: return "SELECT CD_EXAME, FLG_ARREDONDA_METROLAB FROM EXAMES ";
    case 18: return "SELECT CD_EXAME, EXAME FROM EXAMES ";
    case 19:
      return "SELECT FIRST 1 COALESCE(I.CD_EXAME, E.CD_EXAME) AS CD_EXAME, COALESCE(E1.EXAME, E.EXAME) AS EXAME FROM "
             "EXAMES E LEFT JOIN EX_ITENS I ON I.CD_EXAME = E.CD_EXAME LEFT JOIN EXAMES E1 ON E1.CD_EXAME = "
             "I.CD_ITEM_EXAME WHERE E.CD_EXAME = :CD_EXAME OR I.CD_ITEM_EXAME = :CD_EXAME ORDER BY 1 ";
    // The composite exams that hold one component.
    case 20:
      // EXAME is the composite's name and EXAME_OK the component's, so the latter repeats on every
      // row. A component in no composite gives no rows.
      return "SELECT I.CD_EXAME, E.EXAME, E1.EXAME AS EXAME_OK FROM EX_ITENS I LEFT JOIN EXAMES E ON I.CD_EXAME = "
             "E.CD_EXAME LEFT JOIN EXAMES E1 ON E1.CD_EXAME = I.CD_ITEM_EXAME WHERE (I.CD_ITEM_EXAME = :CD_ITEM_EXAME) "
             "ORDER BY 1";
    default: return {};
  }
}

}  // namespace vel
