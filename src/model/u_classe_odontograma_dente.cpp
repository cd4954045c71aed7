#include "model/u_classe_odontograma_dente.h"

namespace vel {

namespace {
constexpr TCampo kCampos[] = {
    {.campo = "CD_ODONTOGRAMA", .obrigatorio = true},
    {.campo = "CD_DENTE", .obrigatorio = true},
    {.campo = "FLG_AUSENTE"},
    {.campo = "FLG_HIGIDO"},
};
constexpr std::string_view kChave[] = {"CD_ODONTOGRAMA", "CD_DENTE"};
}  // namespace

TCampos TOdontograma_dente_T::Campos() const { return kCampos; }
TNomes TOdontograma_dente_T::Chave() const { return kChave; }

std::string TOdontograma_dente_T::Get_SQL(int TipoSQL) const {
  const std::string base = "SELECT * FROM ODONTOGRAMA_DENTE";
  switch (TipoSQL) {
    case 0:
    case 9: return base;
    case 1: return base + " WHERE CD_ODONTOGRAMA IS NULL";
    case 2: return base + " WHERE CD_ODONTOGRAMA = :CD_ODONTOGRAMA AND CD_DENTE = :CD_DENTE ";
    case 3: return base + " WHERE CD_ODONTOGRAMA = :CD_ODONTOGRAMA ORDER BY CD_DENTE ";
    default: return {};
  }
}

}  // namespace vel
