#include "model/u_classe_agendaserv.h"

namespace vel {

namespace {
constexpr TCampo kCampos[] = {
    {.campo = "CD_AGENDA", .obrigatorio = true},
    {.campo = "CD_UNIDADE", .obrigatorio = true},
    {.campo = "NMATRICULA", .obrigatorio = true},
    {.campo = "CD_MEDICO", .tamanho = 7},
    {.campo = "CD_SERVICO", .tamanho = 11},
    {.campo = "DATAAGEND", .mascara = "!99/99/9999;1;_"},
    {.campo = "DATAEXAME", .mascara = "!99/99/9999;1;_", .obrigatorio = true},
    {.campo = "HORA", .mascara = "!99:99;1;_", .obrigatorio = true},
    {.campo = "OBSER", .tamanho = 200},
    {.campo = "FLG_REALIZOU"},
    {.campo = "NFICHA"},
    {.campo = "ID_GUIA_ENCA"},
    {.campo = "CD_USUARIO_INC"},
    {.campo = "CD_USUARIO_ALT"},
};
constexpr std::string_view kChave[] = {"CD_AGENDA"};
constexpr std::string_view kSemFlag[] = {"NOMEFANTASIA",   "PACIENTE",   "CNS",        "CD_MUNICIPIO",
                                         "CELULAR",        "MAE",        "PAI",        "ENDERECO",
                                         "NUMERO",         "BAIRRO",     "NASCIMENTO", "FONE_RESIDENCIAL",
                                         "FONE_COMERCIAL", "SEXO",       "CEP",        "FLG_FLUTUANTE",
                                         "MEDICO",         "DE_SERVICO", "MUNICIPIO",  "UF",
                                         "DE_PREPARO"};

// The columns of the service duplicate warnings.
constexpr const char* kAvisoAgendaserv =
    "SELECT A.DATAEXAME, A.HORA, A.FLG_REALIZOU, U.NOMEFANTASIA, M.NOME AS MEDICO, S.DE_SERVICO AS SERVICO "
    "FROM AGENDASERV A LEFT JOIN CADUNI U ON U.CD_UNIDADE = A.CD_UNIDADE "
    "LEFT JOIN CADMEDICO M ON M.CD_MEDICO = A.CD_MEDICO LEFT JOIN CADSERVICO S ON S.CD_SERVICO = A.CD_SERVICO WHERE ";
}  // namespace

TCampos TAgendaServ_T::Campos() const { return kCampos; }
TNomes TAgendaServ_T::Chave() const { return kChave; }
TNomes TAgendaServ_T::SemFlag() const { return kSemFlag; }

std::string TAgendaServ_T::Get_SQL(int TipoSQL) const {
  const std::string base =
      "SELECT A.*, U.NOMEFANTASIA, C.NOME AS PACIENTE, C.NCARTAO AS CNS, C.CD_MUNICIPIO, C.CELULAR, C.MAE, C.PAI, "
      "C.ENDERECO, C.NUMERO, B.DESCRICAO AS BAIRRO, C.DATANASCIMENTO AS NASCIMENTO, C.FONE AS FONE_RESIDENCIAL, "
      "C.FONE2 AS FONE_COMERCIAL, C.SEXO, C.CEP, C.FLG_FLUTUANTE, MUN.MUNICIPIO, MUN.UF, M.NOME AS MEDICO, "
      "S.DE_SERVICO, P.DE_PREPARO FROM AGENDASERV A "
      "LEFT JOIN CADUNI U ON U.CD_UNIDADE = A.CD_UNIDADE "
      "LEFT JOIN CADSOCIAL C ON C.NMATRICULA = A.NMATRICULA "
      "LEFT JOIN REGIAO B ON B.CD_BAIRRO = C.CD_BAIRRO "
      "LEFT JOIN CADMUN MUN ON MUN.CD_MUNICIPIO = C.CD_MUNICIPIO "
      "LEFT JOIN CADMEDICO M ON M.CD_MEDICO = A.CD_MEDICO "
      "LEFT JOIN CADSERVICO S ON S.CD_SERVICO = A.CD_SERVICO "
      "LEFT JOIN AGENDASERV_PREPARO P ON P.CD_UNIDADE = A.CD_UNIDADE AND P.CD_SERVICO = A.CD_SERVICO ";
  switch (TipoSQL) {
    case 0:
    case 9: return base;
    case 1: return base + " WHERE A.CD_AGENDA IS NULL";
    case 2: return base + " WHERE A.CD_AGENDA = :CD_AGENDA";
    case 3:
      return "SELECT A.DATAEXAME AS DATA, A.HORA, U.NOMEFANTASIA AS UNIDADE, M.NOME AS MEDICO FROM AGENDASERV A "
             "LEFT JOIN CADUNI U ON U.CD_UNIDADE = A.CD_UNIDADE LEFT JOIN CADMEDICO M ON M.CD_MEDICO = A.CD_MEDICO "
             "WHERE NMATRICULA = :NMATRICULA ORDER BY DATAEXAME DESC ";
    case 4:
      return std::string(kAvisoAgendaserv) +
             "(A.DATAEXAME = :DATAEXAME)  AND (A.NMATRICULA = :NMATRICULA) AND (A.CD_SERVICO = :CD_SERVICO) "
             "ORDER BY A.HORA";
    case 5:
      return std::string(kAvisoAgendaserv) +
             "(A.DATAEXAME > CURRENT_DATE) AND (A.NMATRICULA = :NMATRICULA) AND (A.CD_SERVICO = :CD_SERVICO) "
             "ORDER BY A.DATAEXAME, A.HORA";
    default: return {};
  }
}

}  // namespace vel
