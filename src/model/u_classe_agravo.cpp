#include "model/u_classe_agravo.h"

namespace vel {

namespace {
constexpr TCampo kCampos[] = {
    {.campo = "CD_AGRAVO", .obrigatorio = true},
    {.campo = "DE_AGRAVO", .tamanho = 60},  // the column's own size (wider than 30)
};
constexpr std::string_view kChave[] = {"CD_AGRAVO"};
}  // namespace

TCampos TAgravo_T::Campos() const { return kCampos; }
TNomes TAgravo_T::Chave() const { return kChave; }

std::string TAgravo_T::Get_SQL(int TipoSQL) const {
  const std::string base = "SELECT A.* FROM AGRAVO A ";
  switch (TipoSQL) {
    case 0:
    case 9: return base;
    case 1: return base + "WHERE 1 = 0";
    case 2: return base + "WHERE A.CD_AGRAVO = :CD_AGRAVO";
    case 3: return base + "WHERE A.DE_AGRAVO LIKE '%' || :DE_AGRAVO || '%' ";
    default: return {};
  }
}

}  // namespace vel
