#include "model/u_classe_cadproced.h"

namespace vel {

namespace {
constexpr TCampo kCampos[] = {
    {.campo = "CD_PROCED", .rotulo = "Cód.Procedimento", .tamanho = 11, .obrigatorio = true},
    {.campo = "CODIGO", .rotulo = "Código", .tamanho = 7},
    {.campo = "DIGITOVERIF", .rotulo = "Dígito", .tamanho = 1},
    {.campo = "TIPOPAB", .rotulo = "PAB", .tamanho = 3},
    {.campo = "NOME", .rotulo = "Procedimento", .tamanho = 60},
    {.campo = "VALOR", .rotulo = "Valor"},
    {.campo = "ATIVO", .rotulo = "Ativo"},
    {.campo = "VALOR_PAR", .rotulo = "Valor Particular"},
    {.campo = "TIPO_TABELA", .rotulo = "Tabela", .tamanho = 10},
};
constexpr std::string_view kChave[] = {"CD_PROCED"};
}  // namespace

TCampos TCadproced_T::Campos() const { return kCampos; }
TNomes TCadproced_T::Chave() const { return kChave; }

// Number 9 is a query of its own here, not the unfiltered list.
std::string TCadproced_T::Get_SQL(int TipoSQL) const {
  const std::string base = "SELECT * FROM CADPROCED";
  switch (TipoSQL) {
    case 0: return base;
    case 1: return base + " WHERE CD_PROCED IS NULL";
    case 2: return base + " WHERE CD_PROCED = :CD_PROCED";
    case 3: return base + " WHERE TIPO_TABELA = :TIPO_TABELA";
    case 4:
      return "SELECT PA.CD_PROCED, P.NOME, P.VALOR FROM PA INNER JOIN CADPROCED P ON P.CD_PROCED = PA.CD_PROCED "
             "LEFT JOIN PT ON PT.CD_PROCED = PA.CD_PROCED ";
    // The compatible diagnoses: one row with an empty CD_CID when there is none.
    case 5:
      return " SELECT P.CD_PROCED, PC.CD_CID FROM CADPROCED P LEFT JOIN PC ON PC.CD_PROCED = P.CD_PROCED "
             "WHERE P.CD_PROCED = :CD_PROCED";
    // Only with some modality and the registration instrument '02'.
    case 6:
      return "SELECT P.CD_PROCED, PR.CD_REGISTRO FROM CADPROCED P INNER JOIN PM PM ON PM.CD_PROCED = P.CD_PROCED "
             "LEFT JOIN PR ON PR.CD_PROCED = P.CD_PROCED WHERE P.CD_PROCED = :CD_PROCED AND PR.CD_REGISTRO = '02' ";
    case 7:
      return "SELECT P.*, C.CD_CBO FROM CADPROCED P LEFT JOIN PCBO C ON C.CD_PROCED = P.CD_PROCED "
             "WHERE C.CD_CBO = :CD_CBO ";
    case 8: return "SELECT ATIVO FROM CADPROCED WHERE CD_PROCED = :CD_PROCED ";
    case 9:
      return "SELECT P.CD_PROCED, PP.CD_TIPOPREST FROM CADPROCED P LEFT JOIN PP ON PP.CD_PROCED = P.CD_PROCED "
             "WHERE P.CD_PROCED = :CD_PROCED ";
    // With its registration instruments, only with an outpatient modality.
    case 10:
      return "SELECT P.*, PR.CD_REGISTRO FROM CADPROCED P INNER JOIN PM PM ON PM.CD_PROCED = P.CD_PROCED "
             "LEFT JOIN PR ON PR.CD_PROCED = P.CD_PROCED WHERE P.CD_PROCED = :CD_PROCED "
             "AND (PM.CD_MODALIDADE = '01' OR PM.CD_MODALIDADE = '05') ";
    // Medication procedures; the modality sits in the join and filters nothing.
    case 11:
      return "SELECT P.CD_PROCED, P.NOME, P.VLR_TOTA AS VALOR FROM CADPROCED P LEFT JOIN PM PM ON PM.CD_PROCED = "
             "P.CD_PROCED AND (PM.CD_MODALIDADE = '01' OR PM.CD_MODALIDADE = '05') WHERE(P.CD_PROCED LIKE '06%') ";
    case 12: return "SELECT * FROM CADPROCED WHERE (CD_PROCED = :CD_PROCED) AND (ATIVO = 'S')";
    case 13: return base + " WHERE (CHAR_LENGTH(CD_PROCED) = 10) AND (CD_PROCED LIKE '02%')";
    default: return {};
  }
}

}  // namespace vel
