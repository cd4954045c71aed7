#include "model/u_classe_tu_carater_atendimento.h"

namespace vel {

namespace {
constexpr TCampo kCampos[] = {
    {.campo = "CD_CARATER_ATEND", .tamanho = 2, .obrigatorio = true},
    {.campo = "DE_CARATER_ATEND", .tamanho = 80},
};
constexpr std::string_view kChave[] = {"CD_CARATER_ATEND"};
}  // namespace

TCampos TTu_carater_atendimento_T::Campos() const { return kCampos; }
TNomes TTu_carater_atendimento_T::Chave() const { return kChave; }

std::string TTu_carater_atendimento_T::Get_SQL(int TipoSQL) const {
  const std::string base = "SELECT * FROM TU_CARATER_ATENDIMENTO";
  switch (TipoSQL) {
    case 0:
    case 9: return base;
    case 1: return base + " WHERE CD_CARATER_ATEND IS NULL";
    case 2: return base + " WHERE CD_CARATER_ATEND = :CD_CARATER_ATEND";
    default: return {};
  }
}

}  // namespace vel
