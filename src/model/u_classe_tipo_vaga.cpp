#include "model/u_classe_tipo_vaga.h"

namespace vel {

namespace {
constexpr TCampo kCampos[] = {
    {.campo = "CD_TIPO_VAGA", .rotulo = "Código", .obrigatorio = true},
    {.campo = "DE_TIPO_VAGA", .rotulo = "Descrição", .tamanho = 40},
    {.campo = "CD_TIPO_ATEND", .tamanho = 3},
    {.campo = "CD_TIPOFICHA"},
    {.campo = "CD_UNIDADE"},
    {.campo = "OBSERVACAO"},
    {.campo = "FLG_WEB"},
};
constexpr std::string_view kChave[] = {"CD_TIPO_VAGA"};
constexpr std::string_view kSemFlag[] = {"DE_TIPO_ATEND", "NOMEFANTASIA"};
}  // namespace

TCampos TTipo_vaga_T::Campos() const { return kCampos; }
TNomes TTipo_vaga_T::Chave() const { return kChave; }
TNomes TTipo_vaga_T::SemFlag() const { return kSemFlag; }

std::string TTipo_vaga_T::Get_SQL(int TipoSQL) const {
  const std::string base =
      "SELECT TV.*, TA.DE_TIPO_ATEND, U.NOMEFANTASIA FROM TIPO_VAGA TV "
      "LEFT JOIN TU_TIPO_ATENDIMENTO TA ON TA.CD_TIPO_ATEND = TV.CD_TIPO_ATEND "
      "LEFT JOIN CADUNI U ON U.CD_UNIDADE = TV.CD_UNIDADE ";
  switch (TipoSQL) {
    case 0:
    case 9: return base;
    case 1: return base + " WHERE TV.CD_TIPO_VAGA IS NULL";
    case 2: return base + " WHERE TV.CD_TIPO_VAGA = :CD_TIPO_VAGA";
    case 3: return "SELECT CD_TIPO_VAGA, DE_TIPO_VAGA, CAST(0 AS INTEGER) AS QTD FROM TIPO_VAGA ORDER BY CD_TIPO_VAGA";
    case 4: return base + " WHERE DE_TIPO_VAGA LIKE '%' || :DE_TIPO_VAGA || '%' ";
    default: return {};
  }
}

}  // namespace vel
