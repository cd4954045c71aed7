#include "model/u_classe_enca_modelo_item.h"

namespace vel {

namespace {
constexpr TCampo kCampos[] = {
    {.campo = "CD_ENCA_MODELO", .rotulo = "Modelo", .obrigatorio = true},
    {.campo = "CD_ITEM", .rotulo = "Item", .obrigatorio = true},
    {.campo = "CD_PROCED", .rotulo = "Procedimento", .tamanho = 11},
};
constexpr std::string_view kChave[] = {"CD_ENCA_MODELO", "CD_ITEM"};
}  // namespace

TCampos TEnca_modelo_item_T::Campos() const { return kCampos; }
TNomes TEnca_modelo_item_T::Chave() const { return kChave; }

std::string TEnca_modelo_item_T::Get_SQL(int TipoSQL) const {
  const std::string base = "SELECT I.* FROM ENCA_MODELO_ITEM I ";
  switch (TipoSQL) {
    case 0:
    case 9: return base;
    case 1: return base + "WHERE 1 = 0";
    case 2: return base + "WHERE I.CD_ENCA_MODELO = :CD_ENCA_MODELO";
    default: return {};
  }
}

}  // namespace vel
