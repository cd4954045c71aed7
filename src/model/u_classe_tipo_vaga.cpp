#include "model/u_classe_tipo_vaga.h"

namespace vel {

namespace {
constexpr TCampo kCampos[] = {
    {.campo = "CD_TIPO_VAGA", .rotulo = "Código", .obrigatorio = true},
    {.campo = "DE_TIPO_VAGA", .rotulo = "Descrição", .tamanho = 60},
};
constexpr std::string_view kChave[] = {"CD_TIPO_VAGA"};
}  // namespace

TCampos TTipo_vaga_T::Campos() const { return kCampos; }
TNomes TTipo_vaga_T::Chave() const { return kChave; }

std::string TTipo_vaga_T::Get_SQL(int TipoSQL) const {
  const std::string base = "SELECT T.* FROM TIPO_VAGA T ";
  switch (TipoSQL) {
    case 0:
    case 9: return base;
    case 1: return base + "WHERE 1 = 0";
    case 2: return base + "WHERE T.CD_TIPO_VAGA = :CD_TIPO_VAGA";
    default: return {};
  }
}

}  // namespace vel
