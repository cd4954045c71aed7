#include "model/u_classe_vacina_campanha.h"

namespace vel {

namespace {
constexpr TCampo kCampos[] = {
    {.campo = "CD_CAMPANHA", .obrigatorio = true},
    {.campo = "DE_CAMPANHA", .tamanho = 40},
    {.campo = "DT_INICIO", .mascara = "!99/99/9999;1;_"},
    {.campo = "DT_FIM", .mascara = "!99/99/9999;1;_"},
};
constexpr std::string_view kChave[] = {"CD_CAMPANHA"};
std::string BaseVacina_campanha() { return "SELECT * FROM VACINA_CAMPANHA"; }
}  // namespace

TCampos TVacina_campanha_T::Campos() const { return kCampos; }
TNomes TVacina_campanha_T::Chave() const { return kChave; }

std::string TVacina_campanha_T::Get_SQL(int TipoSQL) const {
  switch (TipoSQL) {
    case 0:
    case 9: return BaseVacina_campanha();
    case 1: return BaseVacina_campanha() + " WHERE CD_CAMPANHA IS NULL";
    case 2: return BaseVacina_campanha() + " WHERE CD_CAMPANHA = :CD_CAMPANHA";
    case 3: return BaseVacina_campanha() + " WHERE DE_CAMPANHA LIKE '%' || :DE_CAMPANHA || '%' ";
    default: return {};
  }
}

}  // namespace vel
