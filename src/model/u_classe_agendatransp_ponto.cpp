#include "model/u_classe_agendatransp_ponto.h"

namespace vel {

namespace {
constexpr TCampo kCampos[] = {
    {.campo = "CD_AGENDATRANSP_PONTO", .obrigatorio = true},
    {.campo = "DE_AGENDATRANSP_PONTO", .tamanho = 40},
    {.campo = "CD_MUNICIPIO", .tamanho = 7},
};
constexpr std::string_view kChave[] = {"CD_AGENDATRANSP_PONTO"};
constexpr std::string_view kSemFlag[] = {"MUNICIPIO", "UF"};
}  // namespace

TCampos TAgendatransp_ponto_T::Campos() const { return kCampos; }
TNomes TAgendatransp_ponto_T::Chave() const { return kChave; }
TNomes TAgendatransp_ponto_T::SemFlag() const { return kSemFlag; }

std::string TAgendatransp_ponto_T::Get_SQL(int TipoSQL) const {
  const std::string base =
      "SELECT AP.*, M.MUNICIPIO, M.UF FROM AGENDATRANSP_PONTO AP LEFT JOIN CADMUN M ON M.CD_MUNICIPIO = AP.CD_MUNICIPIO";
  switch (TipoSQL) {
    case 0:
    case 9: return base;
    case 1: return base + " WHERE CD_AGENDATRANSP_PONTO IS NULL";
    case 2: return base + " WHERE CD_AGENDATRANSP_PONTO = :CD_AGENDATRANSP_PONTO";
    case 3: return base + " WHERE DE_AGENDATRANSP_PONTO LIKE '%' || :DE_AGENDATRANSP_PONTO || '%' ";
    default: return {};
  }
}

}  // namespace vel
