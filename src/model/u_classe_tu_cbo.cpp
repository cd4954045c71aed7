#include "model/u_classe_tu_cbo.h"

namespace vel {

namespace {
constexpr TCampo kCampos[] = {
    {.campo = "CD_CBO", .rotulo = "CD_CBO", .tamanho = 6, .obrigatorio = true},
    {.campo = "DE_CBO", .rotulo = "DE_CBO", .tamanho = 100},
    {.campo = "FLG_ATIVO", .rotulo = "FLG_ATIVO"},
};
constexpr std::string_view kChave[] = {"CD_CBO"};
}  // namespace

TCampos TTu_cbo_T::Campos() const { return kCampos; }
TNomes TTu_cbo_T::Chave() const { return kChave; }

std::string TTu_cbo_T::Get_SQL(int TipoSQL) const {
  const std::string base = "SELECT * FROM TU_CBO";
  switch (TipoSQL) {
    case 0:
    case 9: return base;
    case 1: return base + " WHERE CD_CBO = '000000' ";
    case 2: return base + " WHERE CD_CBO = :CD_CBO ";
    case 3: return base + " WHERE DE_CBO LIKE :DE_CBO ";
    default: return {};
  }
}

}  // namespace vel
