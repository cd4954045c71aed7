#include "model/u_classe_tipoenca_layout.h"

namespace vel {

namespace {
constexpr TCampo kCampos[] = {
    {.campo = "CD_ENCAM", .rotulo = "Tipo", .obrigatorio = true},
    {.campo = "LAYOUT", .rotulo = "Layout", .tamanho = 60, .obrigatorio = true},
};
constexpr std::string_view kChave[] = {"CD_ENCAM", "LAYOUT"};
}  // namespace

TCampos TTipoenca_layout_T::Campos() const { return kCampos; }
TNomes TTipoenca_layout_T::Chave() const { return kChave; }

std::string TTipoenca_layout_T::Get_SQL(int TipoSQL) const {
  const std::string base = "SELECT L.* FROM TIPOENCA_LAYOUT L ";
  switch (TipoSQL) {
    case 0:
    case 9: return base;
    case 1: return base + "WHERE 1 = 0";
    case 2: return base + "WHERE L.CD_ENCAM = :CD_ENCAM";
    case 3: return base + "WHERE L.CD_ENCAM = :CD_ENCAM AND L.LAYOUT = :LAYOUT";
    default: return {};
  }
}

}  // namespace vel
