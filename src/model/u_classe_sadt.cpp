#include "model/u_classe_sadt.h"

namespace vel {

namespace {
constexpr TCampo kCampos[] = {
    {.campo = "CD_UNIDADE", .obrigatorio = true},
    {.campo = "NFICHA", .obrigatorio = true},
    {.campo = "DATA", .mascara = "!99/99/9999;1;_"},
    {.campo = "NMATRICULA"},
    {.campo = "CD_UNIDADE_EX"},
    {.campo = "IDADE"},
    {.campo = "CD_FXETA", .tamanho = 2},
    {.campo = "CD_MEDICO", .tamanho = 7, .obrigatorio = true},
    {.campo = "CD_ESPEC", .tamanho = 3, .obrigatorio = true},
    {.campo = "NR_REQUI", .tamanho = 12},
    {.campo = "CD_CARATER_ATEND", .tamanho = 2},
};
constexpr std::string_view kChave[] = {"CD_UNIDADE", "NFICHA"};
constexpr std::string_view kSemFlag[] = {"NOMEFANTASIA",  "PACIENTE",         "DATANASCIMENTO", "SEXO",   "ESPECIFICACAO",
                                         "FLG_FLUTUANTE", "DT_ALTEROU",       "CD_CBO",         "MEDICO", "TIPCODIGO",
                                         "CNS_MEDICO",    "DE_CARATER_ATEND", "FLG_GENERICO"};

// The base's select list; the generic-professional flag before or after the card
// number, or left out with the patient's register marks.
enum class TGenerico { Antes, Depois, Sem };
std::string Base(TGenerico Generico = TGenerico::Antes) {
  std::string s = "SELECT S.*, U.NOMEFANTASIA, P.NOME AS PACIENTE, P.DATANASCIMENTO, P.SEXO, ";
  if (Generico != TGenerico::Sem) s += "P.FLG_FLUTUANTE, P.DT_ALTEROU, ";
  s += "E.ESPECIFICACAO, E.CD_CBO, M.NOME AS MEDICO, M.TIPCODIGO, ";
  if (Generico == TGenerico::Antes) s += "M.FLG_GENERICO, ";
  s += "M.CNS AS CNS_MEDICO, ";
  if (Generico == TGenerico::Depois) s += "M.FLG_GENERICO, ";
  return s + "C.DE_CARATER_ATEND";
}
constexpr std::string_view kJuncoes =
    " FROM SADT S"
    " LEFT JOIN CADUNI U ON U.CD_UNIDADE = S.CD_UNIDADE"
    " LEFT JOIN CADSOCIAL P ON P.NMATRICULA = S.NMATRICULA"
    " LEFT JOIN ESPECIALIDADES E ON E.CD_ESPEC = S.CD_ESPEC"
    " LEFT JOIN CADMEDICO M ON M.CD_MEDICO = S.CD_MEDICO"
    " LEFT JOIN TU_CARATER_ATENDIMENTO C ON C.CD_CARATER_ATEND = S.CD_CARATER_ATEND";
constexpr std::string_view kPorChave = " WHERE S.CD_UNIDADE = :CD_UNIDADE AND S.NFICHA = :NFICHA ";

// A patient's procedures of these records, then of production; Completo adds the
// unit, professional and specialty and leaves out production of encounter sheets.
std::string HistoricoProcedimentos(bool Completo) {
  std::string s = "SELECT S.CD_UNIDADE, S.NFICHA, S.DATA, PS.CD_PROCED, PC.NOME";
  if (Completo)
    s += ", PC.NOME AS PROCEDIMENTO, U.NOMEFANTASIA, S.CD_MEDICO, M.NOME AS MEDICO, S.CD_ESPEC, "
         "E.ESPECIFICACAO AS ESPECIALIDADE";
  s += " FROM PROCEDSADT PS INNER JOIN SADT S ON S.CD_UNIDADE = PS.CD_UNIDADE AND S.NFICHA = PS.NFICHA"
       " LEFT JOIN CADPROCED PC ON PC.CD_PROCED = PS.CD_PROCED";
  if (Completo)
    s += " LEFT JOIN CADUNI U ON U.CD_UNIDADE = S.CD_UNIDADE LEFT JOIN CADMEDICO M ON M.CD_MEDICO = S.CD_MEDICO"
         " LEFT JOIN ESPECIALIDADES E ON E.CD_ESPEC = S.CD_ESPEC";
  s += " WHERE S.NMATRICULA = :NMATRICULA UNION ALL SELECT PR.CD_UNIDADE, PR.NPRODUCAO, PR.DATA, PR.CD_PROCED, PC.NOME";
  if (Completo) s += ", PC.NOME, U.NOMEFANTASIA, PR.CD_MEDICO, M.NOME, PR.CD_ESPEC, E.ESPECIFICACAO";
  s += " FROM PRODUCAO PR LEFT JOIN CADPROCED PC ON PC.CD_PROCED = PR.CD_PROCED";
  if (Completo)
    s += " LEFT JOIN CADUNI U ON U.CD_UNIDADE = PR.CD_UNIDADE LEFT JOIN CADMEDICO M ON M.CD_MEDICO = PR.CD_MEDICO"
         " LEFT JOIN ESPECIALIDADES E ON E.CD_ESPEC = PR.CD_ESPEC";
  s += " WHERE PR.NMATRICULA = :NMATRICULA";
  if (Completo) s += " AND PR.NFICHA IS NULL ORDER BY 3 DESC, 2 DESC";
  return s;
}
}  // namespace

TCampos TSadt_T::Campos() const { return kCampos; }
TNomes TSadt_T::Chave() const { return kChave; }
TNomes TSadt_T::SemFlag() const { return kSemFlag; }

std::string TSadt_T::Get_SQL(int TipoSQL) const {
  const std::string base = Base() + std::string(kJuncoes);
  switch (TipoSQL) {
    case 0:
    case 9: return base;
    case 1: return base + " WHERE S.CD_UNIDADE = -1";
    case 2: return base + std::string(kPorChave);
    case 15: return Base(TGenerico::Depois) + std::string(kJuncoes) + std::string(kPorChave);
    case 3: return HistoricoProcedimentos(false);
    case 4: return base + " WHERE S.CD_UNIDADE_EX = :CD_UNIDADE_EX AND S.NR_REQUI = :NR_REQUI ";
    case 5: return base + " WHERE S.CD_UNIDADE_RX = :CD_UNIDADE_RX AND S.RX_REQ_NUMERO = :RX_REQ_NUMERO ";
    case 6:
      return "SELECT S.*, U.NOMEFANTASIA, P.NOME AS PACIENTE, P.DATANASCIMENTO, P.SEXO, P.NCARTAO, P.RG, P.ENDERECO, "
             "P.NUMERO, P.CEP, B.DESCRICAO AS BAIRRO, MU.MUNICIPIO, MU.UF, P.PAI, P.MAE, E.ESPECIFICACAO, E.CD_CBO, "
             "M.NOME AS MEDICO, M.TIPCODIGO, M.CNS AS CNS_MEDICO, M.NUMEROCR, C.DE_CARATER_ATEND, CB.DE_CBO, "
             "CO.NOME AS CONVENIO, PL.DE_PLANO, P.CONV_CARTEIRA, P.CONV_CARTEIRA_ADM, P.CONV_CARTEIRA_VALIDADE" +
             std::string(kJuncoes) +
             " LEFT JOIN REGIAO B ON B.CD_BAIRRO = P.CD_BAIRRO"
             " LEFT JOIN CADMUN MU ON MU.CD_MUNICIPIO = P.CD_MUNICIPIO"
             " LEFT JOIN TU_CBO CB ON CB.CD_CBO = E.CD_CBO"
             " LEFT JOIN CONVENIOS CO ON CO.CD_CONVENIO = P.CD_CONVENIO"
             " LEFT JOIN PLANOS PL ON PL.CD_PLANO = P.CD_PLANO "
             "WHERE S.CD_UNIDADE = :CD_UNIDADE AND S.NFICHA = :NFICHA ";
    case 7:
      return Base(TGenerico::Sem) + ", P.CD_PLANO, P.CPF, P.NCARTAO, P.CONV_CARTEIRA, CO.NOME AS CONVENIO, CO.TIPO_CIH" +
             std::string(kJuncoes) + " LEFT JOIN CONVENIOS CO ON CO.CD_CONVENIO = S.CD_CONVENIO" + std::string(kPorChave);
    case 8:
      return "SELECT S.DATA, S.HORA, I.*, S.CD_CONVENIO, C.CD_TAB_SADT, PA.ID_PROCED, PR.CD_TABELA AS CD_TABELA_1, "
             "PR.ID_PROCED AS ID_PROCED_1, P2.CD_TABELA AS CD_TABELA_2, PA.ID_PROCED AS ID_PROCED_2, "
             "P3.CD_TABELA AS CD_TABELA_3, P3.ID_PROCED AS ID_PROCED_3, P3.CD_PROCED AS CD_PROCED_3 "
             "FROM SADT S"
             " INNER JOIN PROCEDSADT I ON I.CD_UNIDADE = S.CD_UNIDADE AND I.NFICHA = S.NFICHA"
             " LEFT JOIN CONVENIOS C ON C.CD_CONVENIO = S.CD_CONVENIO"
             " LEFT JOIN PROCED_AMB PA ON PA.COD_AMB_CADPROCED = I.CD_PROCED"
             " LEFT JOIN PROCEDIMENTO PR ON PR.CD_PROCED = PA.COD_AMB_TUSS"
             " INNER JOIN PROCEDIMENTO P2 ON P2.ID_PROCED = PA.ID_PROCED"
             " LEFT JOIN PROCEDIMENTO P3 ON P3.CD_PROCED = P2.CD_PROCED AND P3.CD_TABELA = 'CBHPM' "
             "WHERE S.CD_UNIDADE = :CD_UNIDADE AND S.NFICHA = :NFICHA "
             "AND C.CD_TAB_SADT IN (PR.CD_TABELA, P2.CD_TABELA, P3.CD_TABELA)";
    case 10:
      return "SELECT S.CD_UNIDADE, S.NFICHA, S.DATA, P.SEXO, P.NOME AS PACIENTE, P.DATANASCIMENTO, P.CONV_CARTEIRA, "
             "P.CONV_CARTEIRA_VALIDADE, P.CPF, P.NCARTAO, E.ESPECIFICACAO, M.NOME AS MEDICO, S.CD_UNIDADE_EX, "
             "S.NR_REQUI, S.CD_UNIDADE_RX, S.RX_REQ_NUMERO, E.CD_CBO, C.DE_CARATER_ATEND, CO.NOME AS CONVENIO, "
             "CO.TIPO_CIH" +
             std::string(kJuncoes) + " LEFT JOIN CONVENIOS CO ON CO.CD_CONVENIO = S.CD_CONVENIO " +
             "WHERE (S.CD_UNIDADE = :CD_UNIDADE) ";
    case 11:
      return "SELECT S.*, PS.CD_PROCED, PS.CD_CID, U.NOMEFANTASIA, U.CGC, U.GESTOR, U.DIR, U.CD_MUNICIPIO, P.SEXO, "
             "P.NOME AS PACIENTE, P.DATANASCIMENTO, P.ENDERECO, P.NUMERO, P.CD_BAIRRO, B.DESCRICAO AS BAIRRO, "
             "P.CD_MUNICIPIO AS CD_MUNICIPIO_P, P.CEP, P.RG, P.PAI, P.MAE, P.MICROAREA, P.CPF, P.NCARTAO, P.FAMILIA, "
             "P.USOMUN, P.ALERTA, E.ESPECIFICACAO, C.DE_CARATER_ATEND, CO.NOME AS CONVENIO, CO.TIPO_CIH, "
             "COALESCE(CO.FLG_EXIGE_GUIA_CONTA,'S') AS FLG_EXIGE_GUIA_CONTA, CI.DESCRICAO AS DE_CID, "
             "PC.NOME AS DE_PROCED" +
             std::string(kJuncoes) +
             " LEFT JOIN PROCEDSADT PS ON PS.CD_UNIDADE = S.CD_UNIDADE AND PS.NFICHA = S.NFICHA"
             " LEFT JOIN REGIAO B ON B.CD_BAIRRO = P.CD_BAIRRO"
             " LEFT JOIN CONVENIOS CO ON CO.CD_CONVENIO = S.CD_CONVENIO"
             " LEFT JOIN CID CI ON CI.CD_CID = PS.CD_CID"
             " LEFT JOIN CADPROCED PC ON PC.CD_PROCED = PS.CD_PROCED" +
             std::string(kPorChave);
    case 12: return base + " WHERE S.ID_GUIA_ENCA = :ID_GUIA_ENCA ";
    case 13: return base + " WHERE S.CD_AGENDASERV = :CD_AGENDA ";
    case 14: return "SELECT CD_UNIDADE, NFICHA FROM SADT WHERE CD_UNIDADE_EX = :CD_UNIDADE_EX AND NR_REQUI = :NR_REQUI ";
    case 16: return HistoricoProcedimentos(true);
    default: return {};
  }
}

}  // namespace vel
