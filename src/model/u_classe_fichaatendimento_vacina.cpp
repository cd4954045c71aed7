#include "model/u_classe_fichaatendimento_vacina.h"

namespace vel {

namespace {
constexpr TCampo kCampos[] = {
    {.campo = "CD_UNIDADE", .rotulo = "CD_UNIDADE", .obrigatorio = true},
    {.campo = "NFICHA", .rotulo = "NFICHA", .obrigatorio = true},
    {.campo = "CD_VACINA", .rotulo = "Vacina", .obrigatorio = true},
    {.campo = "CD_ESTRATEGIA", .rotulo = "Estratégia", .obrigatorio = true},
    {.campo = "CD_DOSE", .rotulo = "Dose", .obrigatorio = true},
    {.campo = "CD_GRUPO", .rotulo = "Grupo"},
    {.campo = "CD_VIA", .rotulo = "Via"},
    {.campo = "CD_LOCAL", .rotulo = "Local"},
    {.campo = "CD_FABRICANTE", .rotulo = "Fabricante"},
    {.campo = "DE_LOTE", .rotulo = "Lote", .tamanho = 20},
    {.campo = "DE_FABRICANTE", .rotulo = "Fabricante", .tamanho = 70},
    {.campo = "DT_VACINA", .rotulo = "Data"},
};
constexpr std::string_view kChave[] = {"CD_UNIDADE", "NFICHA", "CD_VACINA", "CD_ESTRATEGIA", "CD_DOSE"};
// The joined descriptions are shown, never written back.
constexpr std::string_view kSemFlag[] = {"DE_VACINA", "SG_VACINA", "VACINA", "DE_ESTRATEGIA", "DE_DOSE",
                                         "SG_DOSE",   "DE_GRUPO",  "DE_VIA", "DE_LOCAL"};
}  // namespace

TCampos TFichaatendimento_vacina_T::Campos() const { return kCampos; }
TNomes TFichaatendimento_vacina_T::Chave() const { return kChave; }
TNomes TFichaatendimento_vacina_T::SemFlag() const { return kSemFlag; }

std::string TFichaatendimento_vacina_T::Get_SQL(int TipoSQL) const {
  const std::string base =
      "SELECT FV.*, V.DE_VACINA, V.SG_VACINA, V.SG_VACINA || ' - ' || V.DE_VACINA AS VACINA, E.DE_ESTRATEGIA, D.DE_DOSE, "
      "D.SG_DOSE, G.DE_GRUPO, A.DE_VIA, L.DE_LOCAL FROM FICHAATENDIMENTO_VACINA FV "
      "LEFT JOIN PNI_VACINA V ON V.CD_VACINA = FV.CD_VACINA "
      "LEFT JOIN PNI_ESTRATEGIA E ON E.CD_ESTRATEGIA = FV.CD_ESTRATEGIA "
      "LEFT JOIN PNI_DOSE D ON D.CD_DOSE = FV.CD_DOSE "
      "LEFT JOIN PNI_GRUPO G ON G.CD_GRUPO = FV.CD_GRUPO "
      "LEFT JOIN PNI_ADM_VIA A ON A.CD_VIA = FV.CD_VIA "
      "LEFT JOIN PNI_ADM_LOCAL L ON L.CD_LOCAL = FV.CD_LOCAL ";
  switch (TipoSQL) {
    case 0:
    case 9: return base;
    case 1: return base + " WHERE FV.CD_UNIDADE = -1 AND FV.NFICHA = -1";
    case 2: return base + " WHERE FV.CD_UNIDADE = :CD_UNIDADE AND FV.NFICHA = :NFICHA";
    case 3:
      return "SELECT COUNT(*) AS BCG FROM FICHAATENDIMENTO_VACINA WHERE CD_UNIDADE = :CD_UNIDADE AND NFICHA = :NFICHA "
             "AND CD_VACINA = 15";
    default: return {};
  }
}

}  // namespace vel
