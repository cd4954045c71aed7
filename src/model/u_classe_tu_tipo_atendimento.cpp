#include "model/u_classe_tu_tipo_atendimento.h"

namespace vel {

namespace {
constexpr TCampo kCampos[] = {
    {.campo = "CD_TIPO_ATEND", .tamanho = 3, .obrigatorio = true},
    {.campo = "DE_TIPO_ATEND", .tamanho = 60},  // the column's own size (wider than 30)
    {.campo = "DS_TIPO_ATEND", .tamanho = 60},
    {.campo = "FLG_TIPO_ESUS"},
};
constexpr std::string_view kChave[] = {"CD_TIPO_ATEND"};
}  // namespace

TCampos TTu_tipo_atendimento_T::Campos() const { return kCampos; }
TNomes TTu_tipo_atendimento_T::Chave() const { return kChave; }

std::string TTu_tipo_atendimento_T::Get_SQL(int TipoSQL) const {
  const std::string base = "SELECT T.* FROM TU_TIPO_ATENDIMENTO T ";
  switch (TipoSQL) {
    case 0:
    case 9: return base;
    case 1: return base + "WHERE 1 = 0";
    case 2: return base + "WHERE T.CD_TIPO_ATEND = :CD_TIPO_ATEND";
    case 3: return base + "WHERE T.DE_TIPO_ATEND LIKE '%' || :DE_TIPO_ATEND || '%'";
    default: return {};
  }
}

}  // namespace vel
