#include "model/u_classe_telefones_uteis.h"

namespace vel {

namespace {
constexpr TCampo kCampos[] = {
    {.campo = "CONT", .rotulo = "Código", .obrigatorio = true},
    {.campo = "LUGAR", .rotulo = "Local", .tamanho = 60, .obrigatorio = true},
};
constexpr std::string_view kChave[] = {"CONT"};
constexpr std::string_view kSemFlag[] = {"MUNICIPIO", "UF"};
}  // namespace

TCampos TTelefones_uteis_T::Campos() const { return kCampos; }
TNomes TTelefones_uteis_T::Chave() const { return kChave; }
TNomes TTelefones_uteis_T::SemFlag() const { return kSemFlag; }

std::string TTelefones_uteis_T::Get_SQL(int TipoSQL) const {
  const std::string base =
      "SELECT T.*, M.MUNICIPIO, M.UF FROM TELEFONES_UTEIS T LEFT JOIN CADMUN M ON M.CD_MUNICIPIO = T.CD_MUNICIPIO";
  switch (TipoSQL) {
    case 0:
    case 9: return base;
    case 1: return base + " WHERE T.CONT IS NULL";
    case 2: return base + " WHERE T.CONT = :CONT";
    default: return {};
  }
}

}  // namespace vel
