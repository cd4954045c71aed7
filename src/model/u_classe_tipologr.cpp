#include "model/u_classe_tipologr.h"

namespace vel {

namespace {
constexpr TCampo kCampos[] = {
    {.campo = "CD_TIPOLOGR", .obrigatorio = true},
    {.campo = "TIPO", .tamanho = 20},
};
constexpr std::string_view kChave[] = {"CD_TIPOLOGR"};
}  // namespace

TCampos TTipologr_T::Campos() const { return kCampos; }
TNomes TTipologr_T::Chave() const { return kChave; }

std::string TTipologr_T::Get_SQL(int TipoSQL) const {
  const std::string base = "SELECT * FROM TIPOLOGR";
  switch (TipoSQL) {
    case 0:
    case 9: return base;
    case 1: return base + " WHERE CD_TIPOLOGR IS NULL ";
    case 2: return base + " WHERE CD_TIPOLOGR = :CD_TIPOLOGR ";
    case 4: return base + " WHERE TIPO LIKE :TIPO ";
    default: return {};
  }
}

}  // namespace vel
