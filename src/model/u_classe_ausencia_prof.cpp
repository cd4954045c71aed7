#include "model/u_classe_ausencia_prof.h"

namespace vel {

namespace {
constexpr TCampo kCampos[] = {
    {.campo = "ID_AUSENCIA", .obrigatorio = true},
    {.campo = "CD_UNIDADE"},
    {.campo = "CD_MEDICO", .tamanho = 7},
    {.campo = "DT_INICIAL", .mascara = "!99/99/9999;1;_"},
    {.campo = "DT_FINAL", .mascara = "!99/99/9999;1;_"},
    {.campo = "HR_INICIAL", .mascara = "!99:99;1;_"},
    {.campo = "HR_FINAL", .mascara = "!99:99;1;_"},
    {.campo = "FLAG_MOTIVO", .tamanho = 25},
    {.campo = "MOTIVO_OBSERVACAO"},
    {.campo = "FLAG_SUBSTITUTO"},
    {.campo = "CD_MEDICO_SUBSTITUTO", .tamanho = 7},
};
constexpr std::string_view kChave[] = {"ID_AUSENCIA"};
constexpr std::string_view kSemFlag[] = {"NOMEFANTASIA", "NOME", "SUBSTITUTO"};
}  // namespace

TCampos TAusencia_prof_T::Campos() const { return kCampos; }
TNomes TAusencia_prof_T::Chave() const { return kChave; }
TNomes TAusencia_prof_T::SemFlag() const { return kSemFlag; }

std::string TAusencia_prof_T::Get_SQL(int TipoSQL) const {
  const std::string base =
      "SELECT A.*, U.NOMEFANTASIA, M.NOME, MS.NOME AS SUBSTITUTO FROM AUSENCIA_PROF A "
      "LEFT JOIN CADUNI U ON U.CD_UNIDADE = A.CD_UNIDADE "
      "LEFT JOIN CADMEDICO M ON M.CD_MEDICO = A.CD_MEDICO "
      "LEFT JOIN CADMEDICO MS ON MS.CD_MEDICO = A.CD_MEDICO_SUBSTITUTO ";
  switch (TipoSQL) {
    case 0:
    case 9: return base;
    case 1: return base + " WHERE A.ID_AUSENCIA = 0";
    case 2: return base + " WHERE A.ID_AUSENCIA = :ID_AUSENCIA";
    case 3: return base + " WHERE A.CD_UNIDADE = :CD_UNIDADE AND A.CD_MEDICO = :CD_MEDICO  ORDER BY A.DT_INICIAL ";
    case 4:
      return "SELECT ID_AUSENCIA FROM AUSENCIA_PROF WHERE (CD_UNIDADE = :CD_UNIDADE) AND (CD_MEDICO = :CD_MEDICO) AND "
             "(:DATA BETWEEN DT_INICIAL AND DT_FINAL) AND (:HORA BETWEEN HR_INICIAL AND HR_FINAL) ";
    // Absences sharing at least one day with the period (both ends included).
    case 5:
      return "SELECT DT_INICIAL, DT_FINAL, HR_INICIAL, HR_FINAL FROM AUSENCIA_PROF WHERE (CD_UNIDADE = :CD_UNIDADE) "
             "AND (CD_MEDICO = :CD_MEDICO) AND (DT_INICIAL <= :DT_FINAL) AND (DT_FINAL >= :DT_INICIAL) "
             "ORDER BY DT_INICIAL, HR_INICIAL";
    default: return {};
  }
}

}  // namespace vel
