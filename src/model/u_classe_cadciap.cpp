#include "model/u_classe_cadciap.h"

namespace vel {

namespace {
constexpr TCampo kCampos[] = {
    {.campo = "CD_CIAP", .obrigatorio = true},
    {.campo = "CD_SIA", .tamanho = 6},
    {.campo = "DE_CIAP", .tamanho = 70},
};
constexpr std::string_view kChave[] = {"CD_CIAP"};
}  // namespace

TCampos TCadciap_T::Campos() const { return kCampos; }
TNomes TCadciap_T::Chave() const { return kChave; }

std::string TCadciap_T::Get_SQL(int TipoSQL) const {
  const std::string base = "SELECT * FROM CADCIAP";
  switch (TipoSQL) {
    case 0:
    case 9: return base;
    case 1: return base + " WHERE CD_CIAP IS NULL";
    case 2: return base + " WHERE CD_CIAP = :CD_CIAP";
    case 3: return base + " WHERE CD_SIA = :CD_SIA";
    default: return {};
  }
}

}  // namespace vel
