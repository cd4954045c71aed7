/*
 * Builds the queries over the procedure lines in PROCEDSADT and the SADT record each belongs to,
 * joined by unit and record number. The listing variants add a filter to a common base, while the
 * two billing variants share Producao, which assembles select list, joins and conditions in that
 * order from one flag. Aliases matter when moving text between queries: S is PROCEDSADT in the
 * common base but SADT in the billing and count queries.
 */
#include "model/u_classe_procedsadt.h"

#include "model/u_sql_comum.h"

namespace vel {

namespace {
constexpr TCampo kCampos[] = {
    {.campo = "CODIGO", .obrigatorio = true}, {.campo = "CD_UNIDADE", .obrigatorio = true},
    {.campo = "NFICHA", .obrigatorio = true}, {.campo = "CD_PROCED", .tamanho = 11, .obrigatorio = true},
    {.campo = "CD_SERVICO", .tamanho = 3},    {.campo = "CD_CLASS", .tamanho = 3},
};
constexpr std::string_view kChave[] = {"CODIGO"};
// All five come from the joins of kBase: the procedure's name and value, the main and secondary
// diagnosis texts and the classification name.
constexpr std::string_view kSemFlag[] = {"PROCED", "VALOR", "DESCRICAO", "DESCRICAO_SEC", "DE_CLASS"};

// CID is joined twice, once per diagnosis column. TU_SERV_CLASS needs both service and class,
// since a match on the service alone would repeat the line for each of its classes. The text ends
// without a space, so a filter added to it must begin with one.
constexpr std::string_view kBase =
    "SELECT S.*, P.NOME AS PROCED, P.VALOR, C.DESCRICAO, C2.DESCRICAO AS DESCRICAO_SEC, SC.DE_CLASS "
    "FROM PROCEDSADT S"
    " LEFT JOIN CADPROCED P ON P.CD_PROCED = S.CD_PROCED"
    " LEFT JOIN CID C ON C.CD_CID = S.CD_CID"
    " LEFT JOIN CID C2 ON C2.CD_CID = S.CD_CID_SEC"
    " LEFT JOIN TU_SERV_CLASS SC ON SC.CD_SERVICO = S.CD_SERVICO AND SC.CD_CLASS = S.CD_CLASS";
// Works only in a query that names PROCEDSADT as PS. The closing space lets variant 5 continue
// directly with AND.
constexpr std::string_view kDoRegistro = " WHERE PS.CD_UNIDADE = :CD_UNIDADE AND PS.NFICHA = :NFICHA ";

// The code a procedure is billed under.
constexpr std::string_view kCodigo = "COALESCE(CP.CD_BPA, PS.CD_PROCED)";

// The unit's records of a public plan and a specialty with a CBO in the period, in
// the consolidated or the individualised production. The billing rules are one
// condition, so a procedure that meets two of their branches is counted once.
std::string Producao(bool Individual) {
  std::string s;
  // One row per procedure line, with the same column names and order as the individual query of
  // TProducao. A blank card becomes null and the CPF takes its place: card '  ' gives NCARTAO null
  // and the patient's CPF, card '123' gives '123' and CPF null. A null QTD counts as 1 and a
  // missing street type becomes 81.
  if (Individual)
    s = "SELECT S.CD_UNIDADE, S.NFICHA, S.DATA, S.CD_MEDICO, M.CNS AS CNS_MEDICO, S.NMATRICULA, P.NOME, P.SEXO, "
        "NULLIF(TRIM(P.NCARTAO), '') AS NCARTAO, "
        "CASE WHEN COALESCE(TRIM(P.NCARTAO), '') = '' THEN P.CPF END AS CPF, P.CD_MUNICIPIO, P.CD_RACA, P.CD_ETNIA, "
        "P.DATANASCIMENTO, P.CD_NACIONALIDADE, " +
        std::string(kCodigo) +
        " AS CD_PROCED, E.CD_CBO, S.IDADE, S.CD_CARATER_ATEND, PS.CD_CID, COALESCE(PS.QTD,1) AS QTD, UP.INE, "
        "UP.MICROAREA, PS.CD_SERVICO, PS.CD_CLASS, COALESCE(L.CD_TIPOLOGR,81) AS CD_TIPOLOGR, P.ENDERECO, P.NUMERO, "
        "P.COMPLEMENTO, P.CEP, B.DESCRICAO AS BAIRRO, P.FONE, P.EMAIL, M.NOME AS MEDICO, "
        "CAST(NULL AS VARCHAR(20)) AS APAC";
  else
    s = "SELECT " + std::string(kCodigo) +
        " AS CD_PROCED, COALESCE(CP2.VALIDA_IDADE, CP.VALIDA_IDADE) AS VALIDA_IDADE, E.CD_CBO, S.IDADE, "
        "SUM(COALESCE(PS.QTD,1)) AS QTD";
  // CP is the procedure as recorded and CP2 the one it is billed under. If X has CD_BPA Y, the
  // line goes out as Y with Y's VALIDA_IDADE, falling back on X's when Y has none. SADT is an
  // inner join because date, plan, specialty and age come from it.
  s += " FROM PROCEDSADT PS"
       " INNER JOIN SADT S ON S.CD_UNIDADE = PS.CD_UNIDADE AND S.NFICHA = PS.NFICHA"
       " LEFT JOIN CADPROCED CP ON CP.CD_PROCED = PS.CD_PROCED"
       " LEFT JOIN CADPROCED CP2 ON CP2.CD_PROCED = CP.CD_BPA"
       " LEFT JOIN CONVENIOS C ON C.CD_CONVENIO = S.CD_CONVENIO"
       " LEFT JOIN ESPECIALIDADES E ON E.CD_ESPEC = S.CD_ESPEC";
  // These tables only feed the individual columns and the card test. Kept out of the consolidated
  // query, they cannot repeat a line and inflate its sum.
  if (Individual)
    s += " LEFT JOIN CADMEDICO M ON M.CD_MEDICO = S.CD_MEDICO"
         " LEFT JOIN CADSOCIAL P ON P.NMATRICULA = S.NMATRICULA"
         " LEFT JOIN RUAS L ON L.CD_LOGRADOURO = P.CD_LOGRADOURO"
         " LEFT JOIN REGIAO B ON B.CD_BAIRRO = P.CD_BAIRRO"
         " LEFT JOIN UNIDADE_PROF_ESPEC UP ON UP.CD_UNIDADE = S.CD_UNIDADE AND UP.CD_MEDICO = S.CD_MEDICO AND "
         "UP.CD_ESPEC = S.CD_ESPEC";
  // A record without a plan has TIPO_CIH null, read as '0', so it is kept. The CBO test also
  // removes records whose specialty was not found, despite the left join. Both end dates are
  // included.
  s += " WHERE (PS.CD_UNIDADE = :CD_UNIDADE) AND (S.DATA BETWEEN :DATA1 AND :DATA2) AND "
       "(COALESCE(C.TIPO_CIH, '0') = '0') AND (COALESCE(TRIM(E.CD_CBO), '') <> '')";
  if (Individual) return s + " AND (COALESCE(TRIM(M.CNS), '') <> '') AND " + sql::BpaIndividual(kCodigo, "PS.CD_UNIDADE");
  // The grouping is by position: billed code, VALIDA_IDADE, CBO and age. A column inserted before
  // QTD means renumbering it. Lines of 2, null and 3 in one group add up to 6.
  return s + " AND " + sql::BpaConsolidado(kCodigo, "PS.CD_UNIDADE") + " GROUP BY 1, 2, 3, 4";
}
}  // namespace

TCampos TProcedsadt_T::Campos() const { return kCampos; }
TNomes TProcedsadt_T::Chave() const { return kChave; }
TNomes TProcedsadt_T::SemFlag() const { return kSemFlag; }

std::string TProcedsadt_T::Get_SQL(int TipoSQL) const {
  switch (TipoSQL) {
    case 0:
    case 9: return std::string(kBase);
    case 1: return std::string(kBase) + " WHERE S.CD_UNIDADE IS NULL";
    case 2: return std::string(kBase) + " WHERE S.CD_UNIDADE = :CD_UNIDADE AND S.NFICHA = :NFICHA ";
    case 3:
      return "SELECT PS.CD_PROCED, P.NOME AS PROCEDIMENTO FROM PROCEDSADT PS"
             " LEFT JOIN CADPROCED P ON P.CD_PROCED = PS.CD_PROCED" +
             std::string(kDoRegistro);
    case 4:
      // Lines sharing a diagnosis give one row, and lines without any give a single row of nulls.
      return "SELECT DISTINCT PS.CD_CID, C.DESCRICAO AS CID FROM PROCEDSADT PS"
             " LEFT JOIN CID C ON C.CD_CID = PS.CD_CID" +
             std::string(kDoRegistro);
    case 5:
      // EXISTS keeps a line once even if PR holds several matching rows, which a join would
      // repeat.
      return "SELECT PS.*, P.NOME AS PROCEDIMENTO FROM PROCEDSADT PS"
             " LEFT JOIN CADPROCED P ON P.CD_PROCED = PS.CD_PROCED" +
             std::string(kDoRegistro) +
             "AND EXISTS (SELECT * FROM PR WHERE CD_PROCED = PS.CD_PROCED AND CD_REGISTRO = '02')";
    case 6:
      // Counts lines under the recorded code, whatever their QTD: a line with QTD 5 adds 1 here
      // and 5 in variant 7. The plan is not tested either.
      return "SELECT PS.CD_PROCED, E.CD_CBO, S.IDADE, COUNT(*) AS QTD FROM PROCEDSADT PS"
             " INNER JOIN SADT S ON S.CD_UNIDADE = PS.CD_UNIDADE AND S.NFICHA = PS.NFICHA"
             " LEFT JOIN ESPECIALIDADES E ON E.CD_ESPEC = S.CD_ESPEC "
             "WHERE " +
             sql::Registro("PS.CD_PROCED", "'01', '02', '03', 'BB', 'CC', 'DD'") +
             " AND (PS.CD_UNIDADE = :CD_UNIDADE) AND (S.DATA BETWEEN :DATA1 AND :DATA2) GROUP BY 1,2,3";
    case 7: return Producao(false);
    case 8: return Producao(true);
    case 10:
      return "SELECT I.*, P.NOME AS PROCED, P.VALOR, C.DESCRICAO, C2.DESCRICAO AS DESCRICAO_SEC, SC.DE_CLASS "
             "FROM SADT S"
             " INNER JOIN PROCEDSADT I ON I.CD_UNIDADE = S.CD_UNIDADE AND I.NFICHA = S.NFICHA"
             " LEFT JOIN CADPROCED P ON P.CD_PROCED = I.CD_PROCED"
             " LEFT JOIN CID C ON C.CD_CID = I.CD_CID"
             " LEFT JOIN CID C2 ON C2.CD_CID = I.CD_CID_SEC"
             " LEFT JOIN TU_SERV_CLASS SC ON SC.CD_SERVICO = I.CD_SERVICO AND SC.CD_CLASS = I.CD_CLASS "
             "WHERE S.CD_UNIDADE_EX = :CD_UNIDADE_EX AND S.NR_REQUI = :NR_REQUI ";
    default: return {};
  }
}

}  // namespace vel
