/*
 * Builds the SELECT text for the procedures of the price tables and describes their fields to the
 * base class. Four shared bases start from PROCEDIMENTO P and add their detail tables by left
 * joins, so a procedure without a price row, group or porte still comes out. Get_SQL picks a base
 * by variant number and appends a filter on P; a few variants have a statement of their own.
 * Values stay as named parameters such as :ID_PROCED, to be bound by whoever runs the text.
 */
#include "model/u_classe_procedimento.h"

namespace vel {

namespace {
constexpr TCampo kCampos[] = {
    {.campo = "ID_PROCED", .rotulo = "ID", .obrigatorio = true},
    {.campo = "CD_PROCED", .rotulo = "Código", .tamanho = 15, .obrigatorio = true},
    {.campo = "CD_TABELA", .rotulo = "Tabela", .tamanho = 10, .obrigatorio = true},
    {.campo = "DE_PROCED", .rotulo = "Descrição do Procedimento", .tamanho = 155},
    {.campo = "VALOR", .rotulo = "Valor"},
    {.campo = "ATIVO", .rotulo = "Ativo"},
    {.campo = "CD_PORTE", .rotulo = "Porte", .tamanho = 3},
    {.campo = "CD_GRUPO_LANCTO", .rotulo = "Grupo Lançto.", .tamanho = 3},
};
constexpr std::string_view kChave[] = {"ID_PROCED"};
// Columns that the four bases take from joined tables, so they are not fields of PROCEDIMENTO. In
// the CBHPM base VALOR_PORTE comes from PORTE_CBHPM, in the others from PORTE.
constexpr std::string_view kSemFlag[] = {"DE_TABELA", "CD_TISS_TABELA", "DE_GRUPO_LANCTO", "VALOR_PORTE"};

// A: the plain list.
constexpr std::string_view kListaProcedimento =
    "SELECT P.*, T.DE_TABELA, T.CD_TISS_TABELA, G.DE_GRUPO_LANCTO, PO.VALOR_PORTE FROM PROCEDIMENTO P "
    "LEFT JOIN TABELAS T ON T.CD_TABELA = P.CD_TABELA "
    "LEFT JOIN GRUPO_LANCTO G ON G.CD_GRUPO_LANCTO = P.CD_GRUPO_LANCTO "
    "LEFT JOIN PORTE PO ON PO.CD_PORTE = P.CD_PORTE ";
// B: with the AMB values; the operational cost is folded into the first CH, and the
// first CUSTOOPER is zero, ahead of the stored columns of PROCED_AMB.
constexpr std::string_view kAmb =
    "SELECT P.*, COALESCE(A.CH,0) + COALESCE(A.CUSTOOPER,0) AS CH, CAST(0 AS INTEGER) AS CUSTOOPER, A.*, "
    "T.DE_TABELA, T.CD_TISS_TABELA, G.DE_GRUPO_LANCTO, PO.VALOR_PORTE FROM PROCEDIMENTO P "
    "LEFT JOIN PROCED_AMB A ON A.ID_PROCED = P.ID_PROCED "
    "LEFT JOIN TABELAS T ON T.CD_TABELA = P.CD_TABELA "
    "LEFT JOIN GRUPO_LANCTO G ON G.CD_GRUPO_LANCTO = P.CD_GRUPO_LANCTO "
    "LEFT JOIN PORTE PO ON PO.CD_PORTE = P.CD_PORTE ";
// C: with the CBHPM values and the AMB values of the equivalent AMB procedure (B),
// each falling back on the procedure's own PROCED_AMB row (B2); an AMB92 procedure is
// its own AMB code.
constexpr std::string_view kCbhpm =
    "SELECT CASE WHEN P.CD_TABELA='AMB92' THEN P.CD_PROCED ELSE A.COD_AMB END AS COD_AMB, "
    "CASE WHEN A.FILME IS NULL THEN B2.FILME ELSE A.FILME END AS FILME, "
    "CASE WHEN B.CH IS NULL THEN COALESCE(B2.CH,0) + COALESCE(B2.CUSTOOPER,0) "
    "ELSE COALESCE(B.CH,0) + COALESCE(B.CUSTOOPER,0) END AS CH_AMB, "
    "CASE WHEN B.NROAUX IS NULL THEN B2.NROAUX ELSE B.NROAUX END AS NROAUX_AMB, "
    "CASE WHEN B.PORTEANEST IS NULL THEN B2.PORTEANEST ELSE B.PORTEANEST END AS PORTEANEST_AMB, "
    "P.*, A.*, T.DE_TABELA, T.CD_TISS_TABELA, G.DE_GRUPO_LANCTO, PO.VALOR_PORTE, PA.VALOR_PORTE AS VALOR_PORTE_ANEST "
    "FROM PROCEDIMENTO P "
    "LEFT JOIN PROCED_CBHPM A ON A.ID_PROCED = P.ID_PROCED "
    "LEFT JOIN TABELAS T ON T.CD_TABELA = P.CD_TABELA "
    "LEFT JOIN GRUPO_LANCTO G ON G.CD_GRUPO_LANCTO = P.CD_GRUPO_LANCTO "
    "LEFT JOIN PORTE_CBHPM PO ON PO.CD_PORTE = A.PORTE "
    "LEFT JOIN PORTE_CBHPM PA ON PA.PORTEANEST = A.PORTEANEST "
    "LEFT JOIN PROCEDIMENTO P2 ON P2.CD_PROCED = A.COD_AMB "
    "LEFT JOIN PROCED_AMB B ON B.ID_PROCED = P2.ID_PROCED "
    "LEFT JOIN PROCED_AMB B2 ON B2.ID_PROCED = P.ID_PROCED ";
// D: with the unified-table details.
constexpr std::string_view kTabUnif =
    "SELECT P.*, U.*, T.DE_TABELA, T.CD_TISS_TABELA, G.DE_GRUPO_LANCTO, PO.VALOR_PORTE FROM PROCEDIMENTO P "
    "LEFT JOIN PROCED_TABUNIF U ON U.ID_PROCED = P.ID_PROCED "
    "LEFT JOIN TABELAS T ON T.CD_TABELA = P.CD_TABELA "
    "LEFT JOIN GRUPO_LANCTO G ON G.CD_GRUPO_LANCTO = P.CD_GRUPO_LANCTO "
    "LEFT JOIN PORTE PO ON PO.CD_PORTE = P.CD_PORTE ";
}  // namespace

TCampos TProcedimento_T::Campos() const { return kCampos; }
TNomes TProcedimento_T::Chave() const { return kChave; }
TNomes TProcedimento_T::SemFlag() const { return kSemFlag; }

std::string TProcedimento_T::Get_SQL(int TipoSQL) const {
  // The bases are copied into strings because a string_view cannot be joined to a literal with +.
  const std::string a(kListaProcedimento), b(kAmb), c(kCbhpm), d(kTabUnif);
  switch (TipoSQL) {
    case 0:
    case 9: return a;
    // ID_PROCED is the key and P drives the joins, so no stored row matches and the result keeps
    // just the column layout.
    case 1: return a + " WHERE P.ID_PROCED IS NULL";
    case 2: return a + " WHERE P.ID_PROCED = :ID_PROCED";
    case 3: return a + " WHERE P.CD_PROCED = :CD_PROCED";
    case 4: return a + " WHERE P.CD_TABELA = :CD_TABELA";
    // With a stored CH of 100 and CUSTOOPER of 20, the leading columns give CH 120 and CUSTOOPER
    // 0, then A.* repeats 100 and 20. Without a PROCED_AMB row the leading CH is 0.
    case 5: return b + " WHERE P.ID_PROCED = :ID_PROCED";
    case 6: return b + " WHERE P.CD_PROCED = :CD_PROCED";
    // The procedure picker appends its joins and filters.
    case 7: return "SELECT DISTINCT P.CD_TABELA, P.CD_PROCED, P.DE_PROCED, P.ID_PROCED, P.VALOR FROM PROCEDIMENTO P ";
    // Reads POPM instead of PROCEDIMENTO, so the result has none of the columns of the shared
    // bases.
    case 8: return "SELECT * FROM POPM WHERE CD_PROCED = :CD_PROCED AND CD_OPM = :CD_OPM ";
    case 10: return d + " WHERE P.CD_PROCED = :CD_PROCED";
    // Each AMB value is chosen on its own, so one row can mix B and B2. If B.CH is null, B2.CH 80
    // and B2.CUSTOOPER 5 give CH_AMB 85; a B.CH of 0 is not null and keeps B. With neither row,
    // CH_AMB is 0 while NROAUX_AMB stays null.
    case 11: return c + " WHERE P.ID_PROCED = :ID_PROCED";
    case 12: return c + " WHERE P.CD_PROCED = :CD_PROCED";
    case 13: return d + " WHERE (P.CD_TABELA = 'UNIFICADA') " + "AND (NOT P.CD_PROCED IS NULL) ";
    case 14: return d + " WHERE (P.CD_TABELA = 'TUSS') " + "AND (NOT P.CD_PROCED IS NULL) ";
    // A table's procedures with the SUS values of the same code and the unit's own value.
    case 15:
      // The unit is tested in the join and not in the WHERE; moved there, it would drop the
      // procedures for which the unit has no value. A code missing from CADPROCED keeps its row
      // with VALOR_SUS, VALOR_PAR and VALOR_UNI null.
      return "SELECT P.*, T.DE_TABELA, T.CD_TISS_TABELA, G.DE_GRUPO_LANCTO, PO.VALOR_PORTE, PR.VALOR AS VALOR_SUS, "
             "PR.VALOR_PAR, PU.VALOR_UNI FROM PROCEDIMENTO P "
             "LEFT JOIN TABELAS T ON T.CD_TABELA = P.CD_TABELA "
             "LEFT JOIN GRUPO_LANCTO G ON G.CD_GRUPO_LANCTO = P.CD_GRUPO_LANCTO "
             "LEFT JOIN PORTE PO ON PO.CD_PORTE = P.CD_PORTE "
             "LEFT JOIN CADPROCED PR ON PR.CD_PROCED = P.CD_PROCED "
             "LEFT JOIN CADPROCED_CADUNI PU ON PU.CD_PROCED = PR.CD_PROCED AND PU.CD_UNIDADE = :CD_UNIDADE "
             "WHERE P.CD_TABELA = :CD_TABELA";
    // An unknown variant yields an empty string and not an error, so the caller has to notice it.
    default: return {};
  }
}

}  // namespace vel
