/*
 * Supplies the fields, the three-part key and the SQL of the HIPERDIA exams recorded for a form,
 * adding the exam's description through a left join, so a row whose code is not in EXA_HIPERDIA
 * still comes, with a null description.
 */
#include "model/u_classe_exa_fa_hiperdia.h"

namespace vel {

namespace {
constexpr TCampo kCampos[] = {
    {.campo = "CD_UNIDADE", .obrigatorio = true},
    {.campo = "NFICHA", .obrigatorio = true},
    {.campo = "CD_EXA_HIPERDIA", .tamanho = 2, .obrigatorio = true},
    {.campo = "FLG_REALIZOU", .tamanho = 1},
    {.campo = "DT_REALIZOU", .mascara = "!99/99/9999;1;_"},
    {.campo = "RESULTADO", .tamanho = 50},
};
constexpr std::string_view kChave[] = {"CD_UNIDADE", "NFICHA", "CD_EXA_HIPERDIA"};
// Comes from the joined EXA_HIPERDIA, not from EXA_FA_HIPERDIA.
constexpr std::string_view kSemFlag[] = {"DE_EXA_HIPERDIA"};
}  // namespace

TCampos TExa_fa_hiperdia_T::Campos() const { return kCampos; }
TNomes TExa_fa_hiperdia_T::Chave() const { return kChave; }
TNomes TExa_fa_hiperdia_T::SemFlag() const { return kSemFlag; }

std::string TExa_fa_hiperdia_T::Get_SQL(int TipoSQL) const {
  const std::string base =
      "SELECT FE.*, E.DE_EXA_HIPERDIA FROM EXA_FA_HIPERDIA FE LEFT JOIN EXA_HIPERDIA E ON "
      "E.CD_EXA_HIPERDIA=FE.CD_EXA_HIPERDIA ";
  switch (TipoSQL) {
    case 0:
    case 9: return base;
    case 1: return base + " WHERE FE.CD_UNIDADE IS NULL ";
    // Filters by two of the three key columns, so it returns all the exams of one form, not a
    // single row.
    case 2: return base + " WHERE FE.CD_UNIDADE = :CD_UNIDADE AND FE.NFICHA = :NFICHA ";
    default: return {};
  }
}

}  // namespace vel
