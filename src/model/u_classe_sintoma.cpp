#include "model/u_classe_sintoma.h"

namespace vel {

namespace {
constexpr TCampo kCampos[] = {
    {.campo = "CD_SINTOMA", .obrigatorio = true},
    {.campo = "DE_SINTOMA", .tamanho = 100},  // the column's own size (wider than 50)
    {.campo = "CD_ORDEM_ESCOLHA"},
};
constexpr std::string_view kChave[] = {"CD_SINTOMA"};
}  // namespace

TCampos TSintoma_T::Campos() const { return kCampos; }
TNomes TSintoma_T::Chave() const { return kChave; }

std::string TSintoma_T::Get_SQL(int TipoSQL) const {
  const std::string base = "SELECT CD_SINTOMA, DE_SINTOMA FROM SINTOMA";
  switch (TipoSQL) {
    case 0:
    case 9: return base + " ORDER BY DE_SINTOMA";
    case 1: return base + " WHERE CD_SINTOMA IS NULL";
    case 2: return base + " WHERE CD_SINTOMA = :CD_SINTOMA";
    case 3: return "SELECT CAST('N' AS VARCHAR(1)) AS FLG_OK, DE_SINTOMA, CD_SINTOMA FROM SINTOMA ORDER BY CD_SINTOMA";
    case 4: return base + " WHERE DE_SINTOMA LIKE '%' || :DE_SINTOMA || '%' ORDER BY DE_SINTOMA";
    default: return {};
  }
}

}  // namespace vel
