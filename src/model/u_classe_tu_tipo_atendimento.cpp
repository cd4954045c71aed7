#include "model/u_classe_tu_tipo_atendimento.h"

namespace vel {

namespace {
constexpr TCampo kCampos[] = {
    {.campo = "CD_TIPO_ATEND", .rotulo = "Código", .tamanho = 3, .obrigatorio = true},
    {.campo = "DE_TIPO_ATEND", .rotulo = "Descrição", .tamanho = 60},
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
    default: return {};
  }
}

}  // namespace vel
