#include "model/u_classe_preg_odonto.h"

namespace vel {

namespace {
constexpr TCampo kCampos[] = {
    {.campo = "CD_PROCED", .rotulo = "CD_PROCED", .tamanho = 11, .obrigatorio = true},
    {.campo = "FLG_PERMANENTE", .rotulo = "FLG_PERMANENTE"},
    {.campo = "FLG_DECIDUO", .rotulo = "FLG_DECIDUO"},
    {.campo = "FLG_SEXTANTE", .rotulo = "FLG_SEXTANTE"},
    {.campo = "FLG_ARCADA", .rotulo = "FLG_ARCADA"},
    {.campo = "FLG_BOCA", .rotulo = "FLG_BOCA"},
};
constexpr std::string_view kChave[] = {"CD_PROCED"};
}  // namespace

TCampos TPreg_odonto_T::Campos() const { return kCampos; }
TNomes TPreg_odonto_T::Chave() const { return kChave; }

std::string TPreg_odonto_T::Get_SQL(int TipoSQL) const {
  const std::string base = "SELECT * FROM PREG_ODONTO";
  switch (TipoSQL) {
    case 0:
    case 9: return base;
    case 1: return base + " WHERE CD_PROCED IS NULL";
    case 2: return base + " WHERE CD_PROCED = :CD_PROCED";
    default: return {};
  }
}

}  // namespace vel
