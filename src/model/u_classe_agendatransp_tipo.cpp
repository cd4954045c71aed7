#include "model/u_classe_agendatransp_tipo.h"

namespace vel {

namespace {
constexpr TCampo kCampos[] = {
    {.campo = "CD_AGENDATRANSP_TIPO", .rotulo = "Código", .obrigatorio = true},
    {.campo = "DE_AGENDATRANSP_TIPO", .rotulo = "Descrição", .tamanho = 60},
};
constexpr std::string_view kChave[] = {"CD_AGENDATRANSP_TIPO"};
}  // namespace

TCampos TAgendatransp_tipo_T::Campos() const { return kCampos; }
TNomes TAgendatransp_tipo_T::Chave() const { return kChave; }

std::string TAgendatransp_tipo_T::Get_SQL(int TipoSQL) const {
  const std::string base = "SELECT T.* FROM AGENDATRANSP_TIPO T ";
  switch (TipoSQL) {
    case 0:
    case 9: return base;
    case 1: return base + "WHERE 1 = 0";
    case 2: return base + "WHERE T.CD_AGENDATRANSP_TIPO = :CD_AGENDATRANSP_TIPO";
    default: return {};
  }
}

}  // namespace vel
