// Key and attendance-order counters, alone and with many sessions at once.
#include <gtest/gtest.h>

#include <algorithm>
#include <mutex>
#include <thread>

#include "data/u_gera_id.h"
#include "platform/core/errors.h"
#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "support/test_databases.h"

using namespace vel;

namespace {

class GeraIdTest : public ::testing::TestWithParam<bool> {
 protected:
  void SetUp() override {
    if (GetParam() && !test::HaveServer())
      GTEST_SKIP() << "!!! no local Firebird server: the remote-path case is SKIPPED !!!";
    dbs = test::FreshDatabases();
    location = GetParam() ? test::ServerLocation(dbs.main) : dbs.main;
    password = GetParam() ? test::ServerPassword() : "";
  }
  std::unique_ptr<TSQLConnection> Connect() {
    auto c = std::make_unique<TSQLConnection>();
    c->DatabaseName = location;
    c->Password = password;
    return c;
  }
  test::Databases dbs;
  std::string location, password;
};

INSTANTIATE_TEST_SUITE_P(Path, GeraIdTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Server" : "Embedded"; });

}  // namespace

TEST_P(GeraIdTest, CountersStartAndMoveAsTheKeysOfTheirTables) {
  auto c = Connect();
  c->ExecuteDirect("CREATE TABLE ESPEC_TESTE (CD INTEGER NOT NULL PRIMARY KEY, NOME VARCHAR(20))");
  c->ExecuteDirect("INSERT INTO ESPEC_TESTE VALUES (57, 'X')");
  c->ExecuteDirect("INSERT INTO PK (TABELA, ID) VALUES ('NULO_TESTE', NULL)");
  EXPECT_EQ(GeraIDConexao(*c, "ESPEC_TESTE"), 58);  // after the largest key
  EXPECT_EQ(GeraIDConexao(*c, "espec_teste"), 59);  // same counter in lower case
  EXPECT_EQ(GeraIDConexao(*c, "FA-0000012"), 1);    // no table of that name
  EXPECT_EQ(GeraIDConexao(*c, "FA-0000012"), 2);
  EXPECT_EQ(GeraIDConexao(*c, "NULO_TESTE"), 1);
  for (int want : {1, 2, 3}) EXPECT_EQ(GeraOrdemAtendimentoConexao(*c, "0000012-000-0001234-20261215"), want);

  // Inside a transaction that rolls back, the numbers are given back.
  c->StartTransaction();
  EXPECT_EQ(GeraIDConexao(*c, "FA-0000012"), 3);
  c->Rollback();
  EXPECT_EQ(GeraIDConexao(*c, "FA-0000012"), 3);

  // A failure comes back with the system's message and the cause.
  c->ExecuteDirect("ALTER TABLE PK ADD NAO_NULO INTEGER");
  c->ExecuteDirect("UPDATE PK SET NAO_NULO = 1");
  c->ExecuteDirect("ALTER TABLE PK ADD CONSTRAINT CK_PK_TESTE CHECK (ID < 4 OR NAO_NULO IS NULL)");
  try {
    GeraIDConexao(*c, "FA-0000012");
    FAIL();
  } catch (const EDatabaseError& e) {
    EXPECT_EQ(std::string(e.what()).rfind("[Server error: 6191] Erro ao gerar identificador de registro!\r-> ", 0), 0u)
        << e.what();
  }
}

// A counter set behind its table (a restored database, rows written by another
// program) never hands out a number the table holds: it moves past the table's
// largest key (of its unit, for a counter of a unit) in the same call, and from there
// on counts as before.
TEST_P(GeraIdTest, ACounterBehindItsTableMovesPastItsLargestKey) {
  auto c = Connect();
  c->ExecuteDirect("CREATE TABLE ESPEC_TESTE (CD INTEGER NOT NULL PRIMARY KEY, NOME VARCHAR(20))");
  c->ExecuteDirect(
      "CREATE TABLE SERIE_TESTE (CD_UNIDADE INTEGER NOT NULL, NUM INTEGER NOT NULL, PRIMARY KEY (CD_UNIDADE, NUM))");
  for (int k : {1, 2, 3, 4, 5, 9}) c->ExecuteDirect("INSERT INTO ESPEC_TESTE VALUES (" + std::to_string(k) + ", 'X')");
  c->ExecuteDirect("INSERT INTO SERIE_TESTE VALUES (1, 7)");
  c->ExecuteDirect("INSERT INTO SERIE_TESTE VALUES (2, 30)");
  auto um = [&](const std::string& sql) {
    TSQLQuery q(nullptr, "q");
    q.SQLConnection = c.get();
    q.SetSQL(sql);
    q.Open();
    return q.Field(0).IsNull() ? -1 : q.Field(0).AsInteger();
  };
  const int folhas = um("SELECT MAX(NFICHA) FROM FICHAATENDIMENTO WHERE CD_UNIDADE = 2");
  const int primeira = um("SELECT MIN(NFICHA) FROM FICHAATENDIMENTO WHERE CD_UNIDADE = 2");
  ASSERT_GT(folhas, primeira);
  struct Caso {
    const char* contador;
    int guardado;  // the counter's row as it is found; -1: none
    int esperado;  // the number handed out
  } casos[] = {
      {"FA-0000002", primeira - 1, folhas + 1},  // the sheets of unit 2
      {"ESPEC_TESTE", 2, 10},                    // a table named as its counter
      {"ESPEC_TESTE", 4, 10},                    // its next number held: past the largest
      {"ESPEC_TESTE", 6, 7},                     // a free number: as before
      {"ESPEC_TESTE", 40, 41},                   // ahead of its table: as before
      {"SERIE_TESTE-0000001", 6, 8},             // the unit's keys, not the other unit's
      {"SERIE_TESTE-0000002", -1, 31},           // first use, after the unit's largest key
      {"FA-0000012", -1, 1},                     // a unit without sheets
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(std::string(k.contador) + " at " + std::to_string(k.guardado));
    c->ExecuteDirect(std::string("DELETE FROM PK WHERE TABELA = '") + k.contador + "'");
    if (k.guardado >= 0)
      c->ExecuteDirect(std::string("INSERT INTO PK (TABELA, ID) VALUES ('") + k.contador + "', " +
                       std::to_string(k.guardado) + ")");
    EXPECT_EQ(GeraIDConexao(*c, k.contador), k.esperado);
    EXPECT_EQ(um(std::string("SELECT ID FROM PK WHERE TABELA = '") + k.contador + "'"), k.esperado);
    EXPECT_EQ(GeraIDConexao(*c, k.contador), k.esperado + 1);  // one up from there
  }
}

TEST_P(GeraIdTest, FiftySessionsSavingToOneCounterGetDistinctGapFreeNumbers) {
  {
    auto c = Connect();
    c->ExecuteDirect("CREATE TABLE NUMERADO (ID INTEGER NOT NULL PRIMARY KEY, SESSAO INTEGER)");
  }
  constexpr int kSessions = 50;
  std::vector<int> ids;
  std::vector<std::string> errors;
  std::mutex mu;
  std::vector<std::thread> threads;
  for (int s = 0; s < kSessions; ++s) {
    threads.emplace_back([&, s] {
      try {
        auto c = Connect();
        // Each session saves a record keyed by the counter in its own transaction,
        // holding the counter row until it commits, as a save does.
        c->StartTransaction();
        int id = GeraIDConexao(*c, "NUMERADO");
        int ordem = GeraOrdemAtendimentoConexao(*c, "0000001-0001234-20261215");
        TParams p;
        p.CreateParam("ID").SetAsInteger(id);
        p.CreateParam("S").SetAsInteger(s);
        c->Execute("INSERT INTO NUMERADO (ID, SESSAO) VALUES (:ID, :S)", p);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        c->Commit();
        std::lock_guard lock(mu);
        ids.push_back(id);
        (void)ordem;
      } catch (const std::exception& e) {
        std::lock_guard lock(mu);
        errors.push_back(e.what());
      }
    });
  }
  for (auto& t : threads) t.join();
  ASSERT_TRUE(errors.empty()) << errors.front();
  std::sort(ids.begin(), ids.end());
  std::vector<int> want(kSessions);
  for (int i = 0; i < kSessions; ++i) want[i] = i + 1;
  EXPECT_EQ(ids, want);
  auto c = Connect();
  TSQLQuery q(nullptr, "q");
  q.SQLConnection = c.get();
  q.SetSQL("SELECT ORDEM FROM ORDEM_ATENDIMENTO WHERE PARAMETRO = '0000001-0001234-20261215'");
  q.Open();
  EXPECT_EQ(q.FieldByName("ORDEM").AsInteger(), kSessions);
}
