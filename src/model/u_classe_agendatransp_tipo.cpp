#include "model/u_classe_agendatransp_tipo.h"

namespace vel {

namespace {
constexpr TCampo kCampos[] = {
    {.campo = "CD_AGENDATRANSP_TIPO", .obrigatorio = true},
    {.campo = "DE_AGENDATRANSP_TIPO", .tamanho = 40},
    {.campo = "COR_GRID", .tamanho = 20},
};
constexpr std::string_view kChave[] = {"CD_AGENDATRANSP_TIPO"};
}  // namespace

TCampos TAgendatransp_tipo_T::Campos() const { return kCampos; }
TNomes TAgendatransp_tipo_T::Chave() const { return kChave; }

std::string TAgendatransp_tipo_T::Get_SQL(int TipoSQL) const {
  const std::string base = "SELECT * FROM AGENDATRANSP_TIPO";
  switch (TipoSQL) {
    case 0:
    case 9: return base;
    case 1: return base + " WHERE CD_AGENDATRANSP_TIPO IS NULL";
    case 2: return base + " WHERE CD_AGENDATRANSP_TIPO = :CD_AGENDATRANSP_TIPO";
    case 3: return base + " WHERE DE_AGENDATRANSP_TIPO LIKE '%' || :DE_AGENDATRANSP_TIPO || '%' ";
    default: return {};
  }
}

}  // namespace vel
