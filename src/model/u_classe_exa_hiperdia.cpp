/*
 * Describes the HIPERDIA exam table and builds its queries, adding a typed null DT_REALIZOU that
 * the table itself does not supply.
 */
#include "model/u_classe_exa_hiperdia.h"

namespace vel {

namespace {
constexpr TCampo kCampos[] = {
    {.campo = "CD_EXA_HIPERDIA", .tamanho = 2, .obrigatorio = true},
    {.campo = "DE_EXA_HIPERDIA", .tamanho = 50},
    {.campo = "DT_REALIZOU", .mascara = "!99/99/9999;1;_"},
};
constexpr std::string_view kChave[] = {"CD_EXA_HIPERDIA"};
constexpr std::string_view kSemFlag[] = {"DT_REALIZOU"};
}  // namespace

TCampos TExa_hiperdia_T::Campos() const { return kCampos; }
TNomes TExa_hiperdia_T::Chave() const { return kChave; }
TNomes TExa_hiperdia_T::SemFlagSeHouver() const { return kSemFlag; }

std::string TExa_hiperdia_T::Get_SQL(int TipoSQL) const {
  // Has no trailing blank, so each appended clause must start with one.
  const std::string base = "SELECT E.*, CAST(NULL AS DATE) AS DT_REALIZOU FROM EXA_HIPERDIA E";
  switch (TipoSQL) {
    case 0:
    case 9: return base;
    case 1: return base + " WHERE E.CD_EXA_HIPERDIA IS NULL";
    case 2: return base + " WHERE E.CD_EXA_HIPERDIA = :CD_EXA_HIPERDIA";
    case 3:
      // The casts give the constant columns a fixed type and width; RESULTADO has the 50
      // characters of the field in TExa_fa_hiperdia.
      return "SELECT DE_EXA_HIPERDIA, CD_EXA_HIPERDIA, CAST('N' AS VARCHAR(1)) AS REALIZOU, CAST(NULL AS DATE) AS "
             "DT_REALIZOU, CAST(NULL AS VARCHAR(50)) AS RESULTADO FROM EXA_HIPERDIA ";
    // The SQL adds the wildcards itself, so the caller passes the bare text; a null parameter
    // makes the whole pattern null and finds nothing.
    case 4: return base + " WHERE DE_EXA_HIPERDIA LIKE '%' || :DE_EXA_HIPERDIA || '%' ";
    default: return {};
  }
}

}  // namespace vel
