#include "model/u_classe_auto_custo.h"

namespace vel {

namespace {
constexpr TCampo kCampos[] = {
    {.campo = "ID_AUTO_CUSTO", .rotulo = "ID", .obrigatorio = true},
    {.campo = "DATA", .rotulo = "Data", .mascara = "!99/99/9999;1;_"},
    {.campo = "NMATRICULA", .rotulo = "Cód.Paciente"},
    {.campo = "CD_UNI_SOL", .rotulo = "Cód.Unidade Solicitante"},
    {.campo = "DT_INICIO", .rotulo = "Data Início Tratamento", .mascara = "!99/99/9999;1;_"},
    {.campo = "DT_FIM", .rotulo = "Data Término Tratamento", .mascara = "!99/99/9999;1;_"},
    {.campo = "TIPO_TRATAMENTO", .rotulo = "Tipo de Tratamento", .tamanho = 40},
    {.campo = "CD_MEDICO", .rotulo = "Cód.Médico", .tamanho = 7},
    {.campo = "CD_ESPEC", .rotulo = "Cód.Especialidade", .tamanho = 3},
    {.campo = "STATUS", .rotulo = "Status"},
    {.campo = "TP_PROCESSO", .rotulo = "Tipo Processo", .tamanho = 2},
    {.campo = "DIAGNOSTICO", .rotulo = "Diagnóstico", .tamanho = 100},
    {.campo = "JUSTIFICATIVA", .rotulo = "Justificativa", .tamanho = 150},
    {.campo = "PROVA_DIAG", .rotulo = "Prova Diagnóstica"},
    {.campo = "PESO", .rotulo = "Peso", .tamanho = 5},
    {.campo = "ALTURA", .rotulo = "Altura", .tamanho = 5},
    {.campo = "FLG_CAPAZ", .tamanho = 1},
};
constexpr std::string_view kChave[] = {"ID_AUTO_CUSTO"};
// Read along, never written (the race name marks the form's box).
constexpr std::string_view kSemFlag[] = {
    "NOME",
    "CPF",
    "DATANASCIMENTO",
    "SEXO",
    "CD_NACIONALIDADE",
    "ENDERECO",
    "NUMERO",
    "CD_BAIRRO",
    "COMPLEMENTO",
    "CEP",
    "CD_MUNICIPIO",
    "MAE",
    "RG",
    "UFRG",
    "CELULAR",
    "FONE",
    "FONE2",
    "CD_RACA",
    "RACA",
    "NCARTAO",
    "SCONJUGAL",
    "DE_ETNIA",
    "NOMEFANTASIA",
    "CGC",
    "CNES",
    "MEDICO",
    "CNS_MEDICO",
    "CPF_MEDICO",
    "CIDADE_MEDICO",
    "FONE_MEDICO",
    "CRM_MEDICO",
    "ESPECIFICACAO",
    "BAIRRO",
    "MUNICIPIO",
    "UF",
    "CNS_MEDICO_PREENCHEU",
    "CPF_MEDICO_PREENCHEU",
    "MEDICO_PREENCHEU",
    "CRM_MEDICO_PREENCHEU",
};

constexpr std::string_view kJuncoes =
    "FROM AUTO_CUSTO A LEFT JOIN CADSOCIAL P ON P.NMATRICULA = A.NMATRICULA "
    "LEFT JOIN ETNIAS_INDIGENAS ET ON ET.CD_ETNIA = P.CD_ETNIA LEFT JOIN RACA R ON R.CD_RACA = P.CD_RACA "
    "LEFT JOIN CADUNI U ON U.CD_UNIDADE = A.CD_UNI_SOL LEFT JOIN CADMEDICO M ON M.CD_MEDICO = A.CD_MEDICO "
    "LEFT JOIN CADMEDICO MP ON MP.CD_MEDICO = A.CD_MEDICO_PREENCHEU LEFT JOIN ESPECIALIDADES E ON E.CD_ESPEC = "
    "A.CD_ESPEC LEFT JOIN REGIAO B ON B.CD_BAIRRO = P.CD_BAIRRO LEFT JOIN CADMUN C ON C.CD_MUNICIPIO = "
    "P.CD_MUNICIPIO ";

std::string Base() {
  return "SELECT A.*, P.NOME, P.CPF, P.DATANASCIMENTO, P.SEXO, P.CD_NACIONALIDADE, P.ENDERECO, P.NUMERO, "
         "P.CD_BAIRRO, P.COMPLEMENTO, P.CEP, P.CD_MUNICIPIO, P.MAE, P.RG, P.UFRG, P.CELULAR, P.FONE, P.FONE2, "
         "P.CD_RACA, R.RACA, P.NCARTAO, P.SCONJUGAL, ET.DE_ETNIA, U.NOMEFANTASIA, U.CGC, U.CNES, M.NOME AS MEDICO, "
         "M.CNS AS CNS_MEDICO, M.CPF AS CPF_MEDICO, M.CIDADE AS CIDADE_MEDICO, M.FONE AS FONE_MEDICO, "
         "M.NUMEROCR AS CRM_MEDICO, E.ESPECIFICACAO, B.DESCRICAO AS BAIRRO, C.MUNICIPIO, C.UF, "
         "MP.CNS AS CNS_MEDICO_PREENCHEU, MP.CPF AS CPF_MEDICO_PREENCHEU, MP.NOME AS MEDICO_PREENCHEU, "
         "MP.NUMEROCR AS CRM_MEDICO_PREENCHEU " +
         std::string(kJuncoes);
}
}  // namespace

TCampos TAuto_custo_T::Campos() const { return kCampos; }
TNomes TAuto_custo_T::Chave() const { return kChave; }
TNomes TAuto_custo_T::SemFlag() const { return kSemFlag; }

std::string TAuto_custo_T::Get_SQL(int TipoSQL) const {
  switch (TipoSQL) {
    case 0:
    case 9: return Base();
    case 1: return Base() + " WHERE A.ID_AUTO_CUSTO IS NULL";
    case 2: return Base() + " WHERE A.ID_AUTO_CUSTO = :ID_AUTO_CUSTO";
    case 3: return Base() + " WHERE A.CD_UNI_SOL = :CD_UNIDADE AND A.NFICHA = :NFICHA ";
    case 4:
      return "SELECT A.*, I.ID_ITEM, I.CD_PROCED, I.DE_MEDICAMENTO, I.QTD, I.QTD2, I.QTD3, I.QTD4, I.QTD5, I.QTD6, "
             "I.CID_1, I.CID_2, P.NOME, C1.DESCRICAO AS DESC_CID1, C2.DESCRICAO AS DESC_CID2 FROM AUTO_CUSTO A "
             "LEFT JOIN AUTO_CUSTO_ITEM I ON I.ID_AUTO_CUSTO = A.ID_AUTO_CUSTO LEFT JOIN CADPROCED P ON "
             "P.CD_PROCED = I.CD_PROCED LEFT JOIN CID C1 ON C1.CD_CID = I.CID_1 LEFT JOIN CID C2 ON C2.CD_CID = "
             "I.CID_2 WHERE A.CD_UNI_SOL = :CD_UNIDADE AND A.NFICHA = :NFICHA ORDER BY A.ID_AUTO_CUSTO, I.ID_ITEM";
    default: return {};
  }
}

}  // namespace vel
