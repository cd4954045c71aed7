#include "model/u_classe_med_hiperdia.h"

namespace vel {

namespace {
constexpr TCampo kCampos[] = {
    {.campo = "CD_MED_HIPERDIA", .tamanho = 2, .obrigatorio = true},
    {.campo = "DE_MED_HIPERDIA", .tamanho = 50},
};
constexpr std::string_view kChave[] = {"CD_MED_HIPERDIA"};
}  // namespace

TCampos TMed_hiperdia_T::Campos() const { return kCampos; }
TNomes TMed_hiperdia_T::Chave() const { return kChave; }

std::string TMed_hiperdia_T::Get_SQL(int TipoSQL) const {
  const std::string base = "SELECT * FROM MED_HIPERDIA";
  switch (TipoSQL) {
    case 0:
    case 9: return base;
    case 1: return base + " WHERE CD_MED_HIPERDIA IS NULL";
    case 2: return base + " WHERE CD_MED_HIPERDIA = :CD_MED_HIPERDIA";
    case 3:
      return "SELECT DE_MED_HIPERDIA, CD_MED_HIPERDIA, CAST(0 AS FLOAT) AS DOSE FROM MED_HIPERDIA WHERE "
             "CD_MED_HIPERDIA <> '00' ";
    case 4: return base + " WHERE DE_MED_HIPERDIA LIKE '%' || :DE_MED_HIPERDIA || '%' ";
    default: return {};
  }
}

}  // namespace vel
