#include "model/u_classe_cadest_outros.h"

namespace vel {

namespace {
constexpr TCampo kCampos[] = {
    {.campo = "CD_MEDICAMENTO", .obrigatorio = true},
    {.campo = "DISC1", .tamanho = 200},
    {.campo = "UNID1", .tamanho = 5},
};
constexpr std::string_view kChave[] = {"CD_MEDICAMENTO"};
constexpr std::string_view kSemFlag[] = {"UNIDADE", "DE_APLICACAO"};
}  // namespace

TCampos TCadest_outros_T::Campos() const { return kCampos; }
TNomes TCadest_outros_T::Chave() const { return kChave; }
TNomes TCadest_outros_T::SemFlag() const { return kSemFlag; }

std::string TCadest_outros_T::Get_SQL(int TipoSQL) const {
  const std::string base =
      "SELECT OP.*, U.UNIDADE, A.DE_APLICACAO FROM CADEST_OUTROS OP "
      "LEFT JOIN UNIDADE U ON U.UNID1 = OP.UNID1 "
      "LEFT JOIN APLICACAO_MEDICACAO A ON A.CD_APLICACAO = OP.CD_APLICACAO ";
  switch (TipoSQL) {
    case 0:
    case 9: return base;
    case 1: return base + " WHERE OP.CD_MEDICAMENTO IS NULL";
    case 2: return base + " WHERE OP.CD_MEDICAMENTO = :CD_MEDICAMENTO";
    case 3: return base + " WHERE OP.DISC1 LIKE '%' || :DISC1 || '%' ";
    case 4: return base + " WHERE OP.DISC1 = :DISC1 ";
    case 5:
      return "SELECT CAST(NULL AS VARCHAR(11)) AS CADPRO, O.CD_MEDICAMENTO, "
             "CAST(O.CD_MEDICAMENTO AS VARCHAR(11)) AS CD_PRODUTO, O.CD_APLICACAO, "
             "CAST(O.DISC1 AS VARCHAR(200)) AS DISC1, O.UNID1, CAST('O' AS CHAR(1)) AS TIPO "
             "FROM CADEST_OUTROS O WHERE O.FLG_ATIVO = 'S' "
             "UNION ALL "
             "SELECT P.CADPRO, CAST(NULL AS INTEGER), P.CADPRO AS CD_PRODUTO, P.CD_APLICACAO, "
             "CAST('  '||P.DISC1 AS VARCHAR(200)) AS DISC1, P.UNID1, CAST('P' AS CHAR(1)) AS TIPO "
             "FROM CADEST P WHERE P.FLG_ATIVO = 'T' AND P.FLG_RECEITA = 'S' ";
    default: return {};
  }
}

}  // namespace vel
