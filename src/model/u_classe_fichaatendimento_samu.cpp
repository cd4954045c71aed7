#include "model/u_classe_fichaatendimento_samu.h"

namespace vel {

namespace {
constexpr TCampo kCampos[] = {
    {.campo = "CD_UNIDADE", .rotulo = "CD_UNIDADE", .obrigatorio = true},
    {.campo = "NFICHA", .rotulo = "NFICHA", .obrigatorio = true},
    {.campo = "CD_VEICULO", .rotulo = "Veículo", .tamanho = 10},
    {.campo = "CD_MOTORISTA", .rotulo = "Motorista", .tamanho = 10},
    {.campo = "CD_DESTINO", .rotulo = "Destino", .tamanho = 10},
    {.campo = "KM_SAIDA", .rotulo = "Km saída"},
    {.campo = "KM_CHEGADA", .rotulo = "Km chegada"},
};
constexpr std::string_view kChave[] = {"CD_UNIDADE", "NFICHA"};
constexpr std::string_view kSemFlag[] = {"VEICULO", "LOTACAO", "MOTORISTA", "DE_DESTINO"};
}  // namespace

TCampos TFichaatendimento_samu_T::Campos() const { return kCampos; }
TNomes TFichaatendimento_samu_T::Chave() const { return kChave; }
TNomes TFichaatendimento_samu_T::SemFlag() const { return kSemFlag; }

std::string TFichaatendimento_samu_T::Get_SQL(int TipoSQL) const {
  const std::string base =
      "SELECT S.*, V.DESCRICAO AS VEICULO, V.LOTACAO, F.NOME AS MOTORISTA, D.DE_DESTINO FROM FICHAATENDIMENTO_SAMU S LEFT JOIN VEIC V ON V.CD_VEICULO = S.CD_VEICULO LEFT JOIN CADFUNC F ON F.CD_FUNC = S.CD_MOTORISTA LEFT JOIN SAMU_DESTINO D ON D.CD_DESTINO = S.CD_DESTINO ";
  switch (TipoSQL) {
    case 0:
    case 9: return base;
    case 1: return base + "WHERE 1 = 0";
    case 2: return base + "WHERE S.CD_UNIDADE = :CD_UNIDADE AND S.NFICHA = :NFICHA";
    default: return {};
  }
}

}  // namespace vel
