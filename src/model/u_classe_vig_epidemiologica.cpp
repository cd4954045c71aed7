#include "model/u_classe_vig_epidemiologica.h"

namespace vel {

namespace {
constexpr TCampo kCampos[] = {
    {.campo = "ID_VIG_EPIDEMIOLOGICA", .rotulo = "Registro", .obrigatorio = true},
    {.campo = "CD_UNIDADE", .rotulo = "Unidade"},
    {.campo = "NFICHA", .rotulo = "Ficha"},
    {.campo = "NMATRICULA", .rotulo = "Paciente"},
    {.campo = "CD_MEDICO", .rotulo = "Profissional"},
    {.campo = "DATA_LANCTO", .rotulo = "Data", .mascara = "!99/99/9999;1;_"},
    {.campo = "TIPO_LANCTO", .rotulo = "Tipo"},
    {.campo = "CD_SINAM", .rotulo = "SINAM"},
    {.campo = "CD_LOCAL", .rotulo = "Local"},
    {.campo = "CD_CID", .rotulo = "CID"},
    {.campo = "DT_INICIO_SINTOMA", .rotulo = "Início dos Sintomas", .mascara = "!99/99/9999;1;_"},
    {.campo = "DT_COLETA", .rotulo = "Coleta", .mascara = "!99/99/9999;1;_"},
    {.campo = "FLG_RESULTADO", .rotulo = "Resultado"},
    {.campo = "FLG_TEVE_ANTERIORMENTE", .rotulo = "Já teve anteriormente"},
    {.campo = "FLG_TEMPO_QTD", .rotulo = "Quantidade"},
    {.campo = "FLG_TEMPO_TIPO", .rotulo = "Período"},
    {.campo = "ENDERECO", .rotulo = "Endereço"},
    {.campo = "NUMERO", .rotulo = "Número"},
    {.campo = "COMPLEMENTO", .rotulo = "Complemento"},
    {.campo = "CD_BAIRRO", .rotulo = "Bairro"},
    {.campo = "CEP", .rotulo = "CEP", .mascara = "99999-999;0;_"},
    {.campo = "DT_INICIO_ISOLAMENTO", .rotulo = "Isolamento De", .mascara = "!99/99/9999;1;_"},
    {.campo = "DT_FIM_ISOLAMENTO", .rotulo = "Até", .mascara = "!99/99/9999;1;_"},
    {.campo = "DE_ATENDIMENTO", .rotulo = "Relato/Observação"},
};
constexpr std::string_view kChave[] = {"ID_VIG_EPIDEMIOLOGICA"};
constexpr std::string_view kSemFlag[] = {"BAIRRO", "NOMEFANTASIA", "CID", "DE_VIG_TIPO", "MEDICO"};
}  // namespace

TCampos TVig_epidemiologica_T::Campos() const { return kCampos; }
TNomes TVig_epidemiologica_T::Chave() const { return kChave; }
TNomes TVig_epidemiologica_T::SemFlag() const { return kSemFlag; }

std::string TVig_epidemiologica_T::Get_SQL(int TipoSQL) const {
  const std::string base =
      "SELECT V.*, B.DESCRICAO AS BAIRRO, U.NOMEFANTASIA, C.DESCRICAO AS CID, T.DE_VIG_TIPO, M.NOME AS MEDICO "
      "FROM VIG_EPIDEMIOLOGICA V LEFT JOIN REGIAO B ON B.CD_BAIRRO = V.CD_BAIRRO "
      "LEFT JOIN CADUNI U ON U.CD_UNIDADE = V.CD_UNIDADE LEFT JOIN CID C ON C.CD_CID = V.CD_CID "
      "LEFT JOIN VIG_TIPO T ON T.CD_VIG_TIPO = V.CD_VIG_TIPO LEFT JOIN CADMEDICO M ON M.CD_MEDICO = V.CD_MEDICO ";
  switch (TipoSQL) {
    case 0:
    case 9: return base;
    case 1: return base + "WHERE V.ID_VIG_EPIDEMIOLOGICA IS NULL";
    case 2: return base + "WHERE V.ID_VIG_EPIDEMIOLOGICA = :ID_VIG_EPIDEMIOLOGICA";
    case 3:
      return "SELECT V.*, U.NOMEFANTASIA, C.DESCRICAO AS CID, T.DE_VIG_TIPO, B.DESCRICAO AS BAIRRO, "
             "P.NCARTAO, P.RG, P.CPF, P.PAI, P.MAE, P.SEXO, P.FONE, P.CELULAR, P.NOME AS PACIENTE, "
             "P.DATANASCIMENTO AS PACIENTE_NASCIMENTO, P.ENDERECO AS PACIENTE_ENDERECO, "
             "P.NUMERO AS PACIENTE_NUMERO, P.COMPLEMENTO AS PACIENTE_COMPLEMENTO, P.CEP AS PACIENTE_CEP, "
             "P.CD_MUNICIPIO AS PACIENTE_IBGE, PB.DESCRICAO AS PACIENTE_BAIRRO, MU.MUNICIPIO AS PACIENTE_MUNICIPIO, "
             "MU.UF AS PACIENTE_UF, R.RACA, M.NOME AS MEDICO, M.TIPCODIGO, M.NUMEROCR "
             "FROM VIG_EPIDEMIOLOGICA V LEFT JOIN CADSOCIAL P ON P.NMATRICULA = V.NMATRICULA "
             "LEFT JOIN RACA R ON R.CD_RACA = P.CD_RACA LEFT JOIN REGIAO B ON B.CD_BAIRRO = V.CD_BAIRRO "
             "LEFT JOIN REGIAO PB ON PB.CD_BAIRRO = P.CD_BAIRRO LEFT JOIN CADUNI U ON U.CD_UNIDADE = V.CD_UNIDADE "
             "LEFT JOIN CID C ON C.CD_CID = V.CD_CID LEFT JOIN CADMUN MU ON MU.CD_MUNICIPIO = P.CD_MUNICIPIO "
             "LEFT JOIN VIG_TIPO T ON T.CD_VIG_TIPO = V.CD_VIG_TIPO LEFT JOIN CADMEDICO M ON M.CD_MEDICO = V.CD_MEDICO "
             "WHERE V.ID_VIG_EPIDEMIOLOGICA = :ID_VIG_EPIDEMIOLOGICA";
    default: return {};
  }
}

}  // namespace vel
