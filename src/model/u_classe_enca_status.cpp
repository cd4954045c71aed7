#include "model/u_classe_enca_status.h"

namespace vel {

namespace {
constexpr TCampo kCampos[] = {
    {.campo = "ID_ENCA_STATUS", .obrigatorio = true},
    {.campo = "DE_ENCA_STATUS", .tamanho = 40},
    {.campo = "COR_GRID", .tamanho = 20},
};
constexpr std::string_view kChave[] = {"ID_ENCA_STATUS"};
}  // namespace

TCampos TEnca_status_T::Campos() const { return kCampos; }
TNomes TEnca_status_T::Chave() const { return kChave; }

std::string TEnca_status_T::Get_SQL(int TipoSQL) const {
  const std::string base = "SELECT * FROM ENCA_STATUS";
  switch (TipoSQL) {
    case 0:
    case 9: return base;
    case 1: return base + " WHERE ID_ENCA_STATUS IS NULL";
    case 2: return base + " WHERE ID_ENCA_STATUS = :ID_ENCA_STATUS";
    case 3: return base + " WHERE DE_ENCA_STATUS LIKE '%' || :DE_ENCA_STATUS || '%' ";
    default: return {};
  }
}

}  // namespace vel
