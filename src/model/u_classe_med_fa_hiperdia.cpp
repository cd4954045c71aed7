#include "model/u_classe_med_fa_hiperdia.h"

namespace vel {

namespace {
constexpr TCampo kCampos[] = {
    {.campo = "CD_UNIDADE", .obrigatorio = true},
    {.campo = "NFICHA", .obrigatorio = true},
    {.campo = "CD_MED_HIPERDIA", .tamanho = 2, .obrigatorio = true},
    {.campo = "DOSE_DIARIA"},
};
constexpr std::string_view kChave[] = {"CD_UNIDADE", "NFICHA", "CD_MED_HIPERDIA"};
constexpr std::string_view kSemFlag[] = {"DE_MED_HIPERDIA"};
}  // namespace

TCampos TMed_fa_hiperdia_T::Campos() const { return kCampos; }
TNomes TMed_fa_hiperdia_T::Chave() const { return kChave; }
TNomes TMed_fa_hiperdia_T::SemFlag() const { return kSemFlag; }

std::string TMed_fa_hiperdia_T::Get_SQL(int TipoSQL) const {
  const std::string base =
      "SELECT FM.*, M.DE_MED_HIPERDIA FROM MED_FA_HIPERDIA FM LEFT JOIN MED_HIPERDIA M ON "
      "M.CD_MED_HIPERDIA=FM.CD_MED_HIPERDIA ";
  switch (TipoSQL) {
    case 0:
    case 9: return base;
    case 1: return base + " WHERE FM.CD_UNIDADE IS NULL ";
    case 2: return base + " WHERE FM.CD_UNIDADE = :CD_UNIDADE AND FM.NFICHA = :NFICHA ";
    default: return {};
  }
}

}  // namespace vel
