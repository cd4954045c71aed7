/*
 * Builds the queries over PRODUCAO for lookup and for period billing. The lookup variants mostly
 * share one base of left joins, assembled by BaseProducao, and append a WHERE to it; the three
 * billing variants have builders of their own, which take the registration and BPA rules from the
 * sql helpers. A production reaches its health plan only through its sheet, so the billing joins
 * to the sheet are left joins and a missing plan is read as '0'. Alias P is CADPROCED in the base
 * but PRODUCAO in the count and consolidated queries.
 */
#include "model/u_classe_producao.h"

#include "model/u_sql_comum.h"

namespace vel {

namespace {

constexpr TCampo kCampos[] = {
    {.campo = "CD_UNIDADE", .rotulo = "CD_UNIDADE", .obrigatorio = true},
    {.campo = "NPRODUCAO", .rotulo = "NPRODUCAO", .obrigatorio = true},
    {.campo = "DATA", .rotulo = "DATA", .mascara = "!99/99/9999;1;_", .obrigatorio = true},
    {.campo = "NMATRICULA", .rotulo = "NMATRICULA"},
    {.campo = "CD_PROCED", .rotulo = "CD_PROCED", .tamanho = 11, .obrigatorio = true},
    {.campo = "CD_FXETA", .rotulo = "CD_FXETA", .tamanho = 2},
    {.campo = "CD_ESPEC", .rotulo = "CD_ESPEC", .tamanho = 3, .obrigatorio = true},
    {.campo = "QTD", .rotulo = "QTD"},
    {.campo = "VALOR", .rotulo = "VALOR"},
    {.campo = "IDADE", .rotulo = "IDADE"},
    {.campo = "NFICHA", .rotulo = "NFICHA"},
    {.campo = "SEXO", .rotulo = "SEXO", .tamanho = 1},
    {.campo = "CD_MEDICO", .rotulo = "CD_MEDICO", .tamanho = 7},
    {.campo = "CD_CARATER_ATEND", .rotulo = "CD_CARATER_ATEND", .tamanho = 2},
    {.campo = "CD_SERVICO", .rotulo = "CD_SERVICO", .tamanho = 3},
    {.campo = "CD_CLASS", .rotulo = "CD_CLASS", .tamanho = 3},
};
// Both columns are needed to single out a production, so the filters that look for one by number
// also give the unit.
constexpr std::string_view kChave[] = {"CD_UNIDADE", "NPRODUCAO"};
// DESCRICAO_1 is the age band's description, the second DESCRICAO of the base.
constexpr std::string_view kSemFlag[] = {"MEDICO",     "ESPECIFICACAO", "DESCRICAO", "DESCRICAO_1",    "PROCED",
                                         "CNS_MEDICO", "CD_CBO",        "PACIENTE",  "DATANASCIMENTO", "DE_CARATER_ATEND",
                                         "DE_CLASS",   "FLG_FLUTUANTE", "NCARTAO",   "HORA_OK"};

// Each flag adds professional columns in the middle of the select list, so every piece before the
// tail must end in a comma and a space. CD.DESCRICAO has to stay ahead of F.DESCRICAO: swapped,
// the diagnosis and age band texts would change places under DESCRICAO and DESCRICAO_1.
std::string BaseProducao(bool registro, bool generico) {
  std::string s =
      "SELECT D.*, P.NOME AS PROCED, E.ESPECIFICACAO, E.CD_CBO, CD.DESCRICAO, F.DESCRICAO, M.NOME AS MEDICO, "
      "M.CNS AS CNS_MEDICO, ";
  if (registro) s += "M.TIPCODIGO AS CR_MEDICO, M.NUMEROCR AS NCR_MEDICO, ";
  if (generico) s += "M.FLG_GENERICO, ";
  // All the joins are left joins, so a production without patient, professional or schedule entry
  // is still listed. The tail ends in a space, which is why the filters start directly with WHERE.
  return s +
         "PA.NOME AS PACIENTE, PA.FLG_FLUTUANTE, PA.NCARTAO, PA.DATANASCIMENTO, C.DE_CARATER_ATEND, SC.DE_CLASS, "
         "FC.HORA_OK FROM PRODUCAO D "
         "LEFT JOIN CADPROCED P ON P.CD_PROCED = D.CD_PROCED "
         "LEFT JOIN CADMEDICO M ON M.CD_MEDICO = D.CD_MEDICO "
         "LEFT JOIN ESPECIALIDADES E ON E.CD_ESPEC = D.CD_ESPEC "
         "LEFT JOIN CID CD ON CD.CD_CID = D.CD_CID "
         "LEFT JOIN FAIXAET F ON F.CD_FXETA = D.CD_FXETA "
         "LEFT JOIN CADSOCIAL PA ON PA.NMATRICULA = D.NMATRICULA "
         "LEFT JOIN TU_CARATER_ATENDIMENTO C ON C.CD_CARATER_ATEND = D.CD_CARATER_ATEND "
         "LEFT JOIN TU_SERV_CLASS SC ON SC.CD_SERVICO = D.CD_SERVICO AND SC.CD_CLASS = D.CD_CLASS "
         "LEFT JOIN FICHAATENDIMENTO_CRONOGRAMA FC ON FC.ID_CRONOGRAMA = D.ID_CRONOGRAMA ";
}

// These strings are built at program start, in the order written, and kDaFichaProducao copies
// kBaseProducao, so it must stay below it. Code that runs during the static initialisation of
// another source file must not rely on them yet.
const std::string kBaseProducao = BaseProducao(true, false);
const std::string kDaFichaProducao = kBaseProducao + "WHERE (D.CD_UNIDADE = :CD_UNIDADE) AND (D.NFICHA = :NFICHA)";
// Holds the filter alone so that variants 3 and 14 can put it behind different bases.
const std::string kUmaProducao = "WHERE (D.CD_UNIDADE = :CD_UNIDADE) AND (D.NPRODUCAO = :NPRODUCAO)";

// Fits only queries where PRODUCAO is P and CADPROCED is CP. A procedure with CD_BPA set is billed
// under that code, any other under its own.
const std::string kCodigoFaturadoProducao = "COALESCE(CP.CD_BPA, P.CD_PROCED)";
// Without a sheet there is no health plan: such production is billed to the SUS.
const std::string kSemConvenioProducao = "(COALESCE(C.TIPO_CIH, '0') = '0')";

// Counts under the recorded code, without looking at the plan or at CD_BPA. Quantities 2, null and
// 4 in one group give 7. The inner joins leave out productions whose specialty or procedure is not
// registered.
std::string ContagemProducao() {
  return "SELECT P.CD_PROCED, E.CD_CBO, P.IDADE, SUM(COALESCE(P.QTD, 1)) AS QTD FROM PRODUCAO P "
         "INNER JOIN ESPECIALIDADES E ON E.CD_ESPEC = P.CD_ESPEC "
         "INNER JOIN CADPROCED CP ON CP.CD_PROCED = P.CD_PROCED "
         "WHERE (P.CD_UNIDADE = :CD_UNIDADE) AND (P.DATA BETWEEN :DATA1 AND :DATA2) AND " +
         sql::Registro("P.CD_PROCED", "'01', '02', '03', 'BB', 'CC', 'DD'") + " GROUP BY 1, 2, 3";
}

// The age is the production's, or the sheet's when that is null: P.IDADE null with F.IDADE 34
// gives 34. Grouping by position applies to that resolved age and to the billed code, so two
// recorded procedures with the same CD_BPA share a row when VALIDA_IDADE, CBO and age also agree.
// A production without a sheet finds no F or C row and still passes the plan test.
std::string BpaConsolidadoProducao() {
  return "SELECT " + kCodigoFaturadoProducao +
         " AS CD_PROCED, COALESCE(CP2.VALIDA_IDADE, CP.VALIDA_IDADE) AS VALIDA_IDADE, E.CD_CBO, "
         "COALESCE(P.IDADE, F.IDADE) AS IDADE, SUM(COALESCE(P.QTD, 1)) AS QTD FROM PRODUCAO P "
         "INNER JOIN ESPECIALIDADES E ON E.CD_ESPEC = P.CD_ESPEC "
         "LEFT JOIN FICHAATENDIMENTO F ON F.CD_UNIDADE = P.CD_UNIDADE AND F.NFICHA = P.NFICHA "
         "LEFT JOIN CONVENIOS C ON C.CD_CONVENIO = F.CD_CONVENIO "
         "LEFT JOIN CADPROCED CP ON CP.CD_PROCED = P.CD_PROCED "
         "LEFT JOIN CADPROCED CP2 ON CP2.CD_PROCED = CP.CD_BPA "
         "WHERE (P.CD_UNIDADE = :CD_UNIDADE) AND (P.DATA BETWEEN :DATA1 AND :DATA2) AND " +
         kSemConvenioProducao + " AND (E.CD_CBO IS NOT NULL) AND " +
         sql::BpaConsolidado(kCodigoFaturadoProducao, "P.CD_UNIDADE") + " GROUP BY 1, 2, 3, 4";
}

// Quantities are not summed here, since each production goes out with its own patient and
// professional. NPRODUCAO is returned under the name NFICHA, so a reader of that column holds a
// production number and not a sheet number. The CPF is filled only when the patient has no card,
// and UNIDADE_PROF_ESPEC is matched on unit, professional and specialty to find the INE and
// microarea of that exact post.
std::string BpaIndividualProducao() {
  // Repeats the billed code rule for this query's alias PD; the shared constant refers to P, which
  // does not exist here.
  const std::string codigo = "COALESCE(CP.CD_BPA, PD.CD_PROCED)";
  return "SELECT PD.CD_UNIDADE, PD.NPRODUCAO AS NFICHA, PD.DATA, PD.CD_MEDICO, M.CNS AS CNS_MEDICO, PD.NMATRICULA, "
         "PA.NOME, PA.SEXO, CASE WHEN COALESCE(PA.NCARTAO, '') = '' THEN NULL ELSE PA.NCARTAO END AS NCARTAO, "
         "CASE WHEN COALESCE(PA.NCARTAO, '') = '' THEN PA.CPF ELSE NULL END AS CPF, PA.CD_MUNICIPIO, PA.CD_RACA, "
         "PA.CD_ETNIA, PA.DATANASCIMENTO, PA.CD_NACIONALIDADE, " +
         codigo +
         " AS CD_PROCED, E.CD_CBO, PD.IDADE, PD.CD_CARATER_ATEND, PD.CD_CID, COALESCE(PD.QTD, 1) AS QTD, UPE.INE, "
         "UPE.MICROAREA, PD.CD_SERVICO, PD.CD_CLASS, COALESCE(L.CD_TIPOLOGR, 81) AS CD_TIPOLOGR, PA.ENDERECO, "
         "PA.NUMERO, PA.COMPLEMENTO, PA.CEP, B.DESCRICAO AS BAIRRO, PA.FONE, PA.EMAIL, M.NOME AS MEDICO, "
         "CAST(NULL AS VARCHAR(20)) AS APAC FROM PRODUCAO PD "
         "INNER JOIN ESPECIALIDADES E ON E.CD_ESPEC = PD.CD_ESPEC "
         "LEFT JOIN FICHAATENDIMENTO F ON F.CD_UNIDADE = PD.CD_UNIDADE AND F.NFICHA = PD.NFICHA "
         "LEFT JOIN CONVENIOS C ON C.CD_CONVENIO = F.CD_CONVENIO "
         "LEFT JOIN CADPROCED CP ON CP.CD_PROCED = PD.CD_PROCED "
         "LEFT JOIN CADMEDICO M ON M.CD_MEDICO = PD.CD_MEDICO "
         "LEFT JOIN CADSOCIAL PA ON PA.NMATRICULA = PD.NMATRICULA "
         "LEFT JOIN UNIDADE_PROF_ESPEC UPE ON UPE.CD_UNIDADE = PD.CD_UNIDADE AND UPE.CD_MEDICO = PD.CD_MEDICO "
         "AND UPE.CD_ESPEC = PD.CD_ESPEC "
         "LEFT JOIN RUAS L ON L.CD_LOGRADOURO = PA.CD_LOGRADOURO "
         "LEFT JOIN REGIAO B ON B.CD_BAIRRO = PA.CD_BAIRRO "
         "WHERE (PD.CD_UNIDADE = :CD_UNIDADE) AND (PD.DATA BETWEEN :DATA1 AND :DATA2) AND " +
         kSemConvenioProducao + " AND (E.CD_CBO IS NOT NULL) AND (COALESCE(M.CNS, '') <> '') AND " +
         sql::BpaIndividual(codigo, "PD.CD_UNIDADE");
}

}  // namespace

TCampos TProducao_T::Campos() const { return kCampos; }
TNomes TProducao_T::Chave() const { return kChave; }
TNomes TProducao_T::SemFlag() const { return kSemFlag; }

std::string TProducao_T::Get_SQL(int TipoSQL) const {
  switch (TipoSQL) {
    case 0:
    case 9: return kBaseProducao;
    // Relies on no unit being numbered -1; the result is empty but has all the base columns.
    case 1: return kBaseProducao + "WHERE (D.CD_UNIDADE = -1)";
    case 2: return kDaFichaProducao;
    case 3: return kBaseProducao + kUmaProducao;
    case 4: return kBaseProducao + "WHERE (D.CD_VIAGEM = :CD_VIAGEM)";
    case 5:
      // The parameter called NFICHA is compared with NPRODUCAO, matching the name under which
      // variant 13 returns that number.
      return "SELECT PR.*, P.NOME AS PROCEDIMENTO, C.DESCRICAO AS CID FROM PRODUCAO PR "
             "LEFT JOIN CADPROCED P ON P.CD_PROCED = PR.CD_PROCED LEFT JOIN CID C ON C.CD_CID = PR.CD_CID "
             "WHERE CD_UNIDADE = :CD_UNIDADE AND NPRODUCAO = :NFICHA";
    case 6: return kBaseProducao + "WHERE (D.CD_UNIDADE = :CD_UNIDADE) AND (D.NCOLETIVA = :NCOLETIVA)";
    // Built on each call because the stored base includes CR_MEDICO and NCR_MEDICO, which this
    // variant omits.
    case 7: return BaseProducao(false, false) + "WHERE D.CD_UNIDADE = :CD_UNIDADE AND D.NFICHA = :NFICHA";
    // The sheet filter already contains the WHERE, so this condition and the one of variant 10
    // only add an AND.
    case 8: return kDaFichaProducao + " AND (D.FLG_ORIGEM = 'P')";
    case 10: return kDaFichaProducao + " AND (D.CD_EVOLUCAO = :CD_EVOLUCAO)";
    case 11: return ContagemProducao();
    case 12: return BpaConsolidadoProducao();
    case 13: return BpaIndividualProducao();
    case 14: return BaseProducao(true, true) + kUmaProducao;
    default: return {};
  }
}

}  // namespace vel
