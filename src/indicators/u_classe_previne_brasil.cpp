/*
 * Builds the SQL text for seven indicators and runs none of it. Denominador selects the
 * population, Numerador counts the sheets that fulfil an indicator, Detalhe lists one patient's
 * sheets, Filtro finds who attended the patients, and Motivo tells why a patient is in the chronic
 * lists. All are glued from shared fragments that rely on fixed aliases (F the sheet, FE its
 * complement, TF its type, P the registration, UPE the posting), so a condition works only in a
 * statement that also joins its alias. An empty string means that there is no statement for the
 * arguments given.
 */
#include "indicators/u_classe_previne_brasil.h"

#include <cctype>

#include "data/u_funcoes_data.h"
#include "frame/u_listas_indicadores.h"
#include "data/utf8.h"
#include "platform/text/format.h"

namespace vel {

namespace {

using std::string;

// Dates enter the statements through this function, so the form of the literal is decided in one
// place.
string Lit(const string& data) { return TextoDataSQL(data); }
// BETWEEN includes both end dates. The parentheses let the window be chained with AND, and alias F
// must be the sheet table.
string Janela(const string& de, const string& ate) { return "(F.DATA BETWEEN " + Lit(de) + " AND " + Lit(ate) + ")"; }

// The patient key as an integer text; empty for anything else (no text reaches SQL).
string Chave(const string& matricula) {
  // Blanks are dropped wherever they stand, so " 12 34" becomes "1234".
  string t;
  for (char ch : matricula)
    if (ch != ' ') t += ch;
  // Eighteen digits always fit a signed 64-bit integer, whose largest value has nineteen. A longer
  // key is refused, not cut, since a cut key would name another patient.
  if (t.empty() || t.size() > 18) return {};
  // A sign or a decimal point is refused too. The cast is needed because isdigit is undefined for
  // negative char values, which accented bytes can be.
  for (char ch : t)
    if (!std::isdigit(static_cast<unsigned char>(ch))) return {};
  return t;
}

// The inner join works as a filter: sheets of units that do not export drop out, while a unit with
// a null flag counts as exporting. The alias is a parameter because Agente already takes U in the
// population statements, which therefore use UF here.
string PortaoUnidade(const char* alias) {
  return string("INNER JOIN CADUNI ") + alias + " ON " + alias + ".CD_UNIDADE = F.CD_UNIDADE AND COALESCE(" + alias +
         ".FLG_EXPORTA_ESUS_CDS, 'S') = 'S' ";
}
// The inner form drops sheets that have no complement; the left form below keeps them with null FE
// columns. Unit and number together identify a sheet, so both belong in the join.
constexpr const char* kComplemento =
    "INNER JOIN FICHAATENDIMENTO_ESUS FE ON FE.CD_UNIDADE = F.CD_UNIDADE AND FE.NFICHA = F.NFICHA ";
constexpr const char* kComplementoLeft =
    "LEFT JOIN FICHAATENDIMENTO_ESUS FE ON FE.CD_UNIDADE = F.CD_UNIDADE AND FE.NFICHA = F.NFICHA ";
constexpr const char* kTipo = "INNER JOIN TIPOFICHA TF ON TF.CD_TIPOFICHA = F.CD_TIPOFICHA ";
// A left join, because a sheet without this code may still qualify by its ICD code or problem
// flag.
constexpr const char* kCiap = "LEFT JOIN CADCIAP C1 ON C1.CD_CIAP = FE.CD_CIAP1 ";
constexpr const char* kEspec = "INNER JOIN ESPECIALIDADES E ON E.CD_ESPEC = F.CD_ESPEC ";
// The prefix does not take in 'AOI', whose second letter differs, so dental sheets stay out of
// this condition.
constexpr const char* kIndividual = "(TF.FLG_FICHA_ESUS LIKE 'AI%')";
constexpr const char* kOdonto = "(TF.FLG_FICHA_ESUS = 'AOI')";
constexpr const char* kIndividualOuProc = "(TF.FLG_FICHA_ESUS LIKE 'AI%' OR TF.FLG_FICHA_ESUS = 'PRC')";
constexpr const char* kVacinacao = "TF.FLG_FICHA_ESUS = 'V'";
// The codes are compared by their first four digits, so each pattern takes in all occupations
// below it. The outer parentheses keep the OR chain whole when it is joined with AND.
constexpr const char* kMedicoEnfermeiro =
    "((E.CD_CBO LIKE '2251%') OR (E.CD_CBO LIKE '2252%') OR (E.CD_CBO LIKE '2253%') OR (E.CD_CBO LIKE '2231%') OR "
    "(E.CD_CBO LIKE '2235%'))";
constexpr const char* kDentista = "(E.CD_CBO LIKE '2232%')";
constexpr const char* kNaoFaltou = "(F.CD_MOTIVO_FALTA IS NULL)";
// A null in any of the three columns counts as the accepted value, so a registration is left out
// only by an explicit other value.
constexpr const char* kCadastrado =
    "(COALESCE(P.FLG_FLUTUANTE, 'F') = 'F') AND (COALESCE(P.ATIVO, 'T') = 'T') AND (COALESCE(P.ESUS_SITUACAO, 'S') = 'S')";
// One of the two documents is enough; COALESCE is null only when both are.
constexpr const char* kIdentificado = "(COALESCE(P.NCARTAO, P.CPF) IS NOT NULL)";
// A left join on the sheet's unit, professional and specialty, so a sheet whose professional has
// no such posting is still listed, with a null UPE.INE.
constexpr const char* kPostoFicha =
    "LEFT JOIN UNIDADE_PROF_ESPEC UPE ON UPE.CD_UNIDADE = F.CD_UNIDADE AND UPE.CD_MEDICO = F.CD_MEDICO AND UPE.CD_ESPEC = "
    "F.CD_ESPEC ";

// The code is compared with all six procedure columns at once, so its position on the sheet does
// not matter. When none matches and some are null, the result is unknown, not false: WHERE rejects
// the row and CASE takes its ELSE, but a NOT in front would not select it.
string Procedimento(const char* codigo) {
  return string("('") + codigo +
         "' IN (FE.CD_PROCED1, FE.CD_PROCED2, FE.CD_PROCED3, FE.CD_PROCED4, FE.CD_PROCED5, FE.CD_PROCED6))";
}
// The list is pasted as it is, so it must already be written as SQL values separated by commas.
string Em(const char* coluna, const char* lista) { return string("(") + coluna + " IN (" + lista + "))"; }

// One of three signs is enough: the ICPC code, the ICD code or the problem flag. The ICPC alias
// must be joined by the caller. The temporary string behind c_str() lives until the whole
// expression ends, which is long enough for Em to copy it.
string CondicaoGestacao(const char* ciap = "C1") {
  return "(" + Em((string(ciap) + ".CD_SIA").c_str(), CIAP_GESTACAO) + " OR " + Em("FE.CD_CID", CID_GESTACAO) +
         " OR (FE.FLG_PROB_PRENATAL = 'S'))";
}
// The sheets that may meet a condition of ICPC codes, ICD codes or a problem flag, found
// by the complements' index of each of its three parts (each sheet once), for the
// statements that also test the condition itself: the window's sheets are not all
// walked to find the few of prenatal, hypertension or diabetes care.
string FichasCondicao(const char* ciaps, const char* cids, const char* flag) {
  // UNION, not UNION ALL, matters here: a sheet with both a matching code and the flag would
  // otherwise come twice and be counted twice by COUNT. The text ends with the sheet table as F,
  // so it can stand where a plain FROM on the sheets would.
  return string(
             "FROM (SELECT G1.CD_UNIDADE, G1.NFICHA FROM CADCIAP CG INNER JOIN FICHAATENDIMENTO_ESUS G1 ON "
             "G1.CD_CIAP1 = CG.CD_CIAP WHERE ") +
         Em("CG.CD_SIA", ciaps) + " UNION SELECT G2.CD_UNIDADE, G2.NFICHA FROM FICHAATENDIMENTO_ESUS G2 WHERE " +
         Em("G2.CD_CID", cids) + " UNION SELECT G3.CD_UNIDADE, G3.NFICHA FROM FICHAATENDIMENTO_ESUS G3 WHERE G3." + flag +
         " = 'S') G INNER JOIN FICHAATENDIMENTO F ON F.CD_UNIDADE = G.CD_UNIDADE AND F.NFICHA = G.NFICHA ";
}
// The list constants and the flag must be the ones used in CondicaoGestacao. A sign missing here
// would silently remove sheets which that condition accepts; the hypertension and diabetes pairs
// below depend on each other in the same way.
string FichasGestacao() { return FichasCondicao(CIAP_GESTACAO, CID_GESTACAO, "FLG_PROB_PRENATAL"); }
string FichasHipertensao() { return FichasCondicao(CIAP_HIPERTENSAO, CID_HIPERTENSAO, "FLG_PROB_HIPERTENSAO"); }
string FichasDiabetes() { return FichasCondicao(CIAP_DIABETES, CID_DIABETES, "FLG_PROB_DIABETES"); }
string CondicaoHipertensao() {
  return "(" + Em("C1.CD_SIA", CIAP_HIPERTENSAO) + " OR " + Em("FE.CD_CID", CID_HIPERTENSAO) +
         " OR (FE.FLG_PROB_HIPERTENSAO = 'S'))";
}
string CondicaoDiabetes() {
  return "(" + Em("C1.CD_SIA", CIAP_DIABETES) + " OR " + Em("FE.CD_CID", CID_DIABETES) + " OR (FE.FLG_PROB_DIABETES = 'S'))";
}

// The community agent of the patient's micro-area, with his unit and team; a posting
// without area stands for any area only where the population comes from the
// registration (and the pregnancies), not from the sheets. One
// posting per patient even where the micro-area belongs to several: the lowest
// unit, then professional, then specialty.
string Agente(bool comCoalesce) {
  auto casa = [&](const char* a) {
    // With the flag, a null posting area is replaced by the patient's own and so matches. A
    // patient whose area is null matches no posting in either form, since a comparison with null
    // is never true.
    string area = comCoalesce ? string("COALESCE(") + a + ".AREA, P.AREA) = P.AREA" : string(a) + ".AREA = P.AREA";
    return area + " AND " + a + ".MICROAREA = P.MICROAREA";
  };
  // A posting is kept only when no lower one fits the same micro-area. With postings at unit 3,
  // professional 10, and unit 2, professional 40, the second wins because the unit is compared
  // first. UP2 must be tested with the same rule as UPE, or a posting could lose to one that does
  // not fit. The left joins keep a patient without an agent, and P must be joined before this
  // text.
  return "LEFT JOIN UNIDADE_PROF_ESPEC UPE ON " + casa("UPE") +
         " AND NOT EXISTS(SELECT 1 FROM UNIDADE_PROF_ESPEC UP2 WHERE " + casa("UP2") +
         " AND ((UP2.CD_UNIDADE < UPE.CD_UNIDADE) OR (UP2.CD_UNIDADE = UPE.CD_UNIDADE AND UP2.CD_MEDICO < UPE.CD_MEDICO) "
         "OR (UP2.CD_UNIDADE = UPE.CD_UNIDADE AND UP2.CD_MEDICO = UPE.CD_MEDICO AND UP2.CD_ESPEC < UPE.CD_ESPEC))) "
         "LEFT JOIN CADUNI U ON U.CD_UNIDADE = UPE.CD_UNIDADE LEFT JOIN CADMEDICO M ON M.CD_MEDICO = UPE.CD_MEDICO ";
}

// The leading columns of every population row.
string Populacao(char origem) {
  // The letter tells which source produced the row. It is constant within a statement, so it does
  // not disturb DISTINCT. The null, zero and text columns are placeholders whose casts fix the
  // type and width of the result's fields. UPE, U, M and P must be joined in the statement.
  return string("CAST('") + origem +
         "' AS CHAR(1)) AS ORIGEM, P.NMATRICULA, P.NOME, P.NCARTAO, P.CPF, P.AREA, P.MICROAREA, P.FONE, P.CELULAR, "
         "P.DATANASCIMENTO, P.ESUS_DT_ENVIO, UPE.CD_UNIDADE, U.NOMEFANTASIA AS NM_UNIDADE, U.CNES AS CD_CNES, "
         "UPE.CD_MEDICO AS CD_AGENTE, M.NOME AS NM_AGENTE, UPE.INE AS INE_AGENTE, "
         "CAST(NULL AS INTEGER) AS CD_UNIDADE_FA, CAST(NULL AS VARCHAR(80)) AS NM_UNIDADE_FA, "
         "CAST(NULL AS VARCHAR(7)) AS CD_MEDICO_FA, CAST(NULL AS VARCHAR(60)) AS NM_MEDICO_FA, "
         "CAST(NULL AS VARCHAR(10)) AS INE_MEDICO_FA, CAST(0 AS INTEGER) AS QTD_CONTAR, "
         "CAST('Numerador Ok' AS VARCHAR(200)) AS DE_PLANO, CAST('Denominador Ok' AS VARCHAR(200)) AS "
         "DE_PLANO_DENOMINADOR, CAST('NÃO' AS VARCHAR(3)) AS FLG_OK";
}
// These column helpers begin with a comma, so they can only follow another column.
string Zero(const char* nome) { return string(", CAST(0 AS INTEGER) AS ") + nome; }
string Um(const char* nome) { return string(", CAST(1 AS INTEGER) AS ") + nome; }
constexpr const char* kData = ", CAST(NULL AS DATE) AS DATA";

// Works on dates as text: the argument must be in the form StrToDate reads, and the result goes
// back through DateToStr, ready for Lit.
string Mais(const string& data, int dias) {
  TDateTime d = StrToDate(Trim(data));
  return DateToStr(d + dias);
}

string DenominadorGestantes(const string& de, const string& ate, const string& desde) {
  // The search for the DUM begins 50 days before the window: for 1 March 2023 it begins on 10
  // January 2023. This bounds only the DUM and DPP shown, not who belongs to the population.
  string inicio = Lit(Mais(desde, -50));
  // Called for two columns with the same filter and order, so that DUM and DPP both come from the
  // row with the earliest DUM. Without a row of origin 'A' in the range both are null and the
  // patient still appears.
  auto primeira = [&](const char* coluna) {
    return string("(SELECT FIRST 1 V2.") + coluna +
           " FROM VESUS_GESTANTES V2 WHERE V2.NMATRICULA = V.NMATRICULA AND V2.FLG_ORIGEM = 'A' AND V2.DT_DUM BETWEEN " +
           inicio + " AND " + Lit(ate) + " ORDER BY V2.DT_DUM)";
  };
  // The selected columns depend on the patient and her agent, not on the row of V, so DISTINCT
  // leaves one line for a patient with several matching pregnancies. The condition on P.SEXO
  // rejects rows that the left join found no registration for. A pregnancy is dropped when a row
  // of origin 'B' ends it between its DUM and its DPP.
  return "SELECT DISTINCT " + Populacao('E') +
         ", CAST(NULL AS INTEGER) AS CD_UNIDADE_FO, CAST(NULL AS VARCHAR(80)) AS NM_UNIDADE_FO, "
         "CAST(NULL AS VARCHAR(10)) AS INE_PREDOMINANTE, " +
         primeira("DT_DUM") + " AS DUM, " + primeira("DT_DPP") + " AS DPP" + Um("QTD_GESTANTES") + Zero("QTD_CONSULTAS") +
         Zero("QTD_ANTES_20") + Zero("QTD_SIFILIS") + Zero("QTD_HIV") + Zero("QTD_ODONTOLOGICAS") +
         " FROM VESUS_GESTANTES V LEFT JOIN CADSOCIAL P ON P.NMATRICULA = V.NMATRICULA " + Agente(true) +
         "WHERE (P.SEXO = 'F') AND " + kCadastrado + " AND (V.DT_DPP BETWEEN " + Lit(de) + " AND " + Lit(ate) +
         ") AND (NOT EXISTS(SELECT * FROM VESUS_GESTANTES V4 WHERE (V4.NMATRICULA = V.NMATRICULA) AND "
         "(V4.FLG_ORIGEM = 'B') AND (V4.DT_FIM BETWEEN V.DT_DUM AND V.DT_DPP)))";
}

// Children who turn one in the period.
string CriancaDoPeriodo(const string& de, const string& ate) {
  // A child born on 15 March 2022 reaches the 365 days on 15 March 2023, and belongs to the period
  // that holds that day. The text begins with AND, so it must follow another condition.
  return " AND (P.DATANASCIMENTO + 365 BETWEEN " + Lit(de) + " AND " + Lit(ate) + ")";
}
// The five dose flags start at 'N'; this statement does not look at the vaccines.
string ColunasCrianca() {
  return kData + Um("QTD_CRIANCAS") +
         ", CAST('N' AS CHAR(1)) AS FLG_3D_POLIO, CAST('N' AS CHAR(1)) AS FLG_3D_PENTA, CAST('N' AS CHAR(1)) AS "
         "FLG_3D_HEXA, CAST('N' AS CHAR(1)) AS FLG_3D_ACE, CAST('N' AS CHAR(1)) AS FLG_3D_HB";
}

// Any value but 6 gives the diabetic columns, so callers must pass only 6 or 7, as Denominador
// does. The counts start at zero and the patient column at one.
string ColunasCronico(int indicador) {
  if (indicador == 6)
    return kData + Um("QTD_HIPERTENSOS") + Zero("QTD_CONSULTAS") + Zero("QTD_AFERICOES_SEMESTRE1") +
           Zero("QTD_AFERICOES_SEMESTRE2");
  return kData + Um("QTD_DIABETICOS") + Zero("QTD_CONSULTAS") + Zero("QTD_SOLICITACOES");
}

// The export filter of the counts: the join before WHERE, the condition before GROUP BY.
struct Exportacao {
  // The two texts belong together: the condition names H, which only the join brings in. When the
  // filter is off both are empty, so callers can append them without asking.
  string juncao, condicao;
  Exportacao(bool somente, const char* coluna = "DATA1") {
    if (!somente) return;
    juncao = "LEFT JOIN HISTORICO_ESUS H ON H.CD_UNIDADE = F.CD_UNIDADE AND H.NFICHA = F.NFICHA ";
    // The test for a non-null date also discards the sheets for which the left join found no
    // history row. The column chosen, DATA1 or DATA2, decides which date must be filled.
    condicao = string("AND (H.") + coluna + " IS NOT NULL) ";
  }
};

constexpr const char* kFichas = "FROM FICHAATENDIMENTO F ";

// The pieces are glued in the order SQL requires: tables, joins, export join, WHERE, conditions,
// export condition, grouping. Each join fragment must end with a blank, or it would run into the
// next word. A patient with no matching sheet gets no row at all, so whoever reads the result must
// take absence as zero. "GROUP BY 1" groups by the first column, which is the patient.
string Contagem(const char* coluna, const string& fonte, const string& condicoes, const Exportacao& x,
                const char* agrupa = "GROUP BY F.NMATRICULA", const string& fichas = kFichas) {
  return string("SELECT F.NMATRICULA, COUNT(F.NFICHA) AS ") + coluna + " " + fichas + fonte + x.juncao + "WHERE " +
         condicoes + " " + x.condicao + agrupa;
}

// Each registered patient's latest sheet of the window of the kinds given (a condition
// on TF) at an exporting unit, by a posting of its professional and with its e-SUS
// complement; with a patient key (not "0"), that patient's alone. The date is found
// per patient by walking her sheets newest first (the descending patient and date
// index) until one qualifies, so that only her last day's sheets are read, not every
// sheet of the window. Of two qualifying sheets on that day the later hour's comes
// first, then the higher unit and number.
string UltimaFicha(const char* tipos, const string& desde, const string& ate, const string& chave) {
  // Rewrites the alias so that one type condition serves the outer query and the subquery:
  // "TF.FLG_FICHA_ESUS = 'AOI'" becomes "T2.FLG_FICHA_ESUS = 'AOI'". Only the two letters are
  // replaced and the point stays, so the condition must use no alias but TF.
  auto tipo = [&](const char* t) {
    string r = tipos;
    for (size_t p = r.find("TF."); p != string::npos; p = r.find("TF.", p + 1)) r.replace(p, 2, t);
    return r;
  };
  // The tests here repeat those of the outer query: exporting unit, sheet type, posting and
  // complement. They must change together. If the subquery accepted a sheet that the outer query
  // rejects, its date could be chosen and the patient would vanish from the result, although an
  // older sheet qualifies. EXISTS keeps the joins from multiplying rows.
  const string ultimaData =
      "(SELECT FIRST 1 F2.DATA FROM FICHAATENDIMENTO F2 WHERE F2.NMATRICULA = P.NMATRICULA AND F2.DATA BETWEEN " +
      Lit(desde) + " AND " + Lit(ate) +
      " AND EXISTS(SELECT 1 FROM CADUNI U2 WHERE U2.CD_UNIDADE = F2.CD_UNIDADE AND COALESCE(U2.FLG_EXPORTA_ESUS_CDS, "
      "'S') = 'S') AND EXISTS(SELECT 1 FROM TIPOFICHA T2 WHERE T2.CD_TIPOFICHA = F2.CD_TIPOFICHA AND " +
      tipo("T2") +
      ") AND EXISTS(SELECT 1 FROM UNIDADE_PROF_ESPEC P2 WHERE P2.CD_UNIDADE = F2.CD_UNIDADE AND P2.CD_MEDICO = "
      "F2.CD_MEDICO AND P2.CD_ESPEC = F2.CD_ESPEC) AND EXISTS(SELECT 1 FROM FICHAATENDIMENTO_ESUS E2 WHERE "
      "E2.CD_UNIDADE = F2.CD_UNIDADE AND E2.NFICHA = F2.NFICHA) ORDER BY F2.NMATRICULA DESC, F2.DATA DESC)";
  // The date is a column of a derived table, read once a patient (as a join condition
  // beside the sheets the engine would compute it twice).
  return "SELECT F.NMATRICULA, F.DATA, F.CD_UNIDADE, F.CD_MEDICO, UPE.INE, U.NOMEFANTASIA, M.NOME FROM (SELECT "
         "P.NMATRICULA, " +
         ultimaData + " AS ULTIMA FROM CADSOCIAL P" +
         (chave.empty() || chave == "0" ? "" : " WHERE P.NMATRICULA = " + chave) +
         ") X INNER JOIN FICHAATENDIMENTO F ON F.NMATRICULA = X.NMATRICULA AND F.DATA = X.ULTIMA " + PortaoUnidade("U") +
         "INNER JOIN UNIDADE_PROF_ESPEC UPE ON UPE.CD_UNIDADE = F.CD_UNIDADE AND UPE.CD_MEDICO = F.CD_MEDICO AND "
         "UPE.CD_ESPEC = F.CD_ESPEC LEFT JOIN CADMEDICO M ON M.CD_MEDICO = UPE.CD_MEDICO " +
         kTipo + kComplemento + "WHERE " + tipos + " ORDER BY F.NMATRICULA, F.HORA DESC, F.CD_UNIDADE DESC, F.NFICHA DESC";
}

}  // namespace

// Parte picks one source of the population, and each source is a statement of its own. A patient
// can come from more than one of them, so the results must be merged by patient. PeriodoDe to
// PeriodoAte is the period itself; PeriodoDesde opens the longer window.
std::string TIndicadores::Denominador(int Indicador, int Ano, int Parte, const std::string& PeriodoDe,
                                      const std::string& PeriodoAte, const std::string& PeriodoDesde) {
  (void)Ano;
  const string janelaAno = Janela(PeriodoDesde, PeriodoAte);
  switch (Indicador) {
    // The three pregnancy indicators share one population, and Parte plays no role in it.
    case 1:
    case 2:
    case 3: return DenominadorGestantes(PeriodoDe, PeriodoAte, PeriodoDesde);
    case 4: {
      string colunas = kData + Um("QTD_MULHERES") + Zero("QTD_CITOPATOLOGICOS");
      // The registration is joined inner: the conditions on it reject a sheet without one
      // anyway, and so the engine leaves the men's and others' sheets before the agent's joins.
      if (Parte == 1)
        return "SELECT DISTINCT " + Populacao('A') + colunas + " FROM FICHAATENDIMENTO F " + kComplementoLeft +
               PortaoUnidade("UF") + "LEFT JOIN TIPOFICHA TF ON TF.CD_TIPOFICHA = F.CD_TIPOFICHA " +
               "INNER JOIN CADSOCIAL P ON P.NMATRICULA = F.NMATRICULA " + Agente(false) + kCiap +
               "WHERE (P.SEXO = 'F') AND " + kCadastrado + " AND " + kIdentificado +
               " AND (F.IDADE BETWEEN 25 AND 64) AND (F.FLG_ESUS = 'S') AND " + Janela(PeriodoDe, PeriodoAte);
      // This source needs no sheet: registrations sent within the longer window are enough. Part 1
      // takes the age written on the sheet, while here it is worked out from the birth date.
      if (Parte == 2) {
        // Whole years at the end of the period: 9,000 days divided by 365.25 is 24.6, cut to 24
        // and left out, while 9,132 days give 25. The expression is repeated in WHERE because a
        // column alias cannot be used there.
        string idade = "TRUNC(((CAST(" + Lit(PeriodoAte) + " AS DATE) - CAST(P.DATANASCIMENTO AS DATE))/365.25),0)";
        return "SELECT DISTINCT " + Populacao('E') + colunas + ", " + idade + " AS IDADE FROM CADSOCIAL P " + Agente(true) +
               "WHERE (P.SEXO = 'F') AND " + kCadastrado + " AND " + kIdentificado + " AND (P.ESUS_DT_ENVIO BETWEEN " +
               Lit(PeriodoDesde) + " AND " + Lit(PeriodoAte) + ") AND (" + idade + " BETWEEN 25 AND 64)";
      }
      return {};
    }
    case 5: {
      // Begins with AND, so each of the three parts puts its own condition before it.
      string pessoa = string(" AND ") + kCadastrado + " AND " + kIdentificado + CriancaDoPeriodo(PeriodoDe, PeriodoAte);
      // Cut in two so that part 1 can put the join on the sheet type between the halves.
      string atendidas = "FROM FICHAATENDIMENTO F " + PortaoUnidade("UF");
      string resto = string(kComplemento) + "INNER JOIN CADSOCIAL P ON P.NMATRICULA = F.NMATRICULA " + Agente(false);
      if (Parte == 1)
        return "SELECT DISTINCT " + Populacao('V') + ColunasCrianca() + " " + atendidas +
               "INNER JOIN TIPOFICHA TF ON TF.CD_TIPOFICHA = F.CD_TIPOFICHA AND " + kVacinacao + " " + resto +
               "WHERE (F.IDADE <= 1) AND " + janelaAno + pessoa;
      // The same as part 1 without the sheet type, so a child with a qualifying vaccination sheet
      // comes out of both, with 'V' there and 'A' here.
      if (Parte == 2)
        return "SELECT DISTINCT " + Populacao('A') + ColunasCrianca() + " " + atendidas + resto +
               "WHERE (F.IDADE <= 1) AND " + janelaAno + pessoa;
      // Children known by the registration alone. Only this part lets a posting without an area
      // match.
      if (Parte == 3)
        return "SELECT DISTINCT " + Populacao('E') + ColunasCrianca() + " FROM CADSOCIAL P " + Agente(true) +
               "WHERE (P.ESUS_DT_ENVIO BETWEEN " + Lit(PeriodoDesde) + " AND " + Lit(PeriodoAte) + ")" + pessoa;
      return {};
    }
    case 6:
    case 7: {
      // The patients of the condition's sheets first, each once, and only then their
      // registration and agent: the agent's posting is looked up a patient, not a sheet.
      if (Parte == 1)
        return "SELECT DISTINCT " + Populacao('F') + ColunasCronico(Indicador) + " FROM (SELECT DISTINCT F.NMATRICULA " +
               (Indicador == 6 ? FichasHipertensao() : FichasDiabetes()) +
               "INNER JOIN TIPOFICHA TF ON TF.CD_TIPOFICHA = F.CD_TIPOFICHA AND TF.FLG_FICHA_ESUS LIKE 'AI%' " +
               PortaoUnidade("UF") + kComplemento + kCiap + "WHERE " + janelaAno + " AND " +
               (Indicador == 6 ? CondicaoHipertensao() : CondicaoDiabetes()) +
               ") D INNER JOIN CADSOCIAL P ON P.NMATRICULA = D.NMATRICULA " + Agente(false) + "WHERE " + kCadastrado +
               " AND " + kIdentificado;
      // Relies on the flag held in the registration. No date is tested, so the period arguments
      // have no effect on this part.
      if (Parte == 2)
        return "SELECT DISTINCT " + Populacao('P') + ColunasCronico(Indicador) + " FROM CADSOCIAL P " + Agente(false) +
               "WHERE " + kCadastrado + " AND " + kIdentificado +
               (Indicador == 6 ? " AND (P.ESUS_HIPERTENSO_ENVIO = 'S')" : " AND (P.ESUS_DIABETICO_ENVIO = 'S')");
      return {};
    }
    default: return {};
  }
}

// Gives one row per patient with a count, except for part 1 of indicator 4, which gives a bare
// count. Ano changes only the week limit of indicator 1. With SomenteExportados only sheets with
// the relevant date in their export history are counted.
std::string TIndicadores::Numerador(int Indicador, int Ano, int Parte, const std::string& Matricula,
                                    const std::string& PeriodoDe, const std::string& PeriodoAte,
                                    const std::string& PeriodoDesde, bool SomenteExportados) {
  // A patient's code ("0" or empty: the whole population) narrows the counts to that
  // patient, as a row is evaluated again after its sheet was edited. Indicator 4 has a
  // statement of one patient of its own.
  const string paciente = Chave(Matricula);
  // The patient's condition is appended to both windows below, so each statement that uses one of
  // them is narrowed without further code. A malformed key leaves paciente empty and so does not
  // narrow anything.
  const string soPaciente =
      Indicador != 4 && !paciente.empty() && paciente != "0" ? " AND (F.NMATRICULA = " + paciente + ")" : "";
  const string janelaAno = Janela(PeriodoDesde, PeriodoAte) + soPaciente;
  const string janela = Janela(PeriodoDe, PeriodoAte) + soPaciente;
  const string portao = PortaoUnidade("U");
  const string ficha = string(kComplemento) + kTipo;
  switch (Indicador) {
    case 1: {
      if (Parte != 1 && Parte != 2) return {};
      string fonte = portao + ficha + kEspec + kCiap;
      // Both parts start from this condition, so the early consultations are always a subset of
      // all consultations.
      string comum = string(kIndividual) + " AND " + janelaAno + " AND " + kMedicoEnfermeiro +
                     " AND (FE.ESUS_DUM IS NOT NULL) AND " + CondicaoGestacao();
      // The comparison is strict: from 2022 on, weeks up to 12 count, before that weeks up to 20.
      // The column name stays the same for both limits.
      if (Parte == 1)
        return Contagem("QTD_ATE_20", fonte,
                        comum + (Ano >= 2022 ? " AND (FE.ESUS_SEM_GESTACAO < 13)" : " AND (FE.ESUS_SEM_GESTACAO < 21)"),
                        Exportacao(SomenteExportados), "GROUP BY F.NMATRICULA", FichasGestacao());
      return Contagem("QTD_CONSULTAS", fonte, comum, Exportacao(SomenteExportados), "GROUP BY F.NMATRICULA",
                      FichasGestacao());
    }
    case 2: {
      // One sheet counts once even if it shows the test in several ways, since the signs are
      // joined with OR and the procedure table is asked through EXISTS.
      string tipo = string(kIndividualOuProc) + " AND " + janelaAno;
      if (Parte == 1)
        return Contagem("QTD_AVALIADOS", portao + ficha,
                        tipo + " AND ((FE.ESUS_A_SIFILIS = 'S') OR (FE.FAI_P_TRSIFILI = 'S') OR " +
                            Procedimento("0214010082") +
                            " OR EXISTS(SELECT 1 FROM PROCEDESUS PE WHERE PE.CD_UNIDADE = F.CD_UNIDADE AND PE.NFICHA = "
                            "F.NFICHA AND PE.FLG_AVALIADO = 'S' AND PE.CD_PROCED IN ('0202031110','0202031179')))",
                        Exportacao(SomenteExportados));
      if (Parte == 2)
        return Contagem("QTD_TESTADOS", ficha,
                        tipo + " AND ((FE.ESUS_A_HIV = 'S') OR (FE.FAI_P_TRHIV = 'S') OR " + Procedimento("0214010040") +
                            " OR EXISTS(SELECT 1 FROM PROCEDESUS PE WHERE PE.CD_UNIDADE = F.CD_UNIDADE AND PE.NFICHA = "
                            "F.NFICHA AND PE.FLG_AVALIADO = 'S' AND PE.CD_PROCED = '0202030300'))",
                        Exportacao(SomenteExportados));
      return {};
    }
    case 3:
      // Needs no complement table, because type, specialty and window are all read from the sheet
      // and its direct joins.
      return Contagem("QTD_ODONTOLOGICAS", portao + kTipo + kEspec,
                      string(kOdonto) + " AND (F.FLG_ESUS = 'S') AND " + kDentista + " AND " + janelaAno,
                      Exportacao(SomenteExportados));
    case 4: {
      if (Parte == 1) {
        // This statement is for one patient, so without a usable key there is none.
        string chave = Chave(Matricula);
        if (chave.empty()) return {};
        Exportacao x(SomenteExportados, "DATA2");
        // There is no GROUP BY, so exactly one row comes back, holding 0 when no sheet matches.
        // The specialty in CD_ESPEC_POS takes precedence over CD_ESPEC when the professional's
        // occupation is tested.
        return "SELECT COUNT(F.NFICHA) AS QTD_CITOPATOLOGICOS FROM FICHAATENDIMENTO F " + portao + kComplemento +
               "INNER JOIN ESPECIALIDADES E ON E.CD_ESPEC = COALESCE(F.CD_ESPEC_POS, F.CD_ESPEC) " + x.juncao +
               "WHERE (F.NMATRICULA = " + chave + ") AND " + kMedicoEnfermeiro + " AND ((FE.FAI_P_EXAMCOLO = 'S') OR " +
               Procedimento("0201020033") + ") AND " + janelaAno + " " + x.condicao;
      }
      // Counts the whole population from a ready source. The export filter here is the choice
      // between two sources, not the join on the history.
      if (Parte == 2)
        return string("SELECT NMATRICULA, COUNT(*) as QTD_CITOPATOLOGICOS FROM ") +
               (SomenteExportados ? "VESUS_CITOPATOLOGICO_EXP" : "VESUS_CITOPATOLOGICO") + " WHERE (DATA BETWEEN " +
               Lit(PeriodoDesde) + " AND " + Lit(PeriodoAte) + ") GROUP BY 1 ";
      return {};
    }
    case 5: {
      // One line per dose: the name of the count column, the vaccine code, and whether the join on
      // exporting units is added.
      struct Vacina {
        const char* coluna;
        int codigo;
        bool portao;
      };
      static constexpr Vacina kVacinas[] = {{"QTD_3D_PENTA", 42, true},
                                            {"QTD_3D_POLIO", 22, false},
                                            {"QTD_3D_HEXA", 43, true},
                                            {"QTD_3D_ACE", 29, false},
                                            {"QTD_3D_HB", 9, false}};
      // Keeps the index below in range: parts 1 to 5 map to entries 0 to 4.
      if (Parte < 1 || Parte > 5) return {};
      const Vacina& v = kVacinas[Parte - 1];
      // Here FE is the vaccine table, not the complement, so the fragments that read complement
      // columns cannot be used. The conditions on FE discard sheets without a vaccine row, so the
      // left join filters as an inner one would. The count is of matching vaccine rows.
      return Contagem(v.coluna,
                      (v.portao ? portao : string()) +
                          "LEFT JOIN FICHAATENDIMENTO_VACINA FE ON FE.CD_UNIDADE = F.CD_UNIDADE AND FE.NFICHA = F.NFICHA ",
                      "(FE.CD_VACINA = " + std::to_string(v.codigo) + " AND FE.CD_DOSE = 3) AND " + janelaAno,
                      Exportacao(SomenteExportados));
    }
    case 6:
      // Counts over the longer window from PeriodoDesde, while parts 2 and 3 use the window from
      // PeriodoDe.
      if (Parte == 1)
        return Contagem("QTD_AFERICOES_SEMESTRE1", portao + kComplemento, janelaAno + " AND " + Procedimento("0301100039"),
                        Exportacao(SomenteExportados, "DATA2"));
      if (Parte == 2)
        return Contagem("QTD_AFERICOES_SEMESTRE2", kComplemento, janela + " AND " + Procedimento("0301100039"),
                        Exportacao(SomenteExportados, "DATA2"));
      // Begins at the sheets that carry a sign of hypertension, then tests the condition again
      // together with the window. The joins on FE and C1 are needed by that condition.
      if (Parte == 3)
        return Contagem("QTD_CONSULTAS", string(kComplemento) + kCiap, janela + " AND " + CondicaoHipertensao(),
                        Exportacao(SomenteExportados), "GROUP BY 1", FichasHipertensao());
      return {};
    case 7:
      // The request is recognised by the sheet's own flag or by a procedure row marked as
      // requested. A row that has the code without that mark does not count.
      if (Parte == 1)
        return Contagem("QTD_SOLICITACOES", portao + kComplemento,
                        janelaAno +
                            " AND ((FE.ESUS_S_HEMOGLOB = 'S') OR EXISTS(SELECT 1 FROM PROCEDESUS PE WHERE PE.CD_UNIDADE = "
                            "F.CD_UNIDADE AND PE.NFICHA = F.NFICHA AND PE.CD_PROCED = '0202010503' AND "
                            "PE.FLG_SOLICITADO = 'S'))",
                        Exportacao(SomenteExportados));
      if (Parte == 2)
        return Contagem("QTD_CONSULTAS", string(kComplemento) + kCiap, janela + " AND " + CondicaoDiabetes(),
                        Exportacao(SomenteExportados), "GROUP BY F.NMATRICULA", FichasDiabetes());
      return {};
    default: return {};
  }
}

// Lists one patient's sheets over the longer window, newest first, with the columns that matter to
// the indicator. The switch fills the columns, joins and conditions, and the return statement puts
// them around a common core. The conditions are often wider than those of Numerador, so a listed
// sheet does not necessarily count.
std::string TIndicadores::Detalhe(int Indicador, int Ano, const std::string& Matricula, const std::string& PeriodoDe,
                                  const std::string& PeriodoAte, const std::string& PeriodoDesde) {
  (void)Ano;
  (void)PeriodoDe;
  if (Indicador < 1 || Indicador > 7) return {};
  string chave = Chave(Matricula);
  if (chave.empty()) return {};
  string colunas, fonte, condicoes;
  // Defaults for the professional's specialty and name, which indicator 4 replaces. They are left
  // joins, so a sheet is not lost for want of a name, unless the indicator's condition tests the
  // occupation.
  string espec = "LEFT JOIN ESPECIALIDADES E ON E.CD_ESPEC = F.CD_ESPEC ";
  string medico = "LEFT JOIN CADMEDICO M ON M.CD_MEDICO = F.CD_MEDICO ";
  string complemento = kComplementoLeft;
  switch (Indicador) {
    case 1:
      colunas =
          ", F.FLG_GESTANTE, F.FLG_ESUS, FE.ESUS_DUM, FE.ESUS_SEM_GESTACAO, FE.FLG_PROB_PRENATAL, "
          "FE.FLG_PROB_PUERPERIO, FE.CD_CID, CD.DESCRICAO AS DE_CID, CP.CD_SIA, CP.DE_CIAP";
      fonte = string(kTipo) + "LEFT JOIN CADCIAP CP ON CP.CD_CIAP = FE.CD_CIAP1 LEFT JOIN CID CD ON CD.CD_CID = FE.CD_CID ";
      // Takes in the codes for the end of a pregnancy and the puerperium flag as well, which the
      // counts leave out. The ICPC table has the alias CP here, so the condition is written out,
      // not taken from CondicaoGestacao, which would expect C1.
      condicoes = string(kIndividual) + " AND " + kMedicoEnfermeiro + " AND " + kNaoFaltou + " AND (" +
                  Em("CP.CD_SIA", CIAP_GESTACAO) + " OR " + Em("CP.CD_SIA", CIAP_FIM_GESTACAO) + " OR " +
                  Em("FE.CD_CID", CID_GESTACAO) + " OR " + Em("FE.CD_CID", CID_FIM_GESTACAO) +
                  " OR (FE.FLG_PROB_PRENATAL = 'S') OR (FE.FLG_PROB_PUERPERIO = 'S') OR (F.FLG_GESTANTE = 'S'))";
      break;
    case 2:
      // A test may be recorded by its flag or as a procedure code, and the CASE shows both as 'S'
      // in one column. The subqueries return the procedure code itself and are cut to one row,
      // because a scalar subquery may not return more.
      colunas =
          ", F.FLG_GESTANTE, F.FLG_ESUS, FE.ESUS_DUM, FE.ESUS_SEM_GESTACAO, FE.FLG_PROB_PRENATAL, FE.ESUS_A_HIV, "
          "CASE WHEN " +
          Procedimento("0214010040") +
          " THEN 'S' ELSE FE.FAI_P_TRHIV END AS FAI_P_TRHIV, "
          "FE.ESUS_A_SIFILIS, CASE WHEN " +
          Procedimento("0214010082") +
          " THEN 'S' ELSE FE.FAI_P_TRSIFILI END AS "
          "FAI_P_TRSIFILI, (SELECT FIRST 1 PE.CD_PROCED FROM PROCEDESUS PE WHERE PE.CD_UNIDADE = F.CD_UNIDADE AND "
          "PE.NFICHA = F.NFICHA AND PE.FLG_AVALIADO = 'S' AND PE.CD_PROCED IN ('0202031110','0202031179')) AS "
          "PROC_A_SIFILIS, (SELECT FIRST 1 PE.CD_PROCED FROM PROCEDESUS PE WHERE PE.CD_UNIDADE = F.CD_UNIDADE AND "
          "PE.NFICHA = F.NFICHA AND PE.FLG_AVALIADO = 'S' AND PE.CD_PROCED = '0202030300') AS PROC_A_HIV";
      fonte = string(kTipo) + kCiap;
      condicoes = string(kIndividual) + " AND " + kNaoFaltou + " AND (" + CondicaoGestacao() + " OR (F.FLG_GESTANTE = 'S'))";
      break;
    case 3:
      colunas = ", F.FLG_GESTANTE, F.FLG_ESUS";
      fonte = kTipo;
      condicoes = string(kOdonto) + " AND " + kDentista + " AND " + kNaoFaltou;
      break;
    case 4:
      colunas = ", F.FLG_ESUS, FE.FAI_P_EXAMCOLO, CASE WHEN " + Procedimento("0201020033") +
                " THEN '0201020033' ELSE NULL END AS CD_PROCED, H.DATA2";
      // The _POS columns take precedence when filled, for the specialty and the name alike, so
      // both describe the same professional.
      espec = "LEFT JOIN ESPECIALIDADES E ON E.CD_ESPEC = COALESCE(F.CD_ESPEC_POS, F.CD_ESPEC) ";
      medico = "LEFT JOIN CADMEDICO M ON M.CD_MEDICO = COALESCE(F.CD_MEDICO_POS, F.CD_MEDICO) ";
      fonte = kTipo;
      condicoes = string(kIndividualOuProc) + " AND (F.FLG_ESUS = 'S') AND " + kNaoFaltou + " AND " + kMedicoEnfermeiro;
      break;
    case 5:
      colunas = ", FV.CD_VACINA, FV.CD_DOSE, V.DE_VACINA, V.SG_VACINA, D.DE_DOSE";
      // The inner join gives one row per vaccine on the sheet: two vaccines on one sheet make two
      // rows with the same NFICHA.
      fonte = string(kTipo) +
              "INNER JOIN FICHAATENDIMENTO_VACINA FV ON FV.CD_UNIDADE = F.CD_UNIDADE AND FV.NFICHA = F.NFICHA "
              "LEFT JOIN PNI_VACINA V ON V.CD_VACINA = FV.CD_VACINA LEFT JOIN PNI_DOSE D ON D.CD_DOSE = FV.CD_DOSE ";
      // These are the five vaccine codes of the table in Numerador and must be kept in step with
      // it. The dose is not limited to the third, so earlier ones are listed too.
      condicoes = string("(") + kVacinacao + ") AND (FV.CD_VACINA IN (9,22,29,42,43))";
      break;
    case 6:
      // Each code column is filled only when the code belongs to hypertension, and is empty
      // otherwise. The second ICD column is looked at for display when the first does not match,
      // but it does not select a sheet by itself.
      colunas = ", FE.FLG_PROB_HIPERTENSAO, F.PRESSAO1, F.PRESSAO2, CASE WHEN " + Procedimento("0301100039") +
                " THEN '0301100039' ELSE '' END AS CD_PROCED, CASE WHEN " + Em("C1.CD_SIA", CIAP_HIPERTENSAO) +
                " THEN C1.CD_SIA ELSE '' END AS CD_CIAP, CASE WHEN " + Em("FE.CD_CID", CID_HIPERTENSAO) +
                " THEN FE.CD_CID WHEN " + Em("FE.CD_CID2", CID_HIPERTENSAO) + " THEN FE.CD_CID2 ELSE '' END AS CD_CID";
      fonte = string("INNER JOIN CADSOCIAL P ON P.NMATRICULA = F.NMATRICULA ") + kCiap;
      // A recorded pressure is enough to list a sheet, even without the procedure code or a sign
      // of the condition.
      condicoes = string(kNaoFaltou) + " AND (" + Procedimento("0301100039") + " OR (F.PRESSAO1 IS NOT NULL) OR " +
                  CondicaoHipertensao() + ")";
      break;
    case 7:
      colunas =
          ", FE.FLG_PROB_DIABETES, FE.ESUS_S_HEMOGLOB, CASE WHEN EXISTS(SELECT 1 FROM PROCEDESUS PE WHERE "
          "PE.CD_UNIDADE = F.CD_UNIDADE AND PE.NFICHA = F.NFICHA AND PE.CD_PROCED = '0202010503' AND "
          "PE.FLG_SOLICITADO = 'S') THEN '0202010503' ELSE '' END AS CD_PROCED, CASE WHEN " +
          Em("C1.CD_SIA", CIAP_DIABETES) + " THEN C1.CD_SIA ELSE '' END AS CD_CIAP, CASE WHEN " +
          Em("FE.CD_CID", CID_DIABETES) + " THEN FE.CD_CID WHEN " + Em("FE.CD_CID2", CID_DIABETES) +
          " THEN FE.CD_CID2 ELSE '' END AS CD_CID";
      fonte = string("INNER JOIN CADSOCIAL P ON P.NMATRICULA = F.NMATRICULA ") + kCiap;
      // A request for the test lists the sheet even when nothing on it marks the patient as
      // diabetic.
      condicoes = string(kNaoFaltou) +
                  " AND ((FE.FLG_PROB_DIABETES = 'S') OR (FE.ESUS_S_HEMOGLOB = 'S') OR EXISTS(SELECT 1 FROM PROCEDESUS "
                  "PE WHERE PE.CD_UNIDADE = F.CD_UNIDADE AND PE.NFICHA = F.NFICHA AND PE.CD_PROCED = '0202010503' AND "
                  "PE.FLG_SOLICITADO = 'S') OR " +
                  CondicaoDiabetes() + ")";
      break;
  }
  // The order of the joins is fixed by their references: the indicator's own joins read FE columns
  // and so must follow the complement. The history table is always joined here, which is why
  // indicator 4 can show H.DATA2 without adding a join.
  return "SELECT F.CD_UNIDADE, F.DATA, F.HORA, F.NFICHA" + colunas +
         ", M.NOME AS PROFISSIONAL, U.NOMEFANTASIA AS UNIDADE, E.ESPECIFICACAO AS ESPECIALIDADE, UPE.INE, H.DATA1, "
         "H.HORA1 FROM FICHAATENDIMENTO F " +
         PortaoUnidade("U") + kPostoFicha + complemento + espec + medico +
         "LEFT JOIN HISTORICO_ESUS H ON H.CD_UNIDADE = F.CD_UNIDADE AND H.NFICHA = F.NFICHA " + fonte +
         "WHERE (F.NMATRICULA = " + chave + ") AND " + Janela(PeriodoDesde, PeriodoAte) + " AND " + condicoes +
         " ORDER BY F.DATA DESC";
}

// Returns the sheets from which a patient's unit, professional and team can be read. The row order
// carries meaning: the first row of each patient is the one to prefer, the latest sheet or, for
// indicator 2, the most frequent team.
std::string TIndicadores::Filtro(int Indicador, int Ano, const std::string& PeriodoDe, const std::string& PeriodoAte,
                                 const std::string& PeriodoDesde, const std::string& Matricula) {
  (void)Ano;
  (void)PeriodoDe;
  const string colunas = "SELECT F.NMATRICULA, F.DATA, F.CD_UNIDADE, F.CD_MEDICO, UPE.INE, U.NOMEFANTASIA, M.NOME ";
  const string posto =
      "INNER JOIN UNIDADE_PROF_ESPEC UPE ON UPE.CD_UNIDADE = F.CD_UNIDADE AND UPE.CD_MEDICO = F.CD_MEDICO AND "
      "UPE.CD_ESPEC = F.CD_ESPEC ";
  const string medicoFicha = "LEFT JOIN CADMEDICO M ON M.CD_MEDICO = F.CD_MEDICO ";
  const string medicoPosto = "LEFT JOIN CADMEDICO M ON M.CD_MEDICO = UPE.CD_MEDICO ";
  const string pessoa = string(kComplemento) + "INNER JOIN CADSOCIAL P ON P.NMATRICULA = F.NMATRICULA ";
  const string chave = Chave(Matricula);
  // An empty key, a malformed one or "0" means the whole population.
  const string janela =
      Janela(PeriodoDesde, PeriodoAte) + (chave.empty() || chave == "0" ? "" : " AND (F.NMATRICULA = " + chave + ")");
  const string ordem = " ORDER BY F.NMATRICULA, F.DATA DESC ";
  // Holds everything from FROM to the last condition, without a column list or an order, so that
  // indicators 1 and 2 can put different columns before it.
  const string gestantes = FichasGestacao() + PortaoUnidade("U") + posto + medicoFicha + kComplemento + kTipo + kCiap +
                           "WHERE " + kIndividual + " AND " + CondicaoGestacao() + " AND " + janela;
  switch (Indicador) {
    case 1: return colunas + gestantes + ordem;
    case 2:
      // Grouped by patient and team, largest count first. With 5 sheets of one team and 2 of
      // another, the row with 5 comes first for that patient.
      return "SELECT F.NMATRICULA, UPE.INE, COUNT(*) " + gestantes + " GROUP BY F.NMATRICULA, UPE.INE ORDER BY 3 DESC ";
    case 3:
      return colunas + "FROM FICHAATENDIMENTO F " + PortaoUnidade("U") + posto + medicoFicha + kTipo + "WHERE " + kOdonto +
             " AND (F.FLG_ESUS = 'S') AND " + janela + ordem;
    // UltimaFicha orders and narrows by itself, so neither the common columns nor ordem are added.
    case 4: return UltimaFicha(kIndividualOuProc, PeriodoDesde, PeriodoAte, chave);
    case 5:
      return colunas + "FROM FICHAATENDIMENTO F " + PortaoUnidade("U") + posto + medicoPosto + kTipo + pessoa + "WHERE (" +
             kVacinacao + ") AND " + janela + ordem;
    case 6:
    case 7: return UltimaFicha(kIndividual, PeriodoDesde, PeriodoAte, chave);
    default: return {};
  }
}

// Explains why a patient is in the hypertension or diabetes population: by the sheets that show
// the condition, by the flag in the registration, or by both. Other indicators and an unusable key
// give no statement.
std::string TIndicadores::Motivo(int Indicador, int Ano, const std::string& Matricula, const std::string& PeriodoDe,
                                 const std::string& PeriodoAte, const std::string& PeriodoDesde) {
  (void)Ano;
  (void)PeriodoDe;
  if (Indicador != 6 && Indicador != 7) return {};
  string chave = Chave(Matricula);
  if (chave.empty()) return {};
  const bool hip = Indicador == 6;
  const string pessoa = "P.NMATRICULA, P.NOME, P.NCARTAO, P.CPF, P.AREA, P.MICROAREA, P.DATANASCIMENTO, ";
  // UNION needs both halves to have the same columns in the same order. ORDER BY 9 counts
  // positions: pessoa gives seven, the sending date is the eighth and the sheet's date the ninth,
  // so a column added before it means changing the number. The registration half has no sheet and
  // puts its sending date in both places. A missing ICD or ICPC code makes the joined text null,
  // since || with null gives null.
  return "SELECT DISTINCT " + pessoa +
         "H.DATA1 AS ESUS_DT_ENVIO, F.DATA, F.CD_UNIDADE, U.NOMEFANTASIA, U.CNES, F.CD_MEDICO, M.NOME, "
         "CAST(FE.CD_CID||' - '||CD.DESCRICAO AS VARCHAR(150)) AS CID, CAST(C1.CD_SIA||' - '||C1.DE_CIAP AS "
         "VARCHAR(150)) AS CIAP, CAST(CASE WHEN FE." +
         (hip ? string("FLG_PROB_HIPERTENSAO = 'S' THEN 'CONDICAO HIPERTENSAO ARTERIAL'")
              : string("FLG_PROB_DIABETES = 'S' THEN 'CONDICAO DIABETICO'")) +
         " ELSE NULL END AS VARCHAR(40)) AS CONDICAO FROM FICHAATENDIMENTO F " + kTipo + PortaoUnidade("U") + kComplemento +
         "INNER JOIN CADSOCIAL P ON P.NMATRICULA = F.NMATRICULA " + kCiap +
         "LEFT JOIN CID CD ON CD.CD_CID = FE.CD_CID LEFT JOIN CADMEDICO M ON M.CD_MEDICO = F.CD_MEDICO "
         "LEFT JOIN HISTORICO_ESUS H ON H.CD_UNIDADE = F.CD_UNIDADE AND H.NFICHA = F.NFICHA WHERE (F.NMATRICULA = " +
         chave + ") AND " + kIndividual + " AND " + Janela(PeriodoDesde, PeriodoAte) + " AND " +
         (hip ? CondicaoHipertensao() : CondicaoDiabetes()) + " UNION SELECT DISTINCT " + pessoa +
         "P.ESUS_DT_ENVIO, P.ESUS_DT_ENVIO, UPE.CD_UNIDADE, U.NOMEFANTASIA, U.CNES, UPE.CD_MEDICO, M.NOME, "
         "CAST(NULL AS VARCHAR(150)), CAST(NULL AS VARCHAR(150)), CAST('" +
         (hip ? string("HIPERTENSAO AUTORREFERIDA (CADASTRO)") : string("DIABETES AUTORREFERIDA (CADASTRO)")) +
         "' AS VARCHAR(40)) FROM CADSOCIAL P " + Agente(false) + "WHERE (P.NMATRICULA = " + chave + ") AND (P." +
         (hip ? "ESUS_HIPERTENSO_ENVIO" : "ESUS_DIABETICO_ENVIO") + " = 'S') ORDER BY 9 DESC ";
}

}  // namespace vel
