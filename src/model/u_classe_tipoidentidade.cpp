#include "model/u_classe_tipoidentidade.h"

namespace vel {

namespace {
constexpr TCampo kCampos[] = {
    {.campo = "CD_TIPOIDENT", .tamanho = 2, .obrigatorio = true},
    {.campo = "TIPO", .tamanho = 70},
};
constexpr std::string_view kChave[] = {"CD_TIPOIDENT"};
}  // namespace

TCampos TTipoidentidade_T::Campos() const { return kCampos; }
TNomes TTipoidentidade_T::Chave() const { return kChave; }

std::string TTipoidentidade_T::Get_SQL(int TipoSQL) const {
  const std::string base = "SELECT T.* FROM TIPOIDENTIDADE T ";
  switch (TipoSQL) {
    case 0:
    case 9: return base;
    case 1: return base + "WHERE 1 = 0";
    case 2: return base + "WHERE T.CD_TIPOIDENT = :CD_TIPOIDENT";
    case 3: return base + "WHERE T.TIPO LIKE '%' || :TIPO || '%' ";
    default: return {};
  }
}

}  // namespace vel
