#include "model/u_classe_enca_tipo_vaga.h"

namespace vel {

namespace {
constexpr TCampo kCampos[] = {
    {.campo = "CD_ENCA_TIPO_VAGA", .obrigatorio = true},
    {.campo = "DE_ENCA_TIPO_VAGA", .tamanho = 40},
};
constexpr std::string_view kChave[] = {"CD_ENCA_TIPO_VAGA"};
}  // namespace

TCampos TEnca_tipo_vaga_T::Campos() const { return kCampos; }
TNomes TEnca_tipo_vaga_T::Chave() const { return kChave; }

std::string TEnca_tipo_vaga_T::Get_SQL(int TipoSQL) const {
  const std::string base = "SELECT * FROM ENCA_TIPO_VAGA";
  switch (TipoSQL) {
    case 0:
    case 9: return base;
    case 1: return base + " WHERE CD_ENCA_TIPO_VAGA IS NULL";
    case 2: return base + " WHERE CD_ENCA_TIPO_VAGA = :CD_ENCA_TIPO_VAGA";
    case 3: return base + " WHERE DE_ENCA_TIPO_VAGA LIKE '%' || :DE_ENCA_TIPO_VAGA || '%' ";
    default: return {};
  }
}

}  // namespace vel
