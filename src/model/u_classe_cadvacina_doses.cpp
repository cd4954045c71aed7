#include "model/u_classe_cadvacina_doses.h"

namespace vel {

namespace {
constexpr TCampo kCampos[] = {
    {.campo = "CD_VACINA", .rotulo = "Vacina", .obrigatorio = true},
    {.campo = "DOSE", .rotulo = "Dose", .tamanho = 5, .obrigatorio = true},
    {.campo = "DE_DOSE", .rotulo = "Descrição", .tamanho = 30},
};
constexpr std::string_view kChave[] = {"CD_VACINA", "DOSE"};
}  // namespace

TCampos TCadvacina_doses_T::Campos() const { return kCampos; }
TNomes TCadvacina_doses_T::Chave() const { return kChave; }

std::string TCadvacina_doses_T::Get_SQL(int TipoSQL) const {
  const std::string base = "SELECT D.* FROM CADVACINA_DOSES D ";
  switch (TipoSQL) {
    case 0:
    case 9: return base;
    case 1: return base + "WHERE 1 = 0";
    case 2: return base + "WHERE D.CD_VACINA = :CD_VACINA";
    default: return {};
  }
}

}  // namespace vel
