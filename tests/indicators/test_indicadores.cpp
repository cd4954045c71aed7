// The indicator statements on a schema-only database: every defined statement
// runs, undefined ones are empty, and the rules of the populations and counts by
// a dozen fixture patients (pregnancies from a test view over a fixture table).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "frame/sessao_main.h"
#include "indicators/u_classe_previne_brasil.h"
#include "support/test_databases.h"

using namespace vel;
using vel::test::Coluna;
using vel::test::Executa;

namespace {

// The second four-month period of 2024 and the start of its twelve-month look-back, as DD/MM/YYYY
// text, the form the statement builders are given here. The fixture rows write their dates as
// YYYY-MM-DD instead.
const char* kDe = "01/05/2024";
const char* kAte = "31/08/2024";
const char* kDesde = "01/09/2023";

// Order matters: units, staff and code lists come before the rows that use them, and GEST_T exists
// before the view that reads it. Replacing VESUS_GESTANTES lets each pregnancy be entered with
// exact dates instead of being derived from sheets. New patients or sheets can shift the expected
// keys and counts of every test that uses this list, so check those when adding rows.
const std::initializer_list<const char*> kFixture = {
    "INSERT INTO CADUNI (CD_UNIDADE, NOMEFANTASIA, CNES) VALUES (1, 'UBS A', '1000001')",
    "INSERT INTO CADUNI (CD_UNIDADE, NOMEFANTASIA, CNES) VALUES (2, 'UBS B', '1000002')",
    "INSERT INTO CADUNI (CD_UNIDADE, NOMEFANTASIA, CNES, FLG_EXPORTA_ESUS_CDS) VALUES (3, 'UBS SEM ESUS', '1000003', 'N')",
    "INSERT INTO CADMEDICO (CD_MEDICO, NOME) VALUES ('0000001', 'AGENTE UM')",
    "INSERT INTO CADMEDICO (CD_MEDICO, NOME) VALUES ('0000002', 'AGENTE DOIS')",
    "INSERT INTO CADMEDICO (CD_MEDICO, NOME) VALUES ('0000010', 'MEDICA')",
    "INSERT INTO CADMEDICO (CD_MEDICO, NOME) VALUES ('0000011', 'DENTISTA')",
    "INSERT INTO ESPECIALIDADES (CD_ESPEC, ESPECIFICACAO, CD_CBO) VALUES ('001', 'CLINICO', '225142')",
    "INSERT INTO ESPECIALIDADES (CD_ESPEC, ESPECIFICACAO, CD_CBO) VALUES ('002', 'DENTISTA', '223208')",
    "INSERT INTO ESPECIALIDADES (CD_ESPEC, ESPECIFICACAO, CD_CBO) VALUES ('003', 'AGENTE', '515105')",
    "INSERT INTO TIPOFICHA (CD_TIPOFICHA, TIPOFICHA, FLG_FICHA_ESUS) VALUES ('T01', 'INDIVIDUAL', 'AIC')",
    "INSERT INTO TIPOFICHA (CD_TIPOFICHA, TIPOFICHA, FLG_FICHA_ESUS) VALUES ('T02', 'ODONTO', 'AOI')",
    "INSERT INTO CADCIAP (CD_CIAP, CD_SIA, DE_CIAP) VALUES (1, 'W78', 'GRAVIDEZ')",
    "INSERT INTO CADCIAP (CD_CIAP, CD_SIA, DE_CIAP) VALUES (2, 'K86', 'HIPERTENSAO')",
    // Micro-area 0001/01 under two postings: unit 2's agent and unit 1's.
    "INSERT INTO UNIDADE_PROF_ESPEC (CD_UNIDADE, CD_MEDICO, CD_ESPEC, AREA, MICROAREA, INE) VALUES (2, '0000002', "
    "'003', '0001', '01', '2222')",
    "INSERT INTO UNIDADE_PROF_ESPEC (CD_UNIDADE, CD_MEDICO, CD_ESPEC, AREA, MICROAREA, INE) VALUES (1, '0000001', "
    "'003', '0001', '01', '1111')",
    "INSERT INTO UNIDADE_PROF_ESPEC (CD_UNIDADE, CD_MEDICO, CD_ESPEC) VALUES (1, '0000010', '001')",
    "INSERT INTO CADSOCIAL (NMATRICULA, NOME, SEXO, AREA, MICROAREA, NCARTAO, DATANASCIMENTO) VALUES "
    "(101, 'ANA', 'F', '0001', '01', '700000000000101', '1995-01-01')",
    "INSERT INTO CADSOCIAL (NMATRICULA, NOME, SEXO, AREA, MICROAREA) VALUES (102, 'BIA', 'F', '0001', '01')",
    "INSERT INTO CADSOCIAL (NMATRICULA, NOME, SEXO, AREA, MICROAREA) VALUES (103, 'CARLA', 'F', '0001', '01')",
    "INSERT INTO CADSOCIAL (NMATRICULA, NOME, SEXO, AREA, MICROAREA) VALUES (104, 'DORA', 'F', '0001', '01')",
    "INSERT INTO CADSOCIAL (NMATRICULA, NOME, SEXO, AREA, MICROAREA) VALUES (105, 'EVA', 'F', '0001', '01')",
    "INSERT INTO CADSOCIAL (NMATRICULA, NOME, SEXO) VALUES (106, 'FABIO', 'M')",
    "INSERT INTO CADSOCIAL (NMATRICULA, NOME, SEXO, FLG_FLUTUANTE) VALUES (107, 'GIL FLUTUANTE', 'F', 'T')",
    "INSERT INTO CADSOCIAL (NMATRICULA, NOME, SEXO, NCARTAO) VALUES (108, 'HELO', 'F', '700000000000108')",
    "INSERT INTO CADSOCIAL (NMATRICULA, NOME, SEXO) VALUES (109, 'IRIS FORA', 'F')",
    // Women who turn 25 at the end of the window: with seven and with six leap days.
    "INSERT INTO CADSOCIAL (NMATRICULA, NOME, SEXO, NCARTAO, DATANASCIMENTO, ESUS_DT_ENVIO, AREA, MICROAREA) VALUES "
    "(110, 'JULIA', 'F', '700000000000110', '1999-08-31', '2024-01-10', '0001', '01')",
    "INSERT INTO CADSOCIAL (NMATRICULA, NOME, SEXO, NCARTAO, DATANASCIMENTO, ESUS_DT_ENVIO) VALUES "
    "(111, 'KARLA', 'F', '700000000000111', '1998-04-30', '2023-01-10')",
    "CREATE TABLE GEST_T (NMATRICULA INTEGER, FLG_ORIGEM CHAR(1), DT_DUM DATE, DT_DPP DATE, DT_FIM DATE)",
    "COMMIT",
    "DROP VIEW VESUS_GESTANTES",
    "CREATE VIEW VESUS_GESTANTES AS SELECT NMATRICULA, FLG_ORIGEM, DT_DUM, DT_DPP, DT_FIM FROM GEST_T",
    "INSERT INTO GEST_T VALUES (101, 'A', '2023-10-01', '2024-07-07', NULL)",
    // Ended between DUM and DPP: out; ended before the DUM: kept.
    "INSERT INTO GEST_T VALUES (102, 'A', '2023-10-01', '2024-07-07', NULL)",
    "INSERT INTO GEST_T VALUES (102, 'B', NULL, NULL, '2024-01-15')",
    "INSERT INTO GEST_T VALUES (103, 'A', '2023-10-01', '2024-07-07', NULL)",
    "INSERT INTO GEST_T VALUES (103, 'B', NULL, NULL, '2023-05-01')",
    // DUM 49 and 51 days before the look-back start.
    "INSERT INTO GEST_T VALUES (104, 'A', '2023-07-14', '2024-05-10', NULL)",
    "INSERT INTO GEST_T VALUES (105, 'A', '2023-07-12', '2024-05-10', NULL)",
    "INSERT INTO GEST_T VALUES (106, 'A', '2023-10-01', '2024-07-07', NULL)",
    "INSERT INTO GEST_T VALUES (107, 'A', '2023-10-01', '2024-07-07', NULL)",
    "INSERT INTO GEST_T VALUES (109, 'A', '2023-01-01', '2023-10-08', NULL)",
    // Ana's prenatal sheets: week 10 (exported) and week 15; one at a unit that does not export.
    "INSERT INTO FICHAATENDIMENTO (CD_UNIDADE, NFICHA, NMATRICULA, DATA, CD_TIPOFICHA, CD_ESPEC, CD_MEDICO, FLG_ESUS) "
    "VALUES (1, 1, 101, '2023-12-10', 'T01', '001', '0000010', 'S')",
    "INSERT INTO FICHAATENDIMENTO_ESUS (CD_UNIDADE, NFICHA, CD_CIAP1, ESUS_DUM, ESUS_SEM_GESTACAO) VALUES (1, 1, 1, "
    "'2023-10-01', 10)",
    "INSERT INTO HISTORICO_ESUS (CD_UNIDADE, NFICHA, DATA1) VALUES (1, 1, '2023-12-11')",
    "INSERT INTO FICHAATENDIMENTO (CD_UNIDADE, NFICHA, NMATRICULA, DATA, CD_TIPOFICHA, CD_ESPEC, CD_MEDICO, FLG_ESUS) "
    "VALUES (1, 2, 101, '2024-01-14', 'T01', '001', '0000010', 'S')",
    "INSERT INTO FICHAATENDIMENTO_ESUS (CD_UNIDADE, NFICHA, CD_CIAP1, ESUS_DUM, ESUS_SEM_GESTACAO) VALUES (1, 2, 1, "
    "'2023-10-01', 15)",
    "INSERT INTO FICHAATENDIMENTO (CD_UNIDADE, NFICHA, NMATRICULA, DATA, CD_TIPOFICHA, CD_ESPEC, CD_MEDICO, FLG_ESUS) "
    "VALUES (3, 3, 101, '2024-02-14', 'T01', '001', '0000010', 'S')",
    "INSERT INTO FICHAATENDIMENTO_ESUS (CD_UNIDADE, NFICHA, CD_CIAP1, ESUS_DUM, ESUS_SEM_GESTACAO) VALUES (3, 3, 1, "
    "'2023-10-01', 19)",
    // Helo: gestational diabetes O24.4, a cervical sample exported only as DATA1.
    "INSERT INTO FICHAATENDIMENTO (CD_UNIDADE, NFICHA, NMATRICULA, DATA, CD_TIPOFICHA, CD_ESPEC, CD_MEDICO, FLG_ESUS) "
    "VALUES (1, 4, 108, '2024-06-10', 'T01', '001', '0000010', 'S')",
    "INSERT INTO FICHAATENDIMENTO_ESUS (CD_UNIDADE, NFICHA, CD_CID, ESUS_DUM, ESUS_SEM_GESTACAO, FAI_P_EXAMCOLO) "
    "VALUES (1, 4, 'O24.4', '2024-01-01', 23, 'S')",
    "INSERT INTO HISTORICO_ESUS (CD_UNIDADE, NFICHA, DATA1) VALUES (1, 4, '2024-06-11')",
};

// Gives its tests one shared database and small readers that turn a statement into text values, so
// that expectations can be written as plain strings.
struct Indicadores : ::testing::Test {
  static test::Databases& Dbs() {
    // A function-local static: the database is built at the first call and then reused by every
    // test of this fixture. The tests must therefore only read from it, or their results would
    // depend on the order in which they run.
    static test::Databases dbs = [] {
      test::Databases d = test::FreshDatabases(false);
      // The COMMIT entry is skipped and never sent; the other entries run one by one in list
      // order.
      for (const char* sql : kFixture)
        if (std::string(sql) != "COMMIT") Executa(d.main, sql);
      return d;
    }();
    return dbs;
  }
  std::vector<std::string> Rode(const std::string& sql) { return Coluna(Dbs().main, sql); }
  // The patients of the statement's rows, sorted (one row each).
  std::vector<std::string> Chaves(const std::string& sql) {
    // Wraps the statement as a derived table, so it must expose a column named NMATRICULA.
    // Duplicates are kept: a patient listed twice makes the comparison fail. The sort is by text,
    // which agrees with numeric order while all keys have three digits.
    auto v = Rode("SELECT Q.NMATRICULA FROM (" + sql + ") Q");
    std::sort(v.begin(), v.end());
    return v;
  }
  // Returns the first value and ignores further rows. The marker for no rows keeps that case apart
  // from a row with a blank value and from a count of 0, which the tests below expect in different
  // places.
  std::string Um(const std::string& sql) {
    auto v = Rode(sql);
    return v.empty() ? "<nenhum>" : v.front();
  }
};

TEST_F(Indicadores, EveryDefinedStatementRunsAndUndefinedOnesAreEmpty) {
  int rodadas = 0;
  // Two years, because some rules differ between them. The indicators run one past each end of 1
  // to 7, so that numbers without a definition are exercised too.
  for (int ano : {2021, 2024})
    for (int ind = 0; ind <= 8; ++ind) {
      for (int parte = 0; parte <= 6; ++parte) {
        for (bool exp : {false, true}) {
          std::string n = TIndicadores::Numerador(ind, ano, parte, "101", kDe, kAte, kDesde, exp);
          // An empty text means that the combination is undefined and is skipped; anything else
          // has to run on the real schema. The counter goes up only for statements that ran.
          if (!n.empty()) Rode(n), ++rodadas;
        }
        std::string d = TIndicadores::Denominador(ind, ano, parte, kDe, kAte, kDesde);
        if (!d.empty()) Rode(d), ++rodadas;
      }
      for (const std::string& s :
           {TIndicadores::Detalhe(ind, ano, "101", kDe, kAte, kDesde), TIndicadores::Filtro(ind, ano, kDe, kAte, kDesde),
            TIndicadores::Motivo(ind, ano, "101", kDe, kAte, kDesde)})
        if (!s.empty()) Rode(s), ++rodadas;
    }
  // Without this floor the loops would also pass if the builders returned empty texts throughout,
  // since empty texts are skipped.
  EXPECT_GT(rodadas, 100);
  struct Vazio {
    const char* caso;
    std::string texto;
  };
  // Each label gives the kind of statement, the indicator and, after the slash, the part. These
  // combinations are named one by one because the loops above accept an empty text without
  // complaint.
  const Vazio vazios[] = {
      {"D 0", TIndicadores::Denominador(0, 2024, 1, kDe, kAte, kDesde)},
      {"D 8", TIndicadores::Denominador(8, 2024, 1, kDe, kAte, kDesde)},
      {"D 4/3", TIndicadores::Denominador(4, 2024, 3, kDe, kAte, kDesde)},
      {"D 6/3", TIndicadores::Denominador(6, 2024, 3, kDe, kAte, kDesde)},
      {"D 5/4", TIndicadores::Denominador(5, 2024, 4, kDe, kAte, kDesde)},
      {"N 1/3", TIndicadores::Numerador(1, 2024, 3, "", kDe, kAte, kDesde, false)},
      {"N 4/3", TIndicadores::Numerador(4, 2024, 3, "", kDe, kAte, kDesde, false)},
      {"N 6/4", TIndicadores::Numerador(6, 2024, 4, "", kDe, kAte, kDesde, false)},
      {"N 5/6", TIndicadores::Numerador(5, 2024, 6, "", kDe, kAte, kDesde, false)},
      {"N 0", TIndicadores::Numerador(0, 2024, 1, "", kDe, kAte, kDesde, false)},
      {"Det 8", TIndicadores::Detalhe(8, 2024, "101", kDe, kAte, kDesde)},
      {"Filtro 0", TIndicadores::Filtro(0, 2024, kDe, kAte, kDesde)},
      {"Motivo 5", TIndicadores::Motivo(5, 2024, "101", kDe, kAte, kDesde)},
      // A key that is not a number reaches no statement.
      {"Det chave", TIndicadores::Detalhe(1, 2024, "1 OR 1=1", kDe, kAte, kDesde)},
      {"N 4/1 chave", TIndicadores::Numerador(4, 2024, 1, "101)--", kDe, kAte, kDesde, false)},
  };
  for (const auto& v : vazios) EXPECT_EQ(v.texto, "") << v.caso;
  // Indicators 1, 2 and 3 share one pregnancy population. The part plays no role there: 0 and 7
  // give the same text as 1.
  const std::string um = TIndicadores::Denominador(1, 2024, 1, kDe, kAte, kDesde);
  EXPECT_EQ(TIndicadores::Denominador(2, 2024, 0, kDe, kAte, kDesde), um);
  EXPECT_EQ(TIndicadores::Denominador(3, 2024, 7, kDe, kAte, kDesde), um);
}

// Membership goes by the DPP, which must fall from 01/05/2024 to 31/08/2024. Ana (07/07/2024) and
// Dora and Eva (10/05/2024) meet it, while Iris's 08/10/2023 does not. Carla also has an ending on
// record, but it is dated 01/05/2023, before her DUM of 01/10/2023, so it belongs to an earlier
// pregnancy and does not remove her.
TEST_F(Indicadores, PregnancyPopulationKeepsOnlyLivePregnanciesInTheWindowOncePerPatient) {
  const std::string d = TIndicadores::Denominador(1, 2024, 1, kDe, kAte, kDesde);
  // Bia's ended inside DUM..DPP, Fabio is a man, Gil floats, Iris's DPP is outside.
  EXPECT_EQ(Chaves(d), (std::vector<std::string>{"101", "103", "104", "105"}));
  // Reads one column of one patient's row from the population, by name, so the column order of the
  // statement does not matter.
  auto campo = [&](const char* coluna, const char* mat) {
    return Um("SELECT Q." + std::string(coluna) + " FROM (" + d + ") Q WHERE Q.NMATRICULA = " + mat);
  };
  // Two postings for the micro-area: the lowest unit's agent.
  EXPECT_EQ(campo("CD_AGENTE", "101"), "0000001");
  EXPECT_EQ(campo("CD_UNIDADE", "101"), "1");
  EXPECT_EQ(campo("INE_AGENTE", "101"), "1111");
  // DUM 49 days before the look-back start found, 51 not.
  EXPECT_EQ(campo("DUM", "104"), "14/07/2023");
  // Eva stays in the population by her DPP although her DUM of 12/07/2023 is too early to be
  // found. The column is then blank, but the row is not lost.
  EXPECT_EQ(campo("DUM", "105"), "");
  EXPECT_EQ(campo("QTD_GESTANTES", "101"), "1");
  EXPECT_EQ(campo("FLG_OK", "101"), "NÃO");
  EXPECT_EQ(campo("DE_PLANO_DENOMINADOR", "101"), "Denominador Ok");
}

// Ana has three prenatal sheets: week 10 with an export record, week 15 without one, and week 19
// at unit 3, which does not export. The third never counts; the other two separate the week limit
// from the export choice. The 2021 row shows that unit 3 is really left out, as week 19 is also
// below 21.
TEST_F(Indicadores, CountsFollowYearExportAndCodeLists) {
  struct Caso {
    int ind, ano, parte;
    bool exp;
    const char* coluna;
    const char* mat;
    const char* esperado;
  } casos[] = {
      {1, 2022, 1, false, "QTD_ATE_20", "101", "1"},  // week 10 before 13; week 15 not; unit 3 does not export
      {1, 2021, 1, false, "QTD_ATE_20", "101", "2"},  // both before 21
      {1, 2024, 2, false, "QTD_CONSULTAS", "101", "2"},
      {1, 2024, 2, true, "QTD_CONSULTAS", "101", "1"},   // only the exported sheet
      {1, 2024, 2, false, "QTD_CONSULTAS", "108", "1"},  // O24.4 meets the pregnancy condition
      {7, 2024, 2, false, "QTD_CONSULTAS", "108", "1"},  // ... and the diabetes one
      {6, 2024, 3, false, "QTD_CONSULTAS", "108", "<nenhum>"},
  };
  for (const auto& c : casos) {
    // The empty patient key asks for the counts of all patients, and the outer SELECT then picks
    // one. A patient without a matching sheet has no row at all, which is why Helo gives the
    // marker and not 0 for indicator 6.
    std::string sql = TIndicadores::Numerador(c.ind, c.ano, c.parte, "", kDe, kAte, kDesde, c.exp);
    EXPECT_EQ(Um("SELECT Q." + std::string(c.coluna) + " FROM (" + sql + ") Q WHERE Q.NMATRICULA = " + c.mat), c.esperado)
        << c.ind << "/" << c.parte << " " << c.ano << (c.exp ? " exp" : "");
  }
  // Cytology of one patient: exported means DATA2, which Helo's sheet lacks.
  EXPECT_EQ(Um(TIndicadores::Numerador(4, 2024, 1, "108", kDe, kAte, kDesde, false)), "1");
  // With a patient key, part 1 still returns a row when nothing counts, so the answer is 0. Part 2
  // lists patients, so there Helo simply disappears once the export is required.
  EXPECT_EQ(Um(TIndicadores::Numerador(4, 2024, 1, "108", kDe, kAte, kDesde, true)), "0");
  EXPECT_EQ(Chaves(TIndicadores::Numerador(4, 2024, 2, "", kDe, kAte, kDesde, false)), (std::vector<std::string>{"108"}));
  EXPECT_TRUE(Rode(TIndicadores::Numerador(4, 2024, 2, "", kDe, kAte, kDesde, true)).empty());
}

// Compares statement texts without running them, so it depends on the exact spelling, brackets and
// alias H included. A harmless rewording of the SQL would need a change here.
TEST_F(Indicadores, ExportChoiceChangesOnlyTheCountsAndPicksItsColumn) {
  struct Caso {
    // The column depends on the part as well as on the indicator: for 6, parts 1 and 2 look at
    // DATA2 while part 3 looks at DATA1.
    int ind, parte;
    const char* coluna;
  } casos[] = {{1, 1, "DATA1"}, {1, 2, "DATA1"}, {2, 1, "DATA1"}, {2, 2, "DATA1"}, {3, 1, "DATA1"},
               {4, 1, "DATA2"}, {5, 1, "DATA1"}, {5, 5, "DATA1"}, {6, 1, "DATA2"}, {6, 2, "DATA2"},
               {6, 3, "DATA1"}, {7, 1, "DATA1"}, {7, 2, "DATA1"}};
  for (const auto& c : casos) {
    std::string com = TIndicadores::Numerador(c.ind, 2024, c.parte, "101", kDe, kAte, kDesde, true);
    std::string sem = TIndicadores::Numerador(c.ind, 2024, c.parte, "101", kDe, kAte, kDesde, false);
    EXPECT_NE(com.find(std::string("(H.") + c.coluna + " IS NOT NULL)"), std::string::npos) << c.ind << "/" << c.parte;
    // Without the export choice the history table must not appear at all, since joining it could
    // drop sheets that have no history row.
    EXPECT_EQ(sem.find("HISTORICO_ESUS"), std::string::npos) << c.ind << "/" << c.parte;
  }
  // This part takes the export from a view of its own and not from a condition on H, so it is
  // checked apart from the table.
  EXPECT_NE(TIndicadores::Numerador(4, 2024, 2, "", kDe, kAte, kDesde, true).find("VESUS_CITOPATOLOGICO_EXP"),
            std::string::npos);
}

// The two women lie on either side of 25 x 365.25 = 9,131.25 days, so they show which way the age
// falls on a birthday at the window's end.
TEST_F(Indicadores, CytologyRegisteredWomenCountWholeYearsAtTheWindowEnd) {
  // Julia turns 25 on 31/08/2024 with seven leap days between (9,132 days): 25.
  // Karla turns 25 on 30/04/2023 with six (9,131 days): reads 24, left out.
  const std::string q2 = TIndicadores::Denominador(4, 2024, 2, kDe, kAte, "01/09/2023");
  const std::string q1 = TIndicadores::Denominador(4, 2023, 2, "01/01/2023", "30/04/2023", "01/05/2022");
  // Ana would be 29 and has a card, but no ESUS_DT_ENVIO, and she is not listed. Karla is 26 by
  // this date, but her ESUS_DT_ENVIO of 10/01/2023 lies before this window's start.
  EXPECT_EQ(Chaves(q2), (std::vector<std::string>{"110"}));
  EXPECT_TRUE(Chaves(q1).empty());
  EXPECT_EQ(Um("SELECT Q.IDADE FROM (" + q2 + ") Q"), "25");
  // Julia lives in the micro-area with two postings, so the rule of the lowest unit holds for this
  // population too.
  EXPECT_EQ(Um("SELECT Q.CD_AGENTE FROM (" + q2 + ") Q"), "0000001");
}

// A sheet meets the pregnancy, hypertension or diabetes condition by its ICPC, its ICD or
// its problem flag; met by one part or by all three, it counts and lists once.
TEST(IndicadoresCondicoes, EachPartOfTheConditionCountsAndTwoPartsCountOnce) {
  // A database of its own: these sheets would change the counts expected from the shared one.
  test::Databases d = test::FreshDatabases(false);
  std::vector<std::string> fixture = {
      "INSERT INTO CADUNI (CD_UNIDADE, NOMEFANTASIA, CNES) VALUES (1, 'UBS A', '1000001')",
      "INSERT INTO CADMEDICO (CD_MEDICO, NOME) VALUES ('0000010', 'MEDICA')",
      "INSERT INTO ESPECIALIDADES (CD_ESPEC, ESPECIFICACAO, CD_CBO) VALUES ('001', 'CLINICO', '225142')",
      "INSERT INTO TIPOFICHA (CD_TIPOFICHA, TIPOFICHA, FLG_FICHA_ESUS) VALUES ('T01', 'INDIVIDUAL', 'AIC')",
      "INSERT INTO CADCIAP (CD_CIAP, CD_SIA, DE_CIAP) VALUES (1, 'W78', 'GRAVIDEZ')",
      "INSERT INTO CADCIAP (CD_CIAP, CD_SIA, DE_CIAP) VALUES (2, 'K86', 'HIPERTENSAO')",
      "INSERT INTO CADCIAP (CD_CIAP, CD_SIA, DE_CIAP) VALUES (3, 'T90', 'DIABETES')",
      "INSERT INTO UNIDADE_PROF_ESPEC (CD_UNIDADE, CD_MEDICO, CD_ESPEC, INE) VALUES (1, '0000010', '001', '1111')",
      "INSERT INTO CADSOCIAL (NMATRICULA, NOME, SEXO, NCARTAO) VALUES (201, 'ANA', 'F', '700000000000201')",
      "INSERT INTO CADSOCIAL (NMATRICULA, NOME, SEXO, NCARTAO) VALUES (202, 'BIA', 'F', '700000000000202')",
  };
  // Sheet, patient, ICPC, ICD and the flags of prenatal care, hypertension and diabetes.
  struct Ficha {
    // The text fields are pasted into the INSERT as they stand, so a value brings its own SQL
    // quotes and a missing one is the word NULL. Sheets 14 and 24 meet one condition in all three
    // ways, and sheet 25 meets none.
    int nficha, paciente;
    const char *ciap, *cid, *prenatal, *hipertensao, *diabetes;
  } fichas[] = {
      {11, 201, "1", "NULL", "NULL", "NULL", "NULL"},     {12, 201, "NULL", "'O24.4'", "NULL", "NULL", "NULL"},
      {13, 201, "NULL", "NULL", "'S'", "NULL", "NULL"},   {14, 201, "1", "'O24.4'", "'S'", "NULL", "NULL"},
      {15, 201, "2", "NULL", "NULL", "NULL", "NULL"},     {21, 202, "2", "NULL", "NULL", "NULL", "NULL"},
      {22, 202, "NULL", "'I10'", "NULL", "NULL", "NULL"}, {23, 202, "NULL", "NULL", "NULL", "'S'", "NULL"},
      {24, 202, "2", "'I10'", "NULL", "'S'", "NULL"},     {25, 202, "NULL", "NULL", "NULL", "NULL", "NULL"},
      {26, 202, "3", "NULL", "NULL", "NULL", "'S'"},      {27, 202, "NULL", "NULL", "NULL", "NULL", "'S'"},
  };
  // The day of the sheet is its number without the first digit: sheet 14 becomes '2024-06-4'.
  // Numbers must therefore leave a valid day of June, which also keeps every sheet inside the
  // window.
  for (const Ficha& f : fichas) {
    const std::string n = std::to_string(f.nficha);
    fixture.push_back(
        "INSERT INTO FICHAATENDIMENTO (CD_UNIDADE, NFICHA, NMATRICULA, DATA, CD_TIPOFICHA, CD_ESPEC, CD_MEDICO, "
        "FLG_ESUS) VALUES (1, " +
        n + ", " + std::to_string(f.paciente) + ", '2024-06-" + n.substr(1) + "', 'T01', '001', '0000010', 'S')");
    fixture.push_back(
        "INSERT INTO FICHAATENDIMENTO_ESUS (CD_UNIDADE, NFICHA, CD_CIAP1, CD_CID, ESUS_DUM, ESUS_SEM_GESTACAO, "
        "FLG_PROB_PRENATAL, FLG_PROB_HIPERTENSAO, FLG_PROB_DIABETES) VALUES (1, " +
        n + ", " + f.ciap + ", " + f.cid + ", '2024-01-01', 20, " + f.prenatal + ", " + f.hipertensao + ", " + f.diabetes +
        ")");
  }
  for (const std::string& sql : fixture) Executa(d.main, sql);
  // Gives one entry for each of the two patients, in the order 201, 202. No row becomes "-", and
  // several rows become "x" and their number, so a patient who is listed twice cannot pass for a
  // correct count.
  auto conta = [&](const std::string& sql, const char* coluna) {
    std::vector<std::string> v;
    for (const char* p : {"201", "202"}) {
      auto r = Coluna(d.main, "SELECT Q." + std::string(coluna) + " FROM (" + sql + ") Q WHERE Q.NMATRICULA = " + p);
      v.push_back(r.empty() ? "-" : r.size() == 1 ? r.front() : "x" + std::to_string(r.size()));
    }
    return v;
  };
  using V = std::vector<std::string>;
  // Ana's sheets 11 to 14 count. Sheet 14 meets all three parts, so adding the parts up separately
  // would give 6 instead of 4.
  EXPECT_EQ(conta(TIndicadores::Numerador(1, 2024, 2, "", kDe, kAte, kDesde, false), "QTD_CONSULTAS"), (V{"4", "-"}));
  // Every sheet here is of week 20, past the limit of 13 that applies from 2022, so neither
  // patient has a row.
  EXPECT_EQ(conta(TIndicadores::Numerador(1, 2024, 1, "", kDe, kAte, kDesde, false), "QTD_ATE_20"), (V{"-", "-"}));
  // Ana has sheet 15. Bia has sheets 21 to 24, the last of them by all three parts.
  EXPECT_EQ(conta(TIndicadores::Numerador(6, 2024, 3, "", kDe, kAte, kDesde, false), "QTD_CONSULTAS"), (V{"1", "4"}));
  // Ana's two are sheets 12 and 14, as O24.4 is a diabetes code too. Bia's are 26, by ICPC and
  // flag together, and 27, by the flag alone.
  EXPECT_EQ(conta(TIndicadores::Numerador(7, 2024, 2, "", kDe, kAte, kDesde, false), "QTD_CONSULTAS"), (V{"2", "2"}));
  // The column list after F2 renames the filter's three columns by position, so the test does not
  // depend on the names inside the statement. This filter gives one row with the count for Ana.
  EXPECT_EQ(conta("SELECT F2.NMATRICULA, F2.QTD FROM (" + TIndicadores::Filtro(2, 2024, kDe, kAte, kDesde) +
                      ") F2 (NMATRICULA, INE, QTD)",
                  "QTD"),
            (V{"4", "-"}));
  // The filter of indicator 1 gives a row for each sheet instead, here 11 to 14, and sheet 14 must
  // not appear more than once.
  EXPECT_EQ(Coluna(d.main, "SELECT COUNT(*) FROM (" + TIndicadores::Filtro(1, 2024, kDe, kAte, kDesde) + ") Q"), (V{"4"}));
  // One population row a patient, whichever parts her sheets met.
  EXPECT_EQ(conta(TIndicadores::Denominador(6, 2024, 1, kDe, kAte, kDesde), "QTD_HIPERTENSOS"), (V{"1", "1"}));
  // The column is 1 in each row, so that adding it up counts patients: Bia's two diabetes sheets
  // still make one patient.
  EXPECT_EQ(conta(TIndicadores::Denominador(7, 2024, 1, kDe, kAte, kDesde), "QTD_DIABETICOS"), (V{"1", "1"}));
}

}  // namespace
