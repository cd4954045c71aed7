#include "model/u_classe_vacina_campanha.h"

namespace vel {

namespace {
constexpr TCampo kCampos[] = {
    {.campo = "CD_CAMPANHA", .rotulo = "Código", .tamanho = 10, .obrigatorio = true},
    {.campo = "DE_CAMPANHA", .rotulo = "Descrição", .tamanho = 60},
};
constexpr std::string_view kChave[] = {"CD_CAMPANHA"};
}  // namespace

TCampos TVacina_campanha_T::Campos() const { return kCampos; }
TNomes TVacina_campanha_T::Chave() const { return kChave; }

std::string TVacina_campanha_T::Get_SQL(int TipoSQL) const {
  const std::string base = "SELECT V.* FROM VACINA_CAMPANHA V ";
  switch (TipoSQL) {
    case 0:
    case 9: return base;
    case 1: return base + "WHERE 1 = 0";
    case 2: return base + "WHERE V.CD_CAMPANHA = :CD_CAMPANHA";
    default: return {};
  }
}

}  // namespace vel
