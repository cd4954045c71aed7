#include "model/u_classe_cadvacina_grupo.h"

namespace vel {

namespace {
constexpr TCampo kCampos[] = {
    {.campo = "CD_CADVACINA_GRUPO", .obrigatorio = true},
    {.campo = "DE_CADVACINA_GRUPO", .tamanho = 40},
    {.campo = "SEXO", .tamanho = 1},
    {.campo = "IDADE_DE"},
    {.campo = "IDADE_ATE"},
};
constexpr std::string_view kChave[] = {"CD_CADVACINA_GRUPO"};
std::string BaseCadvacina_grupo() { return "SELECT * FROM CADVACINA_GRUPO"; }
}  // namespace

TCampos TCadvacina_grupo_T::Campos() const { return kCampos; }
TNomes TCadvacina_grupo_T::Chave() const { return kChave; }

std::string TCadvacina_grupo_T::Get_SQL(int TipoSQL) const {
  switch (TipoSQL) {
    case 0:
    case 9: return BaseCadvacina_grupo();
    case 1: return BaseCadvacina_grupo() + " WHERE CD_CADVACINA_GRUPO IS NULL";
    case 2: return BaseCadvacina_grupo() + " WHERE CD_CADVACINA_GRUPO = :CD_CADVACINA_GRUPO ";
    case 3: return BaseCadvacina_grupo() + " WHERE DE_CADVACINA_GRUPO LIKE '%' || :DE_CADVACINA_GRUPO || '%' ";
    default: return {};
  }
}

}  // namespace vel
