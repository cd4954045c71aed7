#include "model/u_classe_enca_modelo_item.h"

namespace vel {

namespace {
constexpr TCampo kCampos[] = {
    {.campo = "CD_ENCA_MODELO", .rotulo = "Modelo", .obrigatorio = true},
    {.campo = "CD_ITEM", .rotulo = "Item", .obrigatorio = true},
    {.campo = "CD_PROCED", .rotulo = "Procedimento", .tamanho = 11},
    {.campo = "CD_CBO", .tamanho = 6},
};
constexpr std::string_view kChave[] = {"CD_ENCA_MODELO", "CD_ITEM"};
constexpr std::string_view kSemFlagSeHouver[] = {"LUGAR", "PROCEDIMENTO", "DE_CBO", "CD_ENCAM"};
}  // namespace

TCampos TEnca_modelo_item_T::Campos() const { return kCampos; }
TNomes TEnca_modelo_item_T::Chave() const { return kChave; }
TNomes TEnca_modelo_item_T::SemFlagSeHouver() const { return kSemFlagSeHouver; }

std::string TEnca_modelo_item_T::Get_SQL(int TipoSQL) const {
  const std::string base =
      "SELECT I.*, L.LUGAR, S.DE_SERVICO AS PROCEDIMENTO, C.DE_CBO, EM.CD_ENCAM FROM ENCA_MODELO_ITEM I "
      "LEFT JOIN ENCA_MODELO EM ON EM.CD_ENCA_MODELO = I.CD_ENCA_MODELO LEFT JOIN CADSERVICO S "
      "ON S.CD_SERVICO = I.CD_SERVICO LEFT JOIN TELEFONES_UTEIS L ON L.CONT = I.CONT LEFT JOIN TU_CBO C "
      "ON C.CD_CBO = I.CD_CBO ";
  switch (TipoSQL) {
    case 0:
    case 9: return base;
    case 1: return base + "WHERE I.CD_ENCA_MODELO IS NULL";
    case 2: return base + "WHERE I.CD_ENCA_MODELO = :CD_ENCA_MODELO ORDER BY I.CD_ITEM";
    default: return {};
  }
}

}  // namespace vel
