/*
 * Maps the links from one specialty to another and picks their SELECT by number. The numbered
 * variants share one joined query and differ in the filter added to it; a number without a case
 * gives an empty string.
 */
#include "model/u_classe_especialidades_consultorio.h"

namespace vel {

namespace {
constexpr TCampo kCampos[] = {
    {.campo = "CD_ESPEC", .rotulo = "CD_ESPEC", .tamanho = 3, .obrigatorio = true},
    {.campo = "CD_ESPEC_PERMITIDA", .rotulo = "CD_ESPEC_PERMITIDA", .tamanho = 3, .obrigatorio = true},
};
constexpr std::string_view kChave[] = {"CD_ESPEC", "CD_ESPEC_PERMITIDA"};
constexpr std::string_view kSemFlag[] = {"ESPECIFICACAO"};
}  // namespace

TCampos TEspecialidades_consultorio_T::Campos() const { return kCampos; }
TNomes TEspecialidades_consultorio_T::Chave() const { return kChave; }
TNomes TEspecialidades_consultorio_T::SemFlagSeHouver() const { return kSemFlag; }

std::string TEspecialidades_consultorio_T::Get_SQL(int TipoSQL) const {
  // With the permitted specialty's name, never written.
  const std::string base =
      "SELECT EC.*, E.ESPECIFICACAO FROM ESPECIALIDADES_CONSULTORIO EC "
      "LEFT JOIN ESPECIALIDADES E ON E.CD_ESPEC = EC.CD_ESPEC_PERMITIDA ";
  switch (TipoSQL) {
    case 0:
    case 9: return base;
    // CD_ESPEC is a required part of the key, so no stored link should match and the query brings
    // just the columns.
    case 1: return base + " WHERE EC.CD_ESPEC IS NULL ";
    case 2: return base + " WHERE EC.CD_ESPEC = :CD_ESPEC ";
    case 3: return base + " WHERE EC.CD_ESPEC_PERMITIDA = :CD_ESPEC_PERMITIDA ";
    default: return {};
  }
}

}  // namespace vel
