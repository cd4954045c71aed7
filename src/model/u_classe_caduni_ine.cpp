/*
 * Supplies the columns, key and queries for the teams of each unit, reading CADUNI_INE alone, so
 * there are no joined names to declare through SemFlag.
 */
#include "model/u_classe_caduni_ine.h"

namespace vel {

namespace {
constexpr TCampo kCampos[] = {
    {.campo = "CD_UNIDADE", .obrigatorio = true},
    {.campo = "INE", .tamanho = 10, .obrigatorio = true},
    {.campo = "AREA", .tamanho = 4},
    {.campo = "DE_EQUIPE", .tamanho = 60},
    {.campo = "SG_EQUIPE", .tamanho = 10},
};
constexpr std::string_view kChave[] = {"INE", "CD_UNIDADE"};
}  // namespace

TCampos TCaduni_ine_T::Campos() const { return kCampos; }
TNomes TCaduni_ine_T::Chave() const { return kChave; }

std::string TCaduni_ine_T::Get_SQL(int TipoSQL) const {
  const std::string base = "SELECT * FROM CADUNI_INE ";
  switch (TipoSQL) {
    case 0:
    case 9: return base;
    // Gives the columns without rows, as long as no unit has the code -1.
    case 1: return base + " WHERE CD_UNIDADE = -1";
    case 2: return base + " WHERE CD_UNIDADE = :CD_UNIDADE AND INE = :INE ";
    case 3: return base + " WHERE CD_UNIDADE = :CD_UNIDADE ";
    default: return {};
  }
}

}  // namespace vel
