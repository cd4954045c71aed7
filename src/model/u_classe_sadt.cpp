#include "model/u_classe_sadt.h"

namespace vel {

namespace {
constexpr TCampo kCampos[] = {
    {.campo = "CD_UNIDADE", .rotulo = "CD_UNIDADE", .obrigatorio = true},
    {.campo = "NFICHA", .rotulo = "NFICHA", .obrigatorio = true},
};
constexpr std::string_view kChave[] = {"CD_UNIDADE", "NFICHA"};
}  // namespace

TCampos TSadt_T::Campos() const { return kCampos; }
TNomes TSadt_T::Chave() const { return kChave; }

std::string TSadt_T::Get_SQL(int TipoSQL) const {
  const std::string base = "SELECT S.* FROM SADT S ";
  switch (TipoSQL) {
    case 0:
    case 9: return base;
    case 1: return base + "WHERE 1 = 0";
    case 2: return base + "WHERE S.CD_UNIDADE = :CD_UNIDADE AND S.NFICHA = :NFICHA";
    case 13: return base + "WHERE S.CD_AGENDASERV = :CD_AGENDA";
    default: return {};
  }
}

}  // namespace vel
