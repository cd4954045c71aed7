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
