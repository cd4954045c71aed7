#include "model/u_classe_cidficha.h"

#include "model/u_sql_comum.h"

namespace vel {

namespace {

constexpr TCampo kCampos[] = {
    {.campo = "CD_UNIDADE", .rotulo = "CD_UNIDADE", .obrigatorio = true},
    {.campo = "NFICHA", .rotulo = "NFICHA", .obrigatorio = true},
    {.campo = "CD_CID", .rotulo = "CD_CID", .tamanho = 5, .obrigatorio = true},
};
constexpr std::string_view kChave[] = {"CD_UNIDADE", "NFICHA", "CD_CID"};
constexpr std::string_view kSemFlag[] = {"DESCRICAO"};

const std::string kBaseCidficha = "SELECT F.*, C.DESCRICAO FROM CIDFICHA F LEFT JOIN CID C ON C.CD_CID=F.CD_CID ";

std::string Tipo(std::string_view t) { return "CAST('" + std::string(t) + "' AS VARCHAR(5)) AS TIPO"; }

std::string Historico(bool daEspecialidade) {
  auto portao = [&](const char* coluna) { return daEspecialidade ? " AND " + sql::PortaoEspec(coluna) : std::string(); };
  std::string s = "SELECT " + Tipo("FA") +
                  ", CF.CD_CID, C.DESCRICAO AS CID, F.DATA, F.CD_ESPEC, E.ESPECIFICACAO AS ESPECIALIDADE, F.CD_MEDICO, "
                  "M.NOME AS MEDICO, U.NOMEFANTASIA AS UNIDADE FROM FICHAATENDIMENTO F "
                  "LEFT JOIN CIDFICHA CF ON CF.CD_UNIDADE = F.CD_UNIDADE AND CF.NFICHA = F.NFICHA "
                  "INNER JOIN CID C ON C.CD_CID = CF.CD_CID "
                  "LEFT JOIN ESPECIALIDADES E ON E.CD_ESPEC = F.CD_ESPEC "
                  "LEFT JOIN CADMEDICO M ON M.CD_MEDICO = F.CD_MEDICO "
                  "LEFT JOIN CADUNI U ON U.CD_UNIDADE = F.CD_UNIDADE "
                  "WHERE (F.NMATRICULA = :NMATRICULA)" +
                  portao("F.CD_ESPEC") + " UNION SELECT " + Tipo(daEspecialidade ? "SADT" : "OUTRO") +
                  ", PS.CD_CID, C.DESCRICAO, S.DATA, S.CD_ESPEC, E.ESPECIFICACAO, S.CD_MEDICO, M.NOME, U.NOMEFANTASIA "
                  "FROM SADT S "
                  "INNER JOIN PROCEDSADT PS ON PS.CD_UNIDADE = S.CD_UNIDADE AND PS.NFICHA = S.NFICHA "
                  "INNER JOIN CID C ON C.CD_CID = PS.CD_CID "
                  "LEFT JOIN ESPECIALIDADES E ON E.CD_ESPEC = S.CD_ESPEC "
                  "LEFT JOIN CADMEDICO M ON M.CD_MEDICO = S.CD_MEDICO "
                  "LEFT JOIN CADUNI U ON U.CD_UNIDADE = S.CD_UNIDADE "
                  "WHERE (S.NMATRICULA = :NMATRICULA)" +
                  portao("S.CD_ESPEC") + " UNION SELECT " + Tipo("PROD") +
                  ", P.CD_CID, C.DESCRICAO, P.DATA, P.CD_ESPEC, E.ESPECIFICACAO, P.CD_MEDICO, M.NOME, U.NOMEFANTASIA "
                  "FROM PRODUCAO P "
                  "INNER JOIN CID C ON C.CD_CID = P.CD_CID "
                  "LEFT JOIN ESPECIALIDADES E ON E.CD_ESPEC = P.CD_ESPEC "
                  "LEFT JOIN CADMEDICO M ON M.CD_MEDICO = P.CD_MEDICO "
                  "LEFT JOIN CADUNI U ON U.CD_UNIDADE = P.CD_UNIDADE "
                  "WHERE (P.NMATRICULA = :NMATRICULA)" +
                  portao("P.CD_ESPEC");
  if (!daEspecialidade)
    s += " UNION SELECT " + Tipo("VIGE") +
         ", V.CD_CID, C.DESCRICAO, V.DATA_LANCTO, CAST(NULL AS VARCHAR(3)), CAST(NULL AS VARCHAR(40)), "
         "CAST(NULL AS VARCHAR(7)), CAST(NULL AS VARCHAR(60)), U.NOMEFANTASIA FROM VIG_EPIDEMIOLOGICA V "
         "LEFT JOIN CID C ON C.CD_CID = V.CD_CID "
         "LEFT JOIN CADUNI U ON U.CD_UNIDADE = V.CD_UNIDADE "
         "WHERE (V.NMATRICULA = :NMATRICULA)";
  return s + " ORDER BY 4 DESC";
}

}  // namespace

TCampos TCidficha_T::Campos() const { return kCampos; }
TNomes TCidficha_T::Chave() const { return kChave; }
TNomes TCidficha_T::SemFlag() const { return kSemFlag; }

std::string TCidficha_T::Get_SQL(int TipoSQL) const {
  switch (TipoSQL) {
    case 0:
    case 9: return kBaseCidficha;
    case 1: return kBaseCidficha + "WHERE F.NFICHA IS NULL";
    case 2: return kBaseCidficha + "WHERE F.CD_UNIDADE = :CD_UNIDADE AND F.NFICHA = :NFICHA";
    case 3:
      return "SELECT F.NFICHA, F.DATA, C.CD_CID, D.DESCRICAO FROM CIDFICHA C "
             "INNER JOIN FICHAATENDIMENTO F ON F.CD_UNIDADE = C.CD_UNIDADE AND F.NFICHA = C.NFICHA "
             "INNER JOIN CID D ON D.CD_CID = C.CD_CID "
             "WHERE F.NMATRICULA = :NMATRICULA ORDER BY F.DATA DESC";
    case 4: return Historico(false);
    case 5:
      return kBaseCidficha +
             "WHERE F.CD_UNIDADE = :CD_UNIDADE AND F.NFICHA = :NFICHA AND NOT EXISTS(SELECT CD_CID FROM PROCEDFICHA "
             "WHERE CD_UNIDADE=F.CD_UNIDADE AND NFICHA=F.NFICHA AND CD_CID=F.CD_CID)";
    case 6: return Historico(true);
    case 7:
      return "SELECT CF.CD_CID, C.DESCRICAO AS CID FROM CIDFICHA CF INNER JOIN CID C ON C.CD_CID=CF.CD_CID "
             "WHERE CF.CD_UNIDADE=:CD_UNIDADE AND CF.NFICHA=:NFICHA";
    default: return {};
  }
}

}  // namespace vel
