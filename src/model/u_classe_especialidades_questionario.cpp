/*
 * Maps the pairs of specialty and questionnaire and picks their SELECT by number, adding a filter
 * to one shared query; a number without a case gives an empty string.
 */
#include "model/u_classe_especialidades_questionario.h"

namespace vel {

namespace {
constexpr TCampo kCampos[] = {
    {.campo = "CD_ESPEC", .rotulo = "CD_ESPEC", .obrigatorio = true},
    {.campo = "CD_QUESTIONARIO", .rotulo = "CD_QUESTIONARIO", .obrigatorio = true},
};
constexpr std::string_view kChave[] = {"CD_ESPEC", "CD_QUESTIONARIO"};
constexpr std::string_view kSemFlag[] = {"DE_QUESTIONARIO"};
}  // namespace

TCampos TEspecialidades_questionario_T::Campos() const { return kCampos; }
TNomes TEspecialidades_questionario_T::Chave() const { return kChave; }
TNomes TEspecialidades_questionario_T::SemFlagSeHouver() const { return kSemFlag; }

// The left join keeps a link whose questionnaire is not found, with a null DE_QUESTIONARIO. The
// base ends in a space, so a WHERE can follow it directly.
std::string TEspecialidades_questionario_T::Get_SQL(int TipoSQL) const {
  // With the questionnaire's description, never written.
  const std::string base =
      "SELECT EQ.*, Q.DE_QUESTIONARIO FROM ESPECIALIDADES_QUESTIONARIO EQ "
      "LEFT JOIN QUESTIONARIO Q ON Q.CD_QUESTIONARIO = EQ.CD_QUESTIONARIO ";
  switch (TipoSQL) {
    case 0:
    case 9: return base;
    case 1: return base + " WHERE EQ.CD_ESPEC IS NULL ";
    case 2: return base + " WHERE EQ.CD_ESPEC = :CD_ESPEC ";
    default: return {};
  }
}

}  // namespace vel
