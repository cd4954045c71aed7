#include "model/u_classe_enca_modelo.h"

namespace vel {

namespace {
constexpr TCampo kCampos[] = {
    {.campo = "CD_ENCA_MODELO", .rotulo = "Código", .obrigatorio = true},
    {.campo = "DE_ENCA_MODELO", .rotulo = "Modelo", .tamanho = 60},
};
constexpr std::string_view kChave[] = {"CD_ENCA_MODELO"};
}  // namespace

TCampos TEnca_modelo_T::Campos() const { return kCampos; }
TNomes TEnca_modelo_T::Chave() const { return kChave; }

std::string TEnca_modelo_T::Get_SQL(int TipoSQL) const {
  const std::string base = "SELECT M.* FROM ENCA_MODELO M ";
  switch (TipoSQL) {
    case 0:
    case 9: return base;
    case 1: return base + "WHERE 1 = 0";
    case 2: return base + "WHERE M.CD_ENCA_MODELO = :CD_ENCA_MODELO";
    default: return {};
  }
}

}  // namespace vel
