#include "model/u_classe_fichaatendimento_esus.h"

namespace vel {

namespace {
constexpr TCampo kCampos[] = {
    {.campo = "CD_UNIDADE", .obrigatorio = true},
    {.campo = "NFICHA", .obrigatorio = true},
    {.campo = "CD_CID", .tamanho = 5},
    {.campo = "CD_CONDUTA_ESUS", .tamanho = 20},
    {.campo = "FLG_ALEITAMENTO", .tamanho = 2},
    {.campo = "FLG_RACIOCINIO", .tamanho = 1},
};
constexpr std::string_view kChave[] = {"CD_UNIDADE", "NFICHA"};
}  // namespace

TCampos TFichaatendimento_esus_T::Campos() const { return kCampos; }
TNomes TFichaatendimento_esus_T::Chave() const { return kChave; }

std::string TFichaatendimento_esus_T::Get_SQL(int TipoSQL) const {
  const std::string base = "SELECT * FROM FICHAATENDIMENTO_ESUS FE ";
  switch (TipoSQL) {
    case 0:
    case 9: return base;
    case 1: return base + "WHERE FE.CD_UNIDADE IS NULL";
    case 2: return base + "WHERE (FE.CD_UNIDADE = :CD_UNIDADE) AND (FE.NFICHA = :NFICHA)";
    default: return {};
  }
}

}  // namespace vel
