/*
 * Builds the queries over laboratory requisitions: the plain rows, the data for prints, the
 * patient's list of results, counts, billing lines and the items for analysers. Get_SQL picks by
 * number and leaves the longer texts to helper functions, which share the same fragments for the
 * patient's name, the item joins, the visibility test and the key. Those fragments fix the
 * aliases: R is the requisition, P in most queries the patient, IT the item and E its exam. In the
 * billing queries P is the laboratory professional instead. A number without a case gives an empty
 * string.
 */
#include "model/u_classe_ex_requisicao.h"

namespace vel {

namespace {
constexpr TCampo kCampos[] = {
    {.campo = "CD_UNIDADE", .rotulo = "Unidade", .obrigatorio = true},
    {.campo = "NR_REQUI", .rotulo = "Requisição", .tamanho = 12, .obrigatorio = true},
    {.campo = "DT_REQUER", .rotulo = "Data do requerimento", .mascara = "!99/99/9999;1;_"},
    {.campo = "HORA_REQUER", .rotulo = "Hora do requerimento", .mascara = "!99:99;1;_"},
    {.campo = "DT_ENTREGA", .rotulo = "Data da entrega", .mascara = "!99/99/9999;1;_"},
    {.campo = "CD_UNIDADE_REQUER", .rotulo = "Unidade requerente"},
    {.campo = "NFICHA", .rotulo = "F.A."},
    {.campo = "NMATRICULA", .rotulo = "Paciente"},
    {.campo = "CD_MEDICO", .rotulo = "Médico", .tamanho = 7},
    {.campo = "CD_PROF", .rotulo = "Profissional responsável"},
    {.campo = "CD_CONVENIO", .rotulo = "Convênio"},
    {.campo = "FLAG_SITUACAO", .rotulo = "Situação"},
    {.campo = "VLR_TOTAL", .rotulo = "Valor da requisição"},
    {.campo = "VLR_PAGO", .rotulo = "Valor pago"},
    {.campo = "SUSPEITA_CLINICA", .rotulo = "Suspeita clínica", .tamanho = 200},
    {.campo = "DT_COLETA", .rotulo = "Data da coleta", .mascara = "!99/99/9999;1;_"},
};
constexpr std::string_view kChave[] = {"CD_UNIDADE", "NR_REQUI"};
// Columns that BaseExRequisicao joins or computes; a column added to its select list from another
// table belongs here too.
constexpr std::string_view kSemFlag[] = {
    "NOMEFANTASIA",  "NOME",       "DATANASCIMENTO",    "SEXO",          "MEDICO",           "NM_PROF", "CONVENIO",
    "CD_INTERNACAO", "CD_CLINICA", "PRONTUARIO_FISICO", "FLG_FLUTUANTE", "EX_REQ_DIA_SOLIC", "USUARIO"};

// With FLG_RN 'S' a patient stored as MARIA comes out as RN DE MARIA. It needs the aliases R and
// P, and the query has to have P as CADSOCIAL.
constexpr const char* kNome = "CASE WHEN R.FLG_RN = 'S' THEN CAST('RN DE '|| P.NOME AS VARCHAR(80)) ELSE P.NOME END AS NOME";
// With FLG_RN 'S' the requisition's date takes the place of the birth date of the patient on
// record. The cast gives both branches a timestamp.
constexpr const char* kNascimento =
    "CASE WHEN R.FLG_RN = 'S' THEN CAST(R.DT_REQUER AS TIMESTAMP) ELSE P.DATANASCIMENTO END AS DATANASCIMENTO";
// Whole years at the date of the requisition: 10000 days / 365.25 = 27.37, cut to 27. A null birth
// date gives a null age.
constexpr const char* kIdade = "TRUNC(((R.DT_REQUER - CAST(P.DATANASCIMENTO AS DATE))/365.25), 0) AS IDADE";
// Restricted exams never show; with FLG_SOMENTE_CONFERIDO 'S' only released items.
constexpr const char* kVisiveis =
    "(COALESCE(E.FLAG_RESTRITO, 'N') = 'N') AND ((COALESCE((SELECT FIRST 1 DM.FLG_SOMENTE_CONFERIDO FROM "
    "DADOSMUNICIPIOS DM WHERE DM.CONT = 1), 'N') = 'N') OR (IT.FLG_LIBERADO = 'S')) ";
// The items are reached from the requisition's key, never from the exam's index
// (an exam has items in every requisition of the town).
constexpr const char* kItens =
    "INNER JOIN EX_REQ_ITENS IT ON IT.CD_UNIDADE = R.CD_UNIDADE AND IT.NR_REQUI = R.NR_REQUI "
    "INNER JOIN EXAMES E ON E.CD_EXAME = IT.CD_EXAME + 0 ";

std::string BaseExRequisicao() {
  // The left joins keep a requisition that lacks a patient, professional, health plan or
  // hospitalisation. PRONTUARIO_FISICO is looked up by patient and unit together, as the record
  // number belongs to the pair. EX_REQ_DIA_SOLIC is the number of items, counted in a subquery so
  // that the items do not multiply the rows.
  return std::string("SELECT R.*, U.NOMEFANTASIA, ") + kNome + ", " + kNascimento +
         ", P.SEXO, P.FLG_FLUTUANTE, M.NOME AS MEDICO, EP.NM_PROF, C.NOME AS CONVENIO, I.CD_INTERNACAO, I.CD_CLINICA, "
         "PF.USOMUN AS PRONTUARIO_FISICO, "
         "(SELECT COUNT(*) FROM EX_REQ_ITENS X WHERE X.CD_UNIDADE = R.CD_UNIDADE AND X.NR_REQUI = R.NR_REQUI) "
         "AS EX_REQ_DIA_SOLIC, US.NOME AS USUARIO FROM EX_REQUISICAO R "
         "LEFT JOIN CADUNI U ON U.CD_UNIDADE = R.CD_UNIDADE_REQUER "
         "LEFT JOIN CADSOCIAL P ON P.NMATRICULA = R.NMATRICULA "
         "LEFT JOIN CADMEDICO M ON M.CD_MEDICO = R.CD_MEDICO "
         "LEFT JOIN EX_PROFISSIONAIS EP ON EP.CD_PROF = R.CD_PROF "
         "LEFT JOIN CONVENIOS C ON C.CD_CONVENIO = R.CD_CONVENIO "
         "LEFT JOIN INTERNACAO I ON I.ID_INTERNACAO = R.ID_INTERNACAO "
         "LEFT JOIN CADSOCIAL_CADUNI PF ON PF.NMATRICULA = R.NMATRICULA AND PF.CD_UNIDADE = R.CD_UNIDADE "
         "LEFT JOIN USUARIOS US ON US.CODIGO = R.CD_USUARIO ";
}

constexpr const char* kChaveReq = "WHERE (R.CD_UNIDADE = :CD_UNIDADE) AND (R.NR_REQUI = :NR_REQUI) ";

// The requisition with the patient and units, as the prints read it.
std::string Impressao(bool resultado) {
  // Without resultado there is one requisition to print, found by its key. With it the query also
  // takes in items and exams, and needs CD_EXAME, CD_GRUPOEXA and DT_REQUER besides the key. UP is
  // the unit that holds the requisition and U the one that asked for it.
  std::string s = std::string(
                      "SELECT R.*, UP.NOMEFANTASIA AS UNIDADE, UP.CGC, U.NOMEFANTASIA, M.NOME AS MEDICO, EP.NM_PROF, "
                      "C.NOME AS CONVENIO, EP.DE_ASSINATURA, ") +
                  kNome + ", " + kNascimento +
                  ", P.SEXO, P.CONV_CARTEIRA, P.NCARTAO, P.PAI, P.MAE, P.ENDERECO, P.NUMERO, P.FONE, P.FONE2, P.RG, "
                  "P.EMAIL, P.CPF, P.SEGMENTO, P.AREA, P.MICROAREA, P.FAMILIA, B.DESCRICAO AS BAIRRO, I.CD_INTERNACAO, "
                  "PF.USOMUN AS PRONTUARIO_FISICO";
  // These columns use IT, E, RA and MU, which are joined only under the same condition further
  // down, so the blocks must change together.
  if (resultado)
    s += ", P.CELULAR, P.RELIGIAO, P.ESTADO_CIVIL, RA.RACA, MU.MUNICIPIO, MU.UF, E.EXAME, E.CD_GRUPOEXA, E.OBSER, "
         "IT.CD_EXAME, IT.FLAG_SITUACAO";
  s += " FROM EX_REQUISICAO R ";
  // Inner joins: a requisition without items then gives no row, while the plain print still shows
  // it.
  if (resultado) s += kItens;
  s += "LEFT JOIN CADUNI UP ON UP.CD_UNIDADE = R.CD_UNIDADE "
       "LEFT JOIN CADUNI U ON U.CD_UNIDADE = R.CD_UNIDADE_REQUER "
       "LEFT JOIN CADSOCIAL P ON P.NMATRICULA = R.NMATRICULA "
       "LEFT JOIN REGIAO B ON B.CD_BAIRRO = P.CD_BAIRRO "
       "LEFT JOIN CADMEDICO M ON M.CD_MEDICO = R.CD_MEDICO "
       "LEFT JOIN EX_PROFISSIONAIS EP ON EP.CD_PROF = R.CD_PROF "
       "LEFT JOIN CONVENIOS C ON C.CD_CONVENIO = R.CD_CONVENIO "
       "LEFT JOIN INTERNACAO I ON I.ID_INTERNACAO = R.ID_INTERNACAO "
       "LEFT JOIN CADSOCIAL_CADUNI PF ON PF.NMATRICULA = R.NMATRICULA AND PF.CD_UNIDADE = R.CD_UNIDADE ";
  // Both joins read codes of P, so they must come after the join with CADSOCIAL.
  if (resultado) s += "LEFT JOIN RACA RA ON RA.CD_RACA = P.CD_RACA LEFT JOIN CADMUN MU ON MU.CD_MUNICIPIO = P.CD_MUNICIPIO ";
  s += kChaveReq;
  // An exam without a group is matched by CD_GRUPOEXA 0. In kVisiveis a missing setting counts as
  // 'N', so unreleased items show as well unless the setting says otherwise.
  if (resultado)
    s += std::string(
             "AND (IT.CD_EXAME = :CD_EXAME) AND (COALESCE(E.CD_GRUPOEXA, 0) = :CD_GRUPOEXA) AND "
             "(R.DT_REQUER = :DT_REQUER) AND ") +
         kVisiveis;
  return s;
}

// The patient's results list: the laboratory's exams and the services done
// elsewhere (unit 0, the record's ID as number, a null state, the place as unit).
std::string Resultados(bool observacao) {
  // The first part names the columns for the whole UNION. Both parts must have the same number of
  // columns in the same order and with matching types, which the casts see to, so a column added
  // here needs its partner in the second part.
  std::string lab =
      "SELECT R.CD_UNIDADE, R.NR_REQUI, IT.CD_EXAME, IT.FLAG_SITUACAO, R.DT_REQUER, R.DT_ENTREGA, R.DT_COLETA, "
      "CAST(E.EXAME AS VARCHAR(200)) AS EXAME, E.CD_GRUPOEXA, ";
  // Only the first 1000 characters of the exam's note are kept, which lets the UNION compare it as
  // plain text.
  if (observacao) lab += "CAST(SUBSTRING(E.OBSER FROM 1 FOR 1000) AS VARCHAR(1000)) AS OBSER, ";
  lab += std::string("P.SEXO, P.DATANASCIMENTO, CAST(UP.NOMEFANTASIA AS VARCHAR(100)) AS DE_UNIDADE, ") + kIdade +
         " FROM EX_REQUISICAO R " + kItens +
         "LEFT JOIN CADSOCIAL P ON P.NMATRICULA = R.NMATRICULA LEFT JOIN CADUNI UP ON UP.CD_UNIDADE = R.CD_UNIDADE "
         "WHERE (R.NMATRICULA = :NMATRICULA) AND " +
         kVisiveis;
  // The single date of the service fills the request, delivery and collection dates, and the
  // service code stands in the exam's column. Unit 0 and the null state are what tell these rows
  // from the laboratory's.
  std::string fora =
      "SELECT CAST(0 AS INTEGER), CAST(X.ID AS VARCHAR(12)), X.CD_SERVICO, CAST(NULL AS CHAR(1)), X.DATA, X.DATA, X.DATA, "
      "CAST(S.DE_SERVICO AS VARCHAR(200)), CAST(0 AS SMALLINT), ";
  // A typed null holds the place of OBSER, so the columns after it still line up with the first
  // part.
  if (observacao) fora += "CAST(NULL AS VARCHAR(1000)), ";
  // The age is worked out as in kIdade, but at the date of the service. NMATRICULA appears in both
  // parts and has to carry the same patient in each.
  fora +=
      "P.SEXO, P.DATANASCIMENTO, CAST(T.LUGAR AS VARCHAR(100)), "
      "TRUNC(((X.DATA - CAST(P.DATANASCIMENTO AS DATE))/365.25), 0) FROM EXAMES_REALIZADOS X "
      "LEFT JOIN CADSERVICO S ON S.CD_SERVICO = X.CD_SERVICO LEFT JOIN TELEFONES_UTEIS T ON T.CONT = X.CD_LOCAL "
      "LEFT JOIN CADSOCIAL P ON P.NMATRICULA = X.NMATRICULA WHERE (X.NMATRICULA = :NMATRICULA) ";
  // UNION drops the repeated rows of both parts.
  return lab + "UNION " + fora + (observacao ? "ORDER BY 5 DESC" : "ORDER BY 4 DESC");
}

std::string Procedimentos() {
  // Items of the same procedure and specialty are added up, and an exam without a BPA quantity
  // counts as 1: two items with null and 3 give QTD 4. Items not done, and exams without a
  // procedure, are left out.
  return "SELECT E.CD_PROCED, E.CD_ESPEC, SUM(COALESCE(E.QTD_PROCED_BPA, 1)) AS QTD FROM EX_REQ_ITENS IT "
         "INNER JOIN EXAMES E ON E.CD_EXAME = IT.CD_EXAME WHERE (IT.CD_UNIDADE = :CD_UNIDADE) AND "
         "(IT.NR_REQUI = :NR_REQUI) AND (IT.FLAG_SITUACAO IN ('P', 'I')) AND (E.CD_PROCED IS NOT NULL) "
         "GROUP BY E.CD_PROCED, E.CD_ESPEC";
}

// For queries that have IT and E. A null FLAG_SITUACAO fails the IN test, so such an item is not
// billed.
constexpr const char* kFeitosExRequisicao = "(IT.FLAG_SITUACAO IN ('P', 'I')) AND (E.CD_PROCED IS NOT NULL)";

// Billing lines of a requisition's done items, one per procedure, service, class and
// professional (the laboratory's responsible professional as a professional of the
// unit, else the requesting one).
std::string Faturamento() {
  // GROUP BY goes by position and covers the five columns before the sum, so a column added ahead
  // of QTD must be added to it too. When the responsible professional has no CD_MEDICO, the
  // requesting one takes the line.
  return std::string(
             "SELECT E.CD_PROCED, E.CD_ESPEC, E.CD_SERVICO, E.CD_CLASS, COALESCE(P.CD_MEDICO, R.CD_MEDICO) AS "
             "CD_MEDICO, SUM(COALESCE(E.QTD_PROCED_BPA, 1)) AS QTD FROM EX_REQUISICAO R ") +
         kItens + "LEFT JOIN EX_PROFISSIONAIS P ON P.CD_PROF = R.CD_PROF " + kChaveReq + "AND " + kFeitosExRequisicao +
         " GROUP BY 1, 2, 3, 4, 5";
}

// The same with the item's professional and specialty first, the procedure's first
// diagnosis, the health plan and the administration the item came from.
std::string FaturamentoProducao() {
  // The first filled one wins: the item's professional, then the laboratory's, then the requesting
  // one. With none on the item and 15 on the laboratory's professional, the line goes to 15.
  const std::string medico =
      "CASE WHEN COALESCE(IT.CD_MEDICO, P.CD_MEDICO) IS NULL THEN R.CD_MEDICO ELSE COALESCE(IT.CD_MEDICO, "
      "P.CD_MEDICO) END";
  // The same expression selects the professional and joins M, so the specialty taken from M.CARGO
  // is that of the professional billed. The diagnosis is the lowest code linked to the procedure,
  // or null. The eight grouped positions are the columns before QTD.
  return "SELECT " + medico +
         " AS CD_MEDICO, COALESCE(IT.CD_ESPEC, M.CARGO) AS CD_ESPEC, E.CD_PROCED, E.CD_SERVICO, E.CD_CLASS, "
         "(SELECT FIRST 1 PC.CD_CID FROM PC WHERE PC.CD_PROCED = E.CD_PROCED ORDER BY PC.CD_CID) AS CD_CID, "
         "R.CD_CONVENIO, IT.ID_CRONOGRAMA, SUM(COALESCE(E.QTD_PROCED_BPA, 1)) AS QTD FROM EX_REQUISICAO R " +
         kItens + "LEFT JOIN EX_PROFISSIONAIS P ON P.CD_PROF = R.CD_PROF LEFT JOIN CADMEDICO M ON M.CD_MEDICO = " + medico +
         " " + kChaveReq + "AND " + kFeitosExRequisicao + " GROUP BY 1, 2, 3, 4, 5, 6, 7, 8 ORDER BY 1";
}

// A unit's requisition items of a day for an outside analyser: those whose exam has
// the analyser's code (Codigo), or every item without one.
std::string ItensDoDia(const char* Codigo, bool Medico) {
  // Returns one row per item, with the patient's name and birth date following the FLG_RN rule.
  // The inner joins in kItens leave out requisitions without items.
  std::string s = std::string("SELECT IT.*, R.NMATRICULA, ") + kNome + ", " + kNascimento + ", P.SEXO";
  if (Medico) s += ", M.NOME AS MEDICO";
  // Codigo goes into the text as a column name and not as a parameter, so it must be a column of
  // EXAMES. The test also keeps a null pointer out of the string.
  if (Codigo) s += std::string(", E.") + Codigo;
  else s += ", IT.CD_EXAME AS GRUPO, E.EXAME";
  s += " FROM EX_REQUISICAO R " + std::string(kItens) + "LEFT JOIN CADSOCIAL P ON P.NMATRICULA = R.NMATRICULA ";
  if (Medico) s += "LEFT JOIN CADMEDICO M ON M.CD_MEDICO = R.CD_MEDICO ";
  s += "WHERE (R.CD_UNIDADE = :CD_UNIDADE) AND (R.DT_REQUER = :DT_REQUER) ";
  // COALESCE turns a null code into the very text that the comparison rejects, so exams unknown to
  // the analyser drop out.
  if (Codigo) s += std::string("AND (COALESCE(E.") + Codigo + ", '') <> '') ";
  return s + "ORDER BY R.NR_REQUI, IT.CD_ITEM";
}

// Billing lines of a hospitalisation's requisitions, with the procedure of the
// health plan's own table that stands for the exam's unified code.
std::string FaturamentoInternacao() {
  // Nothing is summed here: each done item has its row. The join with PROCEDIMENTO needs both the
  // unified code and the plan's table; without a match the item stays with null plan columns, and
  // several matches repeat it.
  return std::string(
             "SELECT R.NR_REQUI, R.DT_REQUER AS DATA, R.HORA_REQUER AS HORA, COALESCE(P.CD_MEDICO_AIH, P.CD_MEDICO) "
             "AS CD_MEDICO, R.FLG_AIH, E.CD_PROCED, E.CD_ESPEC, C.CD_TAB_SADT, PR.ID_PROCED, PR.CD_TABELA AS "
             "CD_TABELA_1, PR.ID_PROCED AS ID_PROCED_1, PR.CD_PROCED AS CD_PROCED_1 FROM EX_REQUISICAO R ") +
         kItens +
         "LEFT JOIN EX_PROFISSIONAIS P ON P.CD_PROF = R.CD_PROF LEFT JOIN CONVENIOS C ON C.CD_CONVENIO = "
         "R.CD_CONVENIO LEFT JOIN PROCEDIMENTO PR ON PR.CD_UNIFICADA = E.CD_PROCED AND PR.CD_TABELA = C.CD_TAB_SADT "
         "WHERE (R.ID_INTERNACAO = :ID_INTERNACAO) AND " +
         kFeitosExRequisicao + " ORDER BY R.DT_REQUER, R.HORA_REQUER, R.NR_REQUI, IT.CD_ITEM";
}

// The requesting professional as the bills name him.
constexpr const char* kSolicitante =
    "SELECT M.NOME AS MEDICO_SA, M.TIPCODIGO AS TIPCODIGO_SA, M.NUMEROCR AS NUMEROCR_SA, M.UFCR AS UFCR_SA, "
    "ES.CD_CBO AS CD_CBO_SA FROM EX_REQUISICAO R LEFT JOIN CADMEDICO M ON M.CD_MEDICO = R.CD_MEDICO "
    "LEFT JOIN ESPECIALIDADES ES ON ES.CD_ESPEC = M.CARGO ";
}  // namespace

TCampos TEx_requisicao_T::Campos() const { return kCampos; }
TNomes TEx_requisicao_T::Chave() const { return kChave; }
TNomes TEx_requisicao_T::SemFlag() const { return kSemFlag; }

std::string TEx_requisicao_T::Get_SQL(int TipoSQL) const {
  switch (TipoSQL) {
    case 0:
    case 9: return BaseExRequisicao();
    case 1: return BaseExRequisicao() + "WHERE R.CD_UNIDADE IS NULL";
    case 2: return BaseExRequisicao() + kChaveReq;
    case 3: return BaseExRequisicao() + "WHERE (R.ID_GUIA_ENCA = :ID_GUIA_ENCA)";
    case 4: return Impressao(false);
    case 5:
      // DISTINCT merges the rows of an exam that was asked for more than once in the same
      // requisition. ORDER BY 4 is DT_REQUER, newest first, so moving a column before it changes
      // the order.
      return std::string(
                 "SELECT DISTINCT R.CD_UNIDADE, R.NR_REQUI, IT.CD_EXAME, R.DT_REQUER, R.DT_ENTREGA, R.DT_COLETA, "
                 "E.EXAME, E.CD_GRUPOEXA, UP.NOMEFANTASIA AS UNIDADE, M.NOME AS MEDICO, P.SEXO, ") +
             kIdade + " FROM EX_REQUISICAO R " + kItens +
             "LEFT JOIN CADSOCIAL P ON P.NMATRICULA = R.NMATRICULA LEFT JOIN CADUNI UP ON UP.CD_UNIDADE = R.CD_UNIDADE "
             "LEFT JOIN CADMEDICO M ON M.CD_MEDICO = R.CD_MEDICO "
             "WHERE (R.NMATRICULA = :NMATRICULA) AND (COALESCE(E.FLAG_RESTRITO, 'N') = 'N') ORDER BY 4 DESC";
    case 6: return Resultados(false);
    case 7:
      return "SELECT COUNT(*) AS TOTAL FROM EX_REQUISICAO R WHERE (R.CD_UNIDADE = :CD_UNIDADE) AND "
             "(R.DT_REQUER = :DT_REQUER)";
    case 8:
      // Counts items where variant 7 counts requisitions: two requisitions of three items each
      // give 6 here and 2 there.
      return "SELECT COUNT(*) AS TOTAL FROM EX_REQUISICAO R INNER JOIN EX_REQ_ITENS IT ON IT.CD_UNIDADE = R.CD_UNIDADE "
             "AND IT.NR_REQUI = R.NR_REQUI WHERE (R.CD_UNIDADE = :CD_UNIDADE) AND (R.DT_REQUER = :DT_REQUER)";
    case 10:
      return "SELECT COUNT(*) AS TOTAL FROM EX_REQUISICAO R WHERE (R.CD_UNIDADE = :CD_UNIDADE) AND "
             "(R.CD_UNIDADE_REQUER = :CD_UNIDADE_REQUER) AND (R.DT_REQUER = :DT_REQUER)";
    case 11: return "SELECT R.NR_REQUI FROM EX_REQUISICAO R WHERE (R.ID_GUIA_ENCA = :ID_GUIA_ENCA)";
    case 12: return Faturamento();
    case 13: return FaturamentoProducao();
    // kSolicitante is turned into a string first, because two character pointers cannot be added.
    case 14: return std::string(kSolicitante) + kChaveReq;
    case 15:
      // Names its columns one by one and has no WHERE, so it returns every requisition; N_ITENS is
      // the item count, taken in a subquery.
      return std::string(
                 "SELECT R.CD_UNIDADE, R.NR_REQUI, R.DT_REQUER, R.HORA_REQUER, R.DT_ENTREGA, R.CD_UNIDADE_REQUER, "
                 "R.NFICHA, R.NMATRICULA, R.CD_PROF, R.FLAG_SITUACAO, R.CD_MEDICO, R.CD_CONVENIO, R.VLR_TOTAL, "
                 "R.VLR_PAGO, R.FLG_HIST, R.CD_AMOSTRA, R.FLG_CHAMOU_PAINEL, ") +
             kNome + ", " + kNascimento +
             ", U.NOMEFANTASIA, M.NOME AS MEDICO, EP.NM_PROF, C.NOME AS CONVENIO, "
             "(SELECT COUNT(*) FROM EX_REQ_ITENS X WHERE X.CD_UNIDADE = R.CD_UNIDADE AND X.NR_REQUI = R.NR_REQUI) "
             "AS N_ITENS FROM EX_REQUISICAO R LEFT JOIN CADUNI U ON U.CD_UNIDADE = R.CD_UNIDADE_REQUER "
             "LEFT JOIN CADSOCIAL P ON P.NMATRICULA = R.NMATRICULA LEFT JOIN CADMEDICO M ON M.CD_MEDICO = R.CD_MEDICO "
             "LEFT JOIN EX_PROFISSIONAIS EP ON EP.CD_PROF = R.CD_PROF LEFT JOIN CONVENIOS C ON C.CD_CONVENIO = "
             "R.CD_CONVENIO ";
    case 16:
      return "SELECT FIRST 1 R.DT_REQUER, R.NR_REQUI FROM EX_REQUISICAO R INNER JOIN EX_REQ_ITENS IT ON "
             "IT.CD_UNIDADE = R.CD_UNIDADE AND IT.NR_REQUI = R.NR_REQUI WHERE (R.NMATRICULA = :NMATRICULA) AND "
             "(R.NR_REQUI <> :NR_REQUI) AND ((IT.CD_EXAME = :CD_EXAME) OR (IT.CD_EXAME IN (SELECT S.CD_EXAME_SIMILAR "
             "FROM EX_SIMILARES S WHERE S.CD_EXAME = :CD_EXAME))) AND ((IT.FLAG_SITUACAO IN ('P', 'I', 'C')) OR "
             "((IT.FLAG_SITUACAO IS NULL) AND (IT.CD_LAB_EXTERNO IS NOT NULL))) ORDER BY R.DT_REQUER DESC";
    case 17: return ItensDoDia("METROLAB", false);
    case 18:
    case 25: return Procedimentos();
    case 19: return ItensDoDia("LABMAX", true);
    case 20: return ItensDoDia(nullptr, false);
    case 21: return BaseExRequisicao() + "WHERE (R.ID_INTERNACAO = :ID_INTERNACAO)";
    case 22:
    case 23:
      // VALOR is a birth date in variant 22 and a card number in 23, so the caller must bind the
      // type that fits. The number is only half of the key, so the unit comes back with it. The
      // inner join gives no row for a requisition without a patient on record.
      return std::string(
                 "SELECT R.CD_UNIDADE, R.NR_REQUI FROM EX_REQUISICAO R INNER JOIN CADSOCIAL P ON P.NMATRICULA = "
                 "R.NMATRICULA WHERE (R.NR_REQUI = :NR_REQUI) AND ") +
             (TipoSQL == 22 ? "(CAST(P.DATANASCIMENTO AS DATE) = :VALOR)" : "(P.NCARTAO = :VALOR)");
    case 24: return Resultados(true);
    case 26: return Impressao(true);
    case 27: return FaturamentoInternacao();
    default: return {};
  }
}

}  // namespace vel
