#include "model/u_classe_agenda.h"

namespace vel {

namespace {
constexpr const char* kData = "!99/99/9999;1;_";
constexpr const char* kHora = "!99:99;1;_";
constexpr TCampo kCampos[] = {
    {.campo = "CD_AGENDA", .obrigatorio = true},
    {.campo = "CD_UNIDADE", .obrigatorio = true},
    {.campo = "CD_MEDICO", .tamanho = 7},
    {.campo = "CD_ESPEC", .tamanho = 3},
    {.campo = "NMATRICULA", .obrigatorio = true},
    {.campo = "DATAAGEND", .mascara = kData},
    {.campo = "DATARETORNO", .mascara = kData},
    {.campo = "HORA", .mascara = kHora, .obrigatorio = true},
    {.campo = "OBS", .tamanho = 200},
    {.campo = "FLG_REALIZOU"},
    {.campo = "NFICHA"},
    {.campo = "CD_TIPO_VAGA"},
    {.campo = "CD_MEDICO_SOLICITANTE", .tamanho = 7},
    {.campo = "FONE", .rotulo = "Fone", .mascara = "!\\(99\\)#9999-9999;1;_", .tamanho = 14},
    {.campo = "CD_CONVENIO"},
    {.campo = "CD_USUARIO_INC"},
    {.campo = "CD_USUARIO_ALT"},
    {.campo = "ID_GUIA_ENCA"},
    {.campo = "ID_ESPERA"},
};
constexpr std::string_view kChave[] = {"CD_AGENDA"};
constexpr std::string_view kSemFlag[] = {"PACIENTE",
                                         "DATANASCIMENTO",
                                         "NCARTAO",
                                         "CD_MUNICIPIO",
                                         "MEDICO",
                                         "ESPECIFICACAO",
                                         "DESCEXCLI",
                                         "MSG_AGENDA",
                                         "CD_TIPOFICHA",
                                         "MUNICIPIO",
                                         "UF",
                                         "DE_TIPO_VAGA",
                                         "CD_UNIDADE_EXCLUSIVA",
                                         "OBSERVACAO",
                                         "CD_TIPO_ATEND",
                                         "MEDICO_SOLICITANTE",
                                         "DE_UNIDADE_EXCLUSIVA",
                                         "CONVENIO",
                                         "PRONTUARIO_FISICO",
                                         "CD_CONSULTORIO"};

constexpr const char* kJuncoes =
    "FROM AGENDA A "
    "LEFT JOIN CADSOCIAL C ON C.NMATRICULA = A.NMATRICULA "
    "LEFT JOIN CADSOCIAL_CADUNI PF ON PF.NMATRICULA = A.NMATRICULA AND PF.CD_UNIDADE = A.CD_UNIDADE "
    "LEFT JOIN CADMUN MUN ON MUN.CD_MUNICIPIO = C.CD_MUNICIPIO "
    "LEFT JOIN CADMEDICO M ON M.CD_MEDICO = A.CD_MEDICO "
    "LEFT JOIN CADMEDICO MS ON MS.CD_MEDICO = A.CD_MEDICO_SOLICITANTE "
    "LEFT JOIN ESPECIALIDADES E ON E.CD_ESPEC = A.CD_ESPEC "
    "LEFT JOIN TIPO_VAGA T ON T.CD_TIPO_VAGA = A.CD_TIPO_VAGA "
    "LEFT JOIN CONVENIOS CO ON CO.CD_CONVENIO = A.CD_CONVENIO "
    "LEFT JOIN CADUNI U ON U.CD_UNIDADE = T.CD_UNIDADE "
    "LEFT JOIN UNIDADE_PROF_ESPEC UPE ON UPE.CD_UNIDADE = A.CD_UNIDADE AND UPE.CD_MEDICO = A.CD_MEDICO "
    "AND UPE.CD_ESPEC = A.CD_ESPEC ";

// The receipt: the appointment with the patient, the unit and who booked it.
std::string Recibo(bool vazio) {
  std::string s =
      "SELECT A.*, C.NOME AS PACIENTE, C.DATANASCIMENTO, C.NCARTAO, C.CD_MUNICIPIO, PF.USOMUN AS PRONTUARIO_FISICO, "
      "M.NOME AS MEDICO, MS.NOME AS MEDICO_SOLICITANTE, E.ESPECIFICACAO, E.DESCEXCLI, E.MSG_AGENDA, E.CD_TIPOFICHA, "
      "T.DE_TIPO_VAGA, T.CD_UNIDADE AS CD_UNIDADE_EXCLUSIVA, T.OBSERVACAO, CO.NOME AS CONVENIO, "
      "U.NOMEFANTASIA AS DE_UNIDADE_EXCLUSIVA, UPE.CD_CONSULTORIO, "
      "CAST((A.DATARETORNO - CAST(C.DATANASCIMENTO AS DATE))/365 AS INTEGER) AS IDADE, "
      "C.COMPLEMENTO, C.CPF, C.SEXO, C.PAI, C.MAE, C.SEGMENTO, C.AREA, C.MICROAREA, C.FAMILIA, C.CELULAR, "
      "C.ENDERECO AS PAC_ENDERECO, C.NUMERO AS PAC_NUMERO, C.CEP AS PAC_CEP, C.CELULAR AS PAC_CELULAR, "
      "C.FONE AS PAC_FONE_RESIDENCIAL, C.FONE2 AS PAC_FONE_COMERCIAL, B.DESCRICAO AS PAC_BAIRRO, ";
  if (vazio)
    s += "C.ENDERECO AS ENDERECOPACIENTE, B.DESCRICAO AS BAIRRO, C.NUMERO, C.FONE AS FONEPACIENTE, "
         "C.FONE2 AS FONEPACIENTE2, ";
  s += "UA.NOMEFANTASIA, UA.LOGRADOURO, UA.NUMERO, UA.BAIRRO, UA.TEL, MUA.MUNICIPIO, MUN.MUNICIPIO, MUN.UF, "
       "US.NOMECOMPLETO AS USUARIO ";
  s += kJuncoes;
  s += "LEFT JOIN REGIAO B ON B.CD_BAIRRO = C.CD_BAIRRO "
       "LEFT JOIN CADUNI UA ON UA.CD_UNIDADE = A.CD_UNIDADE "
       "LEFT JOIN CADMUN MUA ON MUA.CD_MUNICIPIO = UA.CD_MUNICIPIO "
       "LEFT JOIN USUARIOS US ON US.CODIGO = A.CD_USUARIO_INC ";
  s += vazio ? "WHERE A.CD_AGENDA IS NULL" : "WHERE A.CD_AGENDA = :CD_AGENDA";
  return s;
}

// The columns of the duplicate-booking warnings.
constexpr const char* kAviso =
    "SELECT A.DATARETORNO, A.HORA, A.CD_MEDICO, A.FLG_REALIZOU, E.VIGENCIA, M.NOME AS MEDICO, T.DE_TIPO_VAGA, "
    "U.NOMEFANTASIA FROM AGENDA A "
    "LEFT JOIN ESPECIALIDADES E ON E.CD_ESPEC = A.CD_ESPEC "
    "LEFT JOIN CADMEDICO M ON M.CD_MEDICO = A.CD_MEDICO "
    "LEFT JOIN TIPO_VAGA T ON T.CD_TIPO_VAGA = A.CD_TIPO_VAGA "
    "LEFT JOIN CADUNI U ON U.CD_UNIDADE = A.CD_UNIDADE WHERE ";
}  // namespace

TCampos TAgenda_T::Campos() const { return kCampos; }
TNomes TAgenda_T::Chave() const { return kChave; }
TNomes TAgenda_T::SemFlag() const { return kSemFlag; }

std::string TAgenda_T::Get_SQL(int TipoSQL) const {
  const std::string base =
      std::string("SELECT A.*, C.NOME AS PACIENTE, C.DATANASCIMENTO, C.NCARTAO, C.CD_MUNICIPIO, ") +
      "PF.USOMUN AS PRONTUARIO_FISICO, MUN.MUNICIPIO, MUN.UF, M.NOME AS MEDICO, MS.NOME AS MEDICO_SOLICITANTE, "
      "E.ESPECIFICACAO, E.DESCEXCLI, E.MSG_AGENDA, E.CD_TIPOFICHA, T.DE_TIPO_VAGA, "
      "T.CD_UNIDADE AS CD_UNIDADE_EXCLUSIVA, T.OBSERVACAO, T.CD_TIPO_ATEND, CO.NOME AS CONVENIO, "
      "U.NOMEFANTASIA AS DE_UNIDADE_EXCLUSIVA, UPE.CD_CONSULTORIO " +
      kJuncoes;
  switch (TipoSQL) {
    case 0:
    case 9: return base;
    case 1: return base + " WHERE A.CD_AGENDA IS NULL";
    case 2: return base + " WHERE A.CD_AGENDA = :CD_AGENDA";
    case 3:
      return "SELECT A.DATARETORNO, A.HORA, A.CD_MEDICO, A.FLG_REALIZOU, M.NOME AS MEDICO, T.DE_TIPO_VAGA FROM AGENDA A "
             "LEFT JOIN CADMEDICO M ON M.CD_MEDICO = A.CD_MEDICO "
             "LEFT JOIN TIPO_VAGA T ON T.CD_TIPO_VAGA = A.CD_TIPO_VAGA "
             "WHERE (A.CD_UNIDADE = :CD_UNIDADE) AND (A.DATARETORNO = :DATARETORNO) AND (A.NMATRICULA = :NMATRICULA) "
             "ORDER BY A.HORA";
    case 4:
      return "SELECT MAX(HORA) FROM AGENDA WHERE CD_UNIDADE = :CD_UNIDADE AND CD_MEDICO = :CD_MEDICO AND CD_ESPEC = "
             ":CD_ESPEC AND DATARETORNO = :DATA AND HORA >= :HR_INI AND HORA <= :HR_FIM ";
    case 5:
      return "SELECT A.DATARETORNO AS DATA, A.HORA, A.FLG_REALIZOU, A.FLG_REALIZOU AS OK, A.CD_AGENDA, A.OBS, "
             "U.NOMEFANTASIA AS UNIDADE, M.NOME AS MEDICO, E.ESPECIFICACAO, CAST('N' AS CHAR(1)) AS EXCLUIR "
             "FROM AGENDA A LEFT JOIN CADUNI U ON U.CD_UNIDADE = A.CD_UNIDADE "
             "LEFT JOIN CADMEDICO M ON M.CD_MEDICO = A.CD_MEDICO LEFT JOIN ESPECIALIDADES E ON E.CD_ESPEC = A.CD_ESPEC "
             "WHERE A.NMATRICULA = :NMATRICULA ORDER BY A.DATARETORNO DESC, A.HORA DESC";
    case 6: return Recibo(false);
    case 7:
      return std::string(kAviso) +
             "(A.CD_UNIDADE = :CD_UNIDADE) AND (A.DATARETORNO = :DATARETORNO)  AND (A.NMATRICULA = :NMATRICULA) "
             "AND (A.CD_ESPEC = :CD_ESPEC) AND (COALESCE(A.FLG_REALIZOU,'S') <> 'N') ORDER BY A.DATARETORNO, A.HORA";
    case 8:
      return std::string(kAviso) +
             "(A.DATARETORNO > CAST(:HOJE AS DATE))  AND (A.NMATRICULA = :NMATRICULA) AND (A.CD_ESPEC = :CD_ESPEC) "
             "ORDER BY A.DATARETORNO, A.HORA";
    case 10:
      return std::string(kAviso) +
             "(A.DATARETORNO >= CAST(:DATARETORNO AS DATE) - COALESCE(E.VIGENCIA,0))  AND (A.NMATRICULA = :NMATRICULA) "
             "AND (A.CD_ESPEC = :CD_ESPEC) AND (A.FLG_REALIZOU='N') ORDER BY A.DATARETORNO, A.HORA";
    case 11:
      return "SELECT COUNT(CD_AGENDA) AS TOTAL FROM AGENDA WHERE (CD_UNIDADE = :CD_UNIDADE) AND (CD_MEDICO = :CD_MEDICO) "
             "AND (CD_ESPEC = :CD_ESPEC) AND (CD_TIPO_VAGA = :CD_TIPO_VAGA) AND (DATARETORNO = :DATARETORNO) "
             "AND (HORA BETWEEN :HR_INI AND :HR_FIM)";
    case 12: return Recibo(true);
    case 13:
      return base +
             " WHERE A.CD_UNIDADE = :CD_UNIDADE AND A.CD_MEDICO = :CD_MEDICO AND A.CD_ESPEC = :CD_ESPEC AND "
             "A.NMATRICULA = :NMATRICULA AND A.CD_TIPO_VAGA = :CD_TIPO_VAGA AND A.DATARETORNO >= :DATARETORNO "
             "ORDER BY A.DATARETORNO, A.HORA";
    default: return {};
  }
}

}  // namespace vel
