// The data layer against real Firebird databases: embedded, and through the local
// server when the test command started one.
#include <gtest/gtest.h>

#include <functional>
#include <malloc.h>
#include <thread>

#include "platform/core/after_answer.h"
#include "platform/core/errors.h"
#include "platform/db/clientdataset.h"
#include "platform/db/connection.h"
#include "platform/db/provider.h"
#include "platform/db/query.h"
#include "support/test_databases.h"

using namespace vel;

namespace {

const char* kTable =
    "CREATE TABLE TIPOS (ID INTEGER NOT NULL, GRANDE BIGINT, VALOR NUMERIC(15,2), PESO DOUBLE PRECISION, "
    "UF CHAR(2), NOME VARCHAR(60), DATA DATE, HORA TIME, MOMENTO TIMESTAMP, OBS BLOB SUB_TYPE TEXT, "
    "FOTO BLOB SUB_TYPE BINARY, ATIVO BOOLEAN, CONSTRAINT PK_TIPOS PRIMARY KEY (ID))";

// A session's worth of components: connection, query, provider and client dataset.
struct Module : TComponent {
  TSQLConnection Conexao{this, "Conexao"};
  TSQLQuery sqlTipos{this, "sqlTipos"};
  TDataSetProvider dspTipos{this, "dspTipos"};
  TClientDataSet cdsTipos{this, "cdsTipos"};
  explicit Module(const std::string& location, const std::string& password = "") {
    Conexao.DatabaseName = location;
    Conexao.Password = password;
    sqlTipos.SQLConnection = &Conexao;
    sqlTipos.SetSQL("SELECT * FROM TIPOS WHERE ID >= :ID ORDER BY ID");
    dspTipos.DataSet = &sqlTipos;
    dspTipos.Options = poAllowCommandText | poPropagateChanges | poIncFieldProps;
    cdsTipos.ProviderName = "dspTipos";
    cdsTipos.FetchParams();
    // Key-only updates, as the table classes set on the delta.
    dspTipos.BeforeUpdateRecord = [](TDataSetProvider&, TClientDataSet&, TClientDataSet& delta, TUpdateKind, bool&) {
      for (TField* f : delta.Fields())
        f->SetProviderFlags(f->FieldName() == "ID" ? pfInUpdate | pfInWhere | pfInKey : pfInUpdate);
    };
  }
};

class FirebirdTest : public ::testing::TestWithParam<bool> {
 protected:
  void SetUp() override {
    if (GetParam() && !test::HaveServer())
      GTEST_SKIP() << "!!! no local Firebird server: the remote-path case is SKIPPED !!!";
    dbs = test::FreshDatabases(false);
    location = GetParam() ? test::ServerLocation(dbs.main) : dbs.main;
    password = GetParam() ? test::ServerPassword() : "";
    m = std::make_unique<Module>(location, password);
    m->Conexao.ExecuteDirect(kTable);
  }
  void TearDown() override { m.reset(); }

  void InsertRows(int n) {
    m->cdsTipos.Params.ParamByName("ID").SetAsInteger(0);
    m->cdsTipos.Open();
    for (int i = 1; i <= n; ++i) {
      m->cdsTipos.Append();
      m->cdsTipos.FieldByName("ID").SetAsInteger(i);
      m->cdsTipos.FieldByName("NOME").SetAsString("Paciente " + std::to_string(i));
      m->cdsTipos.Post();
    }
    ASSERT_EQ(m->cdsTipos.ApplyUpdates(0), 0);
    m->cdsTipos.Close();
  }
  int Count(const std::string& where = "") {
    TSQLQuery q(nullptr, "q");
    q.SQLConnection = &m->Conexao;
    q.SetSQL("SELECT COUNT(*) AS N FROM TIPOS " + where);
    q.Open();
    return q.FieldByName("N").AsInteger();
  }

  test::Databases dbs;
  std::string location, password;
  std::unique_ptr<Module> m;
};

INSTANTIATE_TEST_SUITE_P(Path, FirebirdTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Server" : "Embedded"; });

}  // namespace

TEST_P(FirebirdTest, EveryTypeRoundTripsWithAccentsAndNulls) {
  TClientDataSet& cds = m->cdsTipos;
  cds.Params.ParamByName("ID").SetAsInteger(0);
  cds.Open();
  EXPECT_EQ(cds.FieldByName("VALOR").DataType(), ftFMTBcd);
  EXPECT_EQ(cds.FieldByName("NOME").Size, 60);
  EXPECT_EQ(cds.FieldByName("UF").Size, 2);
  EXPECT_EQ(cds.FieldByName("OBS").DataType(), ftMemo);
  EXPECT_EQ(cds.FieldByName("NOME").Props.Origin, "TIPOS.NOME");
  std::string binary("\x00\x01\xFF\x80 png", 8);
  std::string longText(70000, 'x');
  longText += "çã";
  cds.Append();
  cds.FieldByName("ID").SetAsInteger(1);
  cds.FieldByName("GRANDE").SetAsLargeInt(9007199254740993LL);
  cds.FieldByName("VALOR").SetAsString("1234,56");
  cds.FieldByName("PESO").SetAsFloat(72.125);
  cds.FieldByName("UF").SetAsString("S");
  cds.FieldByName("NOME").SetAsString("João Conceição Ávila — “São Paulo” €");
  cds.FieldByName("DATA").SetAsDateTime(EncodeDate(1931, 2, 28));
  cds.FieldByName("HORA").SetAsDateTime(EncodeTime(23, 59, 58, 123));
  cds.FieldByName("MOMENTO").SetAsDateTime(EncodeDate(2026, 12, 15) + EncodeTime(8, 30, 0));
  cds.FieldByName("OBS").SetAsString(longText);
  cds.FieldByName("FOTO").SetValue(Variant::FromBlob(binary));
  cds.FieldByName("ATIVO").SetAsBoolean(true);
  cds.Post();
  cds.Append();
  cds.FieldByName("ID").SetAsInteger(2);
  cds.Post();
  ASSERT_EQ(cds.ApplyUpdates(0), 0);
  EXPECT_EQ(cds.ChangeCount(), 0);

  TClientDataSet back(m.get(), "cdsBack");
  back.ProviderName = "dspTipos";
  back.SetCommandText("SELECT * FROM TIPOS WHERE ID = :ID");
  back.Params.ParamByName("ID").SetAsInteger(1);
  back.Open();
  ASSERT_EQ(back.RecordCount(), 1);
  EXPECT_EQ(back.FieldByName("GRANDE").AsLargeInt(), 9007199254740993LL);
  EXPECT_EQ(back.FieldByName("VALOR").AsString(), "1234,56");
  EXPECT_EQ(back.FieldByName("VALOR").Value().AsScaled(2), 123456);
  EXPECT_DOUBLE_EQ(back.FieldByName("PESO").AsFloat(), 72.125);
  EXPECT_EQ(back.FieldByName("UF").AsString(), "S ");  // trailing blanks of CHAR kept
  EXPECT_EQ(back.FieldByName("NOME").AsString(), "João Conceição Ávila — “São Paulo” €");
  EXPECT_EQ(back.FieldByName("DATA").AsString(), "28/02/1931");
  EXPECT_EQ(back.FieldByName("HORA").DisplayText(), "23:59:58");
  EXPECT_EQ(back.FieldByName("MOMENTO").AsString(), "15/12/2026 08:30:00");
  std::string obs = back.FieldByName("OBS").AsString();
  EXPECT_EQ(obs.size(), longText.size());
  EXPECT_TRUE(obs == longText) << "the long memo came back different";
  EXPECT_EQ(back.FieldByName("FOTO").Value().View(), binary);
  EXPECT_TRUE(back.FieldByName("ATIVO").AsBoolean());
  back.Params.ParamByName("ID").SetAsInteger(2);
  back.Close();
  back.Open();
  for (const char* f : {"GRANDE", "VALOR", "PESO", "UF", "NOME", "DATA", "HORA", "MOMENTO", "OBS", "FOTO", "ATIVO"})
    EXPECT_TRUE(back.FieldByName(f).IsNull()) << f;

  // Parameters take texts in the process formats as well as typed values.
  TSQLQuery q(nullptr, "q");
  q.SQLConnection = &m->Conexao;
  q.SetSQL("SELECT ID FROM TIPOS WHERE DATA = :D AND VALOR = :V AND NOME LIKE :N AND ID = :ID OR ID = :ID + 100");
  q.ParamByName("D").SetAsString("28/02/1931");
  q.ParamByName("V").SetAsString("1234,56");
  q.ParamByName("N").SetAsString("João%");
  q.ParamByName("ID").SetAsInteger(1);
  q.Open();
  EXPECT_FALSE(q.Eof());
  EXPECT_EQ(q.FieldByName("ID").AsInteger(), 1);
}

TEST_P(FirebirdTest, ReadWithParametersAndCopyIntoAnotherDataset) {
  InsertRows(5);
  TClientDataSet& cds = m->cdsTipos;
  cds.Params.ParamByName("ID").SetAsInteger(3);
  cds.Open();
  EXPECT_EQ(cds.RecordCount(), 3);
  cds.FieldByName("NOME").SetDisplayLabel("Nome");
  cds.Last();
  cds.Edit();
  cds.FieldByName("NOME").SetAsString("Alterado");
  cds.Post();

  TClientDataSet copy(m.get(), "cdsCopia");
  copy.SetData(cds.Data());
  EXPECT_EQ(copy.RecordCount(), 3);
  EXPECT_EQ(copy.ChangeCount(), 1);
  EXPECT_EQ(copy.FieldByName("NOME").DisplayLabel(), "Nome");
  EXPECT_EQ(copy.FieldByName("NOME").Props.Origin, "TIPOS.NOME");
  // The copy finds the provider by name and saves its pending change.
  copy.ProviderName = "dspTipos";
  EXPECT_EQ(copy.ApplyUpdates(0), 0);
  EXPECT_EQ(Count("WHERE NOME = 'Alterado'"), 1);
}

// A record's texts are made together: each value read keeps its text alone, past
// the record, the dataset and the other values made with it.
TEST_P(FirebirdTest, EachTextOfARecordOutlivesTheRecordAndItsNeighbours) {
  InsertRows(3);
  TClientDataSet& cds = m->cdsTipos;
  cds.SetCommandText(
      "SELECT ID, NOME, UF, CAST('SP' AS CHAR(2)) AS ESTADO, CAST('' AS VARCHAR(5)) AS VAZIO, "
      "CAST('Ávila' AS VARCHAR(10) CHARACTER SET OCTETS) AS BYTES FROM TIPOS WHERE ID >= :ID ORDER BY ID");
  cds.Params.ParamByName("ID").SetAsInteger(0);
  cds.Open();
  std::vector<Variant> nomes, estados;
  for (; !cds.Eof(); cds.Next()) {
    nomes.push_back(cds.FieldByName("NOME").Value());
    estados.push_back(cds.FieldByName("ESTADO").Value());
  }
  cds.First();
  EXPECT_TRUE(cds.FieldByName("UF").IsNull());
  EXPECT_EQ(cds.FieldByName("VAZIO").Value().Type(), VarType::String);
  EXPECT_EQ(cds.FieldByName("VAZIO").AsString(), "");
  EXPECT_EQ(cds.FieldByName("BYTES").Value().Type(), VarType::Blob);
  EXPECT_EQ(cds.FieldByName("BYTES").Value().View(), "Ávila");
  // One value of the record replaced, the others read on.
  cds.Edit();
  cds.FieldByName("NOME").SetAsString("Outro");
  cds.Post();
  EXPECT_EQ(cds.FieldByName("ESTADO").AsString(), "SP");
  cds.Close();
  // Room freed and taken again while the copies live.
  std::vector<std::string> outros(200, std::string(40, 'z'));
  estados.erase(estados.begin() + 1);
  Variant copia = nomes[2];
  nomes.pop_back();
  ASSERT_EQ(nomes.size(), 2u);
  EXPECT_EQ(nomes[0].AsString(), "Paciente 1");
  EXPECT_EQ(nomes[1].AsString(), "Paciente 2");
  EXPECT_EQ(copia.AsString(), "Paciente 3");
  for (const Variant& e : estados) EXPECT_EQ(e.AsString(), "SP");
}

TEST_P(FirebirdTest, TwoDatasetsInOneTransactionLeaveNothingWhenTheSecondFails) {
  InsertRows(2);
  TClientDataSet& a = m->cdsTipos;
  TClientDataSet b(m.get(), "cdsB");
  b.ProviderName = "dspTipos";
  a.Params.ParamByName("ID").SetAsInteger(0);
  b.SetCommandText("SELECT * FROM TIPOS WHERE ID >= :ID ORDER BY ID");
  b.Params.ParamByName("ID").SetAsInteger(0);
  a.Open();
  b.Open();
  a.Append();
  a.FieldByName("ID").SetAsInteger(10);
  a.Post();
  b.Append();
  b.FieldByName("ID").SetAsInteger(1);  // the key exists: the insert fails
  b.Post();
  TDataPacket keepA = a.Data(), keepB = b.Data();

  m->Conexao.StartTransaction();
  EXPECT_EQ(a.ApplyUpdates(0), 0);
  std::string error;
  b.OnReconcileError = [&](TClientDataSet&, EUpdateError& e, TUpdateKind, TReconcileAction&) { error = e.what(); };
  EXPECT_EQ(b.ApplyUpdates(0), 1);
  EXPECT_NE(error.find("PK_TIPOS"), std::string::npos) << error;
  m->Conexao.Rollback();
  a.SetData(keepA);
  b.SetData(keepB);

  EXPECT_EQ(Count(), 2);
  EXPECT_EQ(a.ChangeCount(), 1);
  EXPECT_TRUE(a.Locate("ID", 10));
  EXPECT_FALSE(m->Conexao.InTransaction());
}

TEST_P(FirebirdTest, KeySetBeforeUpdateComesBackAndVanishedRowsAreErrors) {
  InsertRows(3);
  int next = 100;
  m->dspTipos.BeforeUpdateRecord = [&](TDataSetProvider&, TClientDataSet&, TClientDataSet& delta, TUpdateKind kind, bool&) {
    for (TField* f : delta.Fields())
      f->SetProviderFlags(f->FieldName() == "ID" ? pfInUpdate | pfInWhere | pfInKey : pfInUpdate);
    if (kind == ukInsert && delta.FieldByName("ID").AsInteger() <= 0) delta.FieldByName("ID").SetNewValue(++next);
  };
  TClientDataSet& cds = m->cdsTipos;
  cds.Params.ParamByName("ID").SetAsInteger(0);
  cds.Open();
  cds.Append();
  cds.FieldByName("ID").SetAsInteger(0);
  cds.FieldByName("NOME").SetAsString("Novo");
  cds.Post();
  EXPECT_EQ(cds.ApplyUpdates(0), 0);
  EXPECT_EQ(cds.FieldByName("ID").AsInteger(), 101);
  EXPECT_EQ(cds.ChangeCount(), 0);

  // Another connection removes rows 1 and 2 while this dataset still shows them.
  {
    TSQLConnection other;
    other.DatabaseName = location;
    other.Password = password;
    other.ExecuteDirect("DELETE FROM TIPOS WHERE ID IN (1, 2)");
  }
  cds.Locate("ID", 1);
  cds.Edit();
  cds.FieldByName("NOME").SetAsString("Sumiu");
  cds.Post();
  cds.Locate("ID", 2);
  cds.Delete();
  cds.Locate("ID", 3);
  cds.Edit();
  cds.FieldByName("NOME").SetAsString("Existe");
  cds.Post();
  std::vector<std::string> errors;
  int updateErrors = 0;
  m->dspTipos.OnUpdateError = [&](TDataSetProvider&, TClientDataSet&, EUpdateError&, TUpdateKind, TResolverResponse&) {
    ++updateErrors;
  };
  cds.OnReconcileError = [&](TClientDataSet&, EUpdateError& e, TUpdateKind k, TReconcileAction& a) {
    errors.push_back(e.what());
    if (k == ukDelete) a = raCancel;
  };
  EXPECT_EQ(cds.ApplyUpdates(-1), 2);
  EXPECT_EQ(updateErrors, 2);
  ASSERT_EQ(errors.size(), 2u);
  EXPECT_EQ(errors[0], "Record not found or changed by another user");
  // Own transaction with errors over -1: the good record is committed, the bad
  // ones stay in the change log (the cancelled delete is back in the view).
  EXPECT_EQ(Count("WHERE NOME = 'Existe'"), 1);
  EXPECT_EQ(cds.ChangeCount(), 1);
  EXPECT_TRUE(cds.Locate("ID", 2));
}

TEST_P(FirebirdTest, BadInputGivesClearErrorsAndAppliesNothing) {
  InsertRows(1);
  TSQLQuery q(nullptr, "qErro");
  q.SQLConnection = &m->Conexao;
  q.SetSQL("SELEC * FROM TIPOS");
  try {
    q.Open();
    FAIL();
  } catch (const EFirebirdError& e) {
    EXPECT_EQ(e.SQLCode, -104);
    EXPECT_NE(std::string(e.what()).find("Token unknown"), std::string::npos) << e.what();
  }
  q.SetSQL("SELECT NAO_EXISTE FROM TIPOS");
  try {
    q.Open();
    FAIL();
  } catch (const EFirebirdError& e) {
    EXPECT_NE(std::string(e.what()).find("Column unknown\nNAO_EXISTE"), std::string::npos) << e.what();
  }
  q.SetSQL("SELECT * FROM TIPOS WHERE ID = :ID");
  try {
    q.Open();
    FAIL();
  } catch (const EDatabaseError& e) {
    EXPECT_STREQ(e.what(), "qErro: No value for parameter 'ID'");
  }
  q.ParamByName("ID").SetAsString("abc");
  EXPECT_THROW(q.Open(), EFirebirdError);  // conversion error from Firebird
  EXPECT_FALSE(q.Active());

  TClientDataSet& cds = m->cdsTipos;
  cds.Params.ParamByName("ID").SetAsInteger(0);
  cds.Open();
  EXPECT_THROW(cds.FieldByName("NAO_EXISTE"), EDatabaseError);
  cds.Append();
  EXPECT_THROW(cds.FieldByName("DATA").SetAsString("32/13/2020"), EConvertError);
  cds.FieldByName("ID").SetAsInteger(2);
  cds.FieldByName("NOME").SetAsString(std::string(61, 'a'));  // cut to the field's size
  cds.Post();
  cds.Append();
  cds.FieldByName("ID").SetAsInteger(3);
  cds.Post();
  cds.Append();
  cds.FieldByName("ID").SetAsInteger(1);  // duplicate key, applied last
  cds.Post();
  EXPECT_EQ(cds.ApplyUpdates(0), 1);
  EXPECT_EQ(Count(), 1);  // the provider's own transaction was undone whole
  EXPECT_EQ(cds.ChangeCount(), 3);
}

// Rows read from one table and written to another name none of its columns: the save
// is refused instead of writing an empty row (or nothing) and looking saved.
TEST_P(FirebirdTest, RowsOfAnotherTableAreRefusedNotWrittenEmpty) {
  m->Conexao.ExecuteDirect("CREATE TABLE OUTRA (ID INTEGER, NOME VARCHAR(60))");
  m->dspTipos.OnGetTableName = [](TDataSetProvider&, TClientDataSet&, std::string& t) { t = "OUTRA"; };
  TClientDataSet& cds = m->cdsTipos;
  cds.Params.ParamByName("ID").SetAsInteger(0);
  cds.Open();
  cds.Append();
  cds.FieldByName("ID").SetAsInteger(7);
  cds.FieldByName("NOME").SetAsString("SETE");
  cds.Post();
  EXPECT_EQ(cds.ApplyUpdates(0), 1);
  EXPECT_EQ(cds.ChangeCount(), 1);
  TSQLQuery q(nullptr, "q");
  q.SQLConnection = &m->Conexao;
  q.SetSQL("SELECT COUNT(*) AS N FROM OUTRA");
  q.Open();
  EXPECT_EQ(q.FieldByName("N").AsInteger(), 0);
}

TEST(FirebirdConnection, ClosesWhenIdleAndCountsConnects) {
  auto dbs = test::FreshDatabases(false);
  TSQLConnection c;
  c.DatabaseName = dbs.main;
  c.KeepConnection = false;
  int connects = 0, disconnects = 0;
  c.AfterConnect = [&](TSQLConnection&) { ++connects; };
  c.AfterDisconnect = [&](TSQLConnection&) { ++disconnects; };
  TSQLQuery q(nullptr, "q");
  q.SQLConnection = &c;
  q.SetSQL("SELECT CURRENT_DATE AS HOJE FROM RDB$DATABASE");
  q.Open();
  EXPECT_TRUE(c.Connected());
  q.Close();
  EXPECT_FALSE(c.Connected());
  c.StartTransaction();
  q.Open();
  q.Close();
  EXPECT_TRUE(c.Connected());  // the transaction keeps it
  c.Commit();
  EXPECT_FALSE(c.Connected());
  EXPECT_EQ(connects, 2);
  EXPECT_EQ(disconnects, 2);
  EXPECT_EQ(c.OdsVersion(), "12.0");
  EXPECT_NE(c.ServerVersion().find("3.0"), std::string::npos);
}

TEST(FirebirdConnection, ParallelSessionsOnOneDatabase) {
  auto dbs = test::FreshDatabases(false);
  {
    TSQLConnection c;
    c.DatabaseName = dbs.main;
    c.ExecuteDirect("CREATE TABLE CONTA (ID INTEGER NOT NULL PRIMARY KEY, SESSAO INTEGER)");
  }
  std::vector<std::thread> threads;
  for (int s = 0; s < 8; ++s) {
    threads.emplace_back([&, s] {
      TSQLConnection c;
      c.DatabaseName = dbs.main;
      TParams p;
      for (int i = 0; i < 25; ++i) {
        p.CreateParam("ID").SetAsInteger(s * 1000 + i);
        p.CreateParam("S").SetAsInteger(s);
        c.Execute("INSERT INTO CONTA (ID, SESSAO) VALUES (:ID, :S)", p);
      }
    });
  }
  for (auto& t : threads) t.join();
  TSQLConnection c;
  c.DatabaseName = dbs.main;
  TSQLQuery q(nullptr, "q");
  q.SQLConnection = &c;
  q.SetSQL("SELECT COUNT(*) AS N, COUNT(DISTINCT SESSAO) AS S FROM CONTA");
  q.Open();
  EXPECT_EQ(q.FieldByName("N").AsInteger(), 200);
  EXPECT_EQ(q.FieldByName("S").AsInteger(), 8);
}

// The errors worth a second attempt, told apart by the database's own codes.
TEST(FirebirdConnection, LockConflictsAndUniqueViolationsAreToldApart) {
  auto dbs = test::FreshDatabases(false);
  TSQLConnection a, b;
  a.DatabaseName = b.DatabaseName = dbs.main;
  b.LockTimeout = 0;
  a.ExecuteDirect("CREATE TABLE CONTA (ID INTEGER NOT NULL PRIMARY KEY, N INTEGER)");
  a.ExecuteDirect("INSERT INTO CONTA (ID, N) VALUES (1, 0)");
  auto falha = [](auto&& f) -> EFirebirdError {
    try {
      f();
    } catch (const EFirebirdError& e) {
      return e;
    }
    ADD_FAILURE() << "no error";
    return EFirebirdError("", 0, 0);
  };
  a.StartTransaction();
  a.ExecuteDirect("UPDATE CONTA SET N = 1 WHERE ID = 1");
  EFirebirdError lock = falha([&] { b.ExecuteDirect("UPDATE CONTA SET N = 2 WHERE ID = 1"); });
  a.Commit();
  EFirebirdError dup = falha([&] { b.ExecuteDirect("INSERT INTO CONTA (ID, N) VALUES (1, 0)"); });
  EFirebirdError sintaxe = falha([&] { b.ExecuteDirect("SELEC 1"); });
  EXPECT_TRUE(IsLockConflict(lock)) << lock.ErrorCode;
  EXPECT_FALSE(IsUniqueViolation(lock));
  EXPECT_TRUE(IsUniqueViolation(dup)) << dup.ErrorCode;
  EXPECT_FALSE(IsLockConflict(dup));
  EXPECT_FALSE(IsLockConflict(sintaxe));
  EXPECT_FALSE(IsUniqueViolation(sintaxe));
}

TEST(FirebirdParams, NamedParametersSkipLiteralsAndComments) {
  ParsedSQL p =
      ParseParams("SELECT ':X', \"A:B\" FROM T /* :C */ WHERE A = :A -- :D\n AND B = :b AND C = :A AND D::INT = 1");
  EXPECT_EQ(p.text, "SELECT ':X', \"A:B\" FROM T /* :C */ WHERE A = ? -- :D\n AND B = ? AND C = ? AND D::INT = 1");
  EXPECT_EQ(p.names, (std::vector<std::string>{"A", "b", "A"}));
  EXPECT_EQ(p.unique, (std::vector<std::string>{"A", "b"}));
}

// The texts come back parsed from the process's table after their first parse:
// each must still give its own names, also texts that differ late or only in a
// literal, a case or a comment, asked in turn and again.
TEST(FirebirdParams, EachTextKeepsItsOwnParametersWhenAskedAgain) {
  struct Caso {
    std::string sql, text;
    std::vector<std::string> names, unique;
  };
  const std::string longo = "SELECT " + std::string(3000, 'X') + " FROM T WHERE A = ";
  const std::vector<Caso> casos = {
      {"SELECT * FROM T WHERE A = :A", "SELECT * FROM T WHERE A = ?", {"A"}, {"A"}},
      {"SELECT * FROM T WHERE A = :B", "SELECT * FROM T WHERE A = ?", {"B"}, {"B"}},
      {"SELECT * FROM T WHERE A = :a", "SELECT * FROM T WHERE A = ?", {"a"}, {"a"}},
      {"SELECT * FROM T WHERE A = ':A'", "SELECT * FROM T WHERE A = ':A'", {}, {}},
      {"SELECT * FROM T WHERE A = :A AND B = :B AND C = :A",
       "SELECT * FROM T WHERE A = ? AND B = ? AND C = ?",
       {"A", "B", "A"},
       {"A", "B"}},
      {"SELECT * FROM T /* :A */ WHERE A = 1", "SELECT * FROM T /* :A */ WHERE A = 1", {}, {}},
      {longo + ":P1", longo + "?", {"P1"}, {"P1"}},
      {longo + ":P2", longo + "?", {"P2"}, {"P2"}},
      {"", "", {}, {}},
  };
  for (int volta = 0; volta < 3; ++volta) {
    for (const Caso& c : casos) {
      ParsedSQL p = ParseParams(c.sql);
      EXPECT_EQ(p.text, c.text) << c.sql.substr(0, 60);
      EXPECT_EQ(p.names, c.names) << c.sql.substr(0, 60);
      EXPECT_EQ(p.unique, c.unique) << c.sql.substr(0, 60);
      // A caller that changes its copy changes nobody else's.
      p.names.clear();
      p.text += " changed";
    }
  }
}

// Two sessions' queries and datasets set the same texts, which the process keeps
// once: each still binds its own values, a text set afresh in one leaves the other
// as it was, and after the process's table of texts has been filled and emptied
// again by thousands of others, both still run what they were given.
TEST_P(FirebirdTest, SessionsSharingATextKeepTheirOwnValuesAndTexts) {
  InsertRows(6);
  Module outra(location, password);
  auto ids = [](TClientDataSet& c) {
    std::vector<int> v;
    for (c.First(); !c.Eof(); c.Next()) v.push_back(c.FieldByName("ID").AsInteger());
    return v;
  };
  auto le = [&](TClientDataSet& c, int id) {
    c.Close();
    c.Params.ParamByName("ID").SetAsInteger(id);
    c.Open();
    return ids(c);
  };
  const std::string menores = "SELECT * FROM TIPOS WHERE ID <= :ID ORDER BY ID";
  for (int volta = 0; volta < 2; ++volta) {
    EXPECT_EQ(le(m->cdsTipos, 5), (std::vector<int>{5, 6}));
    EXPECT_EQ(le(outra.cdsTipos, 2), (std::vector<int>{2, 3, 4, 5, 6}));
    EXPECT_EQ(m->sqlTipos.SQL(), outra.sqlTipos.SQL());
    // One session's own text; the other keeps the one it had.
    outra.cdsTipos.Close();
    outra.cdsTipos.SetCommandText(menores);
    EXPECT_EQ(le(outra.cdsTipos, 2), (std::vector<int>{1, 2}));
    EXPECT_EQ(le(m->cdsTipos, 4), (std::vector<int>{4, 5, 6}));
    EXPECT_EQ(m->cdsTipos.CommandText(), "");
    EXPECT_EQ(outra.cdsTipos.CommandText(), menores);
    // Thousands of other texts, as made with values inside them.
    for (int i = 0; i < 5000; ++i)
      EXPECT_EQ(ParseParams("SELECT " + std::to_string(i) + " FROM RDB$DATABASE WHERE 1 = :P").unique.size(), 1u);
    EXPECT_EQ(le(outra.cdsTipos, 3), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(le(m->cdsTipos, 6), (std::vector<int>{6}));
    outra.cdsTipos.Close();
    outra.cdsTipos.SetCommandText("");
    outra.sqlTipos.SetSQL("SELECT * FROM TIPOS WHERE ID >= :ID ORDER BY ID");
    outra.cdsTipos.FetchParams();
  }
  TSQLQuery direta(nullptr, "q");
  direta.SQLConnection = &m->Conexao;
  direta.SetSQL(menores);
  direta.Params.ParamByName("ID").SetAsInteger(1);
  direta.Open();
  EXPECT_EQ(direta.FieldByName("ID").AsInteger(), 1);
  EXPECT_EQ(direta.SQL(), menores);
}

// A dataset that only hands its answers over gives them straight from the provider;
// what it gives is what opening it and taking its data gave: the structure with its
// properties, the records, and with PacketRecords the rest still to read.
TEST_P(FirebirdTest, AHandedOverAnswerIsTheOpenedDatasetsOwn) {
  InsertRows(5);
  TClientDataSet simples(m.get(), "cdsSimples"), aberto(m.get(), "cdsAberto");
  simples.ProviderName = aberto.ProviderName = "dspTipos";
  int aberturas = 0;
  aberto.AfterOpen = [&](TDataSet&) { ++aberturas; };  // handlers: the dataset itself opens
  for (TClientDataSet* c : {&simples, &aberto}) {
    c->FetchParams();
    c->Params.ParamByName("ID").SetAsInteger(2);
  }
  for (int pacote : {-1, 2}) {
    simples.PacketRecords = aberto.PacketRecords = pacote;
    const TDataPacket a = simples.FetchPacket(), b = aberto.FetchPacket();
    EXPECT_FALSE(simples.Active());
    ASSERT_EQ(a->defs.size(), b->defs.size());
    for (size_t i = 0; i < a->defs.size(); ++i) {
      const TFieldDef &x = a->defs[i], &y = b->defs[i];
      EXPECT_EQ(x.Name, y.Name);
      EXPECT_EQ(x.DataType, y.DataType) << x.Name;
      EXPECT_EQ(x.Size, y.Size) << x.Name;
      EXPECT_EQ(x.Scale, y.Scale) << x.Name;
      EXPECT_EQ(x.Props.Alignment, y.Props.Alignment) << x.Name;
      EXPECT_EQ(x.Props.Origin, y.Props.Origin) << x.Name;
      EXPECT_EQ(x.Props.Required, y.Props.Required) << x.Name;
    }
    ASSERT_EQ(a.RecordCount(), pacote < 0 ? 4 : 2);
    ASSERT_EQ(b.RecordCount(), a.RecordCount());
    for (int r = 0; r < a.RecordCount(); ++r) EXPECT_EQ(a->records[r].v[1].AsString(), b->records[r].v[1].AsString());
    EXPECT_EQ(static_cast<bool>(a->rest), pacote > 0);
    // The destination reads on where the packet stopped.
    TClientDataSet destino(m.get(), "cdsDestino");
    destino.PacketRecords = pacote;
    destino.SetData(a);
    EXPECT_EQ(destino.RecordCount(), 4);
    EXPECT_EQ(destino.FieldByName("VALOR").Props.Alignment, taRightJustify);
    destino.Last();
    EXPECT_EQ(destino.FieldByName("ID").AsInteger(), 5);
  }
  EXPECT_EQ(aberturas, 2);
}

// A list let go of inside a session's event (reopened on another answer, then
// edited, refreshed, closed or emptied) shows none of its records again, though
// they are freed only once the event is over; outside an event they go at once;
// and relisting over and over keeps no old list.
TEST_P(FirebirdTest, AReplacedListIsNeverSeenAgainAndGoesAfterTheEvent) {
  InsertRows(200);
  TClientDataSet& cds = m->cdsTipos;
  auto abre = [&](int de) {
    cds.Close();
    cds.Params.ParamByName("ID").SetAsInteger(de);
    cds.Open();
  };
  auto vistos = [&] {
    std::vector<int> r;
    if (!cds.Active()) return r;
    for (cds.First(); !cds.Eof(); cds.Next()) r.push_back(cds.FieldByName("ID").AsInteger());
    return r;
  };
  std::vector<int> novos;
  for (int i = 151; i <= 200; ++i) novos.push_back(i);
  struct Caso {
    const char* nome;
    std::function<void()> depois;
    std::vector<int> vistos;
    size_t entregues;  // lists waiting for the event's end
  };
  const Caso casos[] = {
      {"reaberta", [] {}, novos, 1},
      {"editada",
       [&] {
         cds.First();
         cds.Edit();
         cds.FieldByName("NOME").SetAsString("Editado");
         cds.Post();
         EXPECT_EQ(cds.FieldByName("NOME").AsString(), "Editado");
         EXPECT_EQ(cds.ChangeCount(), 1);
         cds.CancelUpdates();
       },
       novos, 1},
      {"atualizada", [&] { cds.Refresh(); }, novos, 2},
      {"fechada", [&] { cds.Close(); }, {}, 2},
      {"esvaziada", [&] { cds.EmptyDataSet(); }, {}, 2},
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.nome);
    {
      TAnswerScope evento;
      abre(1);
      ASSERT_EQ(cds.RecordCount(), 200);
      abre(151);
      k.depois();
      EXPECT_EQ(vistos(), k.vistos);
      if (cds.Active()) {
        EXPECT_FALSE(cds.Locate("ID", Variant(1), 0));
        EXPECT_EQ(cds.RecordCount(), static_cast<int>(k.vistos.size()));
        if (!k.vistos.empty()) {
          EXPECT_EQ(cds.FieldByName("NOME").AsString(), "Paciente 200");
        }
      }
      EXPECT_EQ(TAnswerScope::Held(), k.entregues);
    }
    EXPECT_EQ(TAnswerScope::Held(), 0u);
    cds.Close();
  }
  abre(1);
  abre(151);
  EXPECT_EQ(TAnswerScope::Held(), 0u);
  EXPECT_EQ(vistos(), novos);

  auto relista = [&] {
    TAnswerScope evento;
    abre(1);
    ASSERT_EQ(cds.RecordCount(), 200);
  };
  for (int i = 0; i < 5; ++i) relista();
  const long antes = static_cast<long>(mallinfo2().uordblks);
  for (int i = 0; i < 40; ++i) relista();
  // One list of 200 records kept each time would be more than 2 MiB.
  EXPECT_LT(static_cast<long>(mallinfo2().uordblks) - antes, 256 * 1024);
}

// A structure told once is known for the next dataset that asks, without connecting;
// a change of the table's columns is seen at once, also by the statements prepared
// before it.
TEST_P(FirebirdTest, AToldStructureNeedsNoConnectionUntilTheTableChanges) {
  m->Conexao.KeepConnection = false;
  m->Conexao.Close();
  int conexoes = 0;
  m->Conexao.AfterConnect = [&](TSQLConnection&) { ++conexoes; };
  auto colunas = [&] {
    TClientDataSet c(m.get(), "cdsEstrutura");
    c.ProviderName = "dspTipos";
    c.SetCommandText("SELECT * FROM TIPOS WHERE ID = :ID");
    c.UpdateFieldDefs();
    return c.FieldDefs.size();
  };
  const size_t antes = colunas();
  EXPECT_EQ(conexoes, 1);
  EXPECT_EQ(colunas(), antes);
  EXPECT_EQ(conexoes, 1);
  m->Conexao.ExecuteDirect("ALTER TABLE TIPOS ADD EXTRA INTEGER");
  EXPECT_EQ(colunas(), antes + 1);
  // The structure told is the answer's: the dataset opens with it.
  TClientDataSet c(m.get(), "cdsAberto");
  c.ProviderName = "dspTipos";
  c.SetCommandText("SELECT * FROM TIPOS WHERE ID = :ID");
  c.UpdateFieldDefs();
  for (const TFieldDef& d : std::vector<TFieldDef>(c.FieldDefs)) c.CreateField(d);
  c.Params.ParamByName("ID").SetAsInteger(1);
  c.Open();
  EXPECT_NE(c.FindField("EXTRA"), nullptr);
  EXPECT_TRUE(c.IsEmpty());
}
