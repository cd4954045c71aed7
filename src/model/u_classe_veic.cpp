#include "model/u_classe_veic.h"

namespace vel {

namespace {
constexpr TCampo kCampos[] = {
    {.campo = "CD_VEICULO", .obrigatorio = true},
    {.campo = "DESCRICAO", .tamanho = 30},
    {.campo = "PLACA", .tamanho = 8},
    {.campo = "LITRO"},
};
constexpr std::string_view kChave[] = {"CD_VEICULO"};
}  // namespace

TCampos TVeic_T::Campos() const { return kCampos; }
TNomes TVeic_T::Chave() const { return kChave; }

std::string TVeic_T::Get_SQL(int TipoSQL) const {
  const std::string base = "SELECT * FROM VEIC";
  switch (TipoSQL) {
    case 0:
    case 9: return base;
    case 1: return base + " WHERE CD_VEICULO IS NULL";
    case 2: return base + " WHERE CD_VEICULO = :CD_VEICULO";
    case 3: return base + " WHERE PLACA LIKE :PLACA ";
    case 4: return base + " WHERE DESCRICAO LIKE '%' || :DESCRICAO || '%' ";
    default: return {};
  }
}

}  // namespace vel
