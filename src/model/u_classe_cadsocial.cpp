#include "model/u_classe_cadsocial.h"

#include "model/u_sql_comum.h"

namespace vel {

namespace {

constexpr std::string_view kDataCadsocial = "!99/99/9999;1;_";
constexpr std::string_view kFone = "!\\(99\\)#9999-9999;1;_";

constexpr TCampo kCampos[] = {
    {.campo = "NMATRICULA", .rotulo = "Matrícula", .obrigatorio = true},
    {.campo = "NCARTAO", .rotulo = "Nº CNS", .tamanho = 15},
    {.campo = "DATANASCIMENTO", .rotulo = "Data Nascimento", .mascara = kDataCadsocial},
    {.campo = "DATAMATRICULA", .rotulo = "Data Cadastro", .mascara = kDataCadsocial},
    {.campo = "NOME", .rotulo = "Nome", .tamanho = 70},
    {.campo = "SEXO", .rotulo = "Sexo", .tamanho = 1},
    {.campo = "CD_RACA", .rotulo = "Cód.Raça/Cor", .tamanho = 2},
    {.campo = "CD_ETNIA", .rotulo = "Cód.Etnia Indígena", .tamanho = 4},
    {.campo = "PAI", .rotulo = "Pai", .tamanho = 70},
    {.campo = "MAE", .rotulo = "Mãe", .tamanho = 70},
    {.campo = "SCONJUGAL", .rotulo = "Situação Conjugal", .tamanho = 80},
    {.campo = "CD_CONVENIO", .rotulo = "Cod.Convênio"},
    {.campo = "PROFISSAO", .rotulo = "Profissão", .tamanho = 50},
    {.campo = "CBO", .rotulo = "CBO", .tamanho = 5},
    {.campo = "ESCOLARIDADE", .rotulo = "Escolaridade", .tamanho = 2},
    {.campo = "FREQESCOLA", .rotulo = "Frequenta Escola", .tamanho = 1},
    {.campo = "MUNNASCTO", .rotulo = "Naturalidade", .tamanho = 7},
    {.campo = "OBITO", .rotulo = "Óbito", .tamanho = 1},
    {.campo = "DTOBITO", .rotulo = "Data óbito", .mascara = kDataCadsocial},
    {.campo = "CERTOBITO", .rotulo = "Certidão de Óbito", .tamanho = 40},
    {.campo = "USOMUN", .rotulo = "Uso Municipal", .tamanho = 100},
    {.campo = "SEGMENTO", .rotulo = "Segmento", .tamanho = 2},
    {.campo = "AREA", .rotulo = "Área", .tamanho = 4},
    {.campo = "MICROAREA", .rotulo = "Microárea", .tamanho = 2},
    {.campo = "FAMILIA", .rotulo = "Família", .tamanho = 4},
    {.campo = "CD_LOGRADOURO", .rotulo = "Cód.Logradouro"},
    {.campo = "ENDERECO", .rotulo = "Endereço/Logradouro", .tamanho = 50},
    {.campo = "NUMERO", .rotulo = "Número", .tamanho = 7},
    {.campo = "COMPLEMENTO", .rotulo = "Complemento", .tamanho = 15},
    {.campo = "CD_BAIRRO", .rotulo = "Cód.Bairro", .tamanho = 5},
    {.campo = "CEP", .rotulo = "CEP", .mascara = "99999\\-999;1;_", .tamanho = 10},
    {.campo = "FONE", .rotulo = "Fone", .mascara = kFone, .tamanho = 14},
    {.campo = "FONE2", .rotulo = "Fone Comercial", .mascara = kFone, .tamanho = 14},
    {.campo = "CELULAR", .rotulo = "Fone", .mascara = kFone, .tamanho = 14},
    {.campo = "CD_MUNICIPIO", .rotulo = "Cód.Município", .tamanho = 7},
    {.campo = "PIS", .rotulo = "PIS", .tamanho = 11},
    {.campo = "CPF", .rotulo = "CPF", .mascara = "!999.999.999-99;1;_", .tamanho = 14},
    {.campo = "CD_NACIONALIDADE", .rotulo = "Cód.Nacionalidade", .tamanho = 3},
    {.campo = "DTCHEGADABRASIL", .rotulo = "Data Chegada ao Brasil", .mascara = kDataCadsocial},
    {.campo = "DTNATURALIZACAO", .rotulo = "Data Naturalização", .mascara = kDataCadsocial},
    {.campo = "PORTNATURA", .rotulo = "Portaria Naturalização", .tamanho = 16},
    {.campo = "TIPOCERTIDAO", .rotulo = "Tipo Certidão", .tamanho = 1},
    {.campo = "NCERTIDAO", .rotulo = "Nº Certidão", .tamanho = 40},
    {.campo = "NOMECARTORIO", .rotulo = "Cartório", .tamanho = 20},
    {.campo = "LIVRO", .rotulo = "Livro", .tamanho = 8},
    {.campo = "FOLHA", .rotulo = "Folha", .tamanho = 4},
    {.campo = "TERMO", .rotulo = "Termo", .tamanho = 8},
    {.campo = "DTEMCERTIDAO", .rotulo = "Data Emissão Certidão", .mascara = kDataCadsocial},
    {.campo = "DISTCERTNASCIMENTO", .rotulo = "Distrito Certidão", .tamanho = 30},
    {.campo = "COCERTNASCIMENTO", .rotulo = "Comarca Certidão", .tamanho = 30},
    {.campo = "RG", .rotulo = "RG", .tamanho = 15},
    {.campo = "CD_TIPOIDENT", .rotulo = "Cód.Tipo Identidade", .tamanho = 2},
    {.campo = "UFRG", .rotulo = "UF RG", .tamanho = 2},
    {.campo = "DTEMRG", .rotulo = "Data Emissão RG", .mascara = kDataCadsocial},
    {.campo = "CARTTRABALHO", .rotulo = "Carteira de Trabalho", .tamanho = 7},
    {.campo = "SERIE", .rotulo = "Série", .tamanho = 5},
    {.campo = "UFCARTEIRA", .rotulo = "UF Carteira", .tamanho = 2},
    {.campo = "DTEMCARTEIRA", .rotulo = "Data Emissão Carteira", .mascara = kDataCadsocial},
    {.campo = "TITULOELEITOR", .rotulo = "Título Eleitor", .tamanho = 13},
    {.campo = "ZONA", .rotulo = "Zona", .tamanho = 4},
    {.campo = "SECAO", .rotulo = "Seção", .tamanho = 4},
    {.campo = "BOLSAALIM", .rotulo = "Bolsa Alimentação", .tamanho = 1},
    {.campo = "PRODEA", .rotulo = "PRODEA", .tamanho = 1},
    {.campo = "LEITE", .rotulo = "Programa do Leite", .tamanho = 1},
    {.campo = "DIABETICO", .rotulo = "Diabético", .tamanho = 1},
    {.campo = "HIPERTENSO", .rotulo = "Hipertenso", .tamanho = 1},
    {.campo = "SMENTAL", .rotulo = "Saúde Mental", .tamanho = 1},
    {.campo = "EPILETICO", .rotulo = "Epilético", .tamanho = 1},
    {.campo = "FUMANTE", .rotulo = "Fumante", .tamanho = 1},
    {.campo = "ATIVO", .rotulo = "Paciente Ativo", .tamanho = 1},
    {.campo = "NUM_CONVENIO", .rotulo = "Nº Convênio", .tamanho = 20},
    {.campo = "INSULINA", .rotulo = "Diabético(Insulina)"},
    {.campo = "CARDIACO", .rotulo = "Cardíaco"},
    {.campo = "HEMODIALISE", .rotulo = "Hemodiálise"},
    {.campo = "HANSENIASE", .rotulo = "Hanseníase"},
    {.campo = "TUBERCULOSE", .rotulo = "Tuberculose"},
    {.campo = "CD_UNIDADE_ORIGEM", .rotulo = "Cód.Unidade Origem"},
    {.campo = "DT_ALTEROU", .rotulo = "Data Alteração cadastral", .mascara = kDataCadsocial},
    {.campo = "LEITE_DT_INSCR", .rotulo = "Data Inscrição Prog.Leite", .mascara = kDataCadsocial},
    {.campo = "LEITE_PESO", .rotulo = "Peso Prog.Leite"},
    {.campo = "LEITE_GRUPO", .rotulo = "Grupo Prog.Leite", .tamanho = 2},
    {.campo = "NR_ORDEM", .rotulo = "Nº Ordem Prog.Leite"},
    {.campo = "CD_UNIDADE_ALTEROU", .rotulo = "Cód.Unidade Alteração"},
    {.campo = "NMATRICULA_ANT", .rotulo = "Matrícula Anterior"},
    {.campo = "ESTADO_CIVIL", .rotulo = "Estado Civil", .tamanho = 20},
    {.campo = "RELIGIAO", .rotulo = "Religião", .tamanho = 30},
    {.campo = "EMPRESA", .rotulo = "Empresa", .tamanho = 50},
    {.campo = "EMPRESA_FONE", .rotulo = "Telefone Empresa", .tamanho = 20},
    {.campo = "CONJUGE", .rotulo = "Cônjuge", .tamanho = 40},
    {.campo = "SANGUE", .rotulo = "Tipo Sanguíneo", .tamanho = 3},
    {.campo = "CONV_CARTEIRA_VALIDADE", .rotulo = "Validade Carteira Convênio", .mascara = kDataCadsocial},
    {.campo = "CONV_CARTEIRA", .rotulo = "Carteira Convênio", .tamanho = 20},
    {.campo = "CONV_CARTEIRA_ADM", .rotulo = "Admissão Convênio", .mascara = kDataCadsocial},
    {.campo = "NOME_FONETICO", .rotulo = "Nome Fonético", .tamanho = 70},
    {.campo = "GESTANTE", .rotulo = "Gestante", .tamanho = 1},
    {.campo = "DTCHEGADA", .rotulo = "Chegada no Município", .mascara = kDataCadsocial},
    {.campo = "DTMUDANCA", .rotulo = "Saída do Município", .mascara = kDataCadsocial},
};

constexpr std::string_view kChave[] = {"NMATRICULA"};

constexpr std::string_view kSemFlag[] = {
    "MUNICIPIO",
    "UF",
    "CONVENIO",
    "CD_TABELA",
    "DE_PLANO",
    "NACIONALIDADE",
    "PAIS",
    "RACA",
    "DE_ETNIA",
    "BAIRRO",
    "NATURALIDADE",
    "NATURALIDADE_UF",
    "ORGAORG",
    "DE_TIPOESC",
    "FLG_EXIGE_PLANO_PAC",
    "FLG_EXIGE_CARTEIRA_PAC",
    "FLG_EXIGE_VALIDADE_PAC",
    "FLG_EXIGE_ADM_PAC",
    "USUARIO",
    "NOMEFANTASIA",
    "UNIDADE_PSF",
    "NOME_UNIFICOU",
    "DE_CBO",
    "DE_COMUNIT",
};

// The family-health unit that serves the patient's segment and area.
const std::string kUnidadePsf =
    "(SELECT FIRST 1 B.NOMEFANTASIA FROM CADUNI_PSF A LEFT JOIN CADUNI B ON B.CD_UNIDADE = A.CD_UNIDADE "
    "WHERE A.SEGMENTO = P.SEGMENTO AND A.AREA = P.AREA ORDER BY A.CD_UNIDADE) AS UNIDADE_PSF";

const std::string kBase =
    "SELECT P.*, M.MUNICIPIO, M.UF, C.NOME AS CONVENIO, C.CD_TAB_PROF AS CD_TABELA, C.FLG_EXIGE_PLANO_PAC, "
    "C.FLG_EXIGE_CARTEIRA_PAC, C.FLG_EXIGE_VALIDADE_PAC, C.FLG_EXIGE_ADM_PAC, N.DESCRICAO AS NACIONALIDADE, N.PAIS, "
    "R.RACA, B.DESCRICAO AS BAIRRO, NT.MUNICIPIO AS NATURALIDADE, NT.UF AS NATURALIDADE_UF, CP.DE_CBO, CT.DE_COMUNIT, "
    "PL.DE_PLANO, T.TIPO AS ORGAORG, TE.DE_TIPOESC, U.NOME AS USUARIO, US.NOMEFANTASIA, ET.DE_ETNIA, "
    "CAST(NULL AS VARCHAR(100)) AS NOME_UNIFICOU, " +
    kUnidadePsf +
    " FROM CADSOCIAL P "
    "LEFT JOIN CADMUN M ON M.CD_MUNICIPIO = P.CD_MUNICIPIO "
    "LEFT JOIN CADMUN NT ON NT.CD_MUNICIPIO = P.MUNNASCTO "
    "LEFT JOIN CONVENIOS C ON C.CD_CONVENIO = P.CD_CONVENIO "
    "LEFT JOIN PLANOS PL ON PL.CD_CONVENIO = P.CD_CONVENIO AND PL.CD_PLANO = P.CD_PLANO "
    "LEFT JOIN NACIONALIDADE N ON N.CD_NACIONALIDADE = P.CD_NACIONALIDADE "
    "LEFT JOIN RACA R ON R.CD_RACA = P.CD_RACA "
    "LEFT JOIN ETNIAS_INDIGENAS ET ON ET.CD_ETNIA = P.CD_ETNIA "
    "LEFT JOIN REGIAO B ON B.CD_BAIRRO = P.CD_BAIRRO "
    "LEFT JOIN TIPOIDENTIDADE T ON T.CD_TIPOIDENT = P.CD_TIPOIDENT "
    "LEFT JOIN TIPOESCOLARIDADE TE ON TE.CD_TIPOESC = P.ESCOLARIDADE "
    "LEFT JOIN USUARIOS U ON U.CODIGO = P.USUARIO_ALTEROU "
    "LEFT JOIN CADUNI US ON US.CD_UNIDADE = P.CD_UNIDADE_ORIGEM "
    "LEFT JOIN COMUNIDADE_TRAD CT ON CT.CD_COMUNIT = P.ESUS_CD_COMUNIT "
    "LEFT JOIN TU_CBO CP ON CP.CD_CBO = P.CD_CBO_PROFISSAO ";

// The S/N forms of the T/F condition flags.
const std::string kCondicoesSN =
    "CASE WHEN P.DIABETICO = 'T' THEN 'S' ELSE 'N' END AS SN_DIABETES, "
    "CASE WHEN P.INSULINA = 'T' THEN 'S' ELSE 'N' END AS SN_INSULINA, "
    "CASE WHEN P.HIPERTENSO = 'T' THEN 'S' ELSE 'N' END AS SN_HIPERTENSAO";

// The joined names of the print variants (10, 14, 18, 20), up to the plan.
const std::string kNomesImpressao =
    "M.MUNICIPIO, M.UF, C.NOME AS CONVENIO, C.CD_TAB_PROF AS CD_TABELA, N.DESCRICAO AS NACIONALIDADE, R.RACA, "
    "B.DESCRICAO AS BAIRRO, NT.MUNICIPIO AS NATURALIDADE, NT.UF AS NATURALIDADE_UF, PL.DE_PLANO, T.TIPO AS ORGAORG";
const std::string kFlagsPlano =
    "C.FLG_EXIGE_PLANO_PAC, C.FLG_EXIGE_CARTEIRA_PAC, C.FLG_EXIGE_VALIDADE_PAC, C.FLG_EXIGE_ADM_PAC";

const std::string kJuncoesImpressao =
    "LEFT JOIN CADMUN M ON M.CD_MUNICIPIO = P.CD_MUNICIPIO "
    "LEFT JOIN CADMUN NT ON NT.CD_MUNICIPIO = P.MUNNASCTO "
    "LEFT JOIN CONVENIOS C ON C.CD_CONVENIO = P.CD_CONVENIO "
    "LEFT JOIN PLANOS PL ON PL.CD_CONVENIO = P.CD_CONVENIO AND PL.CD_PLANO = P.CD_PLANO "
    "LEFT JOIN NACIONALIDADE N ON N.CD_NACIONALIDADE = P.CD_NACIONALIDADE "
    "LEFT JOIN RACA R ON R.CD_RACA = P.CD_RACA "
    "LEFT JOIN ETNIAS_INDIGENAS ET ON ET.CD_ETNIA = P.CD_ETNIA "
    "LEFT JOIN REGIAO B ON B.CD_BAIRRO = P.CD_BAIRRO "
    "LEFT JOIN TIPOIDENTIDADE T ON T.CD_TIPOIDENT = P.CD_TIPOIDENT "
    "LEFT JOIN TIPOESCOLARIDADE TE ON TE.CD_TIPOESC = P.ESCOLARIDADE "
    "LEFT JOIN USUARIOS U ON U.CODIGO = P.USUARIO_ALTEROU ";

// Labels (14 and 18): the range filter is added by 14.
const std::string kEtiquetas =
    "SELECT P.*, " + kNomesImpressao + ", U.NOME AS USUARIO, CC.USOMUN AS PRONTUARIO_FISICO, " + kFlagsPlano +
    ", ET.DE_ETNIA, CAST(P.NMATRICULA AS VARCHAR(20)) AS PRONTUARIO FROM CADSOCIAL P " + kJuncoesImpressao +
    "LEFT JOIN CADSOCIAL_CADUNI CC ON CC.NMATRICULA = P.NMATRICULA AND CC.CD_UNIDADE = :CD_UNIDADE ";

const std::string kFaixa = "WHERE P.NMATRICULA >= :NMATRICULA1 AND P.NMATRICULA <= :NMATRICULA2 ORDER BY P.NMATRICULA";

// The patient search lists (9 and 19) read alias C.
std::string Lista(bool soDaUnidade) {
  if (soDaUnidade)
    return "SELECT C.NMATRICULA, C.NOME, C.AREA, C.MICROAREA, C.FAMILIA, C.GESTANTE, C.DATANASCIMENTO, C.RG, C.MAE, "
           "C.PAI, C.USOMUN, M.MUNICIPIO, M.UF, C.NCARTAO, C.SEXO, C.OBITO, C.FLG_FLUTUANTE, C.FLG_REVISAO, C.FONE, "
           "CC.USOMUN AS PRONTUARIO_FISICO, C.ENDERECO, C.NUMERO FROM CADSOCIAL C "
           "INNER JOIN CADSOCIAL_CADUNI CC ON CC.NMATRICULA = C.NMATRICULA AND CC.CD_UNIDADE = :CD_UNIDADE_CADASTRO "
           "LEFT JOIN CADMUN M ON M.CD_MUNICIPIO = C.CD_MUNICIPIO ";
  return "SELECT C.NMATRICULA, C.NOME, C.SEGMENTO, C.AREA, C.MICROAREA, C.FAMILIA, C.GESTANTE, C.DATANASCIMENTO, C.RG, "
         "C.MAE, C.PAI, C.USOMUN, M.MUNICIPIO, M.UF, C.NCARTAO, C.SEXO, C.OBITO, C.CD_LOGRADOURO, C.FLG_FLUTUANTE, "
         "C.FLG_REVISAO, C.FONE, C.FONE2, CC.USOMUN AS PRONTUARIO_FISICO, C.ENDERECO, C.NUMERO, C.CD_UNIDADE_ORIGEM, "
         "U.NOMEFANTASIA, C.CD_BAIRRO, C.CD_MUNICIPIO, C.CEP, C.CPF, C.CELULAR, C.ESUS_APELIDO, C.EMAIL, "
         "B.DESCRICAO AS BAIRRO, C.ESUS_SITUACAO, C.COMPLEMENTO, " +
         sql::IdadeAnos("C.DATANASCIMENTO", "CURRENT_DATE") +
         " AS IDADE FROM CADSOCIAL C "
         "LEFT JOIN CADSOCIAL_CADUNI CC ON CC.NMATRICULA = C.NMATRICULA AND CC.CD_UNIDADE = :CD_UNIDADE_CADASTRO "
         "LEFT JOIN CADUNI U ON U.CD_UNIDADE = C.CD_UNIDADE_ORIGEM "
         "LEFT JOIN REGIAO B ON B.CD_BAIRRO = C.CD_BAIRRO "
         "LEFT JOIN CADMUN M ON M.CD_MUNICIPIO = C.CD_MUNICIPIO ";
}

// Registration form, card and history prints: the family's head comes beside the
// patient; without the range, the caller appends its own condition and order.
std::string Ficha(bool faixa = true) {
  return "SELECT P.NMATRICULA AS POSICAO, P.*, F.NMATRICULA AS RESP_NMATRICULA, F.NOME AS RESP_NOME, F.CPF AS RESP_CPF, "
         "F.RG AS RESP_RG, F.ENDERECO AS RESP_ENDERECO, F.NUMERO AS RESP_NUMERO, F.CEP AS RESP_CEP, "
         "FB.DESCRICAO AS RESP_BAIRRO, FM.MUNICIPIO AS RESP_MUNICIPIO, F.CELULAR AS RESP_CELULAR, F.FONE AS RESP_FONE, "
         "F.FONE2 AS RESP_FONE2, F.NCARTAO AS RESP_NCARTAO, " +
         kNomesImpressao + ", TE.DE_TIPOESC, U.NOME AS USUARIO, CC.USOMUN AS PRONTUARIO_FISICO, " + kFlagsPlano +
         ", ET.DE_ETNIA, TL.TIPO AS TIPO_LOGRADOURO, " + sql::IdadeAnos("P.DATANASCIMENTO", "CURRENT_DATE") + " AS IDADE, " +
         kCondicoesSN + " FROM CADSOCIAL P " + kJuncoesImpressao +
         "LEFT JOIN CADSOCIAL_CADUNI CC ON CC.NMATRICULA = P.NMATRICULA AND CC.CD_UNIDADE = :CD_UNIDADE "
         "LEFT JOIN RUAS L ON L.CD_LOGRADOURO = P.CD_LOGRADOURO "
         "LEFT JOIN TIPOLOGR TL ON TL.CD_TIPOLOGR = L.CD_TIPOLOGR "
         "LEFT JOIN CADSOCIAL F ON F.NMATRICULA = (SELECT FIRST 1 NMATRICULA FROM CADSOCIAL WHERE SEGMENTO = P.SEGMENTO "
         "AND AREA = P.AREA AND MICROAREA = P.MICROAREA AND FAMILIA = P.FAMILIA AND ESUS_RESP_FAMILIA = 'S' "
         "ORDER BY NMATRICULA) "
         "LEFT JOIN REGIAO FB ON FB.CD_BAIRRO = F.CD_BAIRRO "
         "LEFT JOIN CADMUN FM ON FM.CD_MUNICIPIO = F.CD_MUNICIPIO " +
         (faixa ? kFaixa : std::string());
}

std::string Domicilio() {
  return "SELECT P.*, D.*, M.MUNICIPIO, M.UF, N.DESCRICAO AS NACIONALIDADE, TL.TIPO AS DE_TIPO_LOGR, R.RACA, "
         "B.DESCRICAO AS BAIRRO, NT.MUNICIPIO AS NATURALIDADE, NT.UF AS NATURALIDADE_UF, "
         "CASE WHEN D.TP_LOCALIZACAO = 84 THEN CAST('Rural' AS VARCHAR(6)) ELSE 'Urbana' END AS DE_LOC_DOMICILIO, "
         "CASE D.ST_MORADIA WHEN 75 THEN CAST('Próprio' AS VARCHAR(20)) WHEN 76 THEN 'Financiado' WHEN 77 THEN 'Alugado' "
         "WHEN 78 THEN 'Arrendado' WHEN 79 THEN 'Cedido' WHEN 80 THEN 'Invasão' WHEN 81 THEN 'Situação de Rua' "
         "WHEN 82 THEN 'Outra' END AS DE_SIT_DOMICILIO, " +
         kUnidadePsf +
         " FROM CADSOCIAL P "
         "LEFT JOIN DOMICILIO D ON D.SEGMENTO = P.SEGMENTO AND D.AREA = P.AREA AND D.MICROAREA = P.MICROAREA "
         "AND D.FAMILIA = P.FAMILIA "
         "LEFT JOIN CADMUN M ON M.CD_MUNICIPIO = P.CD_MUNICIPIO "
         "LEFT JOIN CADMUN NT ON NT.CD_MUNICIPIO = P.MUNNASCTO "
         "LEFT JOIN NACIONALIDADE N ON N.CD_NACIONALIDADE = P.CD_NACIONALIDADE "
         "LEFT JOIN RACA R ON R.CD_RACA = P.CD_RACA "
         "LEFT JOIN REGIAO B ON B.CD_BAIRRO = P.CD_BAIRRO "
         "LEFT JOIN RUAS L ON L.CD_LOGRADOURO = P.CD_LOGRADOURO "
         "LEFT JOIN TIPOLOGR TL ON TL.CD_TIPOLOGR = L.CD_TIPOLOGR "
         "WHERE P.NMATRICULA = :NMATRICULA";
}

std::string Passageiro() {
  return "SELECT P.NMATRICULA, P.NCARTAO, P.DATANASCIMENTO, P.NOME, P.CD_RACA, P.PAI, P.MAE, P.SCONJUGAL, P.CD_CONVENIO, "
         "P.PROFISSAO, P.USOMUN, P.SEGMENTO, P.AREA, P.MICROAREA, P.FAMILIA, P.CD_LOGRADOURO, P.ENDERECO, P.NUMERO, "
         "P.COMPLEMENTO, P.CD_BAIRRO, P.CEP, P.FONE, P.FONE2, P.CELULAR, P.CPF, P.RG, P.UFRG, P.DTEMRG, P.ESTADO_CIVIL, "
         "P.RELIGIAO, P.ESUS_APELIDO AS NOME_SOCIAL, P.ESUS_RESP_FAMILIA, M.MUNICIPIO, M.UF, C.NOME AS CONVENIO, "
         "N.DESCRICAO AS NACIONALIDADE, R.RACA, B.DESCRICAO AS BAIRRO, NT.MUNICIPIO AS NATURALIDADE, "
         "NT.UF AS NATURALIDADE_UF, CP.DE_CBO, PL.DE_PLANO, T.TIPO AS ORGAORG, TE.DE_TIPOESC, U.NOME AS USUARIO, "
         "US.NOMEFANTASIA, ET.DE_ETNIA, CC.USOMUN AS PRONTUARIO_FISICO FROM CADSOCIAL P " +
         kJuncoesImpressao +
         "LEFT JOIN CADUNI US ON US.CD_UNIDADE = P.CD_UNIDADE_ORIGEM "
         "LEFT JOIN TU_CBO CP ON CP.CD_CBO = P.CD_CBO_PROFISSAO "
         "LEFT JOIN CADSOCIAL_CADUNI CC ON CC.NMATRICULA = P.NMATRICULA AND CC.CD_UNIDADE = :CD_UNIDADE_PRONTUARIO "
         "WHERE P.NMATRICULA = :NMATRICULA";
}

// Summaries of the waiting lists (with the unit's record number) and of the consultation screens.
std::string Resumo(bool consulta) {
  return std::string(
             "SELECT P.NMATRICULA, P.NOME, P.PAI, P.MAE, P.RG, P.SEXO, P.CPF, P.NCARTAO, P.DATANASCIMENTO, "
             "P.SEGMENTO, P.AREA, P.MICROAREA, P.FAMILIA, P.GESTANTE, P.HIPERTENSO, P.INSULINA, P.DIABETICO, "
             "P.DEF_AUDITIVA, P.DEF_MENTAL, P.ESUS_MORADOR_RUA, ") +
         (consulta ? "P.PSICOTROPICO, " : "") +
         "P.SMENTAL, P.AUTISTA, P.FLG_FLUTUANTE, P.AREA || '-' || P.MICROAREA || '-' || P.FAMILIA AS SETOR, "
         "M.MUNICIPIO || '-' || M.UF AS MUNICIPIO, B.DESCRICAO AS BAIRRO" +
         (consulta ? "" : ", CC.USOMUN AS PRONTUARIO_FISICO") +
         " FROM CADSOCIAL P "
         "LEFT JOIN CADMUN M ON M.CD_MUNICIPIO = P.CD_MUNICIPIO "
         "LEFT JOIN REGIAO B ON B.CD_BAIRRO = P.CD_BAIRRO " +
         (consulta ? "" : "LEFT JOIN CADSOCIAL_CADUNI CC ON CC.NMATRICULA = P.NMATRICULA AND CC.CD_UNIDADE = :CD_UNIDADE ") +
         "WHERE P.NMATRICULA = :NMATRICULA";
}

}  // namespace

TCampos TCadsocial_T::Campos() const { return kCampos; }
TNomes TCadsocial_T::Chave() const { return kChave; }
TNomes TCadsocial_T::SemFlag() const { return kSemFlag; }

std::string TCadsocial_T::Get_SQL(int TipoSQL) const {
  switch (TipoSQL) {
    case 0: return kBase;
    case 1: return kBase + " WHERE P.NMATRICULA IS NULL";
    case 2: return kBase + " WHERE P.NMATRICULA = :NMATRICULA";
    case 3: return kBase + " WHERE " + sql::LikePrefixo("P.NOME", "NOME");
    case 4: return kBase + " WHERE (P.FLG_FLUTUANTE = 'T')";
    case 5:
      return "SELECT COUNT(NMATRICULA) FROM CADSOCIAL WHERE (NOT SEGMENTO IS NULL) OR (NOT AREA IS NULL) OR "
             "(NOT MICROAREA IS NULL) OR (NOT FAMILIA IS NULL)";
    case 6: return kBase + "WHERE P.NOME_FONETICO = :NOME_FONETICO";
    case 7:
      return kBase + "WHERE " + sql::LikePrefixo("P.NOME_FONETICO", "NOME_FONETICO") +
             " AND P.DATANASCIMENTO = :DATANASCIMENTO AND P.MAE LIKE :MAE";
    case 8: return kBase + "WHERE P.NMATRICULA <> :NMATRICULA AND P.NR_ORDEM = :NR_ORDEM";
    case 9: return Lista(false);
    case 10: return Ficha();
    case 11: return kBase + "WHERE P.NCARTAO = :NCARTAO";
    case 12: return kBase + "WHERE P.CPF = :CPF";
    case 13: return kBase + "WHERE " + sql::LikePrefixo("P.NOME_FONETICO", "NOME_FONETICO");
    case 14: return kEtiquetas + kFaixa;
    case 15: return Domicilio();
    case 16:
      return "SELECT P.NMATRICULA, P.NOME, P.SEXO, P.DATANASCIMENTO, P.USOMUN, P.NCARTAO, P.RG, P.CPF, P.FLG_FLUTUANTE, "
             "P.SEGMENTO, P.AREA, P.MICROAREA, P.FAMILIA, COALESCE(P.ESUS_RESP_FAMILIA, 'N') AS ESUS_RESP_FAMILIA, "
             "CAST('N' AS CHAR(1)) AS EXCLUIR, CAST(1 AS INTEGER) AS CONTAR FROM CADSOCIAL P "
             "WHERE (P.SEGMENTO = :SEGMENTO) AND (P.AREA = :AREA) AND (P.MICROAREA = :MICROAREA) "
             "AND (P.FAMILIA = :FAMILIA) AND (COALESCE(P.ESUS_SITUACAO, 'S') = 'S') ORDER BY P.NOME";
    case 17: return Passageiro();
    case 18: return kEtiquetas;
    case 19: return Lista(true);
    case 20:
      return "SELECT P.NMATRICULA AS POSICAO, P.*, " + kCondicoesSN + ", " + kNomesImpressao + ", U.NOME AS USUARIO, " +
             kFlagsPlano + ", ET.DE_ETNIA FROM CADSOCIAL P " + kJuncoesImpressao +
             "WHERE P.NMATRICULA = :NMATRICULA ORDER BY P.NMATRICULA";
    case 21: return kBase + "WHERE P.NMATRICULA <> :NMATRICULA AND P.CPF = :CPF";
    case 22: return kBase + "WHERE P.NMATRICULA <> :NMATRICULA AND P.NCARTAO = :NCARTAO";
    case 23: return "SELECT CD_PLANO FROM CADSOCIAL WHERE NMATRICULA = :NMATRICULA";
    case 24:
      return "SELECT NMATRICULA, NOME, SEXO, DATANASCIMENTO, NCARTAO, CPF, RG, ATIVO FROM CADSOCIAL WHERE NMATRICULA = :NMATRICULA";
    case 25: return Resumo(false);
    case 26: return Resumo(true);
    case 27: return Ficha(false);
    default: return {};
  }
}

}  // namespace vel
