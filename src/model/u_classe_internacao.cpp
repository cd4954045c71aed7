#include "model/u_classe_internacao.h"

namespace vel {

namespace {
// Unlabelled amounts and points keep their own names as labels.
constexpr TCampo kCampos[] = {
    {.campo = "ID_INTERNACAO", .rotulo = "ID", .obrigatorio = true},
    {.campo = "CD_UNIDADE", .rotulo = "Unidade Saúde", .obrigatorio = true},
    {.campo = "CD_INTERNACAO", .rotulo = "Cód.Internação", .obrigatorio = true},
    {.campo = "IDENTIFICACAO", .rotulo = "Identificação"},
    {.campo = "CD_INT_STATUS", .rotulo = "Cód.Status"},
    {.campo = "CD_USUARIO", .rotulo = "Cód.Usuário"},
    {.campo = "NMATRICULA", .rotulo = "Paciente"},
    {.campo = "CD_CONVENIO", .rotulo = "Cód.Convênio"},
    {.campo = "CD_PLANO", .rotulo = "Cód.Conv.Plano", .tamanho = 15},
    {.campo = "VINCPREV", .rotulo = "Vínculo Prev."},
    {.campo = "CGCEMP", .rotulo = "CNPJ Empregador", .tamanho = 18},
    {.campo = "CAT", .rotulo = "CAT", .tamanho = 3},
    {.campo = "CBOR", .rotulo = "CBOR"},
    {.campo = "CNAER", .rotulo = "CNAER"},
    {.campo = "CD_GRAU_INTRUCAO", .rotulo = "Cód.Grau Instrução"},
    {.campo = "CD_MET_CONTRACEPTIVO1", .rotulo = "Cód.Mét.Contraceptivo 1"},
    {.campo = "CD_MET_CONTRACEPTIVO2", .rotulo = "Cód.Mét.Contraceptivo 2"},
    {.campo = "DT_INTERNA", .rotulo = "Data Internação", .mascara = "!99/99/9999;1;_"},
    {.campo = "HR_INTERNA", .rotulo = "Hora Internação", .mascara = "!99:99;1;_"},
    {.campo = "CD_LEITO", .rotulo = "Cód.Leito", .tamanho = 4},
    {.campo = "CD_CLINICA", .rotulo = "Cód.Clínica Médica"},
    {.campo = "CD_CLINICA_ESPEC", .rotulo = "Cód.Clínica(Especialidade)"},
    {.campo = "CD_CARATER_INTERNA", .rotulo = "Cód.Caráter Internação"},
    {.campo = "CD_MODALIDADE", .rotulo = "Modalidade Internação"},
    {.campo = "CD_MEDICO_SOLIC", .rotulo = "Cód.Médico Solic.", .tamanho = 7},
    {.campo = "CD_MEDICO_RESPONSAVEL", .rotulo = "Cód.Médico Responsável", .tamanho = 7},
    {.campo = "ID_PROCED", .rotulo = "Cód.Procedimento"},
    {.campo = "ID_PROCED_REA", .rotulo = "Cód.Procedimento Realizado"},
    {.campo = "FLG_MUDANCA_PROC", .rotulo = "Mudança de procedimento"},
    {.campo = "SINTOMAS", .rotulo = "Sintomas"},
    {.campo = "JUSTIF_INTERNA", .rotulo = "Justificativa"},
    {.campo = "PROVAS_DIAG", .rotulo = "Provas Diagnósticas"},
    {.campo = "OBSER", .rotulo = "Observação"},
    {.campo = "CD_CID_PRINC", .rotulo = "Cód.CID Princ."},
    {.campo = "CD_CID_SEC", .rotulo = "Cód.CID Sec."},
    {.campo = "CD_CID_ASSOC", .rotulo = "Cód.CID Causa Assoc."},
    {.campo = "CD_CID_MORTE", .rotulo = "Cód.CID Causa de Morte"},
    {.campo = "CD_CID_INDICACAO", .rotulo = "Cód.CID Indicação"},
    {.campo = "INFEC_HOSP", .rotulo = "Infecção Hospitalar"},
    {.campo = "RESPONSAVEL", .rotulo = "Responsável", .tamanho = 40},
    {.campo = "RESPONSAVEL_CPF", .rotulo = "CPF Responsável", .mascara = "!999.999.999-99;1;_", .tamanho = 14},
    {.campo = "RESPONSAVEL_RG", .rotulo = "RG Responsável", .tamanho = 12},
    {.campo = "RESPONSAVEL_TEL", .rotulo = "Telefone Responsável", .mascara = "!\\(99\\)#9999-9999;1;_"},
    {.campo = "AIH", .rotulo = "AIH", .tamanho = 13},
    {.campo = "AIH_ANTERIOR", .rotulo = "AIH Anterior", .tamanho = 13},
    {.campo = "AIH_POSTERIOR", .rotulo = "AIH Posterior", .tamanho = 13},
    {.campo = "DT_EMISSAO", .rotulo = "Data Emissão"},
    {.campo = "CD_AUDITOR", .rotulo = "Cód.Auditor", .tamanho = 7},
    {.campo = "DT_AUTORIZA_AUDITOR", .rotulo = "Data Autorização Auditor"},
    {.campo = "CPF_GESTOR", .rotulo = "CPF Gestor", .tamanho = 14},
    {.campo = "DT_AUTORIZA_GESTOR", .rotulo = "Data Autorização Gestor"},
    {.campo = "CD_AUTORIZACAO_GESTOR", .rotulo = "Cód.Autorização Gestor", .tamanho = 3},
    {.campo = "CD_GUIA_SOLICITACAO", .rotulo = "Nº Guia Solicitação", .tamanho = 20},
    {.campo = "DT_AUTORIZACAO", .rotulo = "Data Autorização"},
    {.campo = "SENHA_AUTORIZACAO", .rotulo = "Senha Autorização", .tamanho = 20},
    {.campo = "SENHA_VALIDADE", .rotulo = "Validade Senha"},
    {.campo = "DT_CIRURGIA_INICIO", .rotulo = "Data Início Cirurgia", .mascara = "!99/99/9999;1;_"},
    {.campo = "DT_CIRURGIA_FIM", .rotulo = "Data Fim Cirurgia", .mascara = "!99/99/9999;1;_"},
    {.campo = "HR_CIRURGIA_INICIO", .rotulo = "Hora Início Cirurgia", .mascara = "!99:99;1;_"},
    {.campo = "HR_CIRURGIA_FIM", .rotulo = "Hora Fim Cirurgia", .mascara = "!99:99;1;_"},
    {.campo = "DT_SAIDA", .rotulo = "Data Saída", .mascara = "!99/99/9999;1;_"},
    {.campo = "HR_SAIDA", .rotulo = "Hora Saída", .mascara = "!99:99;1;_"},
    {.campo = "CD_COBRANCA", .rotulo = "Cód.Motivo Alta"},
    {.campo = "CD_MEDICO_ALTA", .rotulo = "Cód.Médico Responsável Alta", .tamanho = 7},
    {.campo = "NRO_VIVOS", .rotulo = "Nº Nasc.Vivos"},
    {.campo = "NRO_MORTOS", .rotulo = "Nº Nasc.Mortos"},
    {.campo = "NRO_ALTAS", .rotulo = "Nº Altas"},
    {.campo = "NRO_TRANSF", .rotulo = "Nº Transferências"},
    {.campo = "NRO_OBITOS", .rotulo = "Nº Óbitos"},
    {.campo = "NRO_CARTAO_GESTANTE", .rotulo = "Nº Cartão Gestante", .tamanho = 10},
    {.campo = "PRE_NATAL", .rotulo = "Nº Gestante no Pré-natal"},
    {.campo = "GESTANTE_RISCO", .rotulo = "Gestante de Risco"},
    {.campo = "FILHOS", .rotulo = "Nº filhos"},
    {.campo = "NRO_DECL_NASCTO", .rotulo = "Nº Decl.Nascimento"},
    {.campo = "NRO_DECL_NASCTO2", .rotulo = "Nº Decl.Nascimento 2"},
    {.campo = "NRO_DECL_NASCTO3", .rotulo = "Nº Decl.Nascimento 3"},
    {.campo = "NRO_DECL_NASCTO4", .rotulo = "Nº Decl.Nascimento 4"},
    {.campo = "NRO_DECL_NASCTO5", .rotulo = "Nº Decl.Nascimento 5"},
    {.campo = "NRO_DECL_OBITO", .rotulo = "Nº Decl.Óbito"},
    {.campo = "CARTORIO", .rotulo = "Cartório", .tamanho = 20},
    {.campo = "NOME_RN", .rotulo = "Nome RN", .tamanho = 70},
    {.campo = "LIVRO", .rotulo = "Livro", .tamanho = 8},
    {.campo = "FOLHA", .rotulo = "Folha", .tamanho = 4},
    {.campo = "TERMO", .rotulo = "Termo", .tamanho = 8},
    {.campo = "DATA_EMISSAO_RN", .rotulo = "Data Emissão RN", .mascara = "!99/99/9999;1;_"},
    {.campo = "DATA_EMISSAO_RN2", .rotulo = "Data Emissão RN 2", .mascara = "!99/99/9999;1;_"},
    {.campo = "DATA_EMISSAO_RN3", .rotulo = "Data Emissão RN 3", .mascara = "!99/99/9999;1;_"},
    {.campo = "DATA_EMISSAO_RN4", .rotulo = "Data Emissão RN 4", .mascara = "!99/99/9999;1;_"},
    {.campo = "DATA_EMISSAO_RN5", .rotulo = "Data Emissão RN 5", .mascara = "!99/99/9999;1;_"},
    {.campo = "NRO_MATRICULA_RN",
     .rotulo = "Nro.Metrícula RN",
     .mascara = "!999999.99.99.9999.9.99999.999.9999999.99;1;",
     .tamanho = 40},
    {.campo = "NRO_MATRICULA_RN2",
     .rotulo = "Nro.Metrícula RN",
     .mascara = "!999999.99.99.9999.9.99999.999.9999999.99;1;",
     .tamanho = 40},
    {.campo = "NRO_MATRICULA_RN3",
     .rotulo = "Nro.Metrícula RN",
     .mascara = "!999999.99.99.9999.9.99999.999.9999999.99;1;",
     .tamanho = 40},
    {.campo = "NRO_MATRICULA_RN4",
     .rotulo = "Nro.Metrícula RN",
     .mascara = "!999999.99.99.9999.9.99999.999.9999999.99;1;",
     .tamanho = 40},
    {.campo = "NRO_MATRICULA_RN5",
     .rotulo = "Nro.Metrícula RN",
     .mascara = "!999999.99.99.9999.9.99999.999.9999999.99;1;",
     .tamanho = 40},
    {.campo = "MES_INI_UTI", .rotulo = "Mês Inicial UTI"},
    {.campo = "MES_ANT_UTI", .rotulo = "Mês Anterior UTI"},
    {.campo = "MES_ALTA_UTI", .rotulo = "Mês Alta UTI"},
    {.campo = "MES_ACOMP_UTI", .rotulo = "Mês Acompanhante UTI"},
    {.campo = "APRESENTACAO", .rotulo = "Apresentação", .mascara = "!99/9999;1;_", .tamanho = 7},
    {.campo = "FLG_ENCERRADA", .rotulo = "Encerrada"},
    {.campo = "FLG_REAPRESENTACAO", .rotulo = "Reapresentação"},
    {.campo = "FLG_GLOSADA", .rotulo = "Glosada"},
    {.campo = "VAL_SH"},
    {.campo = "VAL_SP"},
    {.campo = "VAL_SADT"},
    {.campo = "VAL_RN"},
    {.campo = "VAL_OPM"},
    {.campo = "VAL_REG_CIVIL"},
    {.campo = "VAL_UTI"},
    {.campo = "VAL_ACOMP"},
    {.campo = "VAL_SANGUE"},
    {.campo = "VAL_ANALG"},
    {.campo = "VAL_UTI_ESPEC"},
    {.campo = "VAL_SIF_HIV"},
    {.campo = "VAL_NEURO"},
    {.campo = "VAL_COMP_I"},
    {.campo = "VAL_TRANSP"},
    {.campo = "VAL_NUTRI"},
    {.campo = "VAL_NOTIF"},
    {.campo = "VAL_CATETE"},
    {.campo = "VAL_TOTAL"},
    {.campo = "PTOS_SADT"},
    {.campo = "VAL_PTOS_SADT"},
    {.campo = "PTOS_SP"},
    {.campo = "VAL_PTOS_SP"},
};
constexpr std::string_view kChave[] = {"ID_INTERNACAO"};
// Joined and computed columns, never written; each variant brings some of them.
constexpr std::string_view kSemFlag[] = {"NOME",
                                         "SEXO",
                                         "DATANASCIMENTO",
                                         "DATANASCTO",
                                         "CD_RACA",
                                         "RACA",
                                         "ENDERECO",
                                         "NUMERO",
                                         "COMPLEMENTO",
                                         "CD_BAIRRO",
                                         "BAIRRO",
                                         "CEP",
                                         "CD_MUNICIPIO",
                                         "CD_MUNICIPIO_PAC",
                                         "MUNICIPIO",
                                         "MUNICIPIO_PAC",
                                         "UF",
                                         "RELIGIAO",
                                         "ESTADO_CIVIL",
                                         "PROFISSAO",
                                         "EMPRESA",
                                         "EMPRESA_FONE",
                                         "CPF",
                                         "RG",
                                         "UFRG",
                                         "CD_TIPOIDENT",
                                         "DE_TIPOIDENT",
                                         "PAI",
                                         "MAE",
                                         "CONJUGE",
                                         "FONE",
                                         "FONE2",
                                         "CELULAR",
                                         "TIPOCERTIDAO",
                                         "NCERTIDAO",
                                         "NOMECARTORIO",
                                         "LIVRO_PAC",
                                         "FOLHA_PAC",
                                         "TERMO_PAC",
                                         "DTEMCERTIDAO",
                                         "ESCOLARIDADE",
                                         "DE_TIPOESC",
                                         "NCARTAO",
                                         "CONV_CARTEIRA",
                                         "CONV_CARTEIRA_VALIDADE",
                                         "CD_NACIONALIDADE",
                                         "NACIONALIDADE",
                                         "MUNNASCTO",
                                         "MUNICIPIO_NASCTO",
                                         "UF_NASCTO",
                                         "ALERTA",
                                         "DE_CARATER_INTERNA",
                                         "CD_CARATER_TISS",
                                         "DE_CBOR",
                                         "DE_CNAER",
                                         "CID_PRINC",
                                         "CID_SECUND",
                                         "CID_ASSOC",
                                         "CID_MORTE",
                                         "CID_INDICACAO",
                                         "DE_CLINICA",
                                         "CD_TIPO_INTER",
                                         "DE_CLINICA_ESPEC",
                                         "DE_MOTIVO_COB",
                                         "CONVENIO",
                                         "ABRV_CONVENIO",
                                         "TIPO_CIH",
                                         "CD_TAB_PROF",
                                         "CD_TAB_HOSP",
                                         "CD_TAB_SADT",
                                         "REGISTRO_ANS",
                                         "CNPJ",
                                         "FLG_EXIGE_GUIA_CONTA",
                                         "DE_PLANO",
                                         "DE_LEITO",
                                         "CD_QUARTO",
                                         "DE_QUARTO",
                                         "CD_SETOR",
                                         "DE_SETOR",
                                         "MEDICO_AUDITOR",
                                         "MEDICO_AUDITOR_TIPCODIGO",
                                         "MEDICO_AUDITOR_CPF",
                                         "MEDICO_AUDITOR_NUMEROCR",
                                         "MEDICO_AUDITOR_CNS",
                                         "MEDICO_RESPONSAVEL",
                                         "MEDICO_RESPONSAVEL_TIPCODIGO",
                                         "MEDICO_RESPONSAVEL_CPF",
                                         "MEDICO_RESPONSAVEL_NUMEROCR",
                                         "MEDICO_RESPONSAVEL_CNS",
                                         "MEDICO_SOLIC",
                                         "MEDICO_SOLIC_TIPCODIGO",
                                         "MEDICO_SOLIC_CPF",
                                         "MEDICO_SOLIC_NUMEROCR",
                                         "MEDICO_SOLIC_CNS",
                                         "MEDICO_ALTA",
                                         "MEDICO_ALTA_TIPCODIGO",
                                         "MEDICO_ALTA_CPF",
                                         "MEDICO_ALTA_NUMEROCR",
                                         "MEDICO_ALTA_CNS",
                                         "CD_PROCED",
                                         "DE_PROCED",
                                         "CD_TABELA",
                                         "CD_PROCED_REA",
                                         "DE_PROCED_REA",
                                         "CD_TABELA_REA",
                                         "DE_MODALIDADE",
                                         "DE_INT_STATUS",
                                         "PRONTUARIO_FISICO",
                                         "USUARIO",
                                         "USUARIO_NOME",
                                         "DIAS",
                                         "DIAS_INTERNADO",
                                         "IDADE_ENTRADA",
                                         "DE_VINCPREV",
                                         "CAMPO1",
                                         "CAMPO2",
                                         "CAMPO3",
                                         "CAMPO4",
                                         "CAMPO5",
                                         "NOMEFANTASIA",
                                         "CGC",
                                         "GESTOR",
                                         "DIR",
                                         "MUNICIPIO_UNIDADE",
                                         "CNES"};

// Days in hospital: to the discharge, or to today while open.
constexpr std::string_view kDias = "CAST(COALESCE(I.DT_SAIDA, CURRENT_DATE) - I.DT_INTERNA AS INTEGER) AS DIAS";
constexpr std::string_view kExigeGuia = "COALESCE(CV.FLG_EXIGE_GUIA_CONTA, 'S') AS FLG_EXIGE_GUIA_CONTA";

std::string Profissional(std::string_view alias, std::string_view nome) {
  std::string n(nome), a(alias);
  return a + ".NOME AS " + n + ", " + a + ".TIPCODIGO AS " + n + "_TIPCODIGO, " + a + ".CPF AS " + n + "_CPF, " + a +
         ".NUMEROCR AS " + n + "_NUMEROCR, " + a + ".CNS AS " + n + "_CNS";
}

// The joins every full record shares (patient, descriptions, plan, bed, professionals,
// procedures, status, physical record and user); all left joins.
std::string JuncoesCompletas() {
  return "LEFT JOIN CADSOCIAL PA ON PA.NMATRICULA = I.NMATRICULA "
         "LEFT JOIN RACA RA ON RA.CD_RACA = PA.CD_RACA "
         "LEFT JOIN REGIAO RE ON RE.CD_BAIRRO = PA.CD_BAIRRO "
         "LEFT JOIN CADMUN MU ON MU.CD_MUNICIPIO = PA.CD_MUNICIPIO "
         "LEFT JOIN TIPOIDENTIDADE TI ON TI.CD_TIPOIDENT = PA.CD_TIPOIDENT "
         "LEFT JOIN NACIONALIDADE NA ON NA.CD_NACIONALIDADE = PA.CD_NACIONALIDADE "
         "LEFT JOIN CADMUN MN ON MN.CD_MUNICIPIO = PA.MUNNASCTO "
         "LEFT JOIN TIPOESCOLARIDADE TE ON TE.CD_TIPOESC = PA.ESCOLARIDADE "
         "LEFT JOIN CARATER_INTERNA CI ON CI.CD_CARATER_INTERNA = I.CD_CARATER_INTERNA "
         "LEFT JOIN CBOR CB ON CB.CD_CBOR = I.CBOR "
         "LEFT JOIN CNAER CN ON CN.CD_CNAER = I.CNAER "
         "LEFT JOIN CID C1 ON C1.CD_CID = I.CD_CID_PRINC "
         "LEFT JOIN CID C2 ON C2.CD_CID = I.CD_CID_SEC "
         "LEFT JOIN CID C3 ON C3.CD_CID = I.CD_CID_ASSOC "
         "LEFT JOIN CID C4 ON C4.CD_CID = I.CD_CID_MORTE "
         "LEFT JOIN CID C5 ON C5.CD_CID = I.CD_CID_INDICACAO "
         "LEFT JOIN CLINICA CL ON CL.CD_CLINICA = I.CD_CLINICA "
         "LEFT JOIN CLINICA_ESPECIALIDADE CE ON CE.CD_CLINICA_ESPEC = I.CD_CLINICA_ESPEC "
         "LEFT JOIN MOTIVO_COBRANCA MC ON MC.CD_MOTIVO_COB = I.CD_COBRANCA "
         "LEFT JOIN CONVENIOS CV ON CV.CD_CONVENIO = I.CD_CONVENIO "
         "LEFT JOIN PLANOS PL ON PL.CD_CONVENIO = I.CD_CONVENIO AND PL.CD_PLANO = I.CD_PLANO "
         "LEFT JOIN LEITO LE ON LE.CD_LEITO = I.CD_LEITO "
         "LEFT JOIN QUARTO_APTO QA ON QA.CD_QUARTO = LE.CD_QUARTO AND QA.CD_UNIDADE = I.CD_UNIDADE "
         "LEFT JOIN SETOR SE ON SE.CD_SETOR = QA.CD_SETOR AND SE.CD_UNIDADE = I.CD_UNIDADE "
         "LEFT JOIN CADUNI UN ON UN.CD_UNIDADE = I.CD_UNIDADE "
         "LEFT JOIN CADMEDICO MA ON MA.CD_MEDICO = COALESCE(I.CD_AUDITOR, UN.CD_AUDITOR) "
         "LEFT JOIN CADMEDICO MR ON MR.CD_MEDICO = I.CD_MEDICO_RESPONSAVEL "
         "LEFT JOIN CADMEDICO MS ON MS.CD_MEDICO = I.CD_MEDICO_SOLIC "
         "LEFT JOIN CADMEDICO ML ON ML.CD_MEDICO = I.CD_MEDICO_ALTA "
         "LEFT JOIN PROCEDIMENTO PS ON PS.ID_PROCED = I.ID_PROCED "
         "LEFT JOIN PROCEDIMENTO PR ON PR.ID_PROCED = I.ID_PROCED_REA "
         "LEFT JOIN MODALIDADE_INTERNA MO ON MO.CD_MODALIDADE = I.CD_MODALIDADE "
         "LEFT JOIN INTER_STATUS ST ON ST.CD_UNIDADE = I.CD_UNIDADE AND ST.CD_INT_STATUS = I.CD_INT_STATUS "
         "LEFT JOIN CADSOCIAL_CADUNI CC ON CC.NMATRICULA = I.NMATRICULA AND CC.CD_UNIDADE = I.CD_UNIDADE "
         "LEFT JOIN USUARIOS US ON US.CODIGO = I.CD_USUARIO ";
}

// The full record's columns; with the unit's data the patient's municipality comes
// as CD_MUNICIPIO_PAC and MUNICIPIO_PAC.
std::string ColunasCompletas(bool alerta, bool comUnidade) {
  std::string s =
      "SELECT I.*, PA.NOME, PA.SEXO, PA.DATANASCIMENTO, PA.DATANASCIMENTO AS DATANASCTO, PA.CD_RACA, RA.RACA, "
      "PA.ENDERECO, PA.NUMERO, PA.COMPLEMENTO, PA.CD_BAIRRO, RE.DESCRICAO AS BAIRRO, PA.CEP, ";
  s += comUnidade ? "PA.CD_MUNICIPIO AS CD_MUNICIPIO_PAC, MU.MUNICIPIO AS MUNICIPIO_PAC, "
                  : "PA.CD_MUNICIPIO, MU.MUNICIPIO, ";
  s += "MU.UF, PA.RELIGIAO, PA.ESTADO_CIVIL, PA.PROFISSAO, PA.EMPRESA, PA.EMPRESA_FONE, PA.CPF, PA.RG, PA.UFRG, "
       "PA.CD_TIPOIDENT, TI.TIPO AS DE_TIPOIDENT, PA.PAI, PA.MAE, PA.CONJUGE, PA.FONE, PA.FONE2, PA.CELULAR, "
       "PA.TIPOCERTIDAO, PA.NCERTIDAO, PA.NOMECARTORIO, PA.LIVRO AS LIVRO_PAC, PA.FOLHA AS FOLHA_PAC, "
       "PA.TERMO AS TERMO_PAC, PA.DTEMCERTIDAO, PA.ESCOLARIDADE, TE.DE_TIPOESC, PA.NCARTAO, PA.CONV_CARTEIRA, "
       "PA.CONV_CARTEIRA_VALIDADE, PA.CD_NACIONALIDADE, NA.DESCRICAO AS NACIONALIDADE, PA.MUNNASCTO, "
       "MN.MUNICIPIO AS MUNICIPIO_NASCTO, MN.UF AS UF_NASCTO, ";
  if (alerta) s += "PA.ALERTA, ";
  s += "CI.DE_CARATER_INTERNA, CI.CD_TISS AS CD_CARATER_TISS, CB.DE_CBOR, CN.DE_CNAER, C1.DESCRICAO AS CID_PRINC, "
       "C2.DESCRICAO AS CID_SECUND, C3.DESCRICAO AS CID_ASSOC, C4.DESCRICAO AS CID_MORTE, "
       "C5.DESCRICAO AS CID_INDICACAO, CL.DE_CLINICA, CL.CD_TIPO_INTER, CE.DE_CLINICA_ESPEC, MC.DE_MOTIVO_COB, "
       "CV.NOME AS CONVENIO, CV.ABRV_CONVENIO, CV.TIPO_CIH, CV.CD_TAB_PROF, CV.CD_TAB_HOSP, CV.CD_TAB_SADT, ";
  s += kExigeGuia;
  s += ", PL.DE_PLANO, LE.DE_LEITO, LE.CD_QUARTO, QA.DE_QUARTO, QA.CD_SETOR, SE.DE_SETOR, ";
  s += Profissional("MA", "MEDICO_AUDITOR") + ", " + Profissional("MR", "MEDICO_RESPONSAVEL") + ", " +
       Profissional("MS", "MEDICO_SOLIC") + ", " + Profissional("ML", "MEDICO_ALTA") + ", ";
  s += "PS.CD_PROCED, PS.DE_PROCED, PS.CD_TABELA, PR.CD_PROCED AS CD_PROCED_REA, PR.DE_PROCED AS DE_PROCED_REA, "
       "PR.CD_TABELA AS CD_TABELA_REA, MO.DE_MODALIDADE, ST.DE_INT_STATUS, CC.USOMUN AS PRONTUARIO_FISICO, "
       "US.NOME AS USUARIO, US.NOMECOMPLETO AS USUARIO_NOME ";
  return s;
}

std::string BaseA() { return ColunasCompletas(true, false) + "FROM INTERNACAO I " + JuncoesCompletas(); }

// Without ALERTA, with the custom fields, the age at admission, the days of a
// closed stay and the social-security link as text.
std::string BaseD() {
  return ColunasCompletas(false, false) +
         ", IC.CAMPO1, IC.CAMPO2, IC.CAMPO3, IC.CAMPO4, IC.CAMPO5, "
         "CAST(FLOOR((I.DT_INTERNA - CAST(PA.DATANASCIMENTO AS DATE)) / 365.25) AS INTEGER) AS IDADE_ENTRADA, "
         "CAST(I.DT_SAIDA - I.DT_INTERNA AS INTEGER) AS DIAS_INTERNADO, "
         "TRIM(CASE I.VINCPREV WHEN '1' THEN 'AUTONOMO' WHEN '2' THEN 'DESEMPREGADO' WHEN '3' THEN 'APOSENTADO' "
         "WHEN '4' THEN 'NAO SEGURADO' WHEN '5' THEN 'EMPREGADO' WHEN '6' THEN 'EMPREGADOR' END) AS DE_VINCPREV "
         "FROM INTERNACAO I " +
         JuncoesCompletas() + "LEFT JOIN INTERNACAO_CUSTOMIZADO IC ON IC.ID_INTERNACAO = I.ID_INTERNACAO ";
}

// Without ALERTA, with the unit's data.
std::string BaseE() {
  return ColunasCompletas(false, true) +
         ", UN.NOMEFANTASIA, UN.CGC, UN.GESTOR, UN.DIR, UN.CD_MUNICIPIO, MUN.MUNICIPIO AS MUNICIPIO_UNIDADE "
         "FROM INTERNACAO I " +
         JuncoesCompletas() + "LEFT JOIN CADMUN MUN ON MUN.CD_MUNICIPIO = UN.CD_MUNICIPIO ";
}

// The list of a unit's hospitalisations.
std::string BaseB() {
  return std::string(
             "SELECT I.ID_INTERNACAO, I.CD_UNIDADE, I.CD_INTERNACAO, I.IDENTIFICACAO, I.NMATRICULA, I.DT_INTERNA, "
             "I.HR_INTERNA, I.DT_SAIDA, I.HR_SAIDA, I.CD_CONVENIO, I.CD_PLANO, I.CD_LEITO, I.CD_CLINICA, "
             "I.CD_MEDICO_RESPONSAVEL, I.CD_COBRANCA, I.CD_INT_STATUS, I.ID_PROCED, I.ID_PROCED_REA, I.CD_CID_PRINC, "
             "I.AIH, I.APRESENTACAO, I.FLG_ENCERRADA, I.FLG_REAPRESENTACAO, ") +
         std::string(kDias) +
         ", PA.NOME, PA.DATANASCIMENTO, PA.NCARTAO, PA.MAE, PA.FONE, PA.FONE2, PA.CELULAR, MU.MUNICIPIO, "
         "CV.NOME AS CONVENIO, CV.ABRV_CONVENIO, LE.DE_LEITO, QA.DE_QUARTO, SE.DE_SETOR, CL.DE_CLINICA, "
         "MR.NOME AS MEDICO_RESPONSAVEL, MC.DE_MOTIVO_COB, ST.DE_INT_STATUS, PS.CD_PROCED, PS.DE_PROCED, "
         "PR.CD_PROCED AS CD_PROCED_REA, PR.DE_PROCED AS DE_PROCED_REA, C1.DESCRICAO AS CID_PRINC "
         "FROM INTERNACAO I "
         "LEFT JOIN CADSOCIAL PA ON PA.NMATRICULA = I.NMATRICULA "
         "LEFT JOIN CADMUN MU ON MU.CD_MUNICIPIO = PA.CD_MUNICIPIO "
         "LEFT JOIN CONVENIOS CV ON CV.CD_CONVENIO = I.CD_CONVENIO "
         "LEFT JOIN LEITO LE ON LE.CD_LEITO = I.CD_LEITO "
         "LEFT JOIN QUARTO_APTO QA ON QA.CD_QUARTO = LE.CD_QUARTO AND QA.CD_UNIDADE = I.CD_UNIDADE "
         "LEFT JOIN SETOR SE ON SE.CD_SETOR = QA.CD_SETOR AND SE.CD_UNIDADE = I.CD_UNIDADE "
         "LEFT JOIN CLINICA CL ON CL.CD_CLINICA = I.CD_CLINICA "
         "LEFT JOIN CADMEDICO MR ON MR.CD_MEDICO = I.CD_MEDICO_RESPONSAVEL "
         "LEFT JOIN MOTIVO_COBRANCA MC ON MC.CD_MOTIVO_COB = I.CD_COBRANCA "
         "LEFT JOIN INTER_STATUS ST ON ST.CD_UNIDADE = I.CD_UNIDADE AND ST.CD_INT_STATUS = I.CD_INT_STATUS "
         "LEFT JOIN PROCEDIMENTO PS ON PS.ID_PROCED = I.ID_PROCED "
         "LEFT JOIN PROCEDIMENTO PR ON PR.ID_PROCED = I.ID_PROCED_REA "
         "LEFT JOIN CID C1 ON C1.CD_CID = I.CD_CID_PRINC "
         "WHERE I.CD_UNIDADE = :CD_UNIDADE ";
}

// A hospitalisation's billing state.
std::string Conta() {
  return std::string("SELECT I.ID_INTERNACAO, I.DT_SAIDA, CV.TIPO_CIH, ") + std::string(kExigeGuia) +
         ", I.APRESENTACAO, I.FLG_REAPRESENTACAO, I.FLG_GLOSADA FROM INTERNACAO I "
         "LEFT JOIN CONVENIOS CV ON CV.CD_CONVENIO = I.CD_CONVENIO WHERE I.CD_UNIDADE = :CD_UNIDADE ";
}

// The billing rows of a month; with the infection-control rows (every unit) or the
// account's request guide (the unit's).
std::string FaturamentoDaInternacao(bool cih) {
  std::string s = cih ? "SELECT DISTINCT " : "SELECT ";
  s += "UN.CNES, PA.NOME, PA.ENDERECO, PA.NUMERO, PA.COMPLEMENTO, MU.MUNICIPIO, MU.UF, PA.CEP, PA.DATANASCIMENTO, "
       "PA.SEXO, PA.NCARTAO, PR.CD_PROCED, PR.DE_PROCED, I.CD_CID_PRINC, I.CD_CID_SEC, I.DT_INTERNA, I.DT_SAIDA, "
       "I.CD_COBRANCA, CV.TIPO_CIH, CV.REGISTRO_ANS, CV.CNPJ, ";
  s += kExigeGuia;
  s += ", PA.CONV_CARTEIRA, I.NRO_DECL_NASCTO, I.NRO_DECL_NASCTO2, I.NRO_DECL_NASCTO3, I.NRO_DECL_NASCTO4, "
       "I.NRO_DECL_NASCTO5, I.NRO_DECL_OBITO, I.NRO_VIVOS, I.NRO_MORTOS, I.NRO_ALTAS, I.NRO_TRANSF, I.NRO_OBITOS, "
       "I.MES_INI_UTI, I.MES_ANT_UTI, I.MES_ALTA_UTI, I.MES_ACOMP_UTI, I.CD_INTERNACAO, I.APRESENTACAO, "
       "I.NMATRICULA, ";
  s += cih ? "CH.CD_GUIA_SOLICITACAO, " : "CT.CD_GUIA_SOLICITACAO, ";
  s += "CC.USOMUN AS PRONTUARIO_FISICO FROM INTERNACAO I ";
  if (cih) s += "INNER JOIN CIH CH ON CH.ID_INTERNACAO = I.ID_INTERNACAO ";
  s += "LEFT JOIN CADUNI UN ON UN.CD_UNIDADE = I.CD_UNIDADE "
       "LEFT JOIN CADSOCIAL PA ON PA.NMATRICULA = I.NMATRICULA "
       "LEFT JOIN CADMUN MU ON MU.CD_MUNICIPIO = PA.CD_MUNICIPIO "
       "LEFT JOIN PROCEDIMENTO PR ON PR.ID_PROCED = I.ID_PROCED_REA "
       "LEFT JOIN CONVENIOS CV ON CV.CD_CONVENIO = I.CD_CONVENIO "
       "LEFT JOIN CADSOCIAL_CADUNI CC ON CC.NMATRICULA = I.NMATRICULA AND CC.CD_UNIDADE = I.CD_UNIDADE ";
  if (!cih) s += "LEFT JOIN CONTAS CT ON CT.ID_INTERNACAO = I.ID_INTERNACAO ";
  s += "WHERE I.APRESENTACAO = :APRESENTACAO AND CV.TIPO_CIH <> '0' AND I.FLG_REAPRESENTACAO = 'N' ";
  if (!cih) s += "AND I.CD_UNIDADE = :CD_UNIDADE ";
  return s;
}
}  // namespace

TCampos TInternacao_T::Campos() const { return kCampos; }
TNomes TInternacao_T::Chave() const { return kChave; }
TNomes TInternacao_T::SemFlagSeHouver() const { return kSemFlag; }

std::string TInternacao_T::Get_SQL(int TipoSQL) const {
  switch (TipoSQL) {
    case 0: return BaseA() + "WHERE I.CD_UNIDADE = :CD_UNIDADE ";
    case 1: return BaseA() + "WHERE I.ID_INTERNACAO = -1 ";
    case 2: return BaseA() + "WHERE I.ID_INTERNACAO = :ID_INTERNACAO ";
    case 3: return BaseA() + "WHERE I.CD_UNIDADE = :CD_UNIDADE AND I.DT_SAIDA IS NULL AND I.FLG_REAPRESENTACAO = 'N' ";
    case 4: return BaseA() + "WHERE I.AIH IS NOT NULL AND I.AIH <> '' AND CV.TIPO_CIH = '0' ";
    case 5:
      return BaseB() + "AND I.DT_SAIDA IS NOT NULL AND COALESCE(I.FLG_ENCERRADA, 'N') = 'N' AND I.FLG_REAPRESENTACAO = 'N' ";
    case 6:
      return std::string(
                 "SELECT I.*, CI.DE_CARATER_INTERNA, C1.DESCRICAO AS CID_PRINC, C2.DESCRICAO AS CID_SECUND, "
                 "C3.DESCRICAO AS CID_ASSOC, C4.DESCRICAO AS CID_MORTE, C5.DESCRICAO AS CID_INDICACAO, "
                 "CL.DE_CLINICA, MC.DE_MOTIVO_COB, CV.NOME AS CONVENIO, CV.TIPO_CIH, ") +
             std::string(kExigeGuia) +
             ", MS.NOME AS MEDICO_SOLIC, ML.NOME AS MEDICO_ALTA, PS.CD_PROCED, PS.DE_PROCED, "
             "PR.CD_PROCED AS CD_PROCED_REA, PR.DE_PROCED AS DE_PROCED_REA FROM INTERNACAO I "
             "LEFT JOIN CARATER_INTERNA CI ON CI.CD_CARATER_INTERNA = I.CD_CARATER_INTERNA "
             "LEFT JOIN CID C1 ON C1.CD_CID = I.CD_CID_PRINC "
             "LEFT JOIN CID C2 ON C2.CD_CID = I.CD_CID_SEC "
             "LEFT JOIN CID C3 ON C3.CD_CID = I.CD_CID_ASSOC "
             "LEFT JOIN CID C4 ON C4.CD_CID = I.CD_CID_MORTE "
             "LEFT JOIN CID C5 ON C5.CD_CID = I.CD_CID_INDICACAO "
             "LEFT JOIN CLINICA CL ON CL.CD_CLINICA = I.CD_CLINICA "
             "LEFT JOIN MOTIVO_COBRANCA MC ON MC.CD_MOTIVO_COB = I.CD_COBRANCA "
             "LEFT JOIN CONVENIOS CV ON CV.CD_CONVENIO = I.CD_CONVENIO "
             "LEFT JOIN CADMEDICO MS ON MS.CD_MEDICO = I.CD_MEDICO_SOLIC "
             "LEFT JOIN CADMEDICO ML ON ML.CD_MEDICO = I.CD_MEDICO_ALTA "
             "LEFT JOIN PROCEDIMENTO PS ON PS.ID_PROCED = I.ID_PROCED "
             "LEFT JOIN PROCEDIMENTO PR ON PR.ID_PROCED = I.ID_PROCED_REA "
             "WHERE I.CD_UNIDADE = :CD_UNIDADE AND I.CD_INTERNACAO = :NFICHA ";
    case 7: return BaseA() + "WHERE I.CD_UNIDADE = :CD_UNIDADE AND PA.NOME LIKE :NOME ";
    case 8:
      return BaseA() +
             "WHERE I.CD_UNIDADE = :CD_UNIDADE AND I.CD_INTERNACAO = :CD_INTERNACAO AND I.FLG_REAPRESENTACAO = 'N' ";
    case 9: return BaseB();
    case 10: return Conta() + "AND I.CD_INTERNACAO = :CD_INTERNACAO AND I.FLG_REAPRESENTACAO = 'N' ";
    case 11: return BaseB() + "AND I.CD_INTERNACAO = :CD_INTERNACAO ";
    // Stays that touch the period: in before it and still in or out after it, in or
    // out within it.
    case 12:
      return "SELECT PA.CD_MUNICIPIO, I.DT_INTERNA, I.DT_SAIDA FROM INTERNACAO I "
             "LEFT JOIN CADSOCIAL PA ON PA.NMATRICULA = I.NMATRICULA WHERE I.CD_UNIDADE = :CD_UNIDADE AND ("
             "(I.DT_INTERNA < :DT_INICIO AND I.DT_SAIDA IS NULL) OR (I.DT_INTERNA < :DT_INICIO AND I.DT_SAIDA > :DT_FIM) "
             "OR (I.DT_INTERNA BETWEEN :DT_INICIO AND :DT_FIM) OR (I.DT_SAIDA BETWEEN :DT_INICIO AND :DT_FIM)) ";
    case 13:
      return "SELECT COUNT(ID_INTERNACAO) AS QTD FROM INTERNACAO WHERE CD_UNIDADE = :CD_UNIDADE "
             "AND APRESENTACAO = :APRESENTACAO AND AIH IS NOT NULL AND AIH <> '' ";
    case 14: return Conta() + "AND I.AIH LIKE :AIH ";
    case 15: return FaturamentoDaInternacao(false);
    case 16:
      return "SELECT I.CD_UNIDADE, I.ID_INTERNACAO, I.NMATRICULA, I.CD_CONVENIO, I.CD_CLINICA, I.CD_MEDICO_RESPONSAVEL, "
             "I.CD_LEITO, PA.NOME FROM INTERNACAO I LEFT JOIN CADSOCIAL PA ON PA.NMATRICULA = I.NMATRICULA "
             "WHERE I.CD_INTERNACAO = :CD_INTERNACAO ";
    case 17: return "SELECT CD_INTERNACAO FROM INTERNACAO WHERE (NMATRICULA = :NMATRICULA) AND (DT_SAIDA IS NULL) ";
    case 18:
      return "SELECT CD_INTERNACAO FROM INTERNACAO WHERE (NMATRICULA = :NMATRICULA) AND ((DT_SAIDA IS NULL) "
             "OR ((DT_INTERNA <= :DATA1) AND (DT_SAIDA >= :DATA2))) ";
    case 19: return Conta() + "AND I.CD_INTERNACAO = :CD_INTERNACAO ";
    case 20: return FaturamentoDaInternacao(true);
    case 21: return BaseA() + "WHERE I.CD_INTERNACAO = :CD_INTERNACAO ";
    case 22:
      return std::string("SELECT I.*, ") + std::string(kDias) +
             ", CV.NOME AS CONVENIO, CV.ABRV_CONVENIO, LE.DE_LEITO, QA.DE_QUARTO, SE.DE_SETOR, CL.DE_CLINICA, "
             "CI.DE_CARATER_INTERNA, MR.NOME AS MEDICO_RESPONSAVEL, MC.DE_MOTIVO_COB, PS.CD_PROCED, PS.DE_PROCED, "
             "PR.CD_PROCED AS CD_PROCED_REA, PR.DE_PROCED AS DE_PROCED_REA FROM INTERNACAO I "
             "LEFT JOIN CONVENIOS CV ON CV.CD_CONVENIO = I.CD_CONVENIO "
             "LEFT JOIN LEITO LE ON LE.CD_LEITO = I.CD_LEITO "
             "LEFT JOIN QUARTO_APTO QA ON QA.CD_QUARTO = LE.CD_QUARTO AND QA.CD_UNIDADE = I.CD_UNIDADE "
             "LEFT JOIN SETOR SE ON SE.CD_SETOR = QA.CD_SETOR AND SE.CD_UNIDADE = I.CD_UNIDADE "
             "LEFT JOIN CLINICA CL ON CL.CD_CLINICA = I.CD_CLINICA "
             "LEFT JOIN CARATER_INTERNA CI ON CI.CD_CARATER_INTERNA = I.CD_CARATER_INTERNA "
             "LEFT JOIN CADMEDICO MR ON MR.CD_MEDICO = I.CD_MEDICO_RESPONSAVEL "
             "LEFT JOIN MOTIVO_COBRANCA MC ON MC.CD_MOTIVO_COB = I.CD_COBRANCA "
             "LEFT JOIN PROCEDIMENTO PS ON PS.ID_PROCED = I.ID_PROCED "
             "LEFT JOIN PROCEDIMENTO PR ON PR.ID_PROCED = I.ID_PROCED_REA "
             "WHERE I.NMATRICULA = :NMATRICULA AND I.FLG_REAPRESENTACAO = 'N' "
             "ORDER BY I.DT_INTERNA DESC, I.HR_INTERNA DESC ";
    case 23:
      return "SELECT CD_INTERNACAO, DT_SAIDA FROM INTERNACAO WHERE (NMATRICULA = :NMATRICULA) "
             "AND (DT_SAIDA >= COALESCE(CAST(:DATA AS DATE), CURRENT_DATE) -3) ";
    case 24:
      return BaseD() +
             "WHERE I.CD_UNIDADE = :CD_UNIDADE AND I.CD_INTERNACAO = :CD_INTERNACAO AND I.FLG_REAPRESENTACAO = 'N' ";
    case 25: return BaseE() + "WHERE I.CD_UNIDADE = :CD_UNIDADE AND I.ID_INTERNACAO = :ID_INTERNACAO ";
    case 26: return BaseD() + "WHERE I.CD_UNIDADE = :CD_UNIDADE AND I.FLG_REAPRESENTACAO = 'N' ";
    default: return {};
  }
}

}  // namespace vel
