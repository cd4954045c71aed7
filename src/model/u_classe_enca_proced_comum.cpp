#include "model/u_classe_enca_proced_comum.h"

namespace vel {

namespace {
constexpr TCampo kCampos[] = {
    {.campo = "ID_COMUM", .obrigatorio = true},
    {.campo = "CD_SERVICO", .obrigatorio = true},
    {.campo = "CONT", .obrigatorio = true},
    {.campo = "REDUZIDO", .tamanho = 50},
};
constexpr std::string_view kChave[] = {"ID_COMUM", "CD_SERVICO", "CONT"};
constexpr std::string_view kSemFlagSeHouver[] = {"LUGAR", "PROCEDIMENTO", "FLG_OK"};
}  // namespace

TCampos TEnca_proced_comum_T::Campos() const { return kCampos; }
TNomes TEnca_proced_comum_T::Chave() const { return kChave; }
TNomes TEnca_proced_comum_T::SemFlagSeHouver() const { return kSemFlagSeHouver; }

std::string TEnca_proced_comum_T::Get_SQL(int TipoSQL) const {
  const std::string base =
      "SELECT EPC.*, L.LUGAR, S.DE_SERVICO AS PROCEDIMENTO FROM ENCA_PROCED_COMUM EPC LEFT JOIN CADSERVICO S "
      "ON S.CD_SERVICO = EPC.CD_SERVICO LEFT JOIN TELEFONES_UTEIS L ON L.CONT = EPC.CONT ";
  switch (TipoSQL) {
    case 0:
    case 9: return base;
    case 1: return base + " WHERE EPC.CD_SERVICO IS NULL";
    case 2: return base + " WHERE EPC.CD_SERVICO = :CD_SERVICO";
    case 3:
      return "SELECT DISTINCT CAST('N' AS VARCHAR(1)) AS FLG_OK, I.*, L.LUGAR, S.DE_SERVICO AS PROCEDIMENTO FROM "
             "ENCA_PROCED_COMUM I LEFT JOIN CADSERVICO S ON S.CD_SERVICO = I.CD_SERVICO LEFT JOIN TELEFONES_UTEIS L "
             "ON L.CONT = I.CONT ORDER BY I.REDUZIDO ";
    case 4:
      return "SELECT DISTINCT EPC.CONT, L.LUGAR FROM ENCA_PROCED_COMUM EPC LEFT JOIN TELEFONES_UTEIS L "
             "ON L.CONT = EPC.CONT ";
    default: return {};
  }
}

}  // namespace vel
