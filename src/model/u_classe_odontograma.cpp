#include "model/u_classe_odontograma.h"

namespace vel {

namespace {
constexpr TCampo kCampos[] = {
    {.campo = "CD_ODONTOGRAMA", .obrigatorio = true},
    {.campo = "NMATRICULA", .obrigatorio = true},
    {.campo = "DATA", .mascara = "!99/99/9999;1;_", .obrigatorio = true},
    {.campo = "FLG_APARELHO"},
    {.campo = "FLG_CONTENCAO"},
    {.campo = "FLG_PERMANENTE"},
    {.campo = "FLG_PROT_TOT_SUPERIOR"},
    {.campo = "FLG_PROT_TOT_INFERIOR"},
};
constexpr std::string_view kChave[] = {"CD_ODONTOGRAMA"};
}  // namespace

TCampos TOdontograma_T::Campos() const { return kCampos; }
TNomes TOdontograma_T::Chave() const { return kChave; }

std::string TOdontograma_T::Get_SQL(int TipoSQL) const {
  const std::string base = "SELECT * FROM ODONTOGRAMA";
  switch (TipoSQL) {
    case 0:
    case 9: return base;
    case 1: return base + " WHERE CD_ODONTOGRAMA IS NULL";
    case 2: return base + " WHERE CD_ODONTOGRAMA = :CD_ODONTOGRAMA";
    case 3: return base + " WHERE NMATRICULA = :NMATRICULA ORDER BY DATA DESC";
    default: return {};
  }
}

}  // namespace vel
