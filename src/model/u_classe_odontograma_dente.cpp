#include "model/u_classe_odontograma_dente.h"

namespace vel {

namespace {
constexpr TCampo kCampos[] = {
    {.campo = "CD_ODONTOGRAMA", .rotulo = "Odontograma", .obrigatorio = true},
    {.campo = "CD_DENTE", .rotulo = "Dente", .obrigatorio = true},
    {.campo = "SITUACAO", .rotulo = "Situação", .tamanho = 10},
};
constexpr std::string_view kChave[] = {"CD_ODONTOGRAMA", "CD_DENTE"};
}  // namespace

TCampos TOdontograma_dente_T::Campos() const { return kCampos; }
TNomes TOdontograma_dente_T::Chave() const { return kChave; }

std::string TOdontograma_dente_T::Get_SQL(int TipoSQL) const {
  const std::string base = "SELECT O.* FROM ODONTOGRAMA_DENTE O ";
  switch (TipoSQL) {
    case 0:
    case 9: return base;
    case 1: return base + "WHERE 1 = 0";
    case 2: return base + "WHERE O.CD_ODONTOGRAMA = :CD_ODONTOGRAMA";
    default: return {};
  }
}

}  // namespace vel
