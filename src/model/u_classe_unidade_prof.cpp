#include "model/u_classe_unidade_prof.h"

#include "model/u_classe_caduni.h"

namespace vel {

namespace {
constexpr TCampo kCampos[] = {
    {.campo = "CD_UNIDADE", .rotulo = "Cód.Unidade", .obrigatorio = true},
    {.campo = "CD_MEDICO", .rotulo = "Cód.Profissional", .tamanho = 7, .obrigatorio = true},
};
constexpr std::string_view kChave[] = {"CD_UNIDADE", "CD_MEDICO"};
constexpr std::string_view kSemFlag[] = {"NOMEFANTASIA"};
constexpr TJuncao kJuncoes[] = {{.campo = "NOMEFANTASIA", .classe = &TCaduni, .campoOrigem = "NOMEFANTASIA"}};
}  // namespace

TCampos TUnidade_prof_T::Campos() const { return kCampos; }
TNomes TUnidade_prof_T::Chave() const { return kChave; }
TNomes TUnidade_prof_T::SemFlag() const { return kSemFlag; }
TJuncoes TUnidade_prof_T::Juncoes() const { return kJuncoes; }

std::string TUnidade_prof_T::Get_SQL(int TipoSQL) const {
  const std::string base =
      "SELECT PU.*, U.NOMEFANTASIA FROM UNIDADE_PROF PU LEFT JOIN CADUNI U ON U.CD_UNIDADE = PU.CD_UNIDADE ";
  switch (TipoSQL) {
    case 0:
    case 9: return base;
    case 1: return base + " WHERE PU.CD_MEDICO IS NULL";
    case 2: return base + " WHERE PU.CD_MEDICO = :CD_MEDICO";
    case 3: return base + " WHERE PU.CD_MEDICO = :CD_MEDICO AND PU.CD_UNIDADE = :CD_UNIDADE ";
    // The link with the highest team (INE) of the professional's postings at the unit,
    // as the last, unnamed column.
    case 4:
      return "SELECT PU.*, U.NOMEFANTASIA, (SELECT FIRST 1 INE FROM UNIDADE_PROF_ESPEC WHERE CD_MEDICO=PU.CD_MEDICO "
             "AND CD_UNIDADE=PU.CD_UNIDADE ORDER BY INE DESC) FROM UNIDADE_PROF PU "
             "LEFT JOIN CADUNI U ON U.CD_UNIDADE = PU.CD_UNIDADE "
             "WHERE PU.CD_MEDICO = :CD_MEDICO AND PU.CD_UNIDADE = :CD_UNIDADE ";
    // The other professionals of a unit.
    case 5:
      return "SELECT MU.CD_UNIDADE, MU.CD_MEDICO, M.NOME FROM UNIDADE_PROF MU "
             "LEFT JOIN CADMEDICO M ON M.CD_MEDICO = MU.CD_MEDICO "
             "WHERE MU.CD_UNIDADE = :CD_UNIDADE AND MU.CD_MEDICO <> :CD_MEDICO ";
    default: return {};
  }
}

}  // namespace vel
