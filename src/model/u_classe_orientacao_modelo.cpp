#include "model/u_classe_orientacao_modelo.h"

namespace vel {

namespace {
constexpr TCampo kCampos[] = {
    {.campo = "CD_MODELO", .obrigatorio = true},
    {.campo = "DE_MODELO", .tamanho = 50},
    {.campo = "DE_TITULO", .tamanho = 80},
    {.campo = "DE_TEXTO"},
};
constexpr std::string_view kChave[] = {"CD_MODELO"};
}  // namespace

TCampos TOrientacao_modelo_T::Campos() const { return kCampos; }
TNomes TOrientacao_modelo_T::Chave() const { return kChave; }

std::string TOrientacao_modelo_T::Get_SQL(int TipoSQL) const {
  const std::string base = "SELECT * FROM ORIENTACAO_MODELO";
  switch (TipoSQL) {
    case 0:
    case 9: return base + " ORDER BY DE_MODELO";
    case 1: return base + " WHERE CD_MODELO IS NULL";
    case 2: return base + " WHERE CD_MODELO = :CD_MODELO";
    default: return {};
  }
}

}  // namespace vel
