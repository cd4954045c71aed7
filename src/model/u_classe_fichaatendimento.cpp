#include "model/u_classe_fichaatendimento.h"

#include "model/u_sql_comum.h"

namespace vel {

namespace {

constexpr std::string_view kDataFichaatendimento = "!99/99/9999;1;_";
constexpr std::string_view kHoraFichaatendimento = "!99:99;1;_";

constexpr TCampo kCampos[] = {
    {.campo = "CD_UNIDADE", .rotulo = "CD_UNIDADE", .obrigatorio = true},
    {.campo = "NFICHA", .rotulo = "NFICHA", .obrigatorio = true},
    {.campo = "DATA", .rotulo = "DATA", .mascara = kDataFichaatendimento},
    {.campo = "HORA", .rotulo = "HORA", .mascara = kHoraFichaatendimento, .obrigatorio = true},
    {.campo = "CD_TIPOFICHA", .rotulo = "CD_TIPOFICHA", .tamanho = 3, .obrigatorio = true},
    {.campo = "CD_TIPO_ATEND", .rotulo = "CD_TIPO_ATEND", .tamanho = 3},
    {.campo = "NMATRICULA", .rotulo = "NMATRICULA", .obrigatorio = true},
    {.campo = "CD_ESPEC", .rotulo = "CD_ESPEC", .tamanho = 3, .obrigatorio = true},
    {.campo = "CD_MEDICO", .rotulo = "CD_MEDICO", .tamanho = 7, .obrigatorio = true},
    {.campo = "POSCONSULTA", .rotulo = "POSCONSULTA", .tamanho = 1},
    {.campo = "CD_ENCAM", .rotulo = "CD_ENCAM"},
    {.campo = "DESCEXCLI", .rotulo = "DESCEXCLI"},
    {.campo = "PESO", .rotulo = "PESO"},
    {.campo = "ESTATURA", .rotulo = "ESTATURA"},
    {.campo = "PRESSAO1", .rotulo = "PRESSAO1"},
    {.campo = "PRESSAO2", .rotulo = "PRESSAO2"},
    {.campo = "TEMPERATURA", .rotulo = "TEMPERATURA"},
    {.campo = "IMPRESSA", .rotulo = "IMPRESSA", .tamanho = 1},
    {.campo = "RECEITA", .rotulo = "RECEITA"},
    {.campo = "IDADE", .rotulo = "IDADE"},
    {.campo = "CD_CARATER_ATEND", .rotulo = "CD_CARATER_ATEND", .tamanho = 2},
    {.campo = "DT_ALTA", .rotulo = "DT_ALTA", .mascara = kDataFichaatendimento},
    {.campo = "HR_ALTA", .rotulo = "HR_ALTA", .mascara = kHoraFichaatendimento},
    {.campo = "FLG_TRIAGEM", .rotulo = "TRIAGEM", .tamanho = 1},
    {.campo = "FLG_CONSULTORIO", .rotulo = "FLG_CONSULTORIO", .tamanho = 1},
    {.campo = "DT_ADMISSAO_RAAS", .rotulo = "DT_ADMISSAO_RAAS", .mascara = kDataFichaatendimento},
    {.campo = "DT_CONCLUSAO_RAAS", .rotulo = "DT_CONCLUSAO_RAAS", .mascara = kDataFichaatendimento},
    {.campo = "DT_ULTIMA_MENSTRUACAO", .rotulo = "DT_ULTIMA_MENSTRUACAO", .mascara = kDataFichaatendimento},
    {.campo = "FLG_RAAS", .rotulo = "FLG_RAAS", .tamanho = 1},
    {.campo = "FLG_APAC", .rotulo = "FLG_APAC", .tamanho = 1},
};

constexpr std::string_view kChave[] = {"CD_UNIDADE", "NFICHA"};

constexpr std::string_view kSemFlag[] = {
    "NOMEFANTASIA",
    "CGC",
    "GESTOR",
    "DIR",
    "CD_MUNICIPIO",
    "MUNICIPIO",
    "UF",
    "TIPOFICHA",
    "FLG_FICHA_ESUS",
    "FLG_TIPO_CONSULTORIO",
    "DE_TIPO_ATEND",
    "FLG_TIPO_ESUS",
    "FLG_GENERICO",
    "PACIENTE",
    "DATANASCIMENTO",
    "SEXO",
    "ENDERECO",
    "NUMERO",
    "CD_BAIRRO",
    "BAIRRO",
    "CD_MUNICIPIO_P",
    "MUNICIPIO_P",
    "UF_P",
    "CEP",
    "RG",
    "PAI",
    "MAE",
    "MICROAREA",
    "NCARTAO",
    "FAMILIA",
    "CNS_MEDICO",
    "CPF_MEDICO",
    "CR_MEDICO",
    "CD_CBO",
    "DE_CARATER_ATEND",
    "ESPECIFICACAO",
    "ESPEC_TRIAGEM",
    "MEDICO",
    "MEDICO_TRIAGEM",
    "MEDICO_POS",
    "MEDICO_COMP",
    "TIPCODIGO",
    "CONVENIO",
    "CONV_CARTEIRA",
    "CONV_CARTEIRA_VALIDADE",
    "CD_PLANO",
    "ALERTA",
    "ALERTA_RESTRITO",
    "ALERTA_RISCO",
    "DE_LEITO",
    "CD_SIA_S",
    "DE_CIAP_S",
    "CD_MUNICIPIO_U",
    "MUNICIPIO_U",
    "CD_MUNNASCTO",
    "DE_MUNNASCTO",
    "UF_MUNNASCTO",
    "USUARIO",
};

// ---------------------------------------------------------------- base query

// The joined columns of the base query. The authorisation print (29, 47) leaves out
// a few and takes the plan type as stored.
std::string ColunasBase(bool autorizacao) {
  std::string s =
      "U.NOMEFANTASIA, U.CGC, U.GESTOR, U.DIR, U.CD_MUNICIPIO, U.CD_MUNICIPIO AS CD_MUNICIPIO_U, MU.MUNICIPIO, "
      "MU.MUNICIPIO AS MUNICIPIO_U, MU.UF, MU.UF AS UF_U, TF.TIPOFICHA, TF.FLG_FICHA_ESUS, TF.FLG_CID_CIAP, ";
  if (!autorizacao) s += "TF.FLG_ENVIAR_RAAS, TF.FLG_TIPO_CONSULTORIO, ";
  s += "TA.DE_TIPO_ATEND, ";
  if (!autorizacao) s += "TA.FLG_TIPO_ESUS, ";
  s += "P.SEXO, P.NOME AS PACIENTE, P.DATANASCIMENTO, P.ENDERECO, P.NUMERO, P.CD_BAIRRO, P.CD_MUNICIPIO AS CD_MUNICIPIO_P, "
       "P.CEP, P.RG, P.PAI, P.MAE, P.MICROAREA, P.CPF, P.NCARTAO, P.FAMILIA, P.USOMUN, P.MUNNASCTO AS CD_MUNNASCTO, "
       "P.CONV_CARTEIRA, P.CONV_CARTEIRA_VALIDADE, P.CD_PLANO, ";
  if (!autorizacao) s += "P.HIPERTENSO, P.DIABETICO, ";
  s += "P.ALERTA, ";
  if (!autorizacao) s += "P.ALERTA_RESTRITO, P.ALERTA_RISCO, ";
  s += "B.DESCRICAO AS BAIRRO, MP.MUNICIPIO AS MUNICIPIO_P, MP.UF AS UF_P, MN.MUNICIPIO AS DE_MUNNASCTO, "
       "MN.UF AS UF_MUNNASCTO, E.ESPECIFICACAO, E.CD_CBO, M.NOME AS MEDICO, M.TIPCODIGO, M.CNS AS CNS_MEDICO, "
       "M.CPF AS CPF_MEDICO, M.NUMEROCR AS CR_MEDICO, M.FLG_GENERICO, ";
  // the patient record print puts the procedure's professional here
  s += "@PROFISSIONAL_PROCED@";
  s += "C.DE_CARATER_ATEND, CO.NOME AS CONVENIO, ";
  s += autorizacao ? "CO.TIPO_CIH, " : "COALESCE(CO.TIPO_CIH, 0) AS TIPO_CIH, ";
  s += "L.DE_LEITO, R.DE_RISCO, R.COR_GRID, "
       "TM.NOME AS MEDICO_TRIAGEM, TE.ESPECIFICACAO AS ESPEC_TRIAGEM, PM.NOME AS MEDICO_POS, CM.NOME AS MEDICO_COMP, "
       "US.NOME AS USUARIO, C1.CD_SIA AS CD_SIA_S, C1.DE_CIAP AS DE_CIAP_S";
  return s;
}

std::string Trocar(std::string s, std::string_view marca, std::string_view por) {
  size_t i = s.find(marca);
  if (i != std::string::npos) s.replace(i, marca.size(), por);
  return s;
}

const std::string kJuncoesBase =
    " FROM FICHAATENDIMENTO F "
    "LEFT JOIN CADUNI U ON U.CD_UNIDADE = F.CD_UNIDADE "
    "LEFT JOIN CADSOCIAL P ON P.NMATRICULA = F.NMATRICULA "
    "LEFT JOIN CADMUN MU ON MU.CD_MUNICIPIO = U.CD_MUNICIPIO "
    "LEFT JOIN CADMUN MP ON MP.CD_MUNICIPIO = P.CD_MUNICIPIO "
    "LEFT JOIN TIPOFICHA TF ON TF.CD_TIPOFICHA = F.CD_TIPOFICHA "
    "LEFT JOIN TU_TIPO_ATENDIMENTO TA ON TA.CD_TIPO_ATEND = F.CD_TIPO_ATEND "
    "LEFT JOIN CADMUN MN ON MN.CD_MUNICIPIO = P.MUNNASCTO "
    "LEFT JOIN ESPECIALIDADES E ON E.CD_ESPEC = F.CD_ESPEC "
    "LEFT JOIN ESPECIALIDADES TE ON TE.CD_ESPEC = F.CD_ESPEC_TRIAGEM "
    "LEFT JOIN CADMEDICO M ON M.CD_MEDICO = F.CD_MEDICO "
    "LEFT JOIN CADMEDICO TM ON TM.CD_MEDICO = F.CD_MEDICO_TRIAGEM "
    "LEFT JOIN CADMEDICO PM ON PM.CD_MEDICO = F.CD_MEDICO_POS "
    "LEFT JOIN CADMEDICO CM ON CM.CD_MEDICO = F.CD_MEDICO_COMP "
    "LEFT JOIN REGIAO B ON B.CD_BAIRRO = P.CD_BAIRRO "
    "LEFT JOIN TU_CARATER_ATENDIMENTO C ON C.CD_CARATER_ATEND = F.CD_CARATER_ATEND "
    "LEFT JOIN CONVENIOS CO ON CO.CD_CONVENIO = F.CD_CONVENIO "
    "LEFT JOIN LEITO L ON L.CD_LEITO = F.CD_LEITO "
    "LEFT JOIN RISCO R ON R.CD_RISCO = F.CD_RISCO "
    "LEFT JOIN CADCIAP C1 ON C1.CD_CIAP = F.CD_CIAP_S "
    "LEFT JOIN USUARIOS US ON US.CODIGO = F.CD_USUARIO ";

const std::string kBaseFichaatendimento =
    "SELECT F.*, " + Trocar(ColunasBase(false), "@PROFISSIONAL_PROCED@", "") + kJuncoesBase;

const std::string kOrdemPaciente = "ORDER BY F.DATA DESC, F.NFICHA DESC ";

// Short form of the patient's sheets (19, 25, 46).
const std::string kCurta =
    "SELECT F.*, U.NOMEFANTASIA, E.ESPECIFICACAO, M.NOME AS MEDICO FROM FICHAATENDIMENTO F "
    "LEFT JOIN CADUNI U ON U.CD_UNIDADE = F.CD_UNIDADE "
    "LEFT JOIN CADMEDICO M ON M.CD_MEDICO = F.CD_MEDICO "
    "LEFT JOIN ESPECIALIDADES E ON E.CD_ESPEC = F.CD_ESPEC "
    "LEFT JOIN CONVENIOS CO ON CO.CD_CONVENIO = F.CD_CONVENIO ";

// Every sheet of the patient but the current one: the number repeats across units.
const std::string kOutraFicha = "NOT (F.CD_UNIDADE = :CD_UNIDADE AND F.NFICHA = :NFICHA)";

std::string ListaBusca() {
  return "SELECT F.CD_UNIDADE, F.NFICHA, F.DATA, F.NMATRICULA, F.CD_MEDICO, F.CD_MOTIVO_FALTA, P.SEXO, P.NOME AS PACIENTE, "
         "P.DATANASCIMENTO, P.CONV_CARTEIRA, P.CONV_CARTEIRA_VALIDADE, P.CPF, P.NCARTAO, E.ESPECIFICACAO, E.CD_CBO, "
         "M.NOME AS MEDICO, C.DE_CARATER_ATEND, CO.NOME AS CONVENIO, CO.TIPO_CIH, R.DE_RISCO, R.COR_GRID, F.CD_LEITO, "
         "L.DE_LEITO, L.CD_QUARTO, Q.DE_QUARTO, Q.CD_SETOR, S.DE_SETOR, MF.DE_MOTIVO_FALTA, "
         "(SELECT COUNT(*) FROM REQUISICAO WHERE CD_UNIDADE_FA = F.CD_UNIDADE AND NFICHA = F.NFICHA) AS QTD_REQ "
         "FROM FICHAATENDIMENTO F "
         "LEFT JOIN CADSOCIAL P ON P.NMATRICULA = F.NMATRICULA "
         "LEFT JOIN ESPECIALIDADES E ON E.CD_ESPEC = F.CD_ESPEC "
         "LEFT JOIN CADMEDICO M ON M.CD_MEDICO = F.CD_MEDICO "
         "LEFT JOIN TU_CARATER_ATENDIMENTO C ON C.CD_CARATER_ATEND = F.CD_CARATER_ATEND "
         "LEFT JOIN CONVENIOS CO ON CO.CD_CONVENIO = F.CD_CONVENIO "
         "LEFT JOIN RISCO R ON R.CD_RISCO = F.CD_RISCO "
         "LEFT JOIN FICHAATENDIMENTO_MOTIVO_FALTA MF ON MF.CD_MOTIVO_FALTA = F.CD_MOTIVO_FALTA "
         "LEFT JOIN LEITO L ON L.CD_LEITO = F.CD_LEITO "
         "LEFT JOIN QUARTO_APTO Q ON Q.CD_QUARTO = L.CD_QUARTO "
         "LEFT JOIN SETOR S ON S.CD_SETOR = Q.CD_SETOR AND S.CD_UNIDADE = F.CD_UNIDADE "
         "WHERE (F.CD_UNIDADE = :CD_UNIDADE OR 0 = :CD_UNIDADE) ";
}

std::string FichaDoDia() {
  return "SELECT F.CD_UNIDADE, F.NFICHA, F.DATA, F.NMATRICULA, F.CD_MEDICO, P.SEXO, P.NOME AS PACIENTE, P.DATANASCIMENTO, "
         "P.CONV_CARTEIRA, P.CONV_CARTEIRA_VALIDADE, P.CPF, P.NCARTAO, E.ESPECIFICACAO, M.NOME AS MEDICO, E.CD_CBO, "
         "C.DE_CARATER_ATEND, CO.NOME AS CONVENIO, CO.TIPO_CIH FROM FICHAATENDIMENTO F "
         "LEFT JOIN CADSOCIAL P ON P.NMATRICULA = F.NMATRICULA "
         "LEFT JOIN ESPECIALIDADES E ON E.CD_ESPEC = F.CD_ESPEC "
         "LEFT JOIN CADMEDICO M ON M.CD_MEDICO = F.CD_MEDICO "
         "LEFT JOIN TU_CARATER_ATENDIMENTO C ON C.CD_CARATER_ATEND = F.CD_CARATER_ATEND "
         "LEFT JOIN CONVENIOS CO ON CO.CD_CONVENIO = F.CD_CONVENIO "
         "WHERE (F.CD_UNIDADE = :CD_UNIDADE) AND (F.NFICHA = :NFICHA) AND "
         "((F.DATA = :DATA) OR ((F.DATA <= :DATA) AND (F.FLG_OBSERVACAO = 'S') AND (F.DT_ALTA IS NULL)))";
}

// ---------------------------------------------------------------- previous attendances

const std::string kAnterioresColunas =
    "SELECT F.CD_UNIDADE, F.NFICHA, F.NMATRICULA, F.DATA, U.NOMEFANTASIA, F.DESCEXCLI, F.CONDUTA, F.RECEITA, "
    "F.CONDUTA_TRIAGEM, P.CD_PROCED, PR.NOME, F.CD_MEDICO, M.NOME AS MEDICO, F.CD_TIPO_ATEND, TA.DE_TIPO_ATEND, F.PESO, "
    "F.ESTATURA, F.PRESSAO1, F.PRESSAO2, F.TEMPERATURA, F.CD_RISCO, R.DE_RISCO, CF.CD_CID, C.DESCRICAO AS DE_CID, "
    "F.CD_ESPEC ";
const std::string kAnterioresJuncoes =
    "LEFT JOIN CADUNI U ON U.CD_UNIDADE = F.CD_UNIDADE "
    "LEFT JOIN CADMEDICO M ON M.CD_MEDICO = F.CD_MEDICO "
    "LEFT JOIN TU_TIPO_ATENDIMENTO TA ON TA.CD_TIPO_ATEND = F.CD_TIPO_ATEND "
    "LEFT JOIN PROCEDFICHA P ON P.CD_UNIDADE = F.CD_UNIDADE AND P.NFICHA = F.NFICHA "
    "LEFT JOIN CIDFICHA CF ON CF.CD_UNIDADE = F.CD_UNIDADE AND CF.NFICHA = F.NFICHA "
    "LEFT JOIN CADPROCED PR ON PR.CD_PROCED = P.CD_PROCED "
    "LEFT JOIN CID C ON C.CD_CID = CF.CD_CID "
    "LEFT JOIN RISCO R ON R.CD_RISCO = F.CD_RISCO ";

// The five latest sheets are chosen first, then joined to their procedures and
// diagnoses: a sheet with several of them is still one of the five.
std::string Anteriores(bool mesmaEspec, bool mesmoMedico) {
  std::string filtro = "(X.NMATRICULA = :NMATRICULA) AND NOT (X.CD_UNIDADE = :CD_UNIDADE AND X.NFICHA = :NFICHA)";
  if (mesmaEspec) filtro += " AND (X.CD_ESPEC = :CD_ESPEC)";
  if (mesmoMedico) filtro += " AND (X.CD_MEDICO = :CD_MEDICO)";
  return kAnterioresColunas + "FROM (SELECT FIRST 5 X.CD_UNIDADE, X.NFICHA FROM FICHAATENDIMENTO X WHERE " + filtro +
         " ORDER BY X.DATA DESC, X.HORA DESC, X.NFICHA DESC) U5 "
         "INNER JOIN FICHAATENDIMENTO F ON F.CD_UNIDADE = U5.CD_UNIDADE AND F.NFICHA = U5.NFICHA " +
         kAnterioresJuncoes + "ORDER BY F.DATA DESC, F.HORA DESC, F.NFICHA DESC, P.CODIGO, CF.CD_CID";
}

// ---------------------------------------------------------------- attendance histories

struct HistoricoFichaatendimento {
  bool faltas = false;           // the FA part keeps the absences
  bool motivoFalta = false;      // MOTIVO_FALTA from the reasons table (else a typed null)
  bool ocultaRestritas = false;  // restricted specialties left out of FA, SADT and PROD
  bool ocultaSoFichas = false;   // ... of FA only
  bool portao = false;           // each part behind the specialty gate
  bool posconsulta = false;      // POSCONSULTA second and PDF last (45)
};

std::string Espec(const std::string& alias, const std::string& coluna, bool oculta) {
  if (oculta)
    return "INNER JOIN ESPECIALIDADES E ON E.CD_ESPEC = " + alias + "." + coluna +
           " AND COALESCE(E.FLG_RESTRITA, 'N') = 'N' ";
  return "LEFT JOIN ESPECIALIDADES E ON E.CD_ESPEC = " + alias + "." + coluna + " ";
}

std::string TipoFichaatendimento(std::string_view t) { return "CAST('" + std::string(t) + "' AS VARCHAR(5)) AS TIPO"; }

const std::string kMotivoNulo = "CAST(NULL AS VARCHAR(60)) AS MOTIVO_FALTA";

std::string ParteFA(const HistoricoFichaatendimento& h) {
  std::string s = "SELECT " + TipoFichaatendimento("FA") + ", ";
  if (h.posconsulta) s += "F.POSCONSULTA, ";
  s += "F.CD_UNIDADE, F.NFICHA, F.DATA, F.CD_ESPEC, E.ESPECIFICACAO AS ESPECIALIDADE, F.CD_MEDICO, M.NOME AS MEDICO, "
       "U.NOMEFANTASIA AS UNIDADE, F.CD_MOTIVO_FALTA, CO.NOME AS CONVENIO, ";
  s += h.motivoFalta ? "MF.DE_MOTIVO_FALTA AS MOTIVO_FALTA" : kMotivoNulo;
  if (h.posconsulta) s += ", CAST(0 AS INTEGER) AS PDF";
  s += " FROM FICHAATENDIMENTO F " + Espec("F", "CD_ESPEC", h.ocultaRestritas || h.ocultaSoFichas) +
       "LEFT JOIN CADMEDICO M ON M.CD_MEDICO = F.CD_MEDICO "
       "LEFT JOIN CADUNI U ON U.CD_UNIDADE = F.CD_UNIDADE "
       "LEFT JOIN CONVENIOS CO ON CO.CD_CONVENIO = F.CD_CONVENIO ";
  if (h.motivoFalta) s += "LEFT JOIN FICHAATENDIMENTO_MOTIVO_FALTA MF ON MF.CD_MOTIVO_FALTA = F.CD_MOTIVO_FALTA ";
  s += "WHERE (F.NMATRICULA = :NMATRICULA)";
  if (!h.faltas) s += " AND (F.CD_MOTIVO_FALTA IS NULL)";
  if (h.portao) s += " AND " + sql::PortaoEspec("F.CD_ESPEC");
  return s;
}

std::string ParteSADT(const HistoricoFichaatendimento& h, std::string_view tipo) {
  std::string s = "SELECT " + TipoFichaatendimento(tipo) + ", ";
  if (h.posconsulta) s += "CAST('S' AS CHAR(1)), ";
  s += "S.CD_UNIDADE, S.NFICHA, S.DATA, S.CD_ESPEC, E.ESPECIFICACAO, S.CD_MEDICO, M.NOME, U.NOMEFANTASIA, "
       "CAST(NULL AS INTEGER), CO.NOME, CAST(NULL AS VARCHAR(60))";
  if (h.posconsulta) s += ", CAST(0 AS INTEGER)";
  s += " FROM SADT S " + Espec("S", "CD_ESPEC", h.ocultaRestritas) +
       "LEFT JOIN CADMEDICO M ON M.CD_MEDICO = S.CD_MEDICO "
       "LEFT JOIN CADUNI U ON U.CD_UNIDADE = S.CD_UNIDADE "
       "LEFT JOIN CONVENIOS CO ON CO.CD_CONVENIO = S.CD_CONVENIO "
       "WHERE (S.NMATRICULA = :NMATRICULA)";
  if (h.portao) s += " AND " + sql::PortaoEspec("S.CD_ESPEC");
  return s;
}

std::string ParteProd(const HistoricoFichaatendimento& h) {
  std::string s = "SELECT " + TipoFichaatendimento("PROD") + ", ";
  if (h.posconsulta) s += "CAST('S' AS CHAR(1)), ";
  s += "P.CD_UNIDADE, P.NPRODUCAO, P.DATA, P.CD_ESPEC, E.ESPECIFICACAO, P.CD_MEDICO, M.NOME, U.NOMEFANTASIA, "
       "CAST(NULL AS INTEGER), CAST(NULL AS VARCHAR(30)), CAST(NULL AS VARCHAR(60))";
  if (h.posconsulta) s += ", CAST(0 AS INTEGER)";
  s += " FROM PRODUCAO P " + Espec("P", "CD_ESPEC", h.ocultaRestritas) +
       "LEFT JOIN CADMEDICO M ON M.CD_MEDICO = P.CD_MEDICO "
       "LEFT JOIN CADUNI U ON U.CD_UNIDADE = P.CD_UNIDADE "
       "WHERE (P.NMATRICULA = :NMATRICULA) AND (P.NFICHA IS NULL)";
  if (h.portao) s += " AND " + sql::PortaoEspec("P.CD_ESPEC");
  return s;
}

std::string ParteInter() {
  return "SELECT " + TipoFichaatendimento("INTER") +
         ", I.CD_UNIDADE, I.CD_INTERNACAO, I.DT_INTERNA, CAST(I.CD_CLINICA AS VARCHAR(3)), CL.DE_CLINICA, "
         "I.CD_MEDICO_RESPONSAVEL, M.NOME, U.NOMEFANTASIA, CAST(NULL AS INTEGER), CO.NOME, CAST(NULL AS VARCHAR(60)) "
         "FROM INTERNACAO I "
         "LEFT JOIN CLINICA CL ON CL.CD_CLINICA = I.CD_CLINICA "
         "LEFT JOIN CADMEDICO M ON M.CD_MEDICO = I.CD_MEDICO_RESPONSAVEL "
         "LEFT JOIN CADUNI U ON U.CD_UNIDADE = I.CD_UNIDADE "
         "LEFT JOIN CONVENIOS CO ON CO.CD_CONVENIO = I.CD_CONVENIO "
         "WHERE (I.NMATRICULA = :NMATRICULA)";
}

std::string Faltas(bool comConduta, bool daEspecialidade = false) {
  std::string s = "SELECT " + TipoFichaatendimento("FA") +
                  ", F.CD_UNIDADE, F.NFICHA, F.DATA, F.CD_ESPEC, E.ESPECIFICACAO AS ESPECIALIDADE, F.CD_MEDICO, "
                  "M.NOME AS MEDICO, U.NOMEFANTASIA AS UNIDADE, ";
  if (comConduta)
    s += "F.CD_MOTIVO_FALTA, CO.NOME AS CONVENIO, MF.DE_MOTIVO_FALTA, F.CONDUTA FROM FICHAATENDIMENTO F "
         "LEFT JOIN FICHAATENDIMENTO_MOTIVO_FALTA MF ON MF.CD_MOTIVO_FALTA = F.CD_MOTIVO_FALTA ";
  else
    s += "F.CD_ENCAM, MF.DE_MOTIVO_FALTA AS MOTIVO_FALTA FROM FICHAATENDIMENTO F "
         "INNER JOIN FICHAATENDIMENTO_MOTIVO_FALTA MF ON MF.CD_MOTIVO_FALTA = F.CD_MOTIVO_FALTA ";
  s += "LEFT JOIN ESPECIALIDADES E ON E.CD_ESPEC = F.CD_ESPEC "
       "LEFT JOIN CADMEDICO M ON M.CD_MEDICO = F.CD_MEDICO "
       "LEFT JOIN CADUNI U ON U.CD_UNIDADE = F.CD_UNIDADE "
       "LEFT JOIN CONVENIOS CO ON CO.CD_CONVENIO = F.CD_CONVENIO "
       "WHERE (F.NMATRICULA = :NMATRICULA)";
  if (daEspecialidade) s += " AND (F.CD_ESPEC = :CD_ESPEC)";
  return comConduta ? s + " AND (F.CD_MOTIVO_FALTA IS NOT NULL) ORDER BY F.DATA DESC" : s + " ORDER BY 4 DESC";
}

const std::string kAtendidas =
    "WHERE ((F.POSCONSULTA = 'S') OR (F.FLG_ESUS = 'S') OR (F.FLG_TRIAGEM = 'S' AND F.FLG_SEQUENCIA = 'S')) "
    "AND (F.NMATRICULA = :NMATRICULA) AND (F.CD_MOTIVO_FALTA IS NULL) AND " +
    sql::PortaoEspecTodas("F.CD_ESPEC") + " ";

std::string Atendidas() {
  return "SELECT " + TipoFichaatendimento("FA") + ", F.CD_UNIDADE, F.NFICHA, F.NMATRICULA, CS.DATANASCIMENTO, " +
         sql::IdadeAnos("CS.DATANASCIMENTO", "F.DATA") +
         " AS IDADE, F.DATA, F.HORA, TCA.DE_CARATER_ATEND, F.CD_ESPEC, E.ESPECIFICACAO AS ESPECIALIDADE, F.CD_MEDICO, "
         "M.NOME AS MEDICO, U.NOMEFANTASIA AS UNIDADE, F.CD_MOTIVO_FALTA, CO.NOME AS CONVENIO, "
         "MF.DE_MOTIVO_FALTA AS MOTIVO_FALTA, CAST(0 AS INTEGER) AS PDF, F.PER_ENCEFALICO, F.PESO, F.ESTATURA, "
         "F.GLICEMIA_CAPILAR, F.GLICEMIA_TIPO, F.TEMPERATURA, F.PRESSAO1, F.PRESSAO2, F.BPM, F.RPM, F.RECEITA, "
         "F.CONDUTA_TRIAGEM, F.DESCEXCLI, F.CONDUTA FROM FICHAATENDIMENTO F "
         "LEFT JOIN CADSOCIAL CS ON CS.NMATRICULA = F.NMATRICULA " +
         Espec("F", "CD_ESPEC", true) +
         "LEFT JOIN CADMEDICO M ON M.CD_MEDICO = F.CD_MEDICO "
         "LEFT JOIN CADUNI U ON U.CD_UNIDADE = F.CD_UNIDADE "
         "LEFT JOIN CONVENIOS CO ON CO.CD_CONVENIO = F.CD_CONVENIO "
         "LEFT JOIN TU_CARATER_ATENDIMENTO TCA ON TCA.CD_CARATER_ATEND = F.CD_CARATER_ATEND "
         "LEFT JOIN FICHAATENDIMENTO_MOTIVO_FALTA MF ON MF.CD_MOTIVO_FALTA = F.CD_MOTIVO_FALTA " +
         kAtendidas + "ORDER BY 7 DESC";
}

std::string PrimeirasAtendidas() {
  return "SELECT FIRST :PRIMEIRAS " + TipoFichaatendimento("FA") +
         ", F.CD_UNIDADE, F.NFICHA, F.DATA, F.HORA, F.*, E.ESPECIFICACAO AS ESPECIALIDADE, M.NOME AS MEDICO, "
         "M.TIPCODIGO, M.CNS AS CNS_MEDICO, M.CPF AS CPF_MEDICO, M.NUMEROCR AS CR_MEDICO, U.NOMEFANTASIA AS UNIDADE, "
         "CO.NOME AS CONVENIO, MF.DE_MOTIVO_FALTA AS MOTIVO_FALTA, TCA.DE_CARATER_ATEND, CAST(0 AS INTEGER) AS PDF "
         "FROM FICHAATENDIMENTO F " +
         Espec("F", "CD_ESPEC", false) +
         "LEFT JOIN CADMEDICO M ON M.CD_MEDICO = F.CD_MEDICO "
         "LEFT JOIN CADUNI U ON U.CD_UNIDADE = F.CD_UNIDADE "
         "LEFT JOIN CONVENIOS CO ON CO.CD_CONVENIO = F.CD_CONVENIO "
         "LEFT JOIN TU_CARATER_ATENDIMENTO TCA ON TCA.CD_CARATER_ATEND = F.CD_CARATER_ATEND "
         "LEFT JOIN FICHAATENDIMENTO_MOTIVO_FALTA MF ON MF.CD_MOTIVO_FALTA = F.CD_MOTIVO_FALTA " +
         kAtendidas + "ORDER BY 4 DESC, 5 DESC";
}

// ---------------------------------------------------------------- procedures across sources

std::string ProcedimentosFichaatendimento(bool comEspec) {
  auto esp = [&](const std::string& a) {
    return comEspec ? a + ".CD_ESPEC, E.ESPECIFICACAO AS ESPECIALIDADE, " : std::string();
  };
  auto juntaEsp = [&](const std::string& a) {
    return comEspec ? "LEFT JOIN ESPECIALIDADES E ON E.CD_ESPEC = " + a + ".CD_ESPEC " : std::string();
  };
  auto portao = [&](const std::string& a) { return comEspec ? " AND " + sql::PortaoEspec(a + ".CD_ESPEC") : std::string(); };
  std::string s = "SELECT F.CD_UNIDADE, U.NOMEFANTASIA, F.CD_MEDICO, M.NOME AS MEDICO, F.DATA, " + esp("F") +
                  "PF.CD_PROCED, P.NOME AS PROCEDIMENTO FROM PROCEDFICHA PF "
                  "INNER JOIN FICHAATENDIMENTO F ON F.CD_UNIDADE = PF.CD_UNIDADE AND F.NFICHA = PF.NFICHA "
                  "INNER JOIN CADUNI U ON U.CD_UNIDADE = F.CD_UNIDADE "
                  "LEFT JOIN CADMEDICO M ON M.CD_MEDICO = F.CD_MEDICO "
                  "LEFT JOIN CADPROCED P ON P.CD_PROCED = PF.CD_PROCED " +
                  juntaEsp("F") + "WHERE (F.NMATRICULA = :NMATRICULA)" + portao("F") +
                  " UNION ALL "
                  "SELECT S.CD_UNIDADE, U.NOMEFANTASIA, S.CD_MEDICO, M.NOME, S.DATA, " +
                  esp("S") +
                  "PS.CD_PROCED, P.NOME FROM PROCEDSADT PS "
                  "INNER JOIN SADT S ON S.CD_UNIDADE = PS.CD_UNIDADE AND S.NFICHA = PS.NFICHA "
                  "LEFT JOIN CADUNI U ON U.CD_UNIDADE = S.CD_UNIDADE "
                  "LEFT JOIN CADMEDICO M ON M.CD_MEDICO = S.CD_MEDICO "
                  "LEFT JOIN CADPROCED P ON P.CD_PROCED = PS.CD_PROCED " +
                  juntaEsp("S") + "WHERE (S.NMATRICULA = :NMATRICULA)" + portao("S") +
                  " UNION ALL "
                  "SELECT F.CD_UNIDADE, U.NOMEFANTASIA, F.CD_MEDICO, M.NOME, F.DATA, " +
                  esp("F") +
                  "F.CD_PROCED, P.NOME FROM PRODUCAO F "
                  "LEFT JOIN CADUNI U ON U.CD_UNIDADE = F.CD_UNIDADE "
                  "LEFT JOIN CADMEDICO M ON M.CD_MEDICO = F.CD_MEDICO "
                  "LEFT JOIN CADPROCED P ON P.CD_PROCED = F.CD_PROCED " +
                  juntaEsp("F") + "WHERE (F.NMATRICULA = :NMATRICULA)" +
                  (comEspec ? portao("F") : " AND (F.NFICHA IS NULL)");
  if (!comEspec)
    s += " UNION "
         "SELECT I.CD_UNIDADE, U.NOMEFANTASIA, IP.CD_MEDICO, M.NOME, IP.DATA, CAST(PR.CD_PROCED AS VARCHAR(11)), "
         "PR.DE_PROCED FROM INTERNACAO I "
         "LEFT JOIN INTER_PROCED_REALIZADO IP ON IP.CD_INTERNACAO = I.CD_INTERNACAO "
         "INNER JOIN PROCEDIMENTO PR ON PR.ID_PROCED = IP.ID_PROCED "
         "LEFT JOIN CADUNI U ON U.CD_UNIDADE = I.CD_UNIDADE "
         "LEFT JOIN CADMEDICO M ON M.CD_MEDICO = IP.CD_MEDICO "
         "WHERE (I.NMATRICULA = :NMATRICULA)"
         " UNION "
         "SELECT I.CD_UNIDADE, U.NOMEFANTASIA, CL.CD_MEDICO, M.NOME, CL.DATA, CAST(PR.CD_PROCED AS VARCHAR(11)), "
         "PR.DE_PROCED FROM INTERNACAO I "
         "LEFT JOIN CONTAS CT ON CT.CD_INTERNACAO = I.CD_INTERNACAO "
         "INNER JOIN CONTAS_LANCTOS CL ON CL.CD_CONTA = CT.CD_CONTA "
         "INNER JOIN CADMEDICO M ON M.CD_MEDICO = CL.CD_MEDICO "
         "INNER JOIN PROCEDIMENTO PR ON PR.ID_PROCED = CL.ID_PROCED "
         "LEFT JOIN CADUNI U ON U.CD_UNIDADE = I.CD_UNIDADE "
         "WHERE (I.NMATRICULA = :NMATRICULA)";
  return s + " ORDER BY 5 DESC";
}

// ---------------------------------------------------------------- print records

// The columns of the printed sheet (18, 102); the short form (26) leaves the eye
// exam, a few patient columns, the complementary professional and the CIAP codes out.
std::string ImpressaoFichaatendimento(bool completo) {
  std::string s = "SELECT F.*, FE.*, ";
  if (completo) s += "FO.*, ";
  s += "PNG.*, U.NOMEFANTASIA, U.CGC, U.GESTOR, U.DIR, U.CD_MUNICIPIO, MU.MUNICIPIO, MU.UF, TF.TIPOFICHA, "
       "P.NOME AS PACIENTE, P.DATANASCIMENTO, P.ENDERECO, P.NUMERO, P.NCARTAO, P.CD_BAIRRO, B.DESCRICAO AS BAIRRO, "
       "P.CD_MUNICIPIO AS CD_MUNICIPIO_P, P.CEP, P.RG, P.DTEMRG AS RG_EMISSAO, ";
  if (completo) s += "T.TIPO AS ORGAORG, ";
  s += "P.PAI, P.MAE, P.AREA, P.MICROAREA, P.FAMILIA, P.CD_RACA, ";
  if (completo) s += "P.MUNNASCTO AS CD_MUNNASCTO, ";
  s += "R.RACA, P.USOMUN, P.SEXO, P.EMPRESA, P.PROFISSAO, P.EMPRESA_FONE, P.CARTTRABALHO, P.SERIE, P.FONE, P.FONE2, ";
  if (completo) s += "P.CELULAR, P.CONJUGE, TE.DE_TIPOESC AS ESCOLARIDADE, ";
  s += "P.CONV_CARTEIRA, P.CONV_CARTEIRA_VALIDADE, P.ESTADO_CIVIL, P.RELIGIAO, P.CPF, P.ESUS_APELIDO, P.HIPERTENSO, "
       "P.INSULINA AS DIABETICO_TIPO1, P.DIABETICO AS DIABETICO_TIPO2, P.FUMANTE, P.FLG_ALCOOLISMO AS ALCOOLATRA, "
       "P.INFARTADO, ";
  if (completo) s += "P.ALERTA, P.FLG_FLUTUANTE, ";
  s += "P.ESUS_APELIDO AS NOME_SOCIAL, MF.MUNICIPIO AS MUNICIPIO_P, MF.UF AS UF_P, TA.DE_TIPO_ATEND, E.ESPECIFICACAO, "
       "E.CD_CBO, M.NOME AS MEDICO, M.TIPCODIGO, M.CNS AS CNS_MEDICO, M.CPF AS CPF_MEDICO, M.NUMEROCR AS CR_MEDICO, ";
  if (completo)
    s += "MN.MUNICIPIO AS DE_MUNNASCTO, MN.UF AS UF_MUNNASCTO, MD.NOME AS MEDICO_COMPLEMENTAR, "
         "MD.NUMEROCR AS CRM_MEDICO_COMPLEMENTAR, MD.TIPCODIGO AS TIPO_DOCTO_MEDICO_COMPLEMENTAR, ";
  s += "CO.NOME AS CONVENIO, ";
  if (completo) s += "CO.REGISTRO_ANS, CO.CD_HOSP_CONVENIO, ";
  s += "C.DE_CARATER_ATEND, CBO.DE_CBO, TM.NOME AS MEDICO_TRIAGEM, TM.CNS AS CNS_MEDICO_TRIAGEM, "
       "TM.CPF AS CPF_MEDICO_TRIAGEM, TM.NUMEROCR AS CR_MEDICO_TRIAGEM, TM.TIPCODIGO AS TIPCODIGO_MEDICO_TRIAGEM, "
       "US.NOME AS USUARIO_LOGIN, US.NOMECOMPLETO AS USUARIO_NOME, CR.DE_RISCO, PF.USOMUN AS PRONTUARIO_FISICO, ";
  if (completo)
    s += "CP.CD_SIA AS CD_QUEIXA, CP.DE_CIAP AS DE_QUEIXA, C1.CD_SIA AS CIAP1, C1.DE_CIAP AS DE_CIAP1, "
         "C2.CD_SIA AS CIAP2, C2.DE_CIAP AS DE_CIAP2, ";
  s += "TF.LAYOUT_PREENCHIDO FROM FICHAATENDIMENTO F "
       "LEFT JOIN FICHAATENDIMENTO_ESUS FE ON FE.CD_UNIDADE = F.CD_UNIDADE AND FE.NFICHA = F.NFICHA ";
  if (completo) s += "LEFT JOIN FICHAATENDIMENTO_OFTALMO FO ON FO.CD_UNIDADE = F.CD_UNIDADE AND FO.NFICHA = F.NFICHA ";
  s += "LEFT JOIN SPN_ACOMPANHAMENTO PNA ON PNA.CD_UNIDADE = F.CD_UNIDADE AND PNA.NFICHA = F.NFICHA "
       "LEFT JOIN SPN_GESTACAO PNG ON PNG.CD_GESTACAO = PNA.CD_GESTACAO "
       "LEFT JOIN CADUNI U ON U.CD_UNIDADE = F.CD_UNIDADE "
       "LEFT JOIN CADMUN MU ON MU.CD_MUNICIPIO = U.CD_MUNICIPIO "
       "LEFT JOIN TIPOFICHA TF ON TF.CD_TIPOFICHA = F.CD_TIPOFICHA "
       "LEFT JOIN CADSOCIAL P ON P.NMATRICULA = F.NMATRICULA "
       "LEFT JOIN REGIAO B ON B.CD_BAIRRO = P.CD_BAIRRO "
       "LEFT JOIN TIPOIDENTIDADE T ON T.CD_TIPOIDENT = P.CD_TIPOIDENT "
       "LEFT JOIN RACA R ON R.CD_RACA = P.CD_RACA "
       "LEFT JOIN TIPOESCOLARIDADE TE ON TE.CD_TIPOESC = P.ESCOLARIDADE "
       "LEFT JOIN CADMUN MF ON MF.CD_MUNICIPIO = P.CD_MUNICIPIO "
       "LEFT JOIN CADMUN MN ON MN.CD_MUNICIPIO = P.MUNNASCTO "
       "LEFT JOIN TU_TIPO_ATENDIMENTO TA ON TA.CD_TIPO_ATEND = F.CD_TIPO_ATEND "
       "LEFT JOIN ESPECIALIDADES E ON E.CD_ESPEC = F.CD_ESPEC "
       "LEFT JOIN CADMEDICO M ON M.CD_MEDICO = F.CD_MEDICO "
       "LEFT JOIN CADMEDICO MD ON MD.CD_MEDICO = F.CD_MEDICO_COMP "
       "LEFT JOIN CONVENIOS CO ON CO.CD_CONVENIO = F.CD_CONVENIO "
       "LEFT JOIN TU_CARATER_ATENDIMENTO C ON C.CD_CARATER_ATEND = F.CD_CARATER_ATEND "
       "LEFT JOIN TU_CBO CBO ON CBO.CD_CBO = E.CD_CBO "
       "LEFT JOIN CADMEDICO TM ON TM.CD_MEDICO = F.CD_MEDICO_TRIAGEM "
       "LEFT JOIN USUARIOS US ON US.CODIGO = F.CD_USUARIO "
       "LEFT JOIN RISCO CR ON CR.CD_RISCO = F.CD_RISCO "
       "LEFT JOIN CADSOCIAL_CADUNI PF ON PF.NMATRICULA = F.NMATRICULA AND PF.CD_UNIDADE = F.CD_UNIDADE "
       "LEFT JOIN CADCIAP CP ON CP.CD_CIAP = F.CD_CIAP_S "
       "LEFT JOIN CADCIAP C1 ON C1.CD_CIAP = FE.CD_CIAP1 "
       "LEFT JOIN CADCIAP C2 ON C2.CD_CIAP = FE.CD_CIAP2 ";
  return s;
}

std::string ConsultasConcluidas() {
  return "SELECT F.*, FE.*, PNG.*, U.NOMEFANTASIA, U.DIR, U.CD_MUNICIPIO, MU.MUNICIPIO, MU.UF, TF.TIPOFICHA, "
         "P.NOME AS PACIENTE, P.DATANASCIMENTO, P.SEXO, P.CONV_CARTEIRA, P.CONV_CARTEIRA_VALIDADE, P.ESTADO_CIVIL, "
         "P.CPF, P.HIPERTENSO, P.INSULINA AS DIABETICO_TIPO1, P.DIABETICO AS DIABETICO_TIPO2, P.FUMANTE, "
         "P.FLG_ALCOOLISMO AS ALCOOLATRA, P.INFARTADO, P.ESUS_APELIDO AS NOME_SOCIAL, TA.DE_TIPO_ATEND, "
         "E.ESPECIFICACAO, E.CD_CBO, M.NOME AS MEDICO, M.TIPCODIGO, M.CNS AS CNS_MEDICO, M.NUMEROCR AS CR_MEDICO, "
         "CO.NOME AS CONVENIO, CO.REGISTRO_ANS, C.DE_CARATER_ATEND, CBO.DE_CBO, TM.NOME AS MEDICO_TRIAGEM, "
         "TM.CNS AS CNS_MEDICO_TRIAGEM, TM.NUMEROCR AS CR_MEDICO_TRIAGEM, TM.TIPCODIGO AS TIPCODIGO_MEDICO_TRIAGEM, "
         "CR.DE_RISCO, CP.DE_CIAP AS DE_QUEIXA, CD.DESCRICAO AS DE_CID FROM FICHAATENDIMENTO F "
         "LEFT JOIN FICHAATENDIMENTO_ESUS FE ON FE.CD_UNIDADE = F.CD_UNIDADE AND FE.NFICHA = F.NFICHA "
         "LEFT JOIN SPN_ACOMPANHAMENTO PNA ON PNA.CD_UNIDADE = F.CD_UNIDADE AND PNA.NFICHA = F.NFICHA "
         "LEFT JOIN SPN_GESTACAO PNG ON PNG.CD_GESTACAO = PNA.CD_GESTACAO "
         "LEFT JOIN CADUNI U ON U.CD_UNIDADE = F.CD_UNIDADE "
         "LEFT JOIN CADMUN MU ON MU.CD_MUNICIPIO = U.CD_MUNICIPIO "
         "LEFT JOIN TIPOFICHA TF ON TF.CD_TIPOFICHA = F.CD_TIPOFICHA "
         "LEFT JOIN CADSOCIAL P ON P.NMATRICULA = F.NMATRICULA "
         "LEFT JOIN TU_TIPO_ATENDIMENTO TA ON TA.CD_TIPO_ATEND = F.CD_TIPO_ATEND " +
         Espec("F", "CD_ESPEC", true) +
         "LEFT JOIN CADMEDICO M ON M.CD_MEDICO = F.CD_MEDICO "
         "LEFT JOIN CONVENIOS CO ON CO.CD_CONVENIO = F.CD_CONVENIO "
         "LEFT JOIN TU_CARATER_ATENDIMENTO C ON C.CD_CARATER_ATEND = F.CD_CARATER_ATEND "
         "LEFT JOIN TU_CBO CBO ON CBO.CD_CBO = E.CD_CBO "
         "LEFT JOIN CADMEDICO TM ON TM.CD_MEDICO = F.CD_MEDICO_TRIAGEM "
         "LEFT JOIN RISCO CR ON CR.CD_RISCO = F.CD_RISCO "
         "LEFT JOIN CADCIAP CP ON CP.CD_CIAP = F.CD_CIAP_S "
         "LEFT JOIN CID CD ON CD.CD_CID = FE.CD_CID "
         "WHERE (F.NMATRICULA = :NMATRICULA) AND (F.POSCONSULTA = 'S') AND (F.CD_MOTIVO_FALTA IS NULL) AND " +
         sql::PortaoEspecTodas("F.CD_ESPEC") + " ORDER BY F.DATA DESC, F.NFICHA DESC";
}

std::string FichaComProcedimentos() {
  return "SELECT F.*, PF.CD_PROCED, PF.CD_CID, U.NOMEFANTASIA, U.CGC, U.GESTOR, U.DIR, U.CD_MUNICIPIO, P.SEXO, "
         "P.NOME AS PACIENTE, P.DATANASCIMENTO, P.ENDERECO, P.NUMERO, P.CD_BAIRRO, B.DESCRICAO AS BAIRRO, "
         "P.CD_MUNICIPIO AS CD_MUNICIPIO_P, P.CEP, P.RG, P.PAI, P.MAE, P.MICROAREA, P.CPF, P.NCARTAO, P.FAMILIA, "
         "P.USOMUN, E.ESPECIFICACAO, CA.DE_CARATER_ATEND, CO.NOME AS CONVENIO, CO.TIPO_CIH, "
         "COALESCE(CO.FLG_EXIGE_GUIA_CONTA, 'S') AS FLG_EXIGE_GUIA_CONTA, P.ALERTA, C.DESCRICAO AS DE_CID, "
         "PR.NOME AS DE_PROCED FROM FICHAATENDIMENTO F "
         "LEFT JOIN PROCEDFICHA PF ON PF.CD_UNIDADE = F.CD_UNIDADE AND PF.NFICHA = F.NFICHA "
         "LEFT JOIN CADUNI U ON U.CD_UNIDADE = F.CD_UNIDADE "
         "LEFT JOIN CADSOCIAL P ON P.NMATRICULA = F.NMATRICULA "
         "LEFT JOIN REGIAO B ON B.CD_BAIRRO = P.CD_BAIRRO "
         "LEFT JOIN ESPECIALIDADES E ON E.CD_ESPEC = F.CD_ESPEC "
         "LEFT JOIN TU_CARATER_ATENDIMENTO CA ON CA.CD_CARATER_ATEND = F.CD_CARATER_ATEND "
         "LEFT JOIN CONVENIOS CO ON CO.CD_CONVENIO = F.CD_CONVENIO "
         "LEFT JOIN CID C ON C.CD_CID = PF.CD_CID "
         "LEFT JOIN CADPROCED PR ON PR.CD_PROCED = PF.CD_PROCED "
         "WHERE (F.CD_UNIDADE = :CD_UNIDADE) AND (F.NFICHA = :NFICHA) ORDER BY PF.CODIGO";
}

// The authorisation columns and joins of the patient's sheets (29, 47).
const std::string kColunasApac =
    "AU.NOMEFANTASIA AS APAC_NOMEFANTASIA, AM.NOME AS APAC_MEDICO_AUTORIZADOR, AC.DE_CARATER_ATEND AS APAC_DE_CARATER_ATEND, "
    "AMC.DE_MOTIVO_COB AS APAC_DE_MOTIVO_COB, A1.DESCRICAO AS APAC_DE_CID_PRINC, A2.DESCRICAO AS APAC_DE_CID_SEC, "
    "A3.DESCRICAO AS APAC_DE_CID_ASSOC, PF.CD_PROCED, PR.NOME AS DE_PROCED";
const std::string kJuncoesApac =
    "LEFT JOIN FICHAATENDIMENTO_APAC FA ON FA.CD_UNIDADE = F.CD_UNIDADE AND FA.NFICHA = F.NFICHA "
    "LEFT JOIN CADUNI AU ON AU.CD_UNIDADE = FA.CD_UNIDADE_SOLIC "
    "LEFT JOIN CADMEDICO AM ON AM.CD_MEDICO = FA.CD_MEDICO_AUT "
    "LEFT JOIN TU_CARATER_ATENDIMENTO AC ON AC.CD_CARATER_ATEND = FA.CD_CARATER_ATEND "
    "LEFT JOIN MOTIVO_COBRANCA AMC ON AMC.CD_MOTIVO_COB = FA.CD_MOTIVO_COB "
    "LEFT JOIN CID A1 ON A1.CD_CID = FA.CD_CID_PRINC "
    "LEFT JOIN CID A2 ON A2.CD_CID = FA.CD_CID_SEC "
    "LEFT JOIN CID A3 ON A3.CD_CID = FA.CD_CID_ASSOC ";

std::string FichasApac() {
  return "SELECT F.*, " + Trocar(ColunasBase(true), "@PROFISSIONAL_PROCED@", "") + ", " + kColunasApac + kJuncoesBase +
         kJuncoesApac +
         "LEFT JOIN PROCEDFICHA PF ON PF.CD_UNIDADE = F.CD_UNIDADE AND PF.NFICHA = F.NFICHA "
         "LEFT JOIN CADPROCED PR ON PR.CD_PROCED = PF.CD_PROCED "
         "WHERE (F.NMATRICULA = :NMATRICULA) " +
         kOrdemPaciente;
}

// The patient record: the sheets' procedures (ORDEM 0) and the production recorded
// against the sheets (ORDEM 1), each with the professional who performed it.
std::string Prontuario() {
  auto parte = [](int ordem) {
    const std::string m = ordem == 0 ? "M" : "MD";
    const std::string prof = m + ".NOME AS MEDICO_PROCED, " + m + ".TIPCODIGO AS TIPCODIGO_PROCED, " + m +
                             ".CNS AS CNS_MEDICO_PROCED, " + m + ".CPF AS CPF_MEDICO_PROCED, " + m +
                             ".NUMEROCR AS CR_MEDICO_PROCED, ";
    std::string s = "SELECT F.DATA, F.NFICHA, CAST(" + std::to_string(ordem) + " AS INTEGER) AS ORDEM, " +
                    Trocar(ColunasBase(true), "@PROFISSIONAL_PROCED@", prof) + ", " + kColunasApac + ", F.*" + kJuncoesBase +
                    kJuncoesApac;
    if (ordem == 0) s += "LEFT JOIN PROCEDFICHA PF ON PF.CD_UNIDADE = F.CD_UNIDADE AND PF.NFICHA = F.NFICHA ";
    else
      s += "LEFT JOIN PRODUCAO PF ON PF.CD_UNIDADE = F.CD_UNIDADE AND PF.NFICHA = F.NFICHA "
           "LEFT JOIN CADMEDICO MD ON MD.CD_MEDICO = PF.CD_MEDICO ";
    return s + "LEFT JOIN CADPROCED PR ON PR.CD_PROCED = PF.CD_PROCED WHERE (F.NMATRICULA = :NMATRICULA)";
  };
  return parte(0) + " UNION " + parte(1) + " ORDER BY 1 DESC, 2 DESC, 3";
}

// Procedure codes of a sheet in the health plan's tables.
std::string CodigosConvenio(bool porAmb) {
  std::string s = "SELECT F.DATA, F.HORA, I.*, F.CD_CONVENIO, F.CD_MEDICO, C.CD_TAB_HOSP, ";
  if (!porAmb)
    return s +
           "PR.CD_TABELA AS CD_TABELA, PR.ID_PROCED AS ID_PROCED FROM FICHAATENDIMENTO F "
           "LEFT JOIN PROCEDFICHA I ON I.CD_UNIDADE = F.CD_UNIDADE AND I.NFICHA = F.NFICHA "
           "LEFT JOIN CONVENIOS C ON C.CD_CONVENIO = F.CD_CONVENIO "
           "LEFT JOIN PROCEDIMENTO PR ON PR.CD_PROCED = I.CD_PROCED "
           "WHERE F.CD_UNIDADE = :CD_UNIDADE AND F.NFICHA = :NFICHA";
  // I.* already has an ID_PROCED: the mapping's own is named apart from the three candidates.
  return s +
         "PA.ID_PROCED AS ID_PROCED_AMB, PR.CD_TABELA AS CD_TABELA_1, PR.ID_PROCED AS ID_PROCED_1, "
         "P2.CD_TABELA AS CD_TABELA_2, PA.ID_PROCED AS ID_PROCED_2, P3.CD_TABELA AS CD_TABELA_3, "
         "P3.ID_PROCED AS ID_PROCED_3, P3.CD_PROCED AS CD_PROCED_3 FROM FICHAATENDIMENTO F "
         "LEFT JOIN PROCEDFICHA I ON I.CD_UNIDADE = F.CD_UNIDADE AND I.NFICHA = F.NFICHA "
         "LEFT JOIN CONVENIOS C ON C.CD_CONVENIO = F.CD_CONVENIO "
         "LEFT JOIN PROCED_AMB PA ON PA.COD_AMB_CADPROCED = I.CD_PROCED "
         "LEFT JOIN PROCEDIMENTO PR ON PR.CD_PROCED = PA.COD_AMB_TUSS "
         "INNER JOIN PROCEDIMENTO P2 ON P2.ID_PROCED = PA.ID_PROCED "
         "LEFT JOIN PROCEDIMENTO P3 ON P3.CD_PROCED = P2.CD_PROCED AND P3.CD_TABELA = 'CBHPM' "
         "WHERE F.CD_UNIDADE = :CD_UNIDADE AND F.NFICHA = :NFICHA";
}

std::string Receitas() {
  return "SELECT DISTINCT FA.CD_UNIDADE, FA.NFICHA, FA.DATA, FA.HORA FROM FICHAATENDIMENTO FA "
         "INNER JOIN RECEITA R ON R.CD_UNIDADE = FA.CD_UNIDADE AND R.NFICHA = FA.NFICHA "
         "INNER JOIN RECEITA_ITEM I ON I.CD_UNIDADE = R.CD_UNIDADE AND I.ANO_RECEITA = R.ANO_RECEITA "
         "AND I.CD_RECEITA = R.CD_RECEITA "
         "WHERE (FA.NMATRICULA = :NMATRICULA) ORDER BY FA.DATA DESC, FA.NFICHA DESC ";
}

std::string Uniao(std::initializer_list<std::string> partes, std::string_view ordem) {
  std::string s;
  for (const std::string& p : partes) s += (s.empty() ? "" : " UNION ") + p;
  return s + " " + std::string(ordem);
}

}  // namespace

TCampos TFichaatendimento_T::Campos() const { return kCampos; }
TNomes TFichaatendimento_T::Chave() const { return kChave; }
TNomes TFichaatendimento_T::SemFlag() const { return kSemFlag; }

std::string TFichaatendimento_T::Get_SQL(int TipoSQL) const {
  switch (TipoSQL) {
    case 0: return kBaseFichaatendimento;
    case 1: return kBaseFichaatendimento + "WHERE (F.CD_UNIDADE = -1) AND (F.NFICHA = -1)";
    case 2: return kBaseFichaatendimento + "WHERE (F.CD_UNIDADE = :CD_UNIDADE) AND (F.NFICHA = :NFICHA)";
    case 3: return kBaseFichaatendimento + "WHERE (F.NMATRICULA = :NMATRICULA) " + kOrdemPaciente;
    case 4: return Anteriores(false, false);
    case 5:
      return "SELECT F.CD_ESPEC, E.ESPECIFICACAO, COUNT(*) AS QTD FROM FICHAATENDIMENTO F "
             "LEFT JOIN ESPECIALIDADES E ON E.CD_ESPEC = F.CD_ESPEC "
             "WHERE (F.CD_UNIDADE = :CD_UNIDADE) AND (F.DATA = :DATA) GROUP BY F.CD_ESPEC, E.ESPECIFICACAO";
    case 6:
      return " WHERE (F.CD_UNIDADE = :UNIDADE) AND (F.DATA = :DATA) AND (F.CD_MEDICO = :CD_MEDICO OR :TODOS = 'T') "
             "AND (F.HORA BETWEEN :HORAINI AND :HORAFIM) ORDER BY F.NFICHA";
    case 7: return "SELECT MAX(NFICHA) FROM FICHAATENDIMENTO WHERE (CD_UNIDADE= :CD_UNIDADE) ";
    case 8: return ListaBusca();
    case 9: return ConsultasConcluidas();
    case 10: return kAnterioresColunas + "FROM FICHAATENDIMENTO F " + kAnterioresJuncoes + "WHERE (F.CD_UNIDADE = -1)";
    case 11:
      return kBaseFichaatendimento + " WHERE (F.FLG_HIPERDIA = 'S') AND (F.NMATRICULA = :NMATRICULA) " + kOrdemPaciente;
    case 12:
      return "SELECT FIRST(1) F.*, U.NOMEFANTASIA, M.NOME AS MEDICO, P.NOME AS PACIENTE, E.ESPECIFICACAO AS ESPECIALIDADE "
             "FROM FICHAATENDIMENTO F "
             "LEFT JOIN CADUNI U ON U.CD_UNIDADE = F.CD_UNIDADE "
             "LEFT JOIN CADMEDICO M ON M.CD_MEDICO = F.CD_MEDICO "
             "LEFT JOIN CADSOCIAL P ON P.NMATRICULA = F.NMATRICULA "
             "LEFT JOIN ESPECIALIDADES E ON E.CD_ESPEC = F.CD_ESPEC "
             "WHERE (F.NMATRICULA = :NMATRICULA) ORDER BY F.DATA DESC, F.HORA DESC, F.NFICHA DESC ";
    case 13: return Receitas();
    case 14: {
      HistoricoFichaatendimento h{.ocultaRestritas = true};
      return Uniao({ParteFA(h), ParteSADT(h, "OUTRO"), ParteProd(h), ParteInter()}, "ORDER BY 4 DESC");
    }
    case 15: return ProcedimentosFichaatendimento(false);
    case 16:
      return "SELECT FIRST 1 * FROM FICHAATENDIMENTO WHERE (FLG_TRIAGEM = 'S') AND (NMATRICULA = :NMATRICULA) "
             "AND (DATA <= :DATA) AND NOT (CD_UNIDADE = :CD_UNIDADE AND NFICHA = :NFICHA) ORDER BY DATA DESC, HORA DESC ";
    case 17: return Faltas(false);
    case 18: return ImpressaoFichaatendimento(true) + "WHERE (F.CD_UNIDADE = :CD_UNIDADE) AND (F.NFICHA = :NFICHA )";
    case 19: return kCurta + "WHERE (F.NMATRICULA = :NMATRICULA) " + kOrdemPaciente;
    case 20: return FichaComProcedimentos();
    case 21: return FichaDoDia();
    case 22: {
      HistoricoFichaatendimento h{.motivoFalta = true, .portao = true};
      return Uniao({ParteFA(h), ParteSADT(h, "OUTRO"), ParteProd(h)}, "ORDER BY 4 DESC");
    }
    case 23: return ProcedimentosFichaatendimento(true);
    case 24: return Anteriores(true, false);
    case 25:
      return kCurta +
             "WHERE (F.NMATRICULA = :NMATRICULA) AND ((F.PRESSAO1 IS NOT NULL) OR (F.PESO IS NOT NULL) OR "
             "(F.ESTATURA IS NOT NULL) OR (F.GLICEMIA_CAPILAR IS NOT NULL)) AND " +
             sql::PortaoEspec("F.CD_ESPEC") + " " + kOrdemPaciente;
    case 26:
      return ImpressaoFichaatendimento(false) +
             "WHERE (F.CD_UNIDADE = :CD_UNIDADE) AND (F.NMATRICULA = :NMATRICULA) AND (F.DATA BETWEEN :DATA1 AND :DATA2)";
    case 27: {
      HistoricoFichaatendimento h{.faltas = true, .motivoFalta = true};
      return Uniao({ParteFA(h), ParteSADT(h, "OUTRO"), ParteProd(h), ParteInter()}, "ORDER BY 4 DESC");
    }
    case 28: {
      HistoricoFichaatendimento h{.motivoFalta = true, .portao = true};
      return ParteFA(h) + " ORDER BY 4 DESC";
    }
    case 29: return FichasApac();
    case 30: return CodigosConvenio(true);
    case 32: return Faltas(true);
    // The same in one specialty (CD_ESPEC).
    case 33: return Faltas(true, true);
    case 34: return Anteriores(false, true);
    case 35:
      return "SELECT FIRST 1 F.CD_UNIDADE, F.NFICHA, F.DATA, F.RECEITA AS SUBJETIVO, F.CONDUTA_TRIAGEM AS OBJETIVO, "
             "F.DESCEXCLI AS AVALIACAO, F.CONDUTA AS PLANO FROM FICHAATENDIMENTO F "
             "WHERE (F.POSCONSULTA = 'S') AND (F.NMATRICULA = :NMATRICULA) AND " +
             kOutraFicha + " AND " + sql::PortaoEspec("F.CD_ESPEC") + " ORDER BY F.DATA DESC, F.HORA DESC";
    case 37: return "SELECT NFICHA FROM FICHAATENDIMENTO WHERE CD_UNIDADE = :CD_UNIDADE AND NFICHA_ANTERIOR = :NFICHA ";
    case 44: return Anteriores(true, true);
    case 45: {
      HistoricoFichaatendimento h{.ocultaSoFichas = true, .posconsulta = true};
      return Uniao({ParteFA(h), ParteSADT(h, "OUTRO"), ParteProd(h)}, "ORDER BY 5 DESC");
    }
    case 46:
      return kCurta +
             "WHERE (F.NMATRICULA = :NMATRICULA) AND (F.CD_MOTIVO_FALTA IS NULL) AND "
             "((F.POSCONSULTA = 'S') OR (F.FLG_TRIAGEM = 'S')) " +
             kOrdemPaciente;
    case 47: return Prontuario();
    case 48: return CodigosConvenio(false);
    case 99: return Atendidas();
    case 101: return PrimeirasAtendidas();
    case 102:
      return ImpressaoFichaatendimento(true) +
             "WHERE (F.NMATRICULA = :NMATRICULA) AND (F.DATA < :DATA) ORDER BY F.DATA DESC";
    default: return {};
  }
}

}  // namespace vel
