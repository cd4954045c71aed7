#include "model/u_classe_cadfunc.h"

namespace vel {

namespace {
constexpr TCampo kCampos[] = {
    {.campo = "CD_FUNC", .rotulo = "Código", .tamanho = 10, .obrigatorio = true},
    {.campo = "NOME", .rotulo = "Nome", .tamanho = 60},
};
constexpr std::string_view kChave[] = {"CD_FUNC"};
}  // namespace

TCampos TCadfunc_T::Campos() const { return kCampos; }
TNomes TCadfunc_T::Chave() const { return kChave; }

std::string TCadfunc_T::Get_SQL(int TipoSQL) const {
  const std::string base = "SELECT F.* FROM CADFUNC F ";
  switch (TipoSQL) {
    case 0:
    case 9: return base;
    case 1: return base + "WHERE 1 = 0";
    case 2: return base + "WHERE F.CD_FUNC = :CD_FUNC";
    default: return {};
  }
}

}  // namespace vel
