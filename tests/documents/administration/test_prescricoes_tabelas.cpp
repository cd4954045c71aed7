// The administration prescription and schedule classes on one fixture with rows in
// every state: the history list, planned moments, the monitor and observation days,
// the period list's IGNORAR and the repeat windows around midnight.
#include <gtest/gtest.h>

#include <algorithm>

#include "documents/administration/u_cronograma.h"
#include "model/model_teste.h"
#include "model/u_classe_fichaatendimento_cronograma.h"
#include "model/u_classe_fichaatendimento_prescricao.h"

using namespace vel;
using namespace vel::test;

namespace {

using V = std::vector<std::string>;

// Patient 9081: sheet 9981 of unit 1 (not in observation) and 9982 (in observation).
// Group 500 of sheet 9981: 9001 dipyrone 3 x 6 h (given, pending, suspended), prescribed
// 01/06 10:00, and 9002 a dressing prescribed 31/05 23:00. 9003, with no group: a
// conditional dose. 9005: doses around midnight for the repeat windows. 9004: sheet 9982.
const char* kFixture = R"(
INSERT INTO CADMEDICO (CD_MEDICO, NOME, TIPCODIGO, NUMEROCR, FLG_ATIVO) VALUES ('0000093', 'LUCIA PRADO', 'CRM', '7788', 'T');
INSERT INTO CADSOCIAL (NMATRICULA, NOME, NOME_FONETICO, SEXO, DATANASCIMENTO, ESUS_APELIDO) VALUES (9081, 'TEREZA LIMA', 'TEREZALIMA', 'F', '1970-01-02', 'TETE');
INSERT INTO FICHAATENDIMENTO (CD_UNIDADE, NFICHA, DATA, HORA, NMATRICULA) VALUES (1, 9981, '2026-05-31', '22:00', 9081);
INSERT INTO FICHAATENDIMENTO (CD_UNIDADE, NFICHA, DATA, HORA, NMATRICULA, FLG_OBSERVACAO) VALUES (1, 9982, '2026-06-01', '08:00', 9081, 'S');
INSERT INTO CADEST (CADPRO, ID, DISC1, UNID1, TIPOPRO, FLG_ATIVO, FLG_RECEITA, CD_PROCED) VALUES ('902.000.001', 92001, 'DIPIRONA 500MG/ML', 'AMP', 'P', 'T', 'S', '0301100012');
INSERT INTO CADSERVICO (CD_SERVICO, DE_SERVICO, CD_PROCED, FLG_ATIVO) VALUES (9901, 'CURATIVO SIMPLES', '0401010023', 'S');
INSERT INTO FICHAATENDIMENTO_PRESCRICAO (ID_PRESCRICAO, ID_PRESCRICAO_GRUPO, CD_UNIDADE, NFICHA, FLG_TIPO, CADPRO, QUAN_DOSE, UNIDADE, REPETIR, INTERVALO, TIPO_INTERVALO, CD_MEDICO, DT_PRESCRICAO, HR_PRESCRICAO, OBSERVACAO)
  VALUES (9001, 500, 1, 9981, 'M', '902.000.001', 1, 'AMP', 3, 6, 'H', '0000093', '2026-06-01', '10:00', 'SE DOR');
INSERT INTO FICHAATENDIMENTO_PRESCRICAO (ID_PRESCRICAO, ID_PRESCRICAO_GRUPO, CD_UNIDADE, NFICHA, FLG_TIPO, CD_SERVICO, QUAN_DOSE, REPETIR, TIPO_INTERVALO, CD_MEDICO, DT_PRESCRICAO, HR_PRESCRICAO)
  VALUES (9002, 500, 1, 9981, 'S', 9901, 1, 1, 'H', '0000093', '2026-05-31', '23:00');
INSERT INTO FICHAATENDIMENTO_PRESCRICAO (ID_PRESCRICAO, CD_UNIDADE, NFICHA, FLG_TIPO, CADPRO, QUAN_DOSE, REPETIR, TIPO_INTERVALO, DT_PRESCRICAO, HR_PRESCRICAO)
  VALUES (9003, 1, 9981, 'M', '902.000.001', 2, 1, 'H', '2026-06-01', '11:00');
INSERT INTO FICHAATENDIMENTO_PRESCRICAO (ID_PRESCRICAO, CD_UNIDADE, NFICHA, FLG_TIPO, CADPRO, QUAN_DOSE, REPETIR, TIPO_INTERVALO, DT_PRESCRICAO, HR_PRESCRICAO)
  VALUES (9004, 1, 9982, 'M', '902.000.001', 1, 1, 'H', '2026-06-01', '08:30');
INSERT INTO FICHAATENDIMENTO_PRESCRICAO (ID_PRESCRICAO, CD_UNIDADE, NFICHA, FLG_TIPO, CADPRO, QUAN_DOSE, REPETIR, TIPO_INTERVALO, DT_PRESCRICAO, HR_PRESCRICAO)
  VALUES (9005, 1, 9981, 'M', '902.000.001', 1, 1, 'H', '2026-05-30', '20:00');
INSERT INTO FICHAATENDIMENTO_CRONOGRAMA (ID_CRONOGRAMA, ID_PRESCRICAO, ID_PRESCRICAO_GRUPO, DATA, HORA, CADPRO, QUAN_DOSE, UNIDADE, FLG_OK, DATA_OK, HORA_OK, CD_MEDICO_OK)
  VALUES (8001, 9001, 500, '2026-06-01', '10:00', '902.000.001', 1, 'AMP', 'S', '2026-06-01', '10:05', '0000093');
INSERT INTO FICHAATENDIMENTO_CRONOGRAMA (ID_CRONOGRAMA, ID_PRESCRICAO, ID_PRESCRICAO_GRUPO, DATA, HORA, CADPRO, QUAN_DOSE, UNIDADE)
  VALUES (8002, 9001, 500, '2026-06-01', '16:00', '902.000.001', 1, 'AMP');
INSERT INTO FICHAATENDIMENTO_CRONOGRAMA (ID_CRONOGRAMA, ID_PRESCRICAO, ID_PRESCRICAO_GRUPO, DATA, HORA, CADPRO, QUAN_DOSE, UNIDADE, FLG_OK, DATA_SUSP, HORA_SUSP, CD_MEDICO_SUSP, OBSERVACAO_SUSP)
  VALUES (8003, 9001, 500, '2026-06-01', '22:00', '902.000.001', 1, 'AMP', 'X', '2026-06-01', '20:00', '0000093', 'ALTA');
INSERT INTO FICHAATENDIMENTO_CRONOGRAMA (ID_CRONOGRAMA, ID_PRESCRICAO, ID_PRESCRICAO_GRUPO, DATA, HORA, CD_SERVICO, QUAN_DOSE)
  VALUES (8004, 9002, 500, '2026-06-01', '09:00', 9901, 1);
INSERT INTO FICHAATENDIMENTO_CRONOGRAMA (ID_CRONOGRAMA, ID_PRESCRICAO, DATA, HORA, CADPRO, QUAN_DOSE, FLG_CONDICIONAL, CONDICAO)
  VALUES (8005, 9003, '2026-06-01', '00:00', '902.000.001', 2, 'S', 'SE FEBRE');
INSERT INTO FICHAATENDIMENTO_CRONOGRAMA (ID_CRONOGRAMA, ID_PRESCRICAO, DATA, HORA, CADPRO, QUAN_DOSE)
  VALUES (8006, 9004, '2026-06-01', '11:00', '902.000.001', 1);
INSERT INTO FICHAATENDIMENTO_CRONOGRAMA (ID_CRONOGRAMA, ID_PRESCRICAO, DATA, HORA, CADPRO, QUAN_DOSE) VALUES (8007, 9005, '2026-05-30', '21:00', '902.000.001', 1);
INSERT INTO FICHAATENDIMENTO_CRONOGRAMA (ID_CRONOGRAMA, ID_PRESCRICAO, DATA, HORA, CADPRO, QUAN_DOSE) VALUES (8008, 9005, '2026-05-30', '23:00', '902.000.001', 1);
INSERT INTO FICHAATENDIMENTO_CRONOGRAMA (ID_CRONOGRAMA, ID_PRESCRICAO, DATA, HORA, CADPRO, QUAN_DOSE) VALUES (8009, 9005, '2026-05-31', '00:30', '902.000.001', 1);
INSERT INTO FICHAATENDIMENTO_CRONOGRAMA (ID_CRONOGRAMA, ID_PRESCRICAO, DATA, HORA, CADPRO, QUAN_DOSE) VALUES (8010, 9005, '2026-05-20', '08:00', '902.000.001', 1);
INSERT INTO PRODUCAO (CD_UNIDADE, NPRODUCAO, DATA, NMATRICULA, CD_PROCED, QTD, ID_CRONOGRAMA) VALUES (1, 77001, '2026-06-01', 9081, '0301100012', 1, 8001);
)";

// Each TEST_F gets its own instance, so each test starts from fresh databases with the fixture
// loaded by SetUp, and rows a test adds for itself never reach another one.
class Prescricoes : public ::testing::Test {
 protected:
  void SetUp() override { dm.Executar(kFixture); }
  // Runs the statement a model class gives for the number tipo and turns each row into one string:
  // the asked columns in order, joined by "|", with "-" for a null. Row order is kept, so a caller
  // that compares without sorting also checks the statement's ordering.
  V Ler(const TClasse_Base& c, int tipo, const Parametros& ps, const std::vector<std::string>& colunas) {
    auto cds = Abrir(dm, c.Get_SQL(tipo), ps);
    return Linhas(*cds, colunas);
  }
  // Declared before dm on purpose: members are built in declaration order, and dm takes dbs.main
  // in its initialiser.
  Databases dbs = FreshDatabases();
  Leitura dm{dbs.main};
  // Shared parameter sets, one for sheet 9981 and one for the unit's day. They are const, so a
  // test that needs one more parameter adds it to a copy.
  const Parametros ficha{{"CD_UNIDADE", 1}, {"NFICHA", 9981}};
  const Parametros dia{{"CD_UNIDADE", 1}, {"DATA", Data(2026, 6, 1)}};
};

// Date and time add up to one value, the days in the whole part and the hour in the fraction, so a
// moment can be compared as a single number.
Variant Momento(int a, int m, int d, int h, int min) {
  return Variant::FromDateTime(EncodeDate(a, m, d) + EncodeTime(h, min, 0));
}

}  // namespace

TEST_F(Prescricoes, ASheetsPrescriptionsAndAGroupsItems) {
  // The newest prescription comes first: 9003 (01/06 11:00), 9001 (01/06 10:00), 9002 (31/05
  // 23:00), 9005 (30/05 20:00). 9003 and 9005 have no professional, so the council is null but the
  // rows must still appear. 9004 is absent because it belongs to sheet 9982.
  EXPECT_EQ(Ler(TFichaatendimento_prescricao, 3, ficha, {"ID_PRESCRICAO", "DISC1", "DE_SERVICO", "MEDICO_CONSELHO"}),
            (V{"9003|DIPIRONA 500MG/ML|-|-", "9001|DIPIRONA 500MG/ML|-|CRM", "9002|-|CURATIVO SIMPLES|CRM",
               "9005|DIPIRONA 500MG/ML|-|-"}));
  // The parameter is called ID_PRESCRICAO but here receives the group number 500, and both items
  // of the group come back. The patient number is not in the prescription's inserted columns; it
  // is the one of the sheet.
  EXPECT_EQ(Ler(TFichaatendimento_prescricao, 4, {{"ID_PRESCRICAO", 500}}, {"ID_PRESCRICAO", "NMATRICULA"}),
            (V{"9001|9081", "9002|9081"}));
  // A prescription without a group is a group of its own.
  EXPECT_EQ(Ler(TFichaatendimento_prescricao, 4, {{"ID_PRESCRICAO", 9003}}, {"ID_PRESCRICAO"}), (V{"9003"}));
}

TEST_F(Prescricoes, HistoryHeadsEachGroupWithItsEarliestMomentAndShowsRepetitionOnlyWhenRepeated) {
  // Two kinds of row share these columns. A heading fills the prescription's date, hour and
  // description and leaves the dose columns null; a dose row does the reverse. The repetition
  // columns are filled for 9001 (REPETIR 3) and null for 9002 and 9003 (REPETIR 1).
  const V linhas = Ler(TFichaatendimento_cronograma, 3, ficha,
                       {"ID_PRESCRICAO", "DT_PRESCRICAO", "HR_PRESCRICAO", "DESCRICAO", "DATA", "HORA", "FLG_OK", "REPETIR",
                        "VEZES", "INTERVALO", "TIPO_INTERVALO"});
  // The lowest date and the lowest hour taken apart would give 31/05 from 9002 and 10:00 from
  // 9001, a moment at which nothing was prescribed. The dose rows are written here already in
  // sorted order, as the comparison below needs.
  const V esperado{
      // Group 500: the heading takes 31/05 23:00, the moment of its earliest item (not 31/05 10:00).
      "500|31/05/2026|23:00:00|LUCIA PRADO prescreveu:|-|-|-|-|-|-|-",
      "500|-|-|   CURATIVO SIMPLES|01/06/2026|09:00:00|-|-|-|-|-",
      "500|-|-|   DIPIRONA 500MG/ML|01/06/2026|10:00:00|S|3| vez(es) |6|H",
      "500|-|-|   DIPIRONA 500MG/ML|01/06/2026|16:00:00|-|3| vez(es) |6|H",
      "500|-|-|   DIPIRONA 500MG/ML|01/06/2026|22:00:00|X|3| vez(es) |6|H",
      "9003|01/06/2026|11:00:00|MEDICO NÃO INFORMADO prescreveu:|-|-|-|-|-|-|-",
      "9003|-|-|   DIPIRONA 500MG/ML|01/06/2026|00:00:00|-|-|-|-|-",
  };
  // Must stop the test on a short result, since the slices below reach seven rows in and would run
  // past the end.
  ASSERT_GE(linhas.size(), esperado.size());
  // Rows of one group come in no fixed order after the heading: compare as sets per group.
  V grupo500(linhas.begin(), linhas.begin() + 5), grupo9003(linhas.begin() + 5, linhas.begin() + 7);
  // The heading is checked in place and left out of the sort, which starts at the second row;
  // sorting it too would hide a heading that came after its doses.
  EXPECT_EQ(grupo500[0], esperado[0]);
  std::sort(grupo500.begin() + 1, grupo500.end());
  EXPECT_EQ(grupo500, V(esperado.begin(), esperado.begin() + 5));
  // One heading and one dose, so there is nothing to sort here.
  EXPECT_EQ(grupo9003, V(esperado.begin() + 5, esperado.end()));
  EXPECT_EQ(linhas.size(), 7u + 5u);  // 9005: a heading and four rows
}

TEST_F(Prescricoes, ConditionalDosesHaveNoPlannedMomentAndStayOffTheTimedLists) {
  // 8005 is stored with 01/06 and 00:00, but that hour is no real plan: the sheet's list must show
  // both planned columns as null, while the timed dose 8002 keeps its own.
  const std::vector<std::string> cols{"ID_CRONOGRAMA", "DATA_PREV", "HORA_PREV"};
  const V sheet = Ler(TFichaatendimento_cronograma, 4, ficha, cols);
  EXPECT_NE(std::find(sheet.begin(), sheet.end(), "8005|-|-"), sheet.end());
  EXPECT_NE(std::find(sheet.begin(), sheet.end(), "8002|01/06/2026|16:00:00"), sheet.end());

  // A statement number with the doses it must return, in the order it must return them.
  struct Caso {
    int tipo;
    V ids;
  };
  // The timed lists follow the hour: 8004 at 09:00, 8001 at 10:00, 8006 at 11:00, 8002 at 16:00,
  // 8003 at 22:00. Given and suspended doses stay in. In list 26 the conditional 8005 comes first,
  // where its stored 00:00 puts it.
  const Caso casos[] = {
      {7, {"8004", "8001", "8006", "8002", "8003"}},  // the unit's day, no conditional dose
      {10, {"8001", "8006", "8002", "8003"}},         // medicines
      {11, {"8004"}},                                 // services
      {23, {"8006"}},                                 // sheets in observation
      {25, {"8006"}},
      {24, {}},
      {26, {"8005", "8004", "8001", "8002", "8003"}},  // outside observation, the conditional dose too
  };
  // Compared unsorted, so the order counts; the check after it relies on that order to find 8001
  // in the second row of list 7.
  for (const Caso& c : casos) EXPECT_EQ(Ler(TFichaatendimento_cronograma, c.tipo, dia, {"ID_CRONOGRAMA"}), c.ids) << c.tipo;

  // The monitor's columns: the billed procedure and the patient.
  EXPECT_EQ(Ler(TFichaatendimento_cronograma, 7, dia,
                {"ID_CRONOGRAMA", "CD_PROCED", "CD_PROCED_FAT", "NPRODUCAO", "PACIENTE", "FLG_SEL"})[1],
            "8001|0301100012|0301100012|77001|TEREZA LIMA|N");
}

TEST_F(Prescricoes, ADoseWithTwoProductionRowsShowsOnceWithItsFirstRowWhole) {
  // Dose 8001 billed twice: the fixture's 77001 and 76990, recorded after it but numbered
  // before it. Dose 8006 (in observation): 78002, whose procedure has no catalogue row,
  // then 78001: the procedure, its name and the number must not come from two rows.
  dm.Executar(R"(
INSERT INTO CADPROCED (CD_PROCED, NOME) VALUES ('0399990001', 'ADMINISTRACAO DE MEDICAMENTO');
INSERT INTO CADPROCED (CD_PROCED, NOME) VALUES ('0399990002', 'CURATIVO');
INSERT INTO PRODUCAO (CD_UNIDADE, NPRODUCAO, DATA, NMATRICULA, CD_PROCED, QTD, ID_CRONOGRAMA) VALUES (1, 76990, '2026-06-01', 9081, '0399990002', 1, 8001);
INSERT INTO PRODUCAO (CD_UNIDADE, NPRODUCAO, DATA, NMATRICULA, CD_PROCED, QTD, ID_CRONOGRAMA) VALUES (1, 78002, '2026-06-01', 9081, '0399990009', 1, 8006);
INSERT INTO PRODUCAO (CD_UNIDADE, NPRODUCAO, DATA, NMATRICULA, CD_PROCED, QTD, ID_CRONOGRAMA) VALUES (1, 78001, '2026-06-01', 9081, '0399990001', 1, 8006);
)");
  // The last three columns all depend on the production row chosen. For 8001 the lowest value of
  // each column apart would pair number 76990 with procedure 0301100012, which belongs to 77001.
  const std::vector<std::string> cols{"ID_CRONOGRAMA", "NPRODUCAO", "CD_PROCED_FAT", "DE_PROCED_FAT"};
  // Carries its own parameters and the whole rows expected, not just the ids.
  struct Caso {
    int tipo;
    Parametros ps;
    V linhas;
  };
  // The lowest production number wins whatever the insertion order: 76990 for 8001 and 78001 for
  // 8006. Exact lists also show that the second production row does not multiply a dose: list 7
  // still has five rows.
  const Caso casos[] = {
      {7,
       dia,
       {"8004|-|-|-", "8001|76990|0399990002|CURATIVO", "8006|78001|0399990001|ADMINISTRACAO DE MEDICAMENTO", "8002|-|-|-",
        "8003|-|-|-"}},
      {26, dia, {"8005|-|-|-", "8004|-|-|-", "8001|76990|0399990002|CURATIVO", "8002|-|-|-", "8003|-|-|-"}},
      {23, dia, {"8006|78001|0399990001|ADMINISTRACAO DE MEDICAMENTO"}},
      {25, dia, {"8006|78001|0399990001|ADMINISTRACAO DE MEDICAMENTO"}},
  };
  for (const Caso& c : casos) EXPECT_EQ(Ler(TFichaatendimento_cronograma, c.tipo, c.ps, cols), c.linhas) << c.tipo;
  // The sheet's billing list: the same row's number and name.
  const V ficha27 = Ler(TFichaatendimento_cronograma, 27, ficha, {"ID_CRONOGRAMA", "NPRODUCAO", "DE_PROCED_FAT"});
  // Only 8001 is looked for, as the order and the other rows of this list are not what is tested
  // here.
  EXPECT_NE(std::find(ficha27.begin(), ficha27.end(), "8001|76990|CURATIVO"), ficha27.end());
  // rfind with position 0 is a prefix test, and the "|" after the number stops a longer id from
  // matching. One hit means the two production rows did not double the dose.
  EXPECT_EQ(std::count_if(ficha27.begin(), ficha27.end(), [](const std::string& l) { return l.rfind("8001|", 0) == 0; }), 1);
}

// IGNORAR names the state to leave out, and a null FLG_OK counts as "N". "Z" matches no state, so
// it drops nothing further, yet the suspended 8003 is missing even then. The service dose 8004 is
// in none of the results.
TEST_F(Prescricoes, PeriodListLeavesOutSuspendedRowsAndTheStateToIgnore) {
  struct Caso {
    const char* ignorar;
    V ids;
  };
  const Caso casos[] = {
      {"S", {"8002", "8005", "8006"}},  // only pending rows
      {"N", {"8001"}},                  // only administered rows: pending counts as "N"
      {"Z", {"8001", "8002", "8005", "8006"}},
  };
  for (const Caso& c : casos) {
    // No unit is passed, so doses of both sheets come back: 8006 is from 9982. The order is not
    // part of this check, hence the sort.
    V ids = Ler(TFichaatendimento_cronograma, 15,
                {{"DATA1", Data(2026, 6, 1)}, {"DATA2", Data(2026, 6, 1)}, {"IGNORAR", c.ignorar}}, {"ID_CRONOGRAMA"});
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(ids, c.ids) << c.ignorar;
  }
  // Statement 16 also takes the unit. With the same day and "Z", statement 15 returned four doses,
  // so the empty result here comes from unit 2 alone.
  EXPECT_EQ(Ler(TFichaatendimento_cronograma, 16,
                {{"CD_UNIDADE", 2}, {"DATA1", Data(2026, 6, 1)}, {"DATA2", Data(2026, 6, 1)}, {"IGNORAR", "Z"}},
                {"ID_CRONOGRAMA"}),
            V{});
}

TEST_F(Prescricoes, RepeatWindowsCompareTheWholeMomentAroundMidnight) {
  // At 01:00 on the 1st the last 27 hours start at 22:00 on the 30th: 23:00 of the 30th
  // and 00:30 of the 31st are in, 21:00 of the 30th is out.
  const Variant agora = Momento(2026, 6, 1, 1, 0);
  // Takes the parameters by value, so adding MOMENTO leaves the shared const set untouched. The
  // moment is fixed rather than read from the clock, which keeps the windows the same on any day.
  auto ids = [&](int tipo, Parametros ps) {
    ps.push_back({"MOMENTO", agora});
    V r = Ler(TFichaatendimento_cronograma, tipo, ps, {"ID_CRONOGRAMA"});
    std::sort(r.begin(), r.end());
    return r;
  };
  // The window has only a lower bound: 8002 at 16:00 on the 1st is later than 01:00 and still in.
  // Testing date and hour apart would lose 8009, whose 00:30 is below 22:00 although its day is
  // later.
  const V ultimas27{"8001", "8002", "8003", "8004", "8005", "8006", "8008", "8009"};
  V daFicha = ultimas27;
  // The sheet's window lacks 8006, a dose of sheet 9982; the patient's window, by NMATRICULA,
  // covers both sheets.
  daFicha.erase(std::find(daFicha.begin(), daFicha.end(), "8006"));
  EXPECT_EQ(ids(30, ficha), daFicha);
  EXPECT_EQ(ids(32, {{"NMATRICULA", 9081}}), ultimas27);
  // The last week leaves the 20th out.
  V semana = daFicha;
  // 8007, at 21:00 on the 30th, missed the 27 hours by one hour but is well inside the week.
  semana.push_back("8007");
  std::sort(semana.begin(), semana.end());
  EXPECT_EQ(ids(31, ficha), semana);
  // The eight doses of the 27 hours plus 8007; 8010, twelve days back, stays out.
  EXPECT_EQ(ids(33, {{"NMATRICULA", 9081}}).size(), 9u);
  // Statement 34 takes no moment and so has no window: even 8010 is there, at the end because the
  // newest come first.
  EXPECT_EQ(Ler(TFichaatendimento_cronograma, 34, {{"NMATRICULA", 9081}}, {"ID_CRONOGRAMA"}).back(), "8010");
  // The tick: a suspended dose is offered unticked; the names fall back to the service's.
  EXPECT_EQ(Ler(TFichaatendimento_cronograma, 31, {{"CD_UNIDADE", 1}, {"NFICHA", 9981}, {"MOMENTO", agora}},
                {"ID_CRONOGRAMA", "FLG_REPETIR", "DISC1", "FLG_TIPO"})
                .front(),
            "8003|N|DIPIRONA 500MG/ML|M");
}

TEST_F(Prescricoes, PeriodConditionTakesWholeDaysBetweenAndTheEndsFromTheirTimes) {
  // A refused period has a message in erro and no ids; an accepted one has an empty erro.
  struct Caso {
    const char* nome;
    TDateTime d1, h1, d2, h2;
    V ids;  // sorted
    const char* erro;
  };
  // A blank time cannot be 0, because 0 is midnight, a valid hour. For a date the blank is 0, as
  // the last case passes it.
  const TDateTime vazia = -1;
  // Day first, then month, the order the cases are read in; EncodeDate wants the month before the
  // day.
  auto d = [](int dia, int mes) { return EncodeDate(2026, mes, dia); };
  auto h = [](int hora, int min) { return EncodeTime(hora, min, 0); };
  // In the first case 8007 (21:00 on the 30th) is before the start and 8002 (16:00 on the 1st)
  // after the end, while 8009 at 00:30 on the 31st is in because the middle day has no hour limit.
  // The conditional 8005 counts at its stored 00:00: in when the last day is taken from its
  // beginning, out between 09:00 and 17:00.
  const Caso casos[] = {
      {"two days apart: the day between whole, the ends from and up to their times",
       d(30, 5),
       h(22, 0),
       d(1, 6),
       h(12, 0),
       {"8001", "8005", "8008", "8009"},
       ""},
      {"one day apart with blank times: both days whole",
       d(31, 5),
       vazia,
       d(1, 6),
       vazia,
       {"8001", "8002", "8003", "8005", "8009"},
       ""},
      {"one day between two times", d(1, 6), h(9, 0), d(1, 6), h(17, 0), {"8001", "8002"}, ""},
      {"one day with blank times: the whole day", d(1, 6), vazia, d(1, 6), vazia, {"8001", "8002", "8003", "8005"}, ""},
      {"the end before the start",
       d(1, 6),
       h(8, 0),
       d(31, 5),
       h(8, 0),
       {},
       "O período informado é inválido: o fim é anterior ao início!"},
      {"a blank date", 0, vazia, d(1, 6), vazia, {}, "Informe as datas do período!"},
  };
  for (const Caso& c : casos) {
    // "FC." is put before the column names, so it has to agree with the alias used by the
    // statement that receives the condition.
    const TCondicaoPeriodo p = CondicaoPeriodo(c.d1, c.h1, c.d2, c.h2, "FC.");
    EXPECT_EQ(p.Erro, c.erro) << c.nome;
    // A refusal must come with no condition at all, and no query is run for it.
    if (!p.Erro.empty()) {
      EXPECT_TRUE(p.SQL.empty()) << c.nome;
      continue;
    }
    // A copy, since the period's own parameters are added to the sheet's. Their names come from
    // the same result as the SQL, so the two must be used together.
    Parametros ps = ficha;
    // Medicines only, which is why the service dose 8004 is in no expected list.
    ps.push_back({"FLG_TIPO", "M"});
    for (const auto& [nome, valor] : p.Parametros) ps.push_back({nome, valor});
    auto cds = Abrir(dm, CronogramaRepeticaoFicha(p.SQL), ps);
    V ids = Linhas(*cds, {"ID_CRONOGRAMA"});
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(ids, c.ids) << c.nome;
    // Each accepted case uses dates in 2026, so a date written into the text of the condition
    // would show up here.
    EXPECT_EQ(p.SQL.find("2026"), std::string::npos) << "values go as parameters: " << c.nome;
  }
}
