#include "model/u_classe_med_hiperdia.h"

namespace vel {

namespace {
constexpr TCampo kCampos[] = {
    {.campo = "CD_MED_HIPERDIA", .rotulo = "Código", .obrigatorio = true},
    {.campo = "DE_MED_HIPERDIA", .rotulo = "Medicamento", .tamanho = 60},
};
constexpr std::string_view kChave[] = {"CD_MED_HIPERDIA"};
}  // namespace

TCampos TMed_hiperdia_T::Campos() const { return kCampos; }
TNomes TMed_hiperdia_T::Chave() const { return kChave; }

std::string TMed_hiperdia_T::Get_SQL(int TipoSQL) const {
  const std::string base = "SELECT M.* FROM MED_HIPERDIA M ";
  switch (TipoSQL) {
    case 0:
    case 9: return base;
    case 1: return base + "WHERE 1 = 0";
    case 2: return base + "WHERE M.CD_MED_HIPERDIA = :CD_MED_HIPERDIA";
    default: return {};
  }
}

}  // namespace vel
