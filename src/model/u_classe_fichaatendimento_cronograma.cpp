#include "model/u_classe_fichaatendimento_cronograma.h"

namespace vel {

namespace {
constexpr TCampo kCampos[] = {
    {.campo = "ID_CRONOGRAMA", .rotulo = "Código", .obrigatorio = true},
    {.campo = "DATA", .rotulo = "Data"},
    {.campo = "HORA", .rotulo = "Hora"},
    {.campo = "HORA_OK", .rotulo = "Hora aplicada"},
    {.campo = "DESCRICAO", .rotulo = "Descrição", .tamanho = 100},
    {.campo = "CADPRO", .rotulo = "Produto", .tamanho = 10},
};
constexpr std::string_view kChave[] = {"ID_CRONOGRAMA"};
constexpr std::string_view kSemFlag[] = {"DISC1", "UNIDADE", "DE_APLICACAO", "MEDICO_OK", "MEDICO_SUSP"};
}  // namespace

TCampos TFichaatendimento_cronograma_T::Campos() const { return kCampos; }
TNomes TFichaatendimento_cronograma_T::Chave() const { return kChave; }
TNomes TFichaatendimento_cronograma_T::SemFlag() const { return kSemFlag; }

std::string TFichaatendimento_cronograma_T::Get_SQL(int TipoSQL) const {
  const std::string base =
      "SELECT C.*, P.DISC1, P.UNID1 AS UNIDADE, A.DE_APLICACAO, M1.NOME AS MEDICO_OK, M2.NOME AS MEDICO_SUSP FROM FICHAATENDIMENTO_CRONOGRAMA C LEFT JOIN CADEST P ON P.CADPRO = C.CADPRO LEFT JOIN APLICACAO_MEDICACAO A ON A.CD_APLICACAO = C.CD_APLICACAO LEFT JOIN CADMEDICO M1 ON M1.CD_MEDICO = C.CD_MEDICO_OK LEFT JOIN CADMEDICO M2 ON M2.CD_MEDICO = C.CD_MEDICO_SUSP ";
  switch (TipoSQL) {
    case 0:
    case 9: return base;
    case 1: return base + "WHERE 1 = 0";
    case 2: return base + "WHERE C.CD_UNIDADE = :CD_UNIDADE AND C.NFICHA = :NFICHA";
    default: return {};
  }
}

}  // namespace vel
