#include "model/u_classe_ciapficha.h"

namespace vel {

namespace {
constexpr TCampo kCampos[] = {
    {.campo = "CD_UNIDADE", .rotulo = "CD_UNIDADE", .obrigatorio = true},
    {.campo = "NFICHA", .rotulo = "NFICHA", .obrigatorio = true},
    {.campo = "CD_CIAP", .rotulo = "CD_CIAP", .obrigatorio = true},
    {.campo = "CD_SIA", .rotulo = "CIAP", .tamanho = 6},
};
constexpr std::string_view kChave[] = {"CD_UNIDADE", "NFICHA", "CD_CIAP"};
constexpr std::string_view kSemFlag[] = {"CD_SIA", "DE_CIAP"};
}  // namespace

TCampos TCiapficha_T::Campos() const { return kCampos; }
TNomes TCiapficha_T::Chave() const { return kChave; }
TNomes TCiapficha_T::SemFlag() const { return kSemFlag; }

std::string TCiapficha_T::Get_SQL(int TipoSQL) const {
  const std::string base =
      "SELECT CF.*, C.CD_SIA, C.DE_CIAP FROM CIAPFICHA CF LEFT JOIN CADCIAP C ON C.CD_CIAP = CF.CD_CIAP ";
  switch (TipoSQL) {
    case 0:
    case 9: return base;
    case 1: return base + " WHERE CF.NFICHA IS NULL";
    case 2: return base + " WHERE CF.CD_UNIDADE = :CD_UNIDADE AND CF.NFICHA = :NFICHA";
    default: return {};
  }
}

}  // namespace vel
