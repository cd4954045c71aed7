#include "model/u_classe_tipoficha.h"

namespace vel {

namespace {
constexpr TCampo kCampos[] = {
    {.campo = "CD_TIPOFICHA", .rotulo = "Código", .tamanho = 3, .obrigatorio = true},
    {.campo = "TIPOFICHA", .rotulo = "Descrição", .tamanho = 40},
};
constexpr std::string_view kChave[] = {"CD_TIPOFICHA"};
}  // namespace

TCampos TTipoficha_T::Campos() const { return kCampos; }
TNomes TTipoficha_T::Chave() const { return kChave; }

std::string TTipoficha_T::Get_SQL(int TipoSQL) const {
  const std::string base = "SELECT T.* FROM TIPOFICHA T ";
  switch (TipoSQL) {
    case 0:
    case 9: return base;
    case 1: return base + "WHERE 1 = 0";
    case 2: return base + "WHERE T.CD_TIPOFICHA = :CD_TIPOFICHA";
    case 3: return base + "WHERE T.TIPOFICHA LIKE '%' || :TIPOFICHA || '%'";
    default: return {};
  }
}

}  // namespace vel
