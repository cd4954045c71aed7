#include "model/u_classe_prescricao_modelo_item.h"

namespace vel {

namespace {
constexpr TCampo kCampos[] = {
    {.campo = "CD_PRESCRICAO_MODELO", .obrigatorio = true},
    {.campo = "CD_PRESCRICAO_ITEM", .obrigatorio = true},
    {.campo = "CADPRO", .tamanho = 11},
    {.campo = "CD_SERVICO"},
    {.campo = "ID_PROCED"},
    {.campo = "QUANTIDADE"},
    {.campo = "UNIDADE", .tamanho = 10},
    {.campo = "REPETIR"},
    {.campo = "REPETIR_INTERVALO"},
    {.campo = "REPETIR_INTERVALOR_TIPO"},
    {.campo = "POSOLOGIA", .tamanho = 200},
};
constexpr std::string_view kChave[] = {"CD_PRESCRICAO_ITEM", "CD_PRESCRICAO_MODELO"};
constexpr std::string_view kSemFlag[] = {"DISC1", "UNID1", "DE_APLICACAO"};
}  // namespace

TCampos TPrescricao_modelo_item_T::Campos() const { return kCampos; }
TNomes TPrescricao_modelo_item_T::Chave() const { return kChave; }
TNomes TPrescricao_modelo_item_T::SemFlag() const { return kSemFlag; }

std::string TPrescricao_modelo_item_T::Get_SQL(int TipoSQL) const {
  const std::string base =
      "SELECT I.*, CAST(CASE WHEN I.CADPRO IS NOT NULL THEN E.DISC1 ELSE S.DE_SERVICO END AS VARCHAR(150)) AS DISC1, "
      "E.UNID1, A.DE_APLICACAO FROM PRESCRICAO_MODELO_ITEM I LEFT JOIN CADEST E ON E.CADPRO = I.CADPRO "
      "LEFT JOIN CADSERVICO S ON S.CD_SERVICO = I.CD_SERVICO "
      "LEFT JOIN APLICACAO_MEDICACAO A ON A.CD_APLICACAO = I.CD_APLICACAO";
  switch (TipoSQL) {
    case 0:
    case 9: return base;
    case 1: return base + " WHERE I.CD_PRESCRICAO_MODELO IS NULL";
    case 2: return base + " WHERE I.CD_PRESCRICAO_MODELO = :CD_PRESCRICAO_MODELO ORDER BY I.CD_PRESCRICAO_ITEM";
    case 3:
      return base + " WHERE I.CD_PRESCRICAO_MODELO = :CD_PRESCRICAO_MODELO AND I.CD_PRESCRICAO_ITEM = :CD_PRESCRICAO_ITEM";
    default: return {};
  }
}

}  // namespace vel
