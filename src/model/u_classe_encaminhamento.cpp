#include "model/u_classe_encaminhamento.h"

namespace vel {

namespace {
constexpr const char* kDataEncaminhamento = "!99/99/9999;1;_";
constexpr TCampo kCampos[] = {
    {.campo = "ID_GUIA_ENCA", .obrigatorio = true},
    {.campo = "DT_GUIA_ENCA", .mascara = kDataEncaminhamento},
    {.campo = "DATA_AGENDADA", .mascara = kDataEncaminhamento},
    {.campo = "HORA_AGENDADA", .mascara = "!99:99;1;_"},
    {.campo = "CD_MEDICO", .tamanho = 7},
    {.campo = "MEDICO_AGENDADO", .tamanho = 40},
    {.campo = "PONTO_REFERENCIA", .tamanho = 60},
    {.campo = "ACOMPANHANTE", .tamanho = 60},
    {.campo = "HIPOTESE", .tamanho = 200},
};
constexpr std::string_view kChave[] = {"ID_GUIA_ENCA"};
constexpr std::string_view kSemFlag[] = {"NOME", "DATANASCIMENTO", "NCARTAO", "CELULAR", "FONE", "NOMEFANTASIA", "MEDICO",
                                         "DESCRICAO", "LAYOUT", "DE_ENCA_STATUS", "DE_ENCA_TIPO_VAGA", "DE_CBO", "LUGAR",
                                         "USUARIO",
                                         // of the print query
                                         "ENDERECO", "NUMERO", "COMPLEMENTO", "BAIRRO", "SEXO", "MAE", "MEDICO_CONSELHO",
                                         "MEDICO_REGISTRO", "MEDICO_CONSELHO_UF", "USUARIO_NOME", "NOMECOMPLETO"};

constexpr std::string_view kBaseEncaminhamento =
    "SELECT E.*, P.NOME, P.DATANASCIMENTO, P.NCARTAO, P.CELULAR, P.FONE, U.NOMEFANTASIA, M.NOME AS MEDICO, "
    "T.DESCRICAO, T.LAYOUT, ST.DE_ENCA_STATUS, V.DE_ENCA_TIPO_VAGA, CB.DE_CBO, L.LUGAR, US.NOME AS USUARIO";
constexpr std::string_view kJuncoes =
    " LEFT JOIN CADSOCIAL P ON P.NMATRICULA = E.NMATRICULA"
    " LEFT JOIN CADUNI U ON U.CD_UNIDADE = E.CD_UNIDADE"
    " LEFT JOIN CADMEDICO M ON M.CD_MEDICO = E.CD_MEDICO"
    " LEFT JOIN TIPOENCA T ON T.CD_ENCAM = E.CD_ENCAM"
    " LEFT JOIN ENCA_STATUS ST ON ST.ID_ENCA_STATUS = E.ID_ENCA_STATUS"
    " LEFT JOIN ENCA_TIPO_VAGA V ON V.CD_ENCA_TIPO_VAGA = E.CD_ENCA_TIPO_VAGA"
    " LEFT JOIN TU_CBO CB ON CB.CD_CBO = E.CD_CBO"
    " LEFT JOIN TELEFONES_UTEIS L ON L.CONT = E.CD_DESTINO"
    " LEFT JOIN USUARIOS US ON US.CODIGO = E.CD_USUARIO";

// The patient's requests that no appointment holds, one row per requested service.
std::string PorServico(bool Comum) {
  std::string s =
      "SELECT E.ID_GUIA_ENCA, E.DT_GUIA_ENCA, E.NMATRICULA, E.CD_ENCAM, E.CD_UNIDADE, E.ID_ENCA_STATUS, E.CD_MEDICO, "
      "E.CD_DESTINO, E.CD_CBO, E.DATA_AGENDADA, E.HORA_AGENDADA, E.MEDICO_AGENDADO, EP.CD_SERVICO, "
      "E.CD_ENCA_TIPO_VAGA, U.NOMEFANTASIA, M.NOME AS MEDICO, L.LUGAR, T.DESCRICAO, ST.DE_ENCA_STATUS, "
      "V.DE_ENCA_TIPO_VAGA, CB.DE_CBO, ";
  s += Comum ? "CASE WHEN EPC.REDUZIDO IS NOT NULL THEN EPC.REDUZIDO ELSE S.DE_SERVICO END AS PROCED "
             : "S.DE_SERVICO AS PROCED ";
  s += "FROM ENCAMINHAMENTO E"
       " LEFT JOIN ENCA_PROCED EP ON EP.ID_GUIA_ENCA = E.ID_GUIA_ENCA"
       " LEFT JOIN CADSERVICO S ON S.CD_SERVICO = EP.CD_SERVICO";
  if (Comum)
    s += " LEFT JOIN ENCA_PROCED_COMUM EPC ON EPC.CD_SERVICO = EP.CD_SERVICO AND COALESCE(EPC.ID_COMUM, 0) = "
         "COALESCE(EP.ID_COMUM, 0)";
  s += " LEFT JOIN CADUNI U ON U.CD_UNIDADE = E.CD_UNIDADE"
       " LEFT JOIN CADMEDICO M ON M.CD_MEDICO = E.CD_MEDICO"
       " LEFT JOIN TELEFONES_UTEIS L ON L.CONT = E.CD_DESTINO"
       " LEFT JOIN TIPOENCA T ON T.CD_ENCAM = E.CD_ENCAM"
       " LEFT JOIN ENCA_STATUS ST ON ST.ID_ENCA_STATUS = E.ID_ENCA_STATUS"
       " LEFT JOIN ENCA_TIPO_VAGA V ON V.CD_ENCA_TIPO_VAGA = E.CD_ENCA_TIPO_VAGA"
       " LEFT JOIN TU_CBO CB ON CB.CD_CBO = E.CD_CBO"
       " LEFT JOIN AGENDA A ON A.ID_GUIA_ENCA = E.ID_GUIA_ENCA "
       "WHERE E.NMATRICULA = :NMATRICULA AND A.ID_GUIA_ENCA IS NULL ORDER BY E.DT_GUIA_ENCA";
  s += Comum ? " DESC" : "";
  return s + ", E.ID_GUIA_ENCA, EP.ID_ITEM";
}
}  // namespace

TCampos TEncaminhamento_T::Campos() const { return kCampos; }
TNomes TEncaminhamento_T::Chave() const { return kChave; }
TNomes TEncaminhamento_T::SemFlag() const { return kSemFlag; }

std::string TEncaminhamento_T::Get_SQL(int TipoSQL) const {
  const std::string base = std::string(kBaseEncaminhamento) + " FROM ENCAMINHAMENTO E" + std::string(kJuncoes);
  switch (TipoSQL) {
    case 0:
    case 9: return base;
    case 1: return base + " WHERE E.ID_GUIA_ENCA IS NULL";
    case 2: return base + " WHERE E.ID_GUIA_ENCA = :ID_GUIA_ENCA";
    case 3: return PorServico(true);
    case 4: return PorServico(false);
    case 12:
      return std::string(kBaseEncaminhamento) +
             ", EB.*, US.NOMECOMPLETO AS USUARIO_NOME, US.NOMECOMPLETO, P.ENDERECO, P.NUMERO, P.COMPLEMENTO, "
             "RG.DESCRICAO AS BAIRRO, P.SEXO, P.MAE, M.TIPCODIGO AS MEDICO_CONSELHO, M.NUMEROCR AS MEDICO_REGISTRO, "
             "M.UFCR AS MEDICO_CONSELHO_UF FROM ENCAMINHAMENTO E"
             " LEFT JOIN ENCAMINHAMENTO_BLOB EB ON EB.ID_GUIA_ENCA = E.ID_GUIA_ENCA" +
             std::string(kJuncoes) +
             " LEFT JOIN REGIAO RG ON RG.CD_BAIRRO = P.CD_BAIRRO WHERE E.ID_GUIA_ENCA = :ID_GUIA_ENCA";
    // The guides and requests of one encounter sheet.
    case 6:
      return "SELECT E.CD_UNIDADE, E.ID_GUIA_ENCA FROM ENCAMINHAMENTO E WHERE E.CD_UNIDADE = :CD_UNIDADE AND "
             "E.NFICHA = :NFICHA ORDER BY E.ID_GUIA_ENCA";
    // The services of one request with their scheduling.
    case 25:
      return "SELECT P.ID_GUIA_ENCA, P.ID_ITEM, P.CD_SERVICO, E.CD_DESTINO AS CONT, P.CD_ENCA_TIPO_VAGA, E.NMATRICULA, "
             "E.CD_MEDICO, E.DATA_AGENDADA, E.HORA_AGENDADA, E.MEDICO_AGENDADO, P.CD_CBO, CB.DE_CBO, "
             "S.DE_SERVICO AS PROCEDIMENTO, V.DE_ENCA_TIPO_VAGA, A.DATAAGEND, "
             "CASE WHEN A.CD_UNIDADE IS NULL THEN L.LUGAR ELSE U.NOMEFANTASIA END AS LUGAR "
             "FROM ENCA_PROCED P INNER JOIN ENCAMINHAMENTO E ON E.ID_GUIA_ENCA = P.ID_GUIA_ENCA"
             " LEFT JOIN CADSERVICO S ON S.CD_SERVICO = P.CD_SERVICO"
             " LEFT JOIN TU_CBO CB ON CB.CD_CBO = P.CD_CBO"
             " LEFT JOIN ENCA_TIPO_VAGA V ON V.CD_ENCA_TIPO_VAGA = P.CD_ENCA_TIPO_VAGA"
             " LEFT JOIN AGENDA A ON A.ID_GUIA_ENCA = E.ID_GUIA_ENCA"
             " LEFT JOIN CADUNI U ON U.CD_UNIDADE = A.CD_UNIDADE"
             " LEFT JOIN TELEFONES_UTEIS L ON L.CONT = E.CD_DESTINO "
             "WHERE P.ID_GUIA_ENCA = :ID_GUIA_ENCA ORDER BY P.ID_ITEM";
    default: return {};
  }
}

}  // namespace vel
