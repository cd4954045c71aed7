#include "model/u_classe_posologia.h"

namespace vel {

namespace {
constexpr TCampo kCampos[] = {
    {.campo = "CD_POSOLOGIA", .obrigatorio = true},
    {.campo = "DE_POSOLOGIA", .tamanho = 150},
};
constexpr std::string_view kChave[] = {"CD_POSOLOGIA"};
}  // namespace

TCampos TPosologia_T::Campos() const { return kCampos; }
TNomes TPosologia_T::Chave() const { return kChave; }

std::string TPosologia_T::Get_SQL(int TipoSQL) const {
  const std::string base = "SELECT * FROM POSOLOGIA";
  switch (TipoSQL) {
    case 0:
    case 9: return base;
    case 1: return base + " WHERE CD_POSOLOGIA IS NULL ";
    case 2: return base + " WHERE CD_POSOLOGIA = :CD_POSOLOGIA ";
    case 3: return base + " WHERE DE_POSOLOGIA LIKE '%' || :DE_POSOLOGIA || '%' ";
    default: return {};
  }
}

}  // namespace vel
