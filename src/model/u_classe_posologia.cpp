#include "model/u_classe_posologia.h"

namespace vel {

namespace {
constexpr TCampo kCampos[] = {
    {.campo = "CD_POSOLOGIA", .rotulo = "Código", .tamanho = 10, .obrigatorio = true},
    {.campo = "DE_POSOLOGIA", .rotulo = "Posologia", .tamanho = 200},
};
constexpr std::string_view kChave[] = {"CD_POSOLOGIA"};
}  // namespace

TCampos TPosologia_T::Campos() const { return kCampos; }
TNomes TPosologia_T::Chave() const { return kChave; }

std::string TPosologia_T::Get_SQL(int TipoSQL) const {
  const std::string base = "SELECT P.* FROM POSOLOGIA P ";
  switch (TipoSQL) {
    case 0:
    case 9: return base;
    case 1: return base + "WHERE 1 = 0";
    case 2: return base + "WHERE P.CD_POSOLOGIA = :CD_POSOLOGIA";
    default: return {};
  }
}

}  // namespace vel
