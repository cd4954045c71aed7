#include "model/u_classe_cadest_outros.h"

namespace vel {

namespace {
constexpr TCampo kCampos[] = {
    {.campo = "CD_MEDICAMENTO", .rotulo = "Código", .obrigatorio = true},
    {.campo = "DISC1", .rotulo = "Descrição", .tamanho = 100, .obrigatorio = true},
    {.campo = "UNID1", .rotulo = "Unidade", .tamanho = 10},
};
constexpr std::string_view kChave[] = {"CD_MEDICAMENTO"};
constexpr std::string_view kSemFlag[] = {"UNIDADE", "DE_APLICACAO"};
}  // namespace

TCampos TCadest_outros_T::Campos() const { return kCampos; }
TNomes TCadest_outros_T::Chave() const { return kChave; }
TNomes TCadest_outros_T::SemFlag() const { return kSemFlag; }

std::string TCadest_outros_T::Get_SQL(int TipoSQL) const {
  const std::string base = "SELECT O.*, O.UNID1 AS UNIDADE, A.DE_APLICACAO FROM CADEST_OUTROS O LEFT JOIN APLICACAO_MEDICACAO A ON A.CD_APLICACAO = O.CD_APLICACAO";
  switch (TipoSQL) {
    case 0:
    case 9: return base;
    case 1: return base + " WHERE O.CD_MEDICAMENTO IS NULL";
    case 2: return base + " WHERE O.CD_MEDICAMENTO = :CD_MEDICAMENTO";
    case 3: return base + " WHERE O.DISC1 LIKE :DISC1 ORDER BY O.DISC1";
    default: return {};
  }
}

}  // namespace vel
