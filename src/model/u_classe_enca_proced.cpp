#include "model/u_classe_enca_proced.h"

namespace vel {

namespace {
constexpr TCampo kCampos[] = {
    {.campo = "ID_GUIA_ENCA", .obrigatorio = true},
    {.campo = "ID_ITEM", .obrigatorio = true},
    {.campo = "CONT"},
    {.campo = "CD_SERVICO"},
    {.campo = "CD_ENCA_TIPO_VAGA"},
    {.campo = "CD_CBO", .tamanho = 6},
};
constexpr std::string_view kChave[] = {"ID_GUIA_ENCA", "ID_ITEM"};
constexpr std::string_view kSemFlag[] = {
    "LUGAR",        "CD_PROCED",         "VALOR",          "DIAS_VIGENCIA",   "FLG_ATIVO",
    "EXAME",        "CD_PROCED_BPA",     "REDUZIDO",       "DT_ULTIMA",       "DT_LIBERAR",
    "DIAS",         "STATUS_ANTERIOR",   "LOCAL_ANTERIOR", "AGENDA_ANTERIOR", "ID_ANTERIOR",
    "PROCEDIMENTO", "CD_ENCAM_EXCLUSIVO"};

// The place of an item: the unit of its appointment when it has one, else the
// request's destination.
constexpr std::string_view kLugar = "CASE WHEN A.CD_UNIDADE IS NULL THEN L.LUGAR ELSE U.NOMEFANTASIA END AS LUGAR";

std::string BaseEncaProced() {
  return "SELECT P.*, S.CD_PROCED, S.VALOR, S.DIAS_VIGENCIA, S.FLG_ATIVO, S.DE_SERVICO AS EXAME, "
         "S.CD_PROCED AS CD_PROCED_BPA, "
         "CASE WHEN EPC.REDUZIDO IS NOT NULL THEN EPC.REDUZIDO ELSE S.DE_SERVICO END AS REDUZIDO, " +
         std::string(kLugar) +
         ", S.DE_SERVICO AS PROCEDIMENTO, S.CD_ENCAM_EXCLUSIVO, "
         "CAST(NULL AS DATE) AS DT_ULTIMA, CAST(NULL AS DATE) AS DT_LIBERAR, CAST(NULL AS SMALLINT) AS DIAS, "
         "CAST(NULL AS VARCHAR(50)) AS STATUS_ANTERIOR, CAST(NULL AS VARCHAR(50)) AS LOCAL_ANTERIOR, "
         "CAST(NULL AS DATE) AS AGENDA_ANTERIOR, CAST(NULL AS INTEGER) AS ID_ANTERIOR "
         "FROM ENCA_PROCED P"
         " LEFT JOIN ENCAMINHAMENTO E ON E.ID_GUIA_ENCA = P.ID_GUIA_ENCA"
         " LEFT JOIN TELEFONES_UTEIS L ON L.CONT = E.CD_DESTINO"
         " LEFT JOIN ENCA_PROCED_COMUM EPC ON EPC.CD_SERVICO = P.CD_SERVICO AND COALESCE(EPC.ID_COMUM, 0) = "
         "COALESCE(P.ID_COMUM, 0)"
         " LEFT JOIN AGENDA A ON A.ID_GUIA_ENCA = P.ID_GUIA_ENCA"
         " LEFT JOIN CADUNI U ON U.CD_UNIDADE = A.CD_UNIDADE"
         " LEFT JOIN CADSERVICO S ON S.CD_SERVICO = P.CD_SERVICO";
}

// The patient's requested items, of every type or of one type flag.
std::string DoPaciente(std::string_view FlagTipo) {
  std::string s =
      "SELECT E.ID_GUIA_ENCA, P.ID_ITEM, E.DT_GUIA_ENCA, TE.DESCRICAO AS TIPO_ENCAMINHAMENTO, "
      "ST.DE_ENCA_STATUS AS STATUS_GUIA, M.NOME AS MEDICO_SOLICITANTE, " +
      std::string(kLugar) +
      ", CB.DE_CBO, E.DATA_AGENDADA, E.HORA_AGENDADA, E.MEDICO_AGENDADO, S.DE_SERVICO AS PROCEDIMENTO "
      "FROM ENCA_PROCED P"
      " INNER JOIN ENCAMINHAMENTO E ON E.ID_GUIA_ENCA = P.ID_GUIA_ENCA"
      " LEFT JOIN TIPOENCA TE ON TE.CD_ENCAM = E.CD_ENCAM"
      " LEFT JOIN ENCA_STATUS ST ON ST.ID_ENCA_STATUS = E.ID_ENCA_STATUS"
      " LEFT JOIN CADMEDICO M ON M.CD_MEDICO = E.CD_MEDICO"
      " LEFT JOIN TELEFONES_UTEIS L ON L.CONT = E.CD_DESTINO"
      " LEFT JOIN TU_CBO CB ON CB.CD_CBO = E.CD_CBO"
      " LEFT JOIN AGENDA A ON A.ID_GUIA_ENCA = P.ID_GUIA_ENCA"
      " LEFT JOIN CADUNI U ON U.CD_UNIDADE = A.CD_UNIDADE"
      " LEFT JOIN CADSERVICO S ON S.CD_SERVICO = P.CD_SERVICO WHERE ";
  if (!FlagTipo.empty()) s += "TE.FLG_TIPO = '" + std::string(FlagTipo) + "' AND ";
  return s + "E.NMATRICULA = :NMATRICULA ORDER BY E.DT_GUIA_ENCA DESC, E.ID_GUIA_ENCA DESC, P.ID_ITEM";
}
// The items of a referral joined to it, for the counts and value sums.
constexpr std::string_view kItensDaGuia =
    " FROM ENCA_PROCED EP INNER JOIN ENCAMINHAMENTO E ON E.ID_GUIA_ENCA = EP.ID_GUIA_ENCA ";
// Value sums join the service by INNER JOIN: items without one add nothing.
constexpr std::string_view kSomaValor =
    "SELECT SUM(S.VALOR) AS ABERTO FROM ENCA_PROCED EP INNER JOIN ENCAMINHAMENTO E ON E.ID_GUIA_ENCA = "
    "EP.ID_GUIA_ENCA INNER JOIN CADSERVICO S ON S.CD_SERVICO = EP.CD_SERVICO ";
}  // namespace

TCampos TEnca_proced_T::Campos() const { return kCampos; }
TNomes TEnca_proced_T::Chave() const { return kChave; }
TNomes TEnca_proced_T::SemFlag() const { return kSemFlag; }

std::string TEnca_proced_T::Get_SQL(int TipoSQL) const {
  switch (TipoSQL) {
    case 0:
    case 9: return BaseEncaProced();
    case 1: return BaseEncaProced() + " WHERE P.ID_GUIA_ENCA IS NULL";
    case 2: return BaseEncaProced() + " WHERE P.ID_GUIA_ENCA = :ID_GUIA_ENCA";
    case 3:
      return "SELECT COUNT(EP.ID_GUIA_ENCA)" + std::string(kItensDaGuia) +
             "WHERE (E.CD_DESTINO = :CONT) AND (E.CD_ENCA_TIPO_VAGA = :CD_ENCA_TIPO_VAGA) AND (EP.CD_SERVICO = "
             ":CD_SERVICO) AND (E.DATA_AGENDADA BETWEEN :DATA1 AND :DATA2)";
    case 4: return DoPaciente("");
    case 5:
      return "SELECT FIRST 1 E.ID_GUIA_ENCA, E.DT_GUIA_ENCA, ST.DE_ENCA_STATUS, E.DATA_AGENDADA, L.LUGAR "
             "FROM ENCA_PROCED EP INNER JOIN ENCAMINHAMENTO E ON E.ID_GUIA_ENCA = EP.ID_GUIA_ENCA"
             " LEFT JOIN ENCA_STATUS ST ON ST.ID_ENCA_STATUS = E.ID_ENCA_STATUS"
             " LEFT JOIN TELEFONES_UTEIS L ON L.CONT = E.CD_DESTINO "
             "WHERE (E.NMATRICULA = :NMATRICULA) AND (EP.ID_GUIA_ENCA <> :ID_GUIA_ENCA) AND (EP.CD_SERVICO = "
             ":CD_SERVICO) ORDER BY E.DT_GUIA_ENCA DESC ";
    case 6:
      return "SELECT P.ID_GUIA_ENCA, P.ID_ITEM, E.CD_DESTINO AS CONT, E.DATA_AGENDADA, E.HORA_AGENDADA, "
             "E.MEDICO_AGENDADO, E.CD_CBO, P.CD_SERVICO, ML.MUNICIPIO, CB.DE_CBO, S.DE_SERVICO AS PROCEDIMENTO, " +
             std::string(kLugar) +
             " FROM ENCA_PROCED P INNER JOIN ENCAMINHAMENTO E ON E.ID_GUIA_ENCA = P.ID_GUIA_ENCA"
             " LEFT JOIN TELEFONES_UTEIS L ON L.CONT = E.CD_DESTINO"
             " LEFT JOIN CADMUN ML ON ML.CD_MUNICIPIO = L.CD_MUNICIPIO"
             " LEFT JOIN TU_CBO CB ON CB.CD_CBO = E.CD_CBO"
             " LEFT JOIN CADSERVICO S ON S.CD_SERVICO = P.CD_SERVICO"
             " LEFT JOIN AGENDA A ON A.ID_GUIA_ENCA = P.ID_GUIA_ENCA"
             " LEFT JOIN CADUNI U ON U.CD_UNIDADE = A.CD_UNIDADE "
             "WHERE P.ID_GUIA_ENCA = :ID_GUIA_ENCA ";
    case 7: return BaseEncaProced() + " WHERE P.ID_GUIA_ENCA = :ID_GUIA_ENCA ORDER BY E.CD_DESTINO, P.CD_SERVICO";
    case 8: return DoPaciente("E");
    case 10: return DoPaciente("S");
    case 11:
      return "SELECT COUNT(EP.ID_GUIA_ENCA)" + std::string(kItensDaGuia) +
             "WHERE (E.CD_UNIDADE = :CD_UNIDADE) AND (E.DATA_AGENDADA BETWEEN :DATA1 AND :DATA2)";
    case 12:
      return "SELECT COUNT(EP.ID_GUIA_ENCA)" + std::string(kItensDaGuia) +
             "WHERE (E.CD_UNIDADE = :CD_UNIDADE) AND (E.DT_GUIA_ENCA BETWEEN :DATA1 AND :DATA2)";
    case 13:
      return "SELECT P.ID_GUIA_ENCA, P.ID_ITEM, P.CD_SERVICO, S.CD_LABO, S.CD_RAIOX, S.DE_SERVICO AS PROCEDIMENTO "
             "FROM ENCA_PROCED P LEFT JOIN CADSERVICO S ON S.CD_SERVICO = P.CD_SERVICO "
             "WHERE P.ID_GUIA_ENCA = :ID_GUIA_ENCA ";
    case 14:
      return std::string(kSomaValor) + "WHERE (E.DT_GUIA_ENCA BETWEEN :DATA1 AND :DATA2) AND (E.CD_UNIDADE = :CD_UNIDADE)";
    case 15:
      return std::string(kSomaValor) +
             "WHERE (E.DT_GUIA_ENCA BETWEEN :DATA1 AND :DATA2) AND (E.CD_ENCA_TIPO_VAGA = :CD_ENCA_TIPO_VAGA)";
    case 16:
      return "SELECT COUNT(E.ID_GUIA_ENCA) FROM ENCAMINHAMENTO E "
             "WHERE (E.CD_UNIDADE = :CD_UNIDADE) AND (E.DATA_AGENDADA BETWEEN :DATA1 AND :DATA2)";
    case 17:
      return std::string(kSomaValor) + "WHERE (E.CD_UNIDADE = :CD_UNIDADE) AND (E.DATA_AGENDADA BETWEEN :DATA1 AND :DATA2)";
    case 18:
      return std::string(kSomaValor) +
             "WHERE (E.CD_ENCA_TIPO_VAGA = :CD_ENCA_TIPO_VAGA) AND (E.DATA_AGENDADA BETWEEN :DATA1 AND :DATA2)";
    default: return {};
  }
}

}  // namespace vel
