// The send marks of a batch on the embedded database: the history rule, one
// transaction for the batch, and two sessions marking the same sheet.
#include <gtest/gtest.h>

#include <thread>

#include "esus/export/u_marcas_esus.h"
#include "platform/core/clock.h"
#include "platform/db/query.h"
#include "support/test_databases.h"

namespace vel::esus {
namespace {

struct MarcasESUS : ::testing::Test {
  test::Databases dbs = test::FreshDatabases();
  TSQLConnection con{nullptr, "Conexao"};
  TestClock relogio{EncodeDate(2026, 3, 10) + EncodeTime(14, 25, 36, 600)};

  void SetUp() override {
    con.DatabaseName = dbs.main;
    for (int ficha : {9001, 9002, 9003, 9004})
      con.ExecuteDirect("INSERT INTO FICHAATENDIMENTO (CD_UNIDADE, NFICHA, FLG_ESUS) VALUES (1, " + std::to_string(ficha) +
                        ", 'N')");
  }
  void TearDown() override { TFaultInjection::Off(); }

  // DATA1, HORA1, ENVIO of the sheet's history row and its FLG_ESUS; "-" for no row.
  std::string Estado(TSQLConnection& c, int ficha) {
    TSQLQuery q(nullptr, "qEstado");
    q.SQLConnection = &c;
    q.SetSQL(
        "SELECT (SELECT COALESCE(CAST(H.DATA1 AS VARCHAR(10)), 'null') || ' ' || COALESCE(CAST(H.HORA1 AS "
        "VARCHAR(13)), 'null') || ' ' || COALESCE(CAST(H.ENVIO AS VARCHAR(5)), 'null') FROM HISTORICO_ESUS H "
        "WHERE H.CD_UNIDADE = F.CD_UNIDADE AND H.NFICHA = F.NFICHA), F.FLG_ESUS FROM FICHAATENDIMENTO F WHERE "
        "F.CD_UNIDADE = 1 AND F.NFICHA = :NFICHA");
    q.ParamByName("NFICHA").SetAsInteger(ficha);
    q.Open();
    std::string s = (q.Field(0).IsNull() ? std::string("-") : q.Field(0).AsString()) + " " + q.Field(1).AsString();
    q.Close();
    return s;
  }
  std::string Estado(int ficha) { return Estado(con, ficha); }
  // The first column of the query's first row.
  std::string Um(const std::string& sql) {
    TSQLQuery q(nullptr, "qUm");
    q.SQLConnection = &con;
    q.SetSQL(sql);
    q.Open();
    std::string s = q.Field(0).AsString();
    q.Close();
    return s;
  }
};

// No row; dates cleared by an editing screen (the insert meets the row); dates
// set with ENVIO null; and with ENVIO 1.
TEST_F(MarcasESUS, TheHistoryRule) {
  con.ExecuteDirect("INSERT INTO HISTORICO_ESUS (CD_UNIDADE, NFICHA) VALUES (1, 9002)");
  con.ExecuteDirect(
      "INSERT INTO HISTORICO_ESUS (CD_UNIDADE, NFICHA, DATA1, HORA1) VALUES (1, 9003, '01/02/2026', "
      "'08:00:00')");
  con.ExecuteDirect(
      "INSERT INTO HISTORICO_ESUS (CD_UNIDADE, NFICHA, DATA2, HORA2, ENVIO) VALUES (1, 9004, "
      "'01/02/2026', '08:00:00', 1)");
  TMarcasESUS m;
  m.Atendimento(1, 9001, true);
  m.Atendimento(1, 9002, true);
  m.Atendimento(1, 9003, false);
  m.Atendimento(1, 9004, false);
  EXPECT_EQ(Estado(9001), "- N");  // gathered, not yet run
  m.Grava(con);
  EXPECT_EQ(Estado(9001), "2026-03-10 14:25:36.0000 null S");
  EXPECT_EQ(Estado(9002), "2026-03-10 14:25:36.0000 1 S");
  EXPECT_EQ(Estado(9003), "2026-03-10 14:25:36.0000 1 S");
  EXPECT_EQ(Estado(9004), "2026-03-10 14:25:36.0000 2 S");
  EXPECT_FALSE(con.InTransaction());
}

// Each member's marks by its row of the table: the second pair on a row a home
// visit made (ENVIO + 1, the first pair kept) and on a new row (the first pair and
// ENVIO left null), with and without the sheet's flag; the sent date and hour of
// an activity and of a production entry, no history row for them.
TEST_F(MarcasESUS, EachMembersMarks) {
  con.ExecuteDirect(
      "INSERT INTO HISTORICO_ESUS (CD_UNIDADE, NFICHA, DATA1, HORA1) VALUES (1, 9001, '2026-02-01', '08:00:00')");
  con.ExecuteDirect("INSERT INTO COLETIVA (CD_UNIDADE, NCOLETIVA) VALUES (1, 70)");
  con.ExecuteDirect("INSERT INTO PRODUCAO_ESUS (CD_UNIDADE, NPRODUCAO, DATA) VALUES (1, 80, '2026-03-01')");
  con.ExecuteDirect("INSERT INTO PRODUCAO_ESUS (CD_UNIDADE, NPRODUCAO, DATA) VALUES (1, 81, '2026-03-01')");
  TMarcasESUS m;
  m.Membro(MembroESUS("frmESUS_XML_FA_Procedimentos"), 1, 9001, false);
  m.Membro(MembroESUS("frmESUS_XML_FA_Procedimentos"), 1, 9002, true);
  m.Membro(MembroESUS("frmESUS_XML_FA_Visita_Territorial"), 1, 9003, true);
  m.Membro(MembroESUS("frmESUS_XML_FA_Coletiva"), 1, 70, true);
  m.Membro(MembroESUS("frmESUS_XML_FA_Consolidados"), 1, 80, true);
  m.Membro(MembroESUS("frmESUS_XML_FA_Domiciliar"), 1, 9004, true);
  m.Grava(con);
  const auto historico = [&](int ficha) {
    return Um(
        "SELECT COALESCE(CAST(DATA1 AS VARCHAR(10)), '-') || ' ' || COALESCE(CAST(DATA2 AS VARCHAR(10)), "
        "'-') || ' ' || COALESCE(CAST(HORA2 AS VARCHAR(13)), '-') || ' ' || COALESCE(CAST(ENVIO AS "
        "VARCHAR(5)), '-') || ' ' || F.FLG_ESUS FROM FICHAATENDIMENTO F LEFT JOIN HISTORICO_ESUS H ON "
        "H.CD_UNIDADE = F.CD_UNIDADE AND H.NFICHA = F.NFICHA WHERE F.CD_UNIDADE = 1 AND F.NFICHA = " +
        std::to_string(ficha));
  };
  EXPECT_EQ(historico(9001), "2026-02-01 2026-03-10 14:25:36.0000 1 S");
  EXPECT_EQ(historico(9002), "- 2026-03-10 14:25:36.0000 - S");
  EXPECT_EQ(historico(9003), "- 2026-03-10 14:25:36.0000 - N");  // a territorial visit: no sheet flag
  EXPECT_EQ(Estado(9004), "2026-03-10 14:25:36.0000 null S");
  const char* envio =
      "COALESCE(CAST(DATA_ENVIO AS VARCHAR(10)), '-') || ' ' || COALESCE(CAST(HORA_ENVIO AS VARCHAR(13)), '-')";
  EXPECT_EQ(Um(std::string("SELECT ") + envio + " FROM COLETIVA WHERE NCOLETIVA = 70"), "2026-03-10 14:25:36.0000");
  EXPECT_EQ(Um(std::string("SELECT ") + envio + " FROM PRODUCAO_ESUS WHERE NPRODUCAO = 80"), "2026-03-10 14:25:36.0000");
  EXPECT_EQ(Um(std::string("SELECT ") + envio + " FROM PRODUCAO_ESUS WHERE NPRODUCAO = 81"), "- -");
  EXPECT_EQ(Um("SELECT COUNT(*) FROM HISTORICO_ESUS WHERE NFICHA IN (70, 80)"), "0");
}

// Every statement and commit step fails in its turn: nothing is marked, and the
// same marks run again afterwards mark everything.
TEST_F(MarcasESUS, AFailureMarksNothing) {
  TMarcasESUS m;
  m.Atendimento(1, 9001, true);
  m.Atendimento(1, 9002, true);
  int n = 1;
  for (;; ++n) {
    ASSERT_LT(n, 20) << "the fault never stopped firing";
    TFaultInjection::FailNth(n, dbs.main);
    bool falhou = false;
    try {
      m.Grava(con);
    } catch (const EFirebirdError&) {
      falhou = true;
    }
    const bool disparou = TFaultInjection::Fired();
    TFaultInjection::Off();
    EXPECT_EQ(falhou, disparou) << "step " << n;
    EXPECT_FALSE(con.InTransaction());
    if (!falhou) break;
    EXPECT_EQ(Estado(9001), "- N") << "step " << n;
    EXPECT_EQ(Estado(9002), "- N") << "step " << n;
  }
  EXPECT_GE(n, 5);  // four statements, then the commit
  EXPECT_EQ(Estado(9001), "2026-03-10 14:25:36.0000 null S");
  EXPECT_EQ(Estado(9002), "2026-03-10 14:25:36.0000 null S");
}

// Another session holds the sheet's history row uncommitted: the mark waits, runs
// again on the committed row and both sends count.
TEST_F(MarcasESUS, TwoSessionsMarkingOneSheetBothFinish) {
  con.ExecuteDirect(
      "INSERT INTO HISTORICO_ESUS (CD_UNIDADE, NFICHA, DATA1, HORA1) VALUES (1, 9001, '01/02/2026', "
      "'08:00:00')");
  TSQLConnection outra(nullptr, "Outra");
  outra.DatabaseName = dbs.main;
  outra.StartTransaction();
  outra.ExecuteDirect("UPDATE HISTORICO_ESUS SET ENVIO = COALESCE(ENVIO, 0) + 1 WHERE CD_UNIDADE = 1 AND NFICHA = 9001");

  TMarcasESUS m;
  m.Atendimento(1, 9001, false);
  std::exception_ptr erro;
  std::thread t([&] {
    try {
      m.Grava(con);
    } catch (...) {
      erro = std::current_exception();
    }
  });
  // Until the mark stands waiting on the row (a bounded look, no sleep).
  TSQLConnection monitor(nullptr, "Monitor");
  monitor.DatabaseName = dbs.main;
  bool esperando = false;
  for (int i = 0; i < 5000 && !esperando; ++i) {
    TSQLQuery q(nullptr, "qMon");
    q.SQLConnection = &monitor;
    q.SetSQL(
        "SELECT COUNT(*) FROM MON$STATEMENTS S WHERE S.MON$STATE = 1 AND S.MON$SQL_TEXT STARTING WITH 'UPDATE "
        "HISTORICO_ESUS'");
    q.Open();
    esperando = q.Field(0).AsInteger() > 0;
    q.Close();
  }
  outra.Commit();
  t.join();
  EXPECT_TRUE(esperando);
  ASSERT_FALSE(erro);
  EXPECT_EQ(Estado(9001), "2026-03-10 14:25:36.0000 2 S");
}

}  // namespace
}  // namespace vel::esus
