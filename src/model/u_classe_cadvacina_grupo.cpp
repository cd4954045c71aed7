#include "model/u_classe_cadvacina_grupo.h"

namespace vel {

namespace {
constexpr TCampo kCampos[] = {
    {.campo = "CD_CADVACINA_GRUPO", .rotulo = "Código", .tamanho = 10, .obrigatorio = true},
    {.campo = "DE_CADVACINA_GRUPO", .rotulo = "Descrição", .tamanho = 60},
};
constexpr std::string_view kChave[] = {"CD_CADVACINA_GRUPO"};
}  // namespace

TCampos TCadvacina_grupo_T::Campos() const { return kCampos; }
TNomes TCadvacina_grupo_T::Chave() const { return kChave; }

std::string TCadvacina_grupo_T::Get_SQL(int TipoSQL) const {
  const std::string base = "SELECT G.* FROM CADVACINA_GRUPO G ";
  switch (TipoSQL) {
    case 0:
    case 9: return base;
    case 1: return base + "WHERE 1 = 0";
    case 2: return base + "WHERE G.CD_CADVACINA_GRUPO = :CD_CADVACINA_GRUPO";
    default: return {};
  }
}

}  // namespace vel
