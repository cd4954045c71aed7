#include "model/u_classe_receita.h"

#include <string>

namespace vel {

namespace {
constexpr TCampo kCampos[] = {
    {.campo = "CD_UNIDADE", .obrigatorio = true},
    {.campo = "ANO_RECEITA", .obrigatorio = true},
    {.campo = "CD_RECEITA", .obrigatorio = true},
    {.campo = "NFICHA"},
    {.campo = "DT_RECEITA", .mascara = "!99/99/9999;1;_"},
    {.campo = "VALIDADE", .mascara = "!99/99/9999;1;_"},
    {.campo = "RECEITA"},
    {.campo = "ID_INTERNACAO"},
};
constexpr std::string_view kChave[] = {"CD_UNIDADE", "ANO_RECEITA", "CD_RECEITA"};
// What every header query brings beside RECEITA's own columns.
constexpr std::string_view kSemFlag[] = {"DATA",
                                         "NOME",
                                         "NOME_SOCIAL",
                                         "CD_MEDICO",
                                         "MEDICO",
                                         "TIPCODIGO",
                                         "NUMEROCR",
                                         "UFCR",
                                         "ENDERECO",
                                         "NUMERO",
                                         "RG",
                                         "CPF",
                                         "NCARTAO",
                                         "DATANASCIMENTO",
                                         "SEXO",
                                         "ATIVO",
                                         "ESPECIALIDADE",
                                         "CODIGO_RECEITA",
                                         "SEGMENTO",
                                         "AREA",
                                         "MICROAREA",
                                         "FAMILIA",
                                         "MUNICIPIO",
                                         "FONE",
                                         "CELULAR",
                                         "MAE",
                                         "BAIRRO",
                                         "IDADE",
                                         "UFRG",
                                         "DTEMRG",
                                         "OREMRG",
                                         "CNS_MEDICO",
                                         "ENDERECO_MEDICO",
                                         "MUNICIPIO_MEDICO"};
// What only some of them bring; the sheet-based ones also the responsible block.
constexpr std::string_view kSemFlagSeHouver[] = {"CD_TIPOLOGR",
                                                 "TIPOLOGR",
                                                 "MEDICO_AVULSA",
                                                 "DESCRICAO",
                                                 "NMATRICULAF",
                                                 "FORNECEDOR",
                                                 "FORNECEDOR_CNPJ",
                                                 "FORNECEDOR_FONE",
                                                 "CEP",
                                                 "UF",
                                                 "PRONTUARIO_FISICO",
                                                 "ENDERECO_MEDICO_RESP",
                                                 "MUNICIPIO_MEDICO_RESP",
                                                 "MEDICO_RESP",
                                                 "TIPCODIGO_RESP",
                                                 "NUMEROCR_RESP",
                                                 "UFCR_RESP",
                                                 "CNS_MEDICO_RESP",
                                                 "NOMEFANTASIA",
                                                 "SITUACAO",
                                                 "NR_REQUI"};

// RECEITA's own columns (the first registers' DATA and CD_MEDICO are not read:
// the sheet gives them).
const std::string kColunas =
    "R.CD_UNIDADE, R.ANO_RECEITA, R.CD_RECEITA, R.NFICHA, R.NMATRICULA, R.DT_RECEITA, R.VALIDADE, R.RECEITA, "
    "R.LAYOUT, R.CD_MEDICO_AVULSA, R.ID_INTERNACAO, R.CODIF";
const std::string kCodigo = "CAST(R.CD_UNIDADE||'-'||R.ANO_RECEITA||'-'||R.CD_RECEITA AS VARCHAR(20)) AS CODIGO_RECEITA";

// Whole calendar years from the birth date to the date given: a year counts once
// its birthday came.
std::string Idade(const std::string& referencia) {
  const std::string nasc = "CAST(P.DATANASCIMENTO AS DATE)";
  return "CAST(DATEDIFF(YEAR, " + nasc + ", " + referencia + ") - CASE WHEN EXTRACT(MONTH FROM " + referencia +
         ") * 100 + EXTRACT(DAY FROM " + referencia + ") < EXTRACT(MONTH FROM " + nasc + ") * 100 + EXTRACT(DAY FROM " +
         nasc + ") THEN 1 ELSE 0 END AS INTEGER) AS IDADE";
}

const std::string kPacienteReceita =
    "P.NOME, P.ENDERECO, P.NUMERO, P.RG, P.UFRG, P.DTEMRG, P.SEGMENTO, P.AREA, P.MICROAREA, P.FAMILIA, P.CPF, "
    "P.NCARTAO, P.FONE, P.CELULAR, P.MAE, P.DATANASCIMENTO, P.SEXO";
const std::string kJuncoesPaciente =
    "LEFT JOIN RUAS RU ON RU.CD_LOGRADOURO = P.CD_LOGRADOURO "
    "LEFT JOIN TIPOLOGR TL ON TL.CD_TIPOLOGR = RU.CD_TIPOLOGR "
    "LEFT JOIN TIPOIDENTIDADE TI ON TI.CD_TIPOIDENT = P.CD_TIPOIDENT "
    "LEFT JOIN REGIAO RG ON RG.CD_BAIRRO = P.CD_BAIRRO "
    "LEFT JOIN CADMUN MU ON MU.CD_MUNICIPIO = P.CD_MUNICIPIO "
    "LEFT JOIN DESFOR DF ON DF.CODIF = R.CODIF ";

// The sheet-based header: the sheet's professional, then the responsible one.
std::string BaseFicha(const std::string& data, const std::string& paciente, const std::string& medico,
                      const std::string& juncaoFicha) {
  return "SELECT " + kColunas + ", " + data + " AS DATA, " + paciente + " AS NMATRICULAF, " + medico + " AS CD_MEDICO, " +
         kPacienteReceita +
         ", P.CEP, P.ATIVO, P.ESUS_APELIDO AS NOME_SOCIAL, ES.ESPECIFICACAO AS ESPECIALIDADE, RU.CD_TIPOLOGR, "
         "TL.TIPO AS TIPOLOGR, TI.TIPO AS OREMRG, MU.MUNICIPIO, MU.UF, DF.NOME AS FORNECEDOR, RG.DESCRICAO AS BAIRRO, "
         "DF.TELEF AS FORNECEDOR_FONE, PC.USOMUN AS PRONTUARIO_FISICO, DF.INSMF AS FORNECEDOR_CNPJ, "
         "M.ENDERECO AS ENDERECO_MEDICO, M.CIDADE AS MUNICIPIO_MEDICO, M.NOME AS MEDICO, M.TIPCODIGO, M.NUMEROCR, "
         "M.UFCR, M.CNS AS CNS_MEDICO, "
         "COALESCE(MA.ENDERECO, M.ENDERECO) AS ENDERECO_MEDICO_RESP, COALESCE(MA.CIDADE, M.CIDADE) AS MUNICIPIO_MEDICO_RESP, "
         "COALESCE(MA.NOME, M.NOME) AS MEDICO_RESP, COALESCE(MA.TIPCODIGO, M.TIPCODIGO) AS TIPCODIGO_RESP, "
         "COALESCE(MA.NUMEROCR, M.NUMEROCR) AS NUMEROCR_RESP, COALESCE(MA.UFCR, M.UFCR) AS UFCR_RESP, "
         "COALESCE(MA.CNS, M.CNS) AS CNS_MEDICO_RESP, MA.NOME AS MEDICO_AVULSA, RL.DESCRICAO, " +
         Idade(data) + ", " + kCodigo + " FROM RECEITA R " + juncaoFicha +
         "LEFT JOIN RELATORIO RL ON RL.NOME = R.LAYOUT "
         "LEFT JOIN CADSOCIAL P ON P.NMATRICULA = " +
         paciente +
         " "
         "LEFT JOIN CADSOCIAL_CADUNI PC ON PC.NMATRICULA = P.NMATRICULA AND PC.CD_UNIDADE = R.CD_UNIDADE " +
         kJuncoesPaciente + "LEFT JOIN CADMEDICO M ON M.CD_MEDICO = " + medico + " " +
         "LEFT JOIN CADMEDICO MA ON MA.CD_MEDICO = R.CD_MEDICO_AVULSA "
         "LEFT JOIN ESPECIALIDADES ES ON ES.CD_ESPEC = F.CD_ESPEC ";
}

std::string BaseAReceita() {
  return BaseFicha("F.DATA", "F.NMATRICULA", "F.CD_MEDICO",
                   "LEFT JOIN FICHAATENDIMENTO F ON F.CD_UNIDADE = R.CD_UNIDADE AND F.NFICHA = R.NFICHA ");
}

// The hospitalisation form: the hospitalisation's date and responsible professional.
std::string BaseInternacao() {
  return BaseFicha("I.DT_INTERNA", "I.NMATRICULA", "I.CD_MEDICO_RESPONSAVEL",
                   "INNER JOIN INTERNACAO I ON I.ID_INTERNACAO = R.ID_INTERNACAO "
                   "LEFT JOIN FICHAATENDIMENTO F ON F.CD_UNIDADE = R.CD_UNIDADE AND F.NFICHA = R.NFICHA ");
}

// Prescriptions without a sheet: the patient and the professional of the row.
std::string BaseBReceita() {
  return "SELECT " + kColunas + ", R.DT_RECEITA AS DATA, R.NMATRICULA AS NMATRICULAF, R.CD_MEDICO_AVULSA AS CD_MEDICO, " +
         kPacienteReceita +
         ", P.ATIVO, P.ESUS_APELIDO AS NOME_SOCIAL, CAST(NULL AS VARCHAR(60)) AS ESPECIALIDADE, TI.TIPO AS OREMRG, "
         "MU.MUNICIPIO, DF.NOME AS FORNECEDOR, RG.DESCRICAO AS BAIRRO, DF.TELEF AS FORNECEDOR_FONE, "
         "DF.INSMF AS FORNECEDOR_CNPJ, M.NOME AS MEDICO, M.TIPCODIGO, M.NUMEROCR, M.UFCR, M.CNS AS CNS_MEDICO, "
         "M.ENDERECO AS ENDERECO_MEDICO, M.CIDADE AS MUNICIPIO_MEDICO, M.NOME AS MEDICO_AVULSA, " +
         Idade("R.DT_RECEITA") + ", " + kCodigo +
         " FROM RECEITA R "
         "LEFT JOIN CADSOCIAL P ON P.NMATRICULA = R.NMATRICULA " +
         kJuncoesPaciente +
         "LEFT JOIN CADMEDICO M ON M.CD_MEDICO = R.CD_MEDICO_AVULSA "
         " WHERE (R.NFICHA IS NULL) ";
}

const std::string kChaveReceita =
    "R.CD_UNIDADE = :CD_UNIDADE AND R.ANO_RECEITA = :ANO_RECEITA AND R.CD_RECEITA = :CD_RECEITA";
const std::string kItensReceita =
    " INNER JOIN RECEITA_ITEM I ON I.CD_UNIDADE = R.CD_UNIDADE AND I.ANO_RECEITA = R.ANO_RECEITA "
    "AND I.CD_RECEITA = R.CD_RECEITA ";

// The patient's latest earlier prescription of one product (column of RECEITA_ITEM).
std::string Anterior(const std::string& coluna) {
  return "SELECT FIRST 1 R.DT_RECEITA, I.POSOLOGIA, U.NOMEFANTASIA, SUM(I.QTD) AS QTD FROM RECEITA R" + kItensReceita +
         "LEFT JOIN CADUNI U ON U.CD_UNIDADE = I.CD_UNIDADE "
         "WHERE R.NMATRICULA = :NMATRICULA AND I." +
         coluna + " = :" + coluna +
         " AND R.DT_RECEITA <= :DATAS AND I.CD_RECEITA <> :NUMERO "
         "GROUP BY R.DT_RECEITA, I.POSOLOGIA, U.NOMEFANTASIA ORDER BY R.DT_RECEITA DESC";
}
// The prescription items whose product has a CATMAT code (kinds 17 and 20), with
// the route, the product and the continuous-use flag, from `origem` (RECEITA R with
// its items I and the sheet F); the sheet's condition follows.
std::string ItensCatmat(const std::string& origem) {
  return "SELECT R.*, I.CD_ITEM, I.CADPRO, I.CD_MEDICAMENTO, I.QTD, I.POSOLOGIA, I.CD_APLICACAO, I.CD_AGRUP, "
         "I.OBS_AGRUP, I.DOCUM, I.VLR_UNITARIO, I.VLR_TOTAL, I.DOSE, I.FLG_FREQUENCIA, I.FLG_INTERVALO, I.FLG_VEZES, "
         "I.PERIODO, I.FLG_PERIODO, I.FLG_TURNO, I.TRATAMENTO, I.FLG_TRATAMENTO, A.DE_APLICACAO, COALESCE(P.CD_CATMAT_ESUS, O.CD_CATMAT_ESUS) AS CD_CATMAT_ESUS, "
         "P.DISC1 AS MEDICAMENTO, P.UNID1 AS UNIDADE, "
         "CASE WHEN I.FLG_CONTINUO IS NOT NULL THEN I.FLG_CONTINUO  WHEN PC.CD_ITEM IS NOT NULL THEN 'S' ELSE 'N' "
         "END AS FLG_CONTINUO " +
         origem +
         "LEFT JOIN APLICACAO_MEDICACAO A ON A.CD_APLICACAO = I.CD_APLICACAO "
         "LEFT JOIN CADEST P ON P.CADPRO = I.CADPRO "
         "LEFT JOIN CADEST_OUTROS O ON O.CD_MEDICAMENTO = I.CD_MEDICAMENTO "
         "LEFT JOIN CADSOCIAL_CONTINUO PC ON PC.NMATRICULA = COALESCE(F.NMATRICULA, R.NMATRICULA) "
         "AND ((I.CADPRO IS NOT NULL AND PC.CADPRO = I.CADPRO) OR (I.CADPRO IS NULL AND PC.CD_MEDICAMENTO = I.CD_MEDICAMENTO)) ";
}
constexpr const char* kComCatmat = "AND COALESCE(P.CD_CATMAT_ESUS, O.CD_CATMAT_ESUS) IS NOT NULL";

}  // namespace

TCampos TReceita_T::Campos() const { return kCampos; }
TNomes TReceita_T::Chave() const { return kChave; }
TNomes TReceita_T::SemFlag() const { return kSemFlag; }
TNomes TReceita_T::SemFlagSeHouver() const { return kSemFlagSeHouver; }

std::string TReceita_T::Get_SQL(int TipoSQL) const {
  switch (TipoSQL) {
    case 0:
    case 9: return BaseAReceita();
    case 1: return BaseAReceita() + " WHERE (R.CD_RECEITA IS NULL) ";
    case 2: return BaseAReceita() + " WHERE R.CD_UNIDADE = :CD_UNIDADE AND R.NFICHA = :NFICHA ORDER BY R.CD_RECEITA";
    case 3: return BaseAReceita() + " WHERE " + kChaveReceita;
    case 4: return Anterior("CADPRO");
    case 5:
      return "SELECT I.CD_UNIDADE, I.ANO_RECEITA, I.CD_RECEITA, I.CD_ITEM, I.QTD, I.POSOLOGIA, "
             "CASE WHEN I.CADPRO IS NOT NULL THEN P.DISC1 ELSE O.DISC1 END AS MEDICAMENTO, "
             "CASE WHEN I.CADPRO IS NOT NULL THEN P.UNID1 ELSE O.UNID1 END AS UNIDADE FROM RECEITA R" +
             kItensReceita +
             "LEFT JOIN CADEST P ON P.CADPRO = I.CADPRO "
             "LEFT JOIN CADEST_OUTROS O ON O.CD_MEDICAMENTO = I.CD_MEDICAMENTO "
             "WHERE R.CD_UNIDADE = :CD_UNIDADE AND R.NFICHA = :NFICHA ORDER BY I.CD_RECEITA, I.CD_ITEM";
    case 6:
      return "SELECT " + kColunas + ", RL.DESCRICAO, " + kCodigo +
             ", I.QTD, I.POSOLOGIA, COALESCE(P.DISC1, O.DISC1) AS MEDICAMENTO, COALESCE(P.UNID1, O.UNID1) AS UNIDADE "
             "FROM RECEITA R "
             "INNER JOIN FICHAATENDIMENTO F ON F.CD_UNIDADE = R.CD_UNIDADE AND F.NFICHA = R.NFICHA" +
             kItensReceita +
             "LEFT JOIN RELATORIO RL ON RL.NOME = R.LAYOUT "
             "LEFT JOIN CADEST P ON P.CADPRO = I.CADPRO "
             "LEFT JOIN CADEST_OUTROS O ON O.CD_MEDICAMENTO = I.CD_MEDICAMENTO "
             "WHERE R.CD_UNIDADE = :CD_UNIDADE AND R.NFICHA = :NFICHA ORDER BY R.CD_RECEITA, I.CD_ITEM";
    case 7: return Anterior("CD_MEDICAMENTO");
    case 8:
      return "SELECT " + kColunas +
             ", U.NOMEFANTASIA, COALESCE(F.DATA, R.DT_RECEITA) AS DATA, "
             "COALESCE(F.NMATRICULA, R.NMATRICULA) AS NMATRICULAF, P.NOME, "
             "COALESCE(F.CD_MEDICO, R.CD_MEDICO_AVULSA) AS CD_MEDICO, M.NOME AS MEDICO, " +
             Idade("COALESCE(F.DATA, R.DT_RECEITA)") + ", " + kCodigo +
             ", CASE WHEN EXISTS (SELECT 1 FROM REQUISICAO Q WHERE Q.CD_UNIDADE_RECEITA = R.CD_UNIDADE "
             "AND Q.ANO_RECEITA = R.ANO_RECEITA AND Q.CD_RECEITA = R.CD_RECEITA) THEN 'N' ELSE 'A' END AS SITUACAO, "
             "(SELECT FIRST 1 Q.REQUISICAO FROM REQUISICAO Q WHERE Q.CD_UNIDADE_RECEITA = R.CD_UNIDADE "
             "AND Q.ANO_RECEITA = R.ANO_RECEITA AND Q.CD_RECEITA = R.CD_RECEITA) AS NR_REQUI "
             "FROM RECEITA R "
             "LEFT JOIN CADUNI U ON U.CD_UNIDADE = R.CD_UNIDADE "
             "LEFT JOIN FICHAATENDIMENTO F ON F.CD_UNIDADE = R.CD_UNIDADE AND F.NFICHA = R.NFICHA "
             "LEFT JOIN CADSOCIAL P ON P.NMATRICULA = COALESCE(F.NMATRICULA, R.NMATRICULA) "
             "LEFT JOIN CADMEDICO M ON M.CD_MEDICO = COALESCE(F.CD_MEDICO, R.CD_MEDICO_AVULSA) ";
    case 10:
    case 19: return BaseBReceita();
    case 11: return BaseBReceita() + " AND (R.CD_RECEITA IS NULL) ";
    case 12: return BaseBReceita() + " AND R.NMATRICULA = :NMATRICULA ORDER BY R.DT_RECEITA DESC";
    case 13: return BaseBReceita() + " AND " + kChaveReceita;
    case 14:
      return "SELECT " + kColunas +
             ", U.NOMEFANTASIA, COALESCE(MA.NOME, M.NOME) AS MEDICO FROM RECEITA R "
             "LEFT JOIN FICHAATENDIMENTO F ON F.CD_UNIDADE = R.CD_UNIDADE AND F.NFICHA = R.NFICHA "
             "LEFT JOIN CADUNI U ON U.CD_UNIDADE = R.CD_UNIDADE "
             "LEFT JOIN CADMEDICO M ON M.CD_MEDICO = F.CD_MEDICO "
             "LEFT JOIN CADMEDICO MA ON MA.CD_MEDICO = R.CD_MEDICO_AVULSA "
             "WHERE COALESCE(F.NMATRICULA, R.NMATRICULA) = :NMATRICULA AND EXISTS (SELECT 1 FROM RECEITA_ITEM I "
             "WHERE I.CD_UNIDADE = R.CD_UNIDADE AND I.ANO_RECEITA = R.ANO_RECEITA AND I.CD_RECEITA = R.CD_RECEITA) "
             "ORDER BY COALESCE(R.DT_RECEITA, F.DATA) DESC";
    case 15: return BaseAReceita() + " WHERE R.CD_UNIDADE = :CD_UNIDADE AND R.ID_INTERNACAO = :ID_INTERNACAO";
    case 16: return BaseInternacao() + " WHERE R.ID_INTERNACAO = :ID_INTERNACAO";
    case 17:
      return ItensCatmat("FROM RECEITA R" + kItensReceita +
                         "LEFT JOIN FICHAATENDIMENTO F ON F.CD_UNIDADE = R.CD_UNIDADE AND F.NFICHA = R.NFICHA ") +
             "WHERE R.CD_UNIDADE = :CD_UNIDADE AND R.NFICHA = :NFICHA " + kComCatmat;
    case 20:
      // Kind 17 of every sheet of the unit in a period, read once (the rows carry NFICHA).
      return ItensCatmat(
                 "FROM FICHAATENDIMENTO F INNER JOIN RECEITA R ON R.CD_UNIDADE = F.CD_UNIDADE AND R.NFICHA = "
                 "F.NFICHA" +
                 kItensReceita) +
             "WHERE F.CD_UNIDADE = :CD_UNIDADE AND F.DATA BETWEEN :DATA_INICIAL AND :DATA_FINAL " + kComCatmat;
    case 18:
      return BaseFicha("I.DT_INTERNA", "I.NMATRICULA", "COALESCE(R.CD_MEDICO_AVULSA, I.CD_MEDICO_RESPONSAVEL)",
                       "INNER JOIN INTERNACAO I ON I.ID_INTERNACAO = R.ID_INTERNACAO "
                       "LEFT JOIN FICHAATENDIMENTO F ON F.CD_UNIDADE = R.CD_UNIDADE AND F.NFICHA = R.NFICHA ") +
             " WHERE " + kChaveReceita;
    default: return {};
  }
}

}  // namespace vel
