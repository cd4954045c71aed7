#include "model/u_classe_unidade_prof_espec.h"

namespace vel {

namespace {
constexpr TCampo kCampos[] = {
    {.campo = "CD_UNIDADE", .rotulo = "Cód.Unidade", .obrigatorio = true},
    {.campo = "CD_MEDICO", .rotulo = "Cód.Profissional", .tamanho = 7, .obrigatorio = true},
    {.campo = "CD_ESPEC", .rotulo = "Cód.Especialidade", .tamanho = 3, .obrigatorio = true},
};
constexpr std::string_view kChave[] = {"CD_UNIDADE", "CD_MEDICO", "CD_ESPEC"};
constexpr std::string_view kSemFlag[] = {"NOMEFANTASIA", "ESPECIFICACAO", "CD_CBO", "DE_CBO"};
// The professional's name and the unit's area of variant 12 are joined too; the
// posting lists of variants 3, 4 and 8 lack them.
constexpr std::string_view kSemFlagSeHouver[] = {"NOME", "AREA_UP"};

// The columns and joins of the base query and of variant 12.
constexpr std::string_view kOrigem =
    "FROM UNIDADE_PROF_ESPEC UPE "
    "LEFT JOIN CADUNI U ON U.CD_UNIDADE = UPE.CD_UNIDADE "
    "LEFT JOIN ESPECIALIDADES E ON E.CD_ESPEC = UPE.CD_ESPEC "
    "LEFT JOIN TU_CBO C ON C.CD_CBO = E.CD_CBO "
    "LEFT JOIN CADMEDICO M ON M.CD_MEDICO = UPE.CD_MEDICO ";
}  // namespace

TCampos TUnidade_prof_espec_T::Campos() const { return kCampos; }
TNomes TUnidade_prof_espec_T::Chave() const { return kChave; }
TNomes TUnidade_prof_espec_T::SemFlag() const { return kSemFlag; }
TNomes TUnidade_prof_espec_T::SemFlagSeHouver() const { return kSemFlagSeHouver; }

std::string TUnidade_prof_espec_T::Get_SQL(int TipoSQL) const {
  // AREA_UP is empty here: it gives the base query the columns of variant 12.
  const std::string base =
      "SELECT UPE.*, U.NOMEFANTASIA, M.NOME, E.ESPECIFICACAO, E.CD_CBO, C.DE_CBO, CAST(NULL AS VARCHAR(4)) AS AREA_UP " +
      std::string(kOrigem);
  const std::string lista =
      "SELECT UPE.*, U.NOMEFANTASIA, E.ESPECIFICACAO, E.CD_CBO, C.DE_CBO FROM UNIDADE_PROF_ESPEC UPE "
      "LEFT JOIN CADUNI U ON U.CD_UNIDADE = UPE.CD_UNIDADE "
      "LEFT JOIN ESPECIALIDADES E ON E.CD_ESPEC = UPE.CD_ESPEC "
      "LEFT JOIN TU_CBO C ON C.CD_CBO = E.CD_CBO";
  switch (TipoSQL) {
    case 0:
    case 9: return base;
    case 1: return base + " WHERE UPE.CD_MEDICO IS NULL";
    case 2: return base + " WHERE UPE.CD_MEDICO = :CD_MEDICO";
    // The specialties of a professional at a unit: what follows a professional-code entry.
    case 3:
      return "SELECT UPE.CD_UNIDADE, U.NOMEFANTASIA, UPE.CD_MEDICO, E.CD_ESPEC, E.ESPECIFICACAO, E.CD_CBO, C.DE_CBO, "
             "UPE.INE, UPE.AREA, UPE.MICROAREA, UPE.DESCEXCLI FROM UNIDADE_PROF_ESPEC UPE "
             "LEFT JOIN CADUNI U ON U.CD_UNIDADE = UPE.CD_UNIDADE "
             "LEFT JOIN ESPECIALIDADES E ON E.CD_ESPEC = UPE.CD_ESPEC "
             "LEFT JOIN TU_CBO C ON C.CD_CBO = E.CD_CBO "
             "WHERE UPE.CD_UNIDADE = :CD_UNIDADE AND UPE.CD_MEDICO = :CD_MEDICO";
    case 4: return lista + " WHERE UPE.CD_MEDICO = :CD_MEDICO";
    case 5: return "SELECT UPE.* FROM UNIDADE_PROF_ESPEC UPE WHERE UPE.CD_MEDICO = :CD_MEDICO AND UPE.CD_ESPEC= :CD_ESPEC";
    // The posting check.
    case 6:
      return "SELECT UPE.* FROM UNIDADE_PROF_ESPEC UPE WHERE UPE.CD_UNIDADE = :CD_UNIDADE AND UPE.CD_MEDICO = :CD_MEDICO "
             "AND UPE.CD_ESPEC= :CD_ESPEC";
    case 7: return lista + " WHERE UPE.CD_MEDICO = :CD_MEDICO AND E.ESPECIFICACAO LIKE :ESPECIFICACAO";
    case 8: return lista + " WHERE UPE.CD_MEDICO = :CD_MEDICO AND UPE.CD_UNIDADE = :CD_UNIDADE AND UPE.CD_ESPEC = :CD_ESPEC";
    case 10: return "SELECT DISTINCT CD_UNIDADE FROM UNIDADE_PROF_ESPEC WHERE CD_MEDICO = :CD_MEDICO ";
    // Area and micro-area also served by another professional (the unit is not compared).
    case 11:
      return base +
             "WHERE EXISTS (SELECT * FROM UNIDADE_PROF_ESPEC B "
             "WHERE B.AREA = UPE.AREA "
             "AND B.MICROAREA = UPE.MICROAREA "
             "AND B.CD_MEDICO <> UPE.CD_MEDICO) ";
    // Postings whose area is none of their unit's family-health areas.
    case 12:
      return "SELECT UPE.*, U.NOMEFANTASIA, M.NOME, E.ESPECIFICACAO, E.CD_CBO, C.DE_CBO, UP.AREA AS AREA_UP " +
             std::string(kOrigem) +
             "LEFT JOIN CADUNI_PSF UP ON UP.CD_UNIDADE = UPE.CD_UNIDADE "
             "WHERE COALESCE(UPE.AREA, UP.AREA) <> UP.AREA "
             "AND NOT EXISTS (SELECT * FROM CADUNI_PSF B WHERE B.CD_UNIDADE = UPE.CD_UNIDADE AND B.AREA = UPE.AREA) ";
    // The other professionals of a unit with their specialties; an empty FLG_ATIVO
    // counts as active here.
    case 13:
      return "SELECT UPE.CD_UNIDADE, UPE.CD_MEDICO, UPE.CD_ESPEC, M.NOME||' - '||E.ESPECIFICACAO AS NOME "
             "FROM UNIDADE_PROF_ESPEC UPE "
             "LEFT JOIN CADMEDICO M ON M.CD_MEDICO = UPE.CD_MEDICO "
             "LEFT JOIN ESPECIALIDADES E ON E.CD_ESPEC = UPE.CD_ESPEC "
             "WHERE (UPE.CD_UNIDADE = :CD_UNIDADE) AND (UPE.CD_MEDICO <> :CD_MEDICO) "
             "AND (COALESCE(M.FLG_ATIVO, 'T') = 'T') ORDER BY M.NOME ";
    default: return {};
  }
}

}  // namespace vel
