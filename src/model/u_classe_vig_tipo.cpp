#include "model/u_classe_vig_tipo.h"

namespace vel {

namespace {
constexpr TCampo kCampos[] = {
    {.campo = "CD_VIG_TIPO", .rotulo = "Código", .obrigatorio = true},
    {.campo = "DE_VIG_TIPO", .rotulo = "Tipo", .tamanho = 60},
};
constexpr std::string_view kChave[] = {"CD_VIG_TIPO"};
}  // namespace

TCampos TVig_tipo_T::Campos() const { return kCampos; }
TNomes TVig_tipo_T::Chave() const { return kChave; }

std::string TVig_tipo_T::Get_SQL(int TipoSQL) const {
  const std::string base = "SELECT V.* FROM VIG_TIPO V ";
  switch (TipoSQL) {
    case 0:
    case 9: return base;
    case 1: return base + "WHERE 1 = 0";
    case 2: return base + "WHERE V.CD_VIG_TIPO = :CD_VIG_TIPO";
    default: return {};
  }
}

}  // namespace vel
