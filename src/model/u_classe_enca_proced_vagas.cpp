#include "model/u_classe_enca_proced_vagas.h"

#include "model/u_classe_enca_mensal.h"

namespace vel {

namespace {
constexpr TCampo kCampos[] = {
    {.campo = "ANO", .tamanho = 4, .obrigatorio = true},
    {.campo = "MES", .tamanho = 2, .obrigatorio = true},
    {.campo = "CONT", .obrigatorio = true},
    {.campo = "CD_SERVICO", .obrigatorio = true},
    {.campo = "CD_ENCA_TIPO_VAGA", .obrigatorio = true},
    {.campo = "QTD_VAGAS"},
    {.campo = "QTD_AGENDADA"},
    {.campo = "CD_CBO", .rotulo = "Cód.CBO"},
};
constexpr std::string_view kChave[] = {"ANO", "MES", "CONT", "CD_SERVICO", "CD_ENCA_TIPO_VAGA"};
constexpr std::string_view kSemFlag[] = {"LUGAR", "PROCED", "VALOR", "DE_ENCA_TIPO_VAGA"};
}  // namespace

TCampos TEnca_proced_vagas_T::Campos() const { return kCampos; }
TNomes TEnca_proced_vagas_T::Chave() const { return kChave; }
TNomes TEnca_proced_vagas_T::SemFlag() const { return kSemFlag; }

std::string TEnca_proced_vagas_T::Get_SQL(int TipoSQL) const {
  return TextoMensalDestino(
      TipoSQL,
      "SELECT EV.*, L.LUGAR, S.DE_SERVICO AS PROCED, S.VALOR, TV.DE_ENCA_TIPO_VAGA FROM ENCA_PROCED_VAGAS EV LEFT "
      "JOIN TELEFONES_UTEIS L ON L.CONT = EV.CONT LEFT JOIN CADSERVICO S ON S.CD_SERVICO = EV.CD_SERVICO LEFT JOIN "
      "ENCA_TIPO_VAGA TV ON TV.CD_ENCA_TIPO_VAGA = EV.CD_ENCA_TIPO_VAGA ",
      "SELECT S.DE_SERVICO AS NOME, COALESCE(V.QTD_VAGAS, 0) AS QTD_VAGAS, COALESCE(V.QTD_AGENDADA, 0) AS "
      "QTD_AGENDADA, COALESCE(V.QTD_VAGAS,0) - COALESCE(V.QTD_AGENDADA,0) AS QTD_DISPONIVEL FROM ENCA_PROCED_VAGAS V "
      "LEFT JOIN CADSERVICO S ON S.CD_SERVICO = V.CD_SERVICO WHERE V.ANO = :ANO AND V.MES = :MES AND V.CONT = :CONT "
      "AND V.CD_SERVICO = :CD_SERVICO AND V.CD_ENCA_TIPO_VAGA = :CD_ENCA_TIPO_VAGA ");
}

}  // namespace vel
