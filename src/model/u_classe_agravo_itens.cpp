#include "model/u_classe_agravo_itens.h"

namespace vel {

namespace {
constexpr TCampo kCampos[] = {
    {.campo = "CD_AGRAVO", .rotulo = "Agravo", .obrigatorio = true},
    {.campo = "CD_CID", .rotulo = "CID", .tamanho = 5, .obrigatorio = true},
};
constexpr std::string_view kChave[] = {"CD_AGRAVO", "CD_CID"};
}  // namespace

TCampos TAgravo_itens_T::Campos() const { return kCampos; }
TNomes TAgravo_itens_T::Chave() const { return kChave; }

std::string TAgravo_itens_T::Get_SQL(int TipoSQL) const {
  const std::string base = "SELECT I.* FROM AGRAVO_ITENS I ";
  switch (TipoSQL) {
    case 0:
    case 9: return base;
    case 1: return base + "WHERE 1 = 0";
    case 2: return base + "WHERE I.CD_AGRAVO = :CD_AGRAVO";
    default: return {};
  }
}

}  // namespace vel
