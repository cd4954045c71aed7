// Transactions over two databases committed in two phases, the fault switch that
// makes the nth statement or commit step fail, and quoted identifiers.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "platform/core/errors.h"
#include "platform/db/clientdataset.h"
#include "platform/db/connection.h"
#include "platform/db/provider.h"
#include "platform/db/query.h"
#include "platform/db/triplet.h"
#include "support/test_databases.h"

using namespace vel;

namespace {

int CountTransacoes(TSQLConnection& c, const std::string& sql) {
  TSQLQuery q(nullptr, "q");
  q.SQLConnection = &c;
  q.SetSQL(sql);
  q.Open();
  return q.Field(0).AsInteger();
}

struct DuasBases : ::testing::Test {
  test::GravacaoForcada forcada;  // the steps' faults
  test::Databases dbs = test::FreshDatabases(false);
  TSQLConnection a{nullptr, "Conexao"}, b{nullptr, "CnxLog"};
  void SetUp() override {
    a.DatabaseName = dbs.main;
    b.DatabaseName = dbs.log;
    a.ExecuteDirect("CREATE TABLE NOTA (ID INTEGER NOT NULL PRIMARY KEY, TEXTO VARCHAR(20))");
  }
  void TearDown() override { TFaultInjection::Off(); }
  void Insere(int id) {
    TParams p;
    p.CreateParam("ID").SetAsInteger(id);
    a.Execute("INSERT INTO NOTA (ID, TEXTO) VALUES (:ID, 'x')", p);
    TParams l;
    l.CreateParam("LOG").SetAsString("nota " + std::to_string(id));
    b.Execute("INSERT INTO LOG (USUARIO, ACAO, LOG) VALUES ('T', 'INCLUIU', :LOG)", l);
  }
  int Notas() { return CountTransacoes(a, "SELECT COUNT(*) FROM NOTA"); }
  int Logs() { return CountTransacoes(b, "SELECT COUNT(*) FROM LOG"); }
};

}  // namespace

TEST_F(DuasBases, OneTransactionCommitsOrRollsBackInBoth) {
  TTransaction* t = TSQLConnection::StartTransaction({&a, &b});
  ASSERT_NE(t, nullptr);
  EXPECT_TRUE(a.InTransaction());
  EXPECT_TRUE(b.InTransaction());
  EXPECT_THROW(a.StartTransaction(), EDatabaseError);
  Insere(1);
  b.Commit();  // on either connection: ends it on both
  EXPECT_FALSE(a.InTransaction());
  EXPECT_FALSE(b.InTransaction());
  EXPECT_EQ(Notas(), 1);
  EXPECT_EQ(Logs(), 1);

  TSQLConnection::StartTransaction({&a, &b});
  Insere(2);
  a.Rollback();
  EXPECT_FALSE(b.InTransaction());
  EXPECT_EQ(Notas(), 1);
  EXPECT_EQ(Logs(), 1);

  // A connection destroyed inside one rolls it back on the other too.
  {
    TSQLConnection c(nullptr, "CnxFoto");
    c.DatabaseName = dbs.fotos;
    TSQLConnection::StartTransaction({&a, &c});
    TParams p;
    p.CreateParam("ID").SetAsInteger(3);
    a.Execute("INSERT INTO NOTA (ID, TEXTO) VALUES (:ID, 'x')", p);
  }
  EXPECT_FALSE(a.InTransaction());
  EXPECT_EQ(Notas(), 1);
  EXPECT_EQ(TSQLConnection::ResolveLimbo({&a, &b}), 0);
}

// Every statement and commit step fails in its turn; after each failure before the
// coordinator's commit neither database holds a part of the work; a fault after it
// (at the other part's commit, which the decision made) leaves the work whole in
// both; past the last step the work commits.
TEST_F(DuasBases, TheNthStepFailsAndNothingIsLeftHalfDone) {
  int n = 1, depoisDaDecisao = 0;
  for (;; ++n) {
    ASSERT_LT(n, 20) << "the fault never stopped firing";
    TFaultInjection::FailNth(n);
    bool falhou = false;
    try {
      TSQLConnection::StartTransaction({&a, &b});
      Insere(10);
      Insere(11);
      a.Commit();
    } catch (const EFirebirdError& e) {
      falhou = true;
      EXPECT_NE(std::string(e.what()).find("Error writing data to the connection"), std::string::npos);
      if (a.InTransaction()) a.Rollback();
    }
    bool disparou = TFaultInjection::Fired();
    TFaultInjection::Off();
    EXPECT_FALSE(a.InTransaction());
    EXPECT_FALSE(b.InTransaction());
    if (!disparou) {
      EXPECT_FALSE(falhou);
      break;
    }
    if (falhou) {
      EXPECT_EQ(Notas(), 0) << "step " << n;
      EXPECT_EQ(Logs(), 0) << "step " << n;
      continue;
    }
    ++depoisDaDecisao;
    EXPECT_EQ(Notas(), 2) << "step " << n;
    EXPECT_EQ(Logs(), 2) << "step " << n;
    a.ExecuteDirect("DELETE FROM NOTA");
    b.ExecuteDirect("DELETE FROM LOG");
  }
  // Four statements, the prepare, the coordinator's commit, then the other part's.
  EXPECT_EQ(n, 8);
  EXPECT_EQ(depoisDaDecisao, 1);
  EXPECT_EQ(Notas(), 2);
  EXPECT_EQ(Logs(), 2);
  EXPECT_EQ(TSQLConnection::ResolveLimbo({&a, &b}), 0);

  // Only the database named counts; off, nothing fails.
  TFaultInjection::FailNth(1, dbs.log);
  TParams p;
  p.CreateParam("ID").SetAsInteger(20);
  EXPECT_NO_THROW(a.Execute("INSERT INTO NOTA (ID, TEXTO) VALUES (:ID, 'x')", p));
  EXPECT_THROW(Logs(), EFirebirdError);
  EXPECT_TRUE(TFaultInjection::Fired());
  TFaultInjection::Off();
  EXPECT_EQ(Logs(), 2);
}

// A transaction its live owner prepared (stopped between its prepare and its
// coordinator's commit) is never resolved by another: the resolution, on another
// thread, waits for the owner, who ends it.
TEST_F(DuasBases, APreparedTransactionOfALiveOwnerIsLeftToIt) {
  // Two statements, the prepare, then the coordinator's commit.
  TFaultInjection::FailNth(4);
  TSQLConnection::StartTransaction({&a, &b});
  Insere(30);
  EXPECT_THROW(a.Commit(), EFirebirdError);
  TFaultInjection::Off();
  ASSERT_TRUE(a.InTransaction());
  // A reader that does not wait on locks reads past it, as past a save in progress.
  TSQLConnection outra(nullptr, "Conexao");
  outra.DatabaseName = dbs.main;
  outra.LockTimeout = 0;
  EXPECT_EQ(CountTransacoes(outra, "SELECT COUNT(*) FROM NOTA"), 0);
  std::atomic<bool> comecou{false};
  int resolvidas = -1;
  std::thread resolucao([&] {
    TSQLConnection x(nullptr, "Conexao"), y(nullptr, "CnxLog");
    x.DatabaseName = dbs.main;
    y.DatabaseName = dbs.log;
    comecou = true;
    resolvidas = TSQLConnection::ResolveLimbo({&x, &y});
  });
  while (!comecou) std::this_thread::yield();
  a.Rollback();
  resolucao.join();
  EXPECT_EQ(resolvidas, 0);
  EXPECT_EQ(Notas(), 0);
  EXPECT_EQ(Logs(), 0);
}

// Reads in a batch take one attachment and one transaction for all of them; they
// still see what others commit meanwhile, writes still commit at once, an explicit
// transaction still takes their place, and nothing is held after the batch.
TEST_F(DuasBases, ReadsInABatchShareOneAttachmentAndOneTransaction) {
  a.KeepConnection = false;
  a.Close();
  TComponent dono(nullptr, "dm");
  TSQLQuery sql(&dono, "sqlLe");
  TDataSetProvider dsp(&dono, "dspLe");
  TClientDataSet cds(&dono, "cdsLe");
  LinkTriplet(sql, dsp, &cds, a, poAllowCommandText);
  auto le = [&](const char* texto) {
    cds.Close();
    cds.SetCommandText(texto);
    cds.Open();
    int64_t v = cds.Fields()[0]->AsLargeInt();
    cds.Close();
    return v;
  };
  const char* kTransacao = "SELECT CURRENT_TRANSACTION FROM RDB$DATABASE";
  const char* kNotas = "SELECT COUNT(*) FROM NOTA";
  TSQLConnection outra;
  outra.DatabaseName = dbs.main;
  outra.KeepConnection = false;
  auto insere = [](TSQLConnection& c, int id) {
    TParams p;
    p.CreateParam("ID").SetAsInteger(id);
    c.Execute("INSERT INTO NOTA (ID, TEXTO) VALUES (:ID, 'x')", p);
  };

  // Apart, each read has a transaction of its own.
  int64_t t1 = le(kTransacao), t2 = le(kTransacao);
  EXPECT_NE(t1, t2);
  EXPECT_EQ(TSQLConnection::AttachmentsInUse(), 0);
  {
    TReadBatch leituras(a);
    EXPECT_EQ(TSQLConnection::AttachmentsInUse(), 1);
    const int64_t t = le(kTransacao);
    EXPECT_EQ(le(kTransacao), t);
    insere(outra, 1);
    EXPECT_EQ(le(kNotas), 1);  // read committed, as before
    insere(a, 2);
    EXPECT_EQ(CountTransacoes(outra, kNotas), 2);  // committed at once
    {
      TReadBatch dentro(a);
      EXPECT_EQ(le(kTransacao), t);
    }
    EXPECT_EQ(le(kTransacao), t);
    a.StartTransaction();
    EXPECT_NE(le(kTransacao), t);
    a.Rollback();
    EXPECT_EQ(le(kTransacao), t);
    EXPECT_EQ(TSQLConnection::AttachmentsInUse(), 1);
    // Closed inside: the next reads still work.
    a.Close();
    EXPECT_EQ(le(kNotas), 2);
  }
  EXPECT_EQ(TSQLConnection::AttachmentsInUse(), 0);
  EXPECT_FALSE(a.Connected());
  t1 = le(kTransacao);
  t2 = le(kTransacao);
  EXPECT_NE(t1, t2);
}

// A name holding a double quote is written doubled inside the quotes.
TEST(ProviderQuoting, EmbeddedQuoteIsDoubled) {
  auto dbs = test::FreshDatabases(false);
  TComponent dono(nullptr, "dm");
  TSQLConnection c(&dono, "Conexao");
  c.DatabaseName = dbs.main;
  c.ExecuteDirect("CREATE TABLE \"NO\"\"TA\" (ID INTEGER NOT NULL PRIMARY KEY, \"TE\"\"XTO\" VARCHAR(20))");
  TSQLQuery sql(&dono, "sqlNota");
  sql.SQLConnection = &c;
  sql.SetSQL("SELECT * FROM \"NO\"\"TA\"");
  TDataSetProvider dsp(&dono, "dspNota");
  dsp.DataSet = &sql;
  dsp.Options = poPropagateChanges | poQuoteIdentifiers;
  dsp.BeforeUpdateRecord = [](TDataSetProvider&, TClientDataSet&, TClientDataSet& delta, TUpdateKind, bool&) {
    for (TField* f : delta.Fields())
      f->SetProviderFlags(f->FieldName() == "ID" ? pfInUpdate | pfInWhere | pfInKey : pfInUpdate);
  };
  TClientDataSet cds(&dono, "cdsNota");
  cds.ProviderName = "dspNota";
  cds.Open();
  cds.Append();
  cds.FieldByName("ID").SetAsInteger(1);
  cds.FieldByName("TE\"XTO").SetAsString("um");
  cds.Post();
  ASSERT_EQ(cds.ApplyUpdates(0), 0);
  cds.Edit();
  cds.FieldByName("TE\"XTO").SetAsString("dois");
  cds.Post();
  ASSERT_EQ(cds.ApplyUpdates(0), 0);
  EXPECT_EQ(CountTransacoes(c, "SELECT COUNT(*) FROM \"NO\"\"TA\" WHERE \"TE\"\"XTO\" = 'dois'"), 1);
  cds.Delete();
  ASSERT_EQ(cds.ApplyUpdates(0), 0);
  EXPECT_EQ(CountTransacoes(c, "SELECT COUNT(*) FROM \"NO\"\"TA\""), 0);
}
