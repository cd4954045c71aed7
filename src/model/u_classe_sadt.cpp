#include "model/u_classe_sadt.h"

namespace vel {

namespace {
constexpr TCampo kCampos[] = {
    {.campo = "CD_UNIDADE", .rotulo = "CD_UNIDADE", .obrigatorio = true},
    {.campo = "NFICHA", .rotulo = "NFICHA", .obrigatorio = true},
};
constexpr std::string_view kChave[] = {"CD_UNIDADE", "NFICHA"};
}  // namespace

TCampos TSadt_T::Campos() const { return kCampos; }
TNomes TSadt_T::Chave() const { return kChave; }

std::string TSadt_T::Get_SQL(int TipoSQL) const {
  const std::string base = "SELECT S.* FROM SADT S ";
  switch (TipoSQL) {
    case 0:
    case 9: return base;
    case 1: return base + "WHERE 1 = 0";
    case 2: return base + "WHERE S.CD_UNIDADE = :CD_UNIDADE AND S.NFICHA = :NFICHA";
    case 13: return base + "WHERE S.CD_AGENDASERV = :CD_AGENDA";
    case 16:
      // A patient's procedures outside the encounter sheets: those of other attendances
      // and of production without a sheet, newest first.
      return "SELECT S.CD_UNIDADE, U.NOMEFANTASIA, S.CD_MEDICO, M.NOME AS MEDICO, S.DATA, PS.CD_PROCED, "
             "P.NOME AS PROCEDIMENTO FROM PROCEDSADT PS "
             "INNER JOIN SADT S ON S.CD_UNIDADE = PS.CD_UNIDADE AND S.NFICHA = PS.NFICHA "
             "LEFT JOIN CADUNI U ON U.CD_UNIDADE = S.CD_UNIDADE LEFT JOIN CADMEDICO M ON M.CD_MEDICO = S.CD_MEDICO "
             "LEFT JOIN CADPROCED P ON P.CD_PROCED = PS.CD_PROCED WHERE S.NMATRICULA = :NMATRICULA "
             "UNION ALL "
             "SELECT R.CD_UNIDADE, U.NOMEFANTASIA, R.CD_MEDICO, M.NOME, R.DATA, R.CD_PROCED, P.NOME FROM PRODUCAO R "
             "LEFT JOIN CADUNI U ON U.CD_UNIDADE = R.CD_UNIDADE LEFT JOIN CADMEDICO M ON M.CD_MEDICO = R.CD_MEDICO "
             "LEFT JOIN CADPROCED P ON P.CD_PROCED = R.CD_PROCED WHERE R.NMATRICULA = :NMATRICULA AND R.NFICHA IS NULL "
             "ORDER BY 5 DESC";
    default: return {};
  }
}

}  // namespace vel
