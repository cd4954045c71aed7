/*
 * Supplies the select texts and column metadata of the specialties, with the occupation's
 * description joined from TU_CBO. DE_CBO belongs to that other table, so SemFlag names it apart
 * from the specialty's own columns.
 */
#include "model/u_classe_especialidades.h"

namespace vel {

namespace {
constexpr TCampo kCampos[] = {
    {.campo = "CD_ESPEC", .tamanho = 3, .obrigatorio = true},
    {.campo = "ESPECIFICACAO", .tamanho = 40},
    {.campo = "CD_CBO", .tamanho = 6},
    {.campo = "DESCEXCLI"},
    {.campo = "CD_TIPOFICHA", .tamanho = 3},
    {.campo = "SEXO", .tamanho = 1},
    {.campo = "IDADE_DE"},
    {.campo = "IDADE_ATE"},
    {.campo = "MSG_AGENDA", .tamanho = 500},
    {.campo = "VIGENCIA"},
    {.campo = "CD_TIPO_ATEND", .tamanho = 2},
};
constexpr std::string_view kChave[] = {"CD_ESPEC"};
constexpr std::string_view kSemFlag[] = {"DE_CBO"};
}  // namespace

TCampos TEspecialidades_T::Campos() const { return kCampos; }
TNomes TEspecialidades_T::Chave() const { return kChave; }
TNomes TEspecialidades_T::SemFlag() const { return kSemFlag; }

std::string TEspecialidades_T::Get_SQL(int TipoSQL) const {
  // The outer join keeps a specialty without a CBO, with DE_CBO null.
  const std::string base = "SELECT E.*, C.DE_CBO FROM ESPECIALIDADES E LEFT JOIN TU_CBO C ON C.CD_CBO = E.CD_CBO ";
  switch (TipoSQL) {
    case 0:
    case 9: return base;
    case 1: return base + " WHERE E.CD_ESPEC IS NULL";
    case 2: return base + " WHERE E.CD_ESPEC = :CD_ESPEC";
    case 3: return base + " WHERE E.CD_CBO = :CD_CBO";
    // The wildcards are added in the SQL, so the caller binds the bare text: ORTO searches for
    // '%ORTO%', a match anywhere in the description.
    case 4: return base + " WHERE ESPECIFICACAO LIKE '%' || :ESPECIFICACAO || '%' ";
    default: return {};
  }
}

}  // namespace vel
