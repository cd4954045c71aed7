// A client dataset that reads its answer a packet at a time (PacketRecords): every
// way of reading it gives what the whole answer read at open gives, and the
// cursor's attachment goes back to the pool at the end of the answer or at close.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/db/clientdataset.h"
#include "platform/db/connection.h"
#include "platform/db/provider.h"
#include "platform/db/query.h"
#include "platform/ui/application.h"
#include "platform/ui/dbgrid.h"
#include "platform/ui/form.h"
#include "platform/ui/session.h"
#include "platform/ui/testclient.h"
#include "support/leitura.h"
#include "support/test_databases.h"

using namespace vel;

namespace {

constexpr int kLinhas = 95;
constexpr int kPacote = 10;

struct Modulo : TComponent {
  TSQLConnection Conexao{this, "Conexao"};
  TSQLQuery sqlPac{this, "sqlPac"};
  TDataSetProvider dspPac{this, "dspPac"};
  TClientDataSet cdsPac{this, "cdsPac"};
  explicit Modulo(const std::string& db, int pacote) {
    Conexao.DatabaseName = db;
    Conexao.KeepConnection = false;  // pooled: taken for a statement or a cursor
    sqlPac.SQLConnection = &Conexao;
    sqlPac.SetSQL("SELECT ID, NOME, GRUPO FROM PAC ORDER BY ID");
    dspPac.DataSet = &sqlPac;
    dspPac.Options = poPropagateChanges;
    dspPac.BeforeUpdateRecord = [](TDataSetProvider&, TClientDataSet&, TClientDataSet& delta, TUpdateKind, bool&) {
      for (TField* f : delta.Fields())
        f->SetProviderFlags(f->FieldName() == "ID" ? pfInUpdate | pfInWhere | pfInKey : pfInUpdate);
    };
    cdsPac.ProviderName = "dspPac";
    cdsPac.PacketRecords = pacote;
  }
};

// Every record as the dataset holds it now, in its order.
std::string Registros(TClientDataSet& c) {
  if (!c.Active()) return "(fechado)";
  std::string out;
  for (int i = 0, n = c.RecordCount(); i < n; ++i)
    c.WithRecord(i, [&] { out += c.FieldByName("ID").AsString() + ":" + c.FieldByName("NOME").AsString() + " "; });
  return out;
}

std::string Atual(TClientDataSet& c) {
  return std::to_string(c.RecNo()) + "=" + (c.Eof() && c.Bof() ? std::string("-") : c.FieldByName("ID").AsString());
}

class LeituraPorPacotes : public ::testing::Test {
 protected:
  void SetUp() override {
    dbs = test::FreshDatabases(false);
    TSQLConnection c;
    c.DatabaseName = dbs.main;
    c.ExecuteDirect("CREATE TABLE PAC (ID INTEGER NOT NULL PRIMARY KEY, NOME VARCHAR(40), GRUPO INTEGER)");
    c.ExecuteDirect(
        "EXECUTE BLOCK AS DECLARE I INTEGER = 1; BEGIN WHILE (I <= " + std::to_string(kLinhas) +
        ") DO BEGIN INSERT INTO PAC VALUES (:I, 'PACIENTE ' || MOD(:I * 37, 101), MOD(:I, 7)); I = I + 1; END END");
  }
  void TearDown() override { TSQLConnection::ClosePool(); }
  test::Databases dbs;
};

TEST_F(LeituraPorPacotes, EachWayOfReadingGivesTheWholeAnswer) {
  struct Caso {
    const char* nome;
    std::function<std::string(TClientDataSet&)> le;
    bool leTudo;                  // needs the whole answer
    const char* certo = nullptr;  // what it gives, where a fault once made both ways wrong alike
  };
  const Caso casos[] = {
      {"Next to the end",
       [](TClientDataSet& c) {
         std::string s;
         for (c.First(); !c.Eof(); c.Next()) s += c.FieldByName("ID").AsString() + ",";
         return s + Atual(c);
       },
       true},
      {"RecordCount", [](TClientDataSet& c) { return std::to_string(c.RecordCount()); }, true},
      {"IsEmpty", [](TClientDataSet& c) { return std::to_string(c.IsEmpty()) + Atual(c); }, false},
      {"Last",
       [](TClientDataSet& c) {
         c.Last();
         return Atual(c) + std::to_string(c.Eof());
       },
       true},
      {"SetRecNo past the first packet",
       [](TClientDataSet& c) {
         c.SetRecNo(37);
         return Atual(c);
       },
       false},
      {"MoveBy past the first packet", [](TClientDataSet& c) { return std::to_string(c.MoveBy(25)) + Atual(c); }, false},
      {"WithRecord past the first packet",
       [](TClientDataSet& c) {
         std::string s;
         c.WithRecord(54, [&] { s = c.FieldByName("NOME").AsString(); });
         return s + Atual(c);
       },
       false},
      {"Locate", [](TClientDataSet& c) { return std::to_string(c.Locate("ID", Variant(90))) + Atual(c); }, true},
      {"Locate of nothing", [](TClientDataSet& c) { return std::to_string(c.Locate("ID", Variant(900))) + Atual(c); }, true},
      {"Lookup", [](TClientDataSet& c) { return c.Lookup("ID", {Variant(77)}, "NOME").AsString() + Atual(c); }, true},
      {"Filter",
       [](TClientDataSet& c) {
         c.SetFilter("GRUPO = 3");
         c.SetFiltered(true);
         return std::to_string(c.RecordCount()) + Atual(c);
       },
       true},
      {"Index",
       [](TClientDataSet& c) {
         c.SetIndexFieldNames("NOME DESC;ID");
         return Atual(c);
       },
       true},
      {"Data", [](TClientDataSet& c) { return std::to_string(c.Data().RecordCount()); }, true},
      {"TakeData", [](TClientDataSet& c) { return std::to_string(c.TakeData().RecordCount()); }, true},
      {"CloneCursor",
       [](TClientDataSet& c) {
         TClientDataSet outro;
         outro.CloneCursor(c);
         return std::to_string(outro.RecordCount()) + Registros(outro);
       },
       true},
      {"Edit and Post",
       [](TClientDataSet& c) {
         c.SetRecNo(5);
         c.Edit();
         c.FieldByName("NOME").SetAsString("OUTRO");
         c.Post();
         return std::to_string(c.ChangeCount()) + Atual(c);
       },
       true},
      {"Append",
       [](TClientDataSet& c) {
         c.Append();
         c.FieldByName("ID").SetAsInteger(1000);
         c.Post();
         return Atual(c);
       },
       true},
      {"Insert",
       [](TClientDataSet& c) {
         c.SetRecNo(3);
         c.Insert();
         c.FieldByName("ID").SetAsInteger(1001);
         c.Post();

         return Atual(c);
       },
       true},
      {"Delete",
       [](TClientDataSet& c) {
         c.SetRecNo(3);
         c.Delete();
         return Atual(c);
       },
       true},
      {"Refresh",
       [](TClientDataSet& c) {
         c.SetRecNo(30);
         c.Refresh();
         return Atual(c);
       },
       false},
      {"EmptyDataSet",
       [](TClientDataSet& c) {
         c.EmptyDataSet();
         return std::to_string(c.RecordCount());
       },
       true},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nome);
    std::string esperado, todo;
    {
      Modulo m(dbs.main, -1);
      m.cdsPac.Open();
      esperado = caso.le(m.cdsPac);
      todo = Registros(m.cdsPac);
    }
    if (caso.certo) {
      EXPECT_EQ(esperado, caso.certo);
    }
    Modulo m(dbs.main, kPacote);
    m.cdsPac.Open();
    ASSERT_FALSE(m.cdsPac.AllRecordsFetched());
    EXPECT_EQ(m.cdsPac.RecordsFetched(), kPacote);
    EXPECT_EQ(TSQLConnection::AttachmentsInUse(), 1);  // the open cursor
    EXPECT_EQ(caso.le(m.cdsPac), esperado);
    EXPECT_EQ(m.cdsPac.AllRecordsFetched(), caso.leTudo);
    EXPECT_EQ(TSQLConnection::AttachmentsInUse(), caso.leTudo ? 0 : 1);
    EXPECT_EQ(Registros(m.cdsPac), todo);
    EXPECT_EQ(TSQLConnection::AttachmentsInUse(), 0);
  }
}

TEST_F(LeituraPorPacotes, ChangesOfARecordPastTheFirstPacketAreSaved) {
  Modulo m(dbs.main, kPacote);
  m.cdsPac.Open();
  m.cdsPac.SetRecNo(60);
  m.cdsPac.Edit();
  m.cdsPac.FieldByName("NOME").SetAsString("ALTERADO");
  m.cdsPac.Post();
  EXPECT_EQ(m.cdsPac.ApplyUpdates(0), 0);
  EXPECT_EQ(m.cdsPac.RecordCount(), kLinhas);
  EXPECT_EQ(TSQLConnection::AttachmentsInUse(), 0);
  Modulo outro(dbs.main, -1);
  outro.cdsPac.Open();
  EXPECT_EQ(outro.cdsPac.Lookup("ID", {Variant(60)}, "NOME").AsString(), "ALTERADO");
}

TEST_F(LeituraPorPacotes, TheAttachmentGoesBackWhenClosedEarly) {
  {
    Modulo m(dbs.main, kPacote);
    m.cdsPac.Open();
    EXPECT_EQ(TSQLConnection::AttachmentsInUse(), 1);
    m.cdsPac.Close();
    EXPECT_EQ(TSQLConnection::AttachmentsInUse(), 0);
    // Reopened, it reads the answer again from its start.
    m.cdsPac.Open();
    EXPECT_EQ(m.cdsPac.FieldByName("ID").AsInteger(), 1);
    EXPECT_EQ(TSQLConnection::AttachmentsInUse(), 1);
  }
  // Destroyed open.
  EXPECT_EQ(TSQLConnection::AttachmentsInUse(), 0);
  // An answer that fits in the first packet holds nothing after the open.
  Modulo m(dbs.main, 1000);
  m.cdsPac.Open();
  EXPECT_TRUE(m.cdsPac.AllRecordsFetched());
  EXPECT_EQ(TSQLConnection::AttachmentsInUse(), 0);
  EXPECT_EQ(m.cdsPac.RecordCount(), kLinhas);
}

TEST_F(LeituraPorPacotes, ReadsAroundBatchesAndTransactions) {
  Modulo m(dbs.main, kPacote);
  // Opened inside a batch of reads, read on after the batch ended.
  {
    TReadBatch leituras(m.Conexao);
    m.cdsPac.Open();
  }
  EXPECT_EQ(m.cdsPac.RecordCount(), kLinhas);
  m.cdsPac.Close();
  // Inside an explicit transaction the answer is read at once (its own changes
  // show, and the transaction may end before the list is read).
  m.Conexao.StartTransaction();
  m.Conexao.ExecuteDirect("INSERT INTO PAC VALUES (500, 'NOVO', 1)");
  m.cdsPac.Open();
  EXPECT_TRUE(m.cdsPac.AllRecordsFetched());
  EXPECT_EQ(m.cdsPac.RecordCount(), kLinhas + 1);
  m.Conexao.Rollback();
  EXPECT_EQ(TSQLConnection::AttachmentsInUse(), 0);
  // The packets read later belong to the answer as it stood at the open.
  m.cdsPac.Close();
  m.cdsPac.Open();
  {
    TSQLConnection outra;
    outra.DatabaseName = dbs.main;
    outra.ExecuteDirect("DELETE FROM PAC WHERE ID > 50");
  }
  EXPECT_EQ(m.cdsPac.RecordCount(), kLinhas);
}

TEST_F(LeituraPorPacotes, OpenSetDataToHandsTheRestOfTheAnswerOn) {
  test::Leitura dm(dbs.main);
  dm.Conexao.KeepConnection = false;
  const std::string sql = "SELECT ID, NOME FROM PAC WHERE ID > :ID ORDER BY ID";
  const std::vector<std::pair<std::string, Variant>> apos5 = {{"ID", Variant(5)}}, apos50 = {{"ID", Variant(50)}};
  TClientDataSet lista(&dm, "cdsLista");
  lista.PacketRecords = kPacote;
  dm.cdsGet_Data.OpenSetDataTo(sql, apos5, lista);
  EXPECT_FALSE(dm.cdsGet_Data.Active());
  EXPECT_EQ(dm.cdsGet_Data.PacketRecords, -1);
  EXPECT_EQ(lista.RecordsFetched(), kPacote);
  EXPECT_EQ(TSQLConnection::AttachmentsInUse(), 1);
  // The same text again while the first list still reads its answer.
  TClientDataSet outra(&dm, "cdsOutra");
  outra.PacketRecords = kPacote;
  dm.cdsGet_Data.OpenSetDataTo(sql, apos50, outra);
  EXPECT_EQ(outra.FieldByName("ID").AsInteger(), 51);
  EXPECT_EQ(lista.RecordCount(), kLinhas - 5);
  EXPECT_EQ(outra.RecordCount(), kLinhas - 50);
  EXPECT_EQ(TSQLConnection::AttachmentsInUse(), 0);
  // Again side by side, each list with one of the statements the first two gave back.
  TClientDataSet deNovo(&dm, "cdsDeNovo"), eOutra(&dm, "cdsEOutra");
  deNovo.PacketRecords = eOutra.PacketRecords = kPacote;
  dm.cdsGet_Data.OpenSetDataTo(sql, apos50, deNovo);
  dm.cdsGet_Data.OpenSetDataTo(sql, apos5, eOutra);
  EXPECT_EQ(deNovo.FieldByName("ID").AsInteger(), 51);
  EXPECT_EQ(eOutra.FieldByName("ID").AsInteger(), 6);
  EXPECT_EQ(eOutra.RecordCount(), kLinhas - 5);
  EXPECT_EQ(deNovo.RecordCount(), kLinhas - 50);
  EXPECT_EQ(TSQLConnection::AttachmentsInUse(), 0);
  // A destination without PacketRecords gets the whole answer, as before.
  TClientDataSet inteira(&dm, "cdsInteira");
  dm.cdsGet_Data.OpenSetDataTo(sql, apos5, inteira);
  EXPECT_TRUE(inteira.AllRecordsFetched());
  EXPECT_EQ(TSQLConnection::AttachmentsInUse(), 0);
}

// A grid over a dataset that reads its answer a packet at a time.
class TfrmPacotes : public TForm {
 public:
  explicit TfrmPacotes(TComponent* owner) : TForm(owner, "frmPacotes") {}
  std::unique_ptr<Modulo> m;
  TDataSource ds{this, "ds"};
  TDBGrid grid{this, "dbgPac"};
  void Abre(const std::string& db) {
    m = std::make_unique<Modulo>(db, kPacote);
    grid.SetParent(this);
    grid.SetPageSize(kPacote);
    ds.SetDataSet(&m->cdsPac);
    grid.SetDataSource(&ds);
    m->cdsPac.Open();
  }
};

TEST_F(LeituraPorPacotes, TheGridShowsRowsPastTheFirstPacketAndReadsTheRestBetweenEvents) {
  static std::string banco;
  banco = dbs.main;
  static TApplication app = [] {
    TApplication a;
    a.MainForm = [](Session&) -> TForm& {
      auto& f = SessionInstance<TfrmPacotes>();
      f.Abre(banco);
      return f;
    };
    a.TempFolder = ::testing::TempDir() + "vel_pacotes_test";
    return a;
  }();
  TestClient c(app);
  // The browser may ask a page beyond the rows held.
  EXPECT_EQ(c.RowCount("dbgPac"), 2 * kPacote);
  EXPECT_EQ(c.Cell("dbgPac", 15, "ID"), "16");
  c.SelectRow("dbgPac", 15);
  EXPECT_EQ(c.CurrentRow("dbgPac"), 15);
  EXPECT_EQ(TSQLConnection::AttachmentsInUse(), 1);
  // Between the session's events the rest is read, and the count follows.
  EXPECT_GT(c.RunPosted(), 0u);
  EXPECT_EQ(TSQLConnection::AttachmentsInUse(), 0);
  EXPECT_EQ(c.RowCount("dbgPac"), kLinhas);
  EXPECT_EQ(c.Cell("dbgPac", kLinhas - 1, "ID"), std::to_string(kLinhas));
  EXPECT_EQ(c.CurrentRow("dbgPac"), 15);
}

}  // namespace
