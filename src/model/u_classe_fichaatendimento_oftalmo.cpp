#include "model/u_classe_fichaatendimento_oftalmo.h"

namespace vel {

namespace {
// Only the key is described: the findings keep their column names and are free.
constexpr TCampo kCampos[] = {
    {.campo = "CD_UNIDADE", .obrigatorio = true},
    {.campo = "NFICHA", .obrigatorio = true},
};
constexpr std::string_view kChave[] = {"CD_UNIDADE", "NFICHA"};
}  // namespace

TCampos TFichaatendimento_oftalmo_T::Campos() const { return kCampos; }
TNomes TFichaatendimento_oftalmo_T::Chave() const { return kChave; }

std::string TFichaatendimento_oftalmo_T::Get_SQL(int TipoSQL) const {
  const std::string base = "SELECT * FROM FICHAATENDIMENTO_OFTALMO FO ";
  switch (TipoSQL) {
    case 0:
    case 9: return base;
    case 1: return base + " WHERE FO.CD_UNIDADE = -1 AND FO.NFICHA = -1";
    case 2: return base + " WHERE FO.CD_UNIDADE = :CD_UNIDADE AND FO.NFICHA = :NFICHA";
    default: return {};
  }
}

}  // namespace vel
