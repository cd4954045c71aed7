#include "model/u_classe_raca.h"

namespace vel {

namespace {
constexpr TCampo kCampos[] = {
    {.campo = "CD_RACA", .rotulo = "Cód.Raça", .tamanho = 2, .obrigatorio = true},
    {.campo = "RACA", .rotulo = "Raça/Cor", .tamanho = 30},  // the column's own size (wider than 15)
};
constexpr std::string_view kChave[] = {"CD_RACA"};
}  // namespace

TCampos TRaca_T::Campos() const { return kCampos; }
TNomes TRaca_T::Chave() const { return kChave; }

std::string TRaca_T::Get_SQL(int TipoSQL) const {
  const std::string base = "SELECT R.* FROM RACA R ";
  switch (TipoSQL) {
    case 0:
    case 9: return base;
    case 1: return base + "WHERE 1 = 0";
    case 2: return base + "WHERE R.CD_RACA = :CD_RACA";
    case 3: return base + "WHERE R.RACA LIKE '%' || :RACA || '%' ";
    default: return {};
  }
}

}  // namespace vel
