#include "model/u_classe_fichaatendimento_customizado.h"

namespace vel {

namespace {
constexpr TCampo kCampos[] = {
    {.campo = "CD_UNIDADE", .rotulo = "CD_UNIDADE", .obrigatorio = true},
    {.campo = "NFICHA", .rotulo = "NFICHA", .obrigatorio = true},
};
constexpr std::string_view kChave[] = {"CD_UNIDADE", "NFICHA"};
}  // namespace

TCampos TFichaatendimento_customizado_T::Campos() const { return kCampos; }
TNomes TFichaatendimento_customizado_T::Chave() const { return kChave; }

std::string TFichaatendimento_customizado_T::Get_SQL(int TipoSQL) const {
  const std::string base = "SELECT C.* FROM FICHAATENDIMENTO_CUSTOMIZADO C ";
  switch (TipoSQL) {
    case 0:
    case 9: return base;
    case 1: return base + "WHERE 1 = 0";
    case 2: return base + "WHERE C.CD_UNIDADE = :CD_UNIDADE AND C.NFICHA = :NFICHA";
    default: return {};
  }
}

}  // namespace vel
