// The indicator data module: the period table, the totals of a master and their
// following a filter, the detail that follows the master with its window, and an
// empty master that leaves the detail and the counters alone.
#include <gtest/gtest.h>

#include <string>

#include "frame/sessao_regras_vel.h"
#include "frame/u_dm.h"
#include "indicators/u_classe_previne_brasil.h"
#include "indicators/u_dm_indicadores.h"
#include "platform/ui/panel.h"

using namespace vel;

namespace {

// Each expected row can be traced from the last day of its period. For 2/2024 that is 31/08/2024:
// twelve months back begins on 01/09/2023, thirty-six on 01/09/2021, and the twelve months split
// at 29/02/2024 and 01/03/2024. The 2023 row puts the same split at 28/02, so the month end has to
// follow leap years, and 3/2024 has a twelve-month look-back that stays inside its own year.
TEST(PeriodoIndicador, WindowsOfEachFourMonthPeriod) {
  struct Caso {
    int q, ano;
    // Filled by position: the six strings of a row must keep the member order of
    // TPeriodoIndicador.
    TPeriodoIndicador esperado;
  } casos[] = {
      {1, 2024, {"01/01/2024", "30/04/2024", "01/05/2023", "01/05/2021", "31/10/2023", "01/11/2023"}},
      {2, 2024, {"01/05/2024", "31/08/2024", "01/09/2023", "01/09/2021", "29/02/2024", "01/03/2024"}},
      {2, 2023, {"01/05/2023", "31/08/2023", "01/09/2022", "01/09/2020", "28/02/2023", "01/03/2023"}},
      {3, 2024, {"01/09/2024", "31/12/2024", "01/01/2024", "01/01/2022", "30/06/2024", "01/07/2024"}},
  };
  for (const auto& c : casos) {
    TPeriodoIndicador p = PeriodoIndicador(c.q, c.ano);
    EXPECT_EQ(p.DataDe, c.esperado.DataDe) << c.q << "/" << c.ano;
    EXPECT_EQ(p.DataAte, c.esperado.DataAte) << c.q << "/" << c.ano;
    EXPECT_EQ(p.DataDesde, c.esperado.DataDesde) << c.q << "/" << c.ano;
    EXPECT_EQ(p.DataDesde3, c.esperado.DataDesde3) << c.q << "/" << c.ano;
    EXPECT_EQ(p.Semestre1, c.esperado.Semestre1) << c.q << "/" << c.ano;
    EXPECT_EQ(p.Semestre2, c.esperado.Semestre2) << c.q << "/" << c.ano;
  }
}

// Two hypertensive patients with sheets in both semesters of Q2 2024's window.
const std::initializer_list<const char*> kFixtureModulo = {
    "INSERT INTO CADCIAP (CD_CIAP, CD_SIA, DE_CIAP) VALUES (9901, 'K86', 'HIPERTENSAO SEM COMPLICACOES')",
    "INSERT INTO CADSOCIAL (NMATRICULA, NOME, SEXO, NCARTAO, ESUS_HIPERTENSO_ENVIO) VALUES (9801, 'AAA HIPER', 'M', "
    "'700000000009801', 'S')",
    "INSERT INTO CADSOCIAL (NMATRICULA, NOME, SEXO, NCARTAO, ESUS_HIPERTENSO_ENVIO) VALUES (9802, 'AAB HIPER', 'F', "
    "'700000000009802', 'S')",
    "INSERT INTO FICHAATENDIMENTO (CD_UNIDADE, NFICHA, NMATRICULA, DATA, PRESSAO1, PRESSAO2) VALUES ((SELECT MIN(CD_UNIDADE) "
    "FROM CADUNI), 98001, 9801, '2023-10-10', 140, 90)",
    "INSERT INTO FICHAATENDIMENTO_ESUS (CD_UNIDADE, NFICHA, CD_CIAP1) VALUES ((SELECT MIN(CD_UNIDADE) FROM CADUNI), "
    "98001, 9901)",
    "INSERT INTO FICHAATENDIMENTO (CD_UNIDADE, NFICHA, NMATRICULA, DATA, PRESSAO1, PRESSAO2) VALUES ((SELECT MIN(CD_UNIDADE) "
    "FROM CADUNI), 98002, 9801, '2024-06-10', 130, 80)",
    "INSERT INTO FICHAATENDIMENTO_ESUS (CD_UNIDADE, NFICHA, CD_CIAP1) VALUES ((SELECT MIN(CD_UNIDADE) FROM CADUNI), "
    "98002, 9901)",
};

// The steps share one master dataset and build on each other: empty, two rows, scrolled, edited,
// filtered, closed. Moving a step changes what the later ones start from.
TEST(DmIndicadores, DetailFollowsTheMasterWithItsWindowAndTotalsFollowAFilter) {
  test::SessaoUnidade s(kFixtureModulo);
  // The demo's indicator patients load, with the views over their sheets.
  EXPECT_EQ(s.Um("SELECT COUNT(*) FROM CADSOCIAL WHERE NMATRICULA BETWEEN 6201 AND 6213"), "13");
  EXPECT_EQ(s.Um("SELECT COUNT(*) FROM VESUS_GESTANTES WHERE NMATRICULA = 6205 AND FLG_ORIGEM = 'B'"), "1");
  EXPECT_EQ(s.Um("SELECT COUNT(*) FROM VESUS_CITOPATOLOGICO_EXP WHERE NMATRICULA BETWEEN 6201 AND 6213"), "1");
  s.c->Run([&] {
    TdmInd& d = dmInd();
    TPanel mestre(nullptr, "pnMestre"), det(nullptr, "pnDet");
    d.DefinePeriodo(2, 2024);
    TClientDataSet& m = d.cdsI6;
    // An empty master: no detail, no counter.
    d.pnReg_Org = &mestre;
    d.pnReg_Org_Det = &det;
    dm().cdsGet_Data.Close();
    // The extra condition is glued to the end of the text, so this denominator must end inside a
    // WHERE clause that knows the patient under the alias P. The key -1 matches nobody, which
    // leaves the master open but without rows.
    dm().cdsGet_Data.SetCommandText(TIndicadores::Denominador(6, 2024, 2, d.DataDe, d.DataAte, d.DataDesde) +
                                    " AND P.NMATRICULA = -1");
    dm().cdsGet_Data.OpenSetDataTo(m);
    EXPECT_TRUE(m.IsEmpty());
    EXPECT_FALSE(d.cdsI6_Detalhe.Active());
    EXPECT_EQ(mestre.Caption(), "");

    dm().cdsGet_Data.Close();
    dm().cdsGet_Data.SetCommandText(TIndicadores::Denominador(6, 2024, 2, d.DataDe, d.DataAte, d.DataDesde) +
                                    " AND P.NMATRICULA IN (9801, 9802)");
    dm().cdsGet_Data.OpenSetDataTo(m);
    ASSERT_EQ(m.RecordCount(), 2);
    m.First();
    EXPECT_EQ(m.FieldByName("NOME").AsString(), "AAA HIPER");
    // NUMERADOR and DENOMINADOR show totals over the master's rows, not values of the current one:
    // two patients, neither of them counted yet.
    EXPECT_EQ(m.FieldByName("DENOMINADOR").DisplayText(), "2");
    EXPECT_EQ(m.FieldByName("NUMERADOR").DisplayText(), "0");
    // From 2022 only the second semester's sheets are listed.
    d.I6_AtualizaDetalhe();
    ASSERT_TRUE(d.cdsI6_Detalhe.Active());
    // 9801 has sheets of 10/10/2023 and 10/06/2024. The window opens on 01/03/2024, so the June
    // sheet is the one left.
    EXPECT_EQ(d.cdsI6_Detalhe.RecordCount(), 1);
    EXPECT_NE(d.Comando().find("'03/01/2024'"), std::string::npos);
    // Changes the year and leaves the dates of 2/2024 in place. Under the 2021 rule the window
    // opens on 01/09/2023 and takes in the October sheet as well.
    d.Ano = 2021;
    d.I6_AtualizaDetalhe();
    EXPECT_EQ(d.cdsI6_Detalhe.RecordCount(), 2);
    // Put back before the scroll, because the refill goes by Ano again.
    d.Ano = 2024;
    // A scroll refills the detail and writes both counters.
    m.Next();
    EXPECT_EQ(m.FieldByName("NMATRICULA").AsString(), "9802");
    EXPECT_TRUE(d.cdsI6_Detalhe.IsEmpty());
    // The captions hold position/total after three blanks. 9802 is the second of two patients and
    // has no sheet, hence 0/0 for the detail.
    EXPECT_EQ(mestre.Caption(), "   2/2");
    EXPECT_EQ(det.Caption(), "   0/0");
    // Totals follow a filter.
    m.Edit();
    m.FieldByName("QTD_CONTAR").SetAsInteger(1);
    m.Post();
    EXPECT_EQ(m.FieldByName("NUMERADOR").DisplayText(), "1");
    // The row counted above is 9802, the current one when QTD_CONTAR was set. Filtering down to
    // 9801 takes it out of both totals: the numerator falls from 1 to 0 and the denominator from 2
    // to 1.
    m.SetFilter("NMATRICULA = 9801");
    m.SetFiltered(true);
    EXPECT_EQ(m.FieldByName("NUMERADOR").DisplayText(), "0");
    EXPECT_EQ(m.FieldByName("DENOMINADOR").DisplayText(), "1");
    // Closed master: a scroll event does nothing.
    m.Close();
    std::string antes = mestre.Caption();
    // Calls the handler by hand, since a closed dataset has no row to scroll to.
    m.AfterScroll(m);
    EXPECT_EQ(mestre.Caption(), antes);
    // Both panels end with this lambda, so the module must let go of them here or a later scroll
    // could write through dangling pointers.
    d.pnReg_Org = d.pnReg_Org_Det = nullptr;
  });
}

TEST(DmIndicadores, EachDetailLooksBackFromItsOwnWindowStart) {
  // Q2: twelve months from 01/09 of the year before, thirty-six from three years
  // before, the second semester from 01/03 (literals are MM/DD/YYYY).
  struct Caso {
    // The indicator counts from 1 and is used less one as the index into both arrays below.
    // Indicator 7 appears for three years to pin the change of rule: 2021 looks back to
    // 01/09/2020, while 2022 starts at 01/03/2022.
    int ind, ano;
    const char* desde;
  } casos[] = {{1, 2024, "'09/01/2023'"}, {2, 2024, "'09/01/2023'"}, {3, 2024, "'09/01/2023'"}, {4, 2024, "'09/01/2021'"},
               {5, 2024, "'09/01/2023'"}, {6, 2024, "'03/01/2024'"}, {7, 2024, "'03/01/2024'"}, {4, 2021, "'09/01/2018'"},
               {6, 2021, "'09/01/2020'"}, {7, 2021, "'09/01/2020'"}, {7, 2022, "'03/01/2022'"}};
  const char* denominadores[] = {"QTD_GESTANTES", "QTD_GESTANTES",   "QTD_GESTANTES", "QTD_MULHERES",
                                 "QTD_CRIANCAS",  "QTD_HIPERTENSOS", "QTD_DIABETICOS"};
  test::SessaoUnidade s;
  s.c->Run([&] {
    TdmInd& d = dmInd();
    void (TdmInd::*atualiza[])() = {&TdmInd::I1_AtualizaDetalhe, &TdmInd::I2_AtualizaDetalhe, &TdmInd::I3_AtualizaDetalhe,
                                    &TdmInd::I4_AtualizaDetalhe, &TdmInd::I5_AtualizaDetalhe, &TdmInd::I6_AtualizaDetalhe,
                                    &TdmInd::I7_AtualizaDetalhe};
    for (const auto& c : casos) {
      d.DefinePeriodo(2, c.ano);
      TClientDataSet& m = *d.Mestre(c.ind);
      m.Close();
      dm().cdsGet_Data.Close();
      // RDB$DATABASE is Firebird's one-row system table, so this makes a master of one invented
      // patient without a fixture. The casts fix the column types, and the last column takes the
      // denominator name that belongs to the indicator.
      dm().cdsGet_Data.SetCommandText(std::string("SELECT CAST(4242 AS INTEGER) AS NMATRICULA, CAST('X' AS VARCHAR(10)) "
                                                  "AS NOME, CAST(0 AS INTEGER) AS QTD_CONTAR, CAST(1 AS INTEGER) AS ") +
                                      denominadores[c.ind - 1] + " FROM RDB$DATABASE");
      dm().cdsGet_Data.OpenSetDataTo(m);
      (d.*atualiza[c.ind - 1])();
      const std::string& sql = d.Comando();
      EXPECT_NE(sql.find("(F.NMATRICULA = 4242)"), std::string::npos) << c.ind << "/" << c.ano;
      // The window is checked in the statement's text, with the period's last day as its upper
      // end, so the test needs no sheets; the detail just has to be open.
      EXPECT_NE(sql.find(std::string("(F.DATA BETWEEN ") + c.desde + " AND '08/31/" + std::to_string(c.ano) + "')"),
                std::string::npos)
          << c.ind << "/" << c.ano;
      EXPECT_TRUE(d.Detalhe(c.ind)->Active()) << c.ind;
      m.Close();
    }
  });
}

}  // namespace
