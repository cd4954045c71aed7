// The data layer beside the same work done directly with the client library:
// reading 100,000 rows into a client dataset, and applying 10,000 inserts.
#include <benchmark/benchmark.h>
#include <firebird/Interface.h>

#include <chrono>
#include <cstring>
#include <memory>

#include "platform/db/clientdataset.h"
#include "platform/db/connection.h"
#include "platform/db/provider.h"
#include "platform/db/query.h"
#include "support/test_databases.h"
#include "support/pequeno.h"

using namespace vel;
using namespace Firebird;

namespace {

// The seeding block in Env writes its own literal 100000, so both numbers must change together.
// The two read benchmarks compare their row count with this constant and report "wrong row count"
// when they differ.
constexpr int kRows = 100000;
// Inserted keys run from 1000001 to 1010000, far above the seeded 1 to 100000, so the reset can
// delete them by range alone.
constexpr int kInserts = 10000;

// The seeding INSERT has no column list and depends on this column order.
const char* kDDL =
    "CREATE TABLE PACIENTE (NMATRICULA INTEGER NOT NULL PRIMARY KEY, NOME VARCHAR(70), NOME_MAE VARCHAR(70), "
    "DATANASCIMENTO DATE, SEXO CHAR(1), NCARTAO VARCHAR(15), CPF VARCHAR(11), LOGRADOURO VARCHAR(60), NUMERO VARCHAR(10), "
    "CD_BAIRRO INTEGER, PESO NUMERIC(9,3), DT_ALTEROU TIMESTAMP)";

struct Env {
  test::Databases dbs;
  Env() {
    dbs = test::FreshDatabases(false);
    TSQLConnection c;
    c.DatabaseName = dbs.main;
    c.ExecuteDirect(kDDL);
    c.ExecuteDirect(
        "EXECUTE BLOCK AS DECLARE I INTEGER = 1; BEGIN WHILE (I <= 100000) DO BEGIN "
        "INSERT INTO PACIENTE VALUES (:I, 'PACIENTE DA SILVA NUMERO ' || :I, 'MAE DE SOUZA ' || :I, "
        "DATEADD(MOD(:I, 30000) DAY TO DATE '1940-01-01'), IIF(MOD(:I,2)=0,'F','M'), '70' || LPAD(:I, 13, '0'), "
        "LPAD(:I, 11, '0'), 'RUA DAS ACACIAS', MOD(:I, 900), MOD(:I, 40), 70.125, CURRENT_TIMESTAMP); I = I + 1; END END");
  }
};
// A pointer rather than a function-local static, so that main can destroy the environment at a
// chosen moment.
std::unique_ptr<Env> g_env;
// Builds and seeds the database on the first call. The benchmarks call it ahead of their loops,
// which keeps the seeding out of the timings.
Env& E() {
  if (!g_env) g_env = std::make_unique<Env>();
  return *g_env;
}

IMaster* M() { return fb_get_master_interface(); }

// The plain loop: attach, open a cursor, fetch every row into the message buffer.
void BM_PlainFetchLoop(benchmark::State& state) {
  // This wrapper turns an error status into an FbException, which is why no call below checks its
  // result; main catches the exception and prints it.
  ThrowStatusWrapper st(M()->getStatus());
  IXpbBuilder* dpb = M()->getUtilInterface()->getXpbBuilder(&st, IXpbBuilder::DPB, nullptr, 0);
  dpb->insertString(&st, isc_dpb_user_name, "SYSDBA");
  dpb->insertString(&st, isc_dpb_lc_ctype, "UTF8");
  IProvider* prov = M()->getDispatcher();
  IAttachment* att = prov->attachDatabase(&st, E().dbs.main.c_str(), dpb->getBufferLength(&st), dpb->getBuffer(&st));
  // The attachment is made once outside the loop, while the transaction, prepare, cursor and
  // commit are part of each timed pass.
  for (auto _ : state) {
    ITransaction* tr = att->startTransaction(&st, 0, nullptr);
    IStatement* stmt = att->prepare(&st, tr, 0, "SELECT * FROM PACIENTE", 3, IStatement::PREPARE_PREFETCH_METADATA);
    IMessageMetadata* meta = stmt->getOutputMetadata(&st);
    // Holds a single row that each fetch overwrites. No column is decoded, so the loop measures
    // transport alone.
    std::vector<unsigned char> buf(meta->getMessageLength(&st));
    IResultSet* rs = stmt->openCursor(&st, tr, nullptr, nullptr, meta, 0);
    int n = 0;
    while (rs->fetchNext(&st, buf.data()) == IStatus::RESULT_OK) ++n;
    // The cursor closes before its statement is freed and the transaction commits. Those three
    // calls give up their own interfaces on success; the metadata is reference counted and needs
    // an explicit release.
    rs->close(&st);
    meta->release();
    stmt->free(&st);
    tr->commit(&st);
    if (n != kRows) state.SkipWithError("wrong row count");
  }
  att->detach(&st);
  prov->release();
  dpb->dispose();
  state.SetItemsProcessed(state.iterations() * kRows);
}
// Benchmarks run in registration order. The insert benchmarks leave the rows of their last pass in
// PACIENTE, so the two that count the whole table are registered ahead of them.
BENCHMARK(BM_PlainFetchLoop)->Unit(benchmark::kMillisecond)->Apply(vel::bench::TempoMinimo<3000>);

// The system's read road: a provider-fed dataset whose result is handed to the
// form's own client dataset.
void BM_CopyIntoClientDataSet(benchmark::State& state) {
  TComponent dm;
  TSQLConnection& con = dm.Create<TSQLConnection>("Conexao");
  con.DatabaseName = E().dbs.main;
  TSQLQuery& sql = dm.Create<TSQLQuery>("sqlGet_Data");
  sql.SQLConnection = &con;
  TDataSetProvider& dsp = dm.Create<TDataSetProvider>("dspGet_Data");
  dsp.DataSet = &sql;
  // The query gets no SQL of its own here: the text comes from the client dataset, which
  // poAllowCommandText permits.
  dsp.Options = poAllowCommandText | poPropagateChanges | poIncFieldProps;
  TClientDataSet& src = dm.Create<TClientDataSet>("cdsGet_Data");
  src.ProviderName = "dspGet_Data";
  TClientDataSet dest(nullptr, "cdsPaciente");
  double tOpen = 0, tCopy = 0, tClose = 0;
  for (auto _ : state) {
    // The three intervals split one pass into opening the source, handing its data over, and
    // closing the destination. The row count check falls into the last one.
    auto t0 = std::chrono::steady_clock::now();
    src.SetCommandText("SELECT * FROM PACIENTE");
    src.Open();
    auto t1 = std::chrono::steady_clock::now();
    dest.SetData(src.TakeData());
    auto t2 = std::chrono::steady_clock::now();
    if (dest.RecordCount() != kRows) state.SkipWithError("wrong row count");
    dest.Close();
    auto t3 = std::chrono::steady_clock::now();
    tOpen += std::chrono::duration<double, std::milli>(t1 - t0).count();
    tCopy += std::chrono::duration<double, std::milli>(t2 - t1).count();
    tClose += std::chrono::duration<double, std::milli>(t3 - t2).count();
  }
  // The totals are in milliseconds, so dividing by the iterations gives the mean per pass.
  state.counters["open_ms"] = tOpen / state.iterations();
  state.counters["copy_ms"] = tCopy / state.iterations();
  state.counters["close_ms"] = tClose / state.iterations();
  state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_CopyIntoClientDataSet)->Unit(benchmark::kMillisecond)->Apply(vel::bench::TempoMinimo<3000>);

std::string ResetInserts(TSQLConnection& c) {
  c.ExecuteDirect("DELETE FROM PACIENTE WHERE NMATRICULA > 1000000");
  return {};
}

// The plain loop: one prepared INSERT executed 10,000 times in one transaction.
void BM_PlainInsertLoop(benchmark::State& state) {
  // A separate connection for the cleanup, which runs with the timer paused and removes what the
  // previous pass committed.
  TSQLConnection reset;
  reset.DatabaseName = E().dbs.main;
  ThrowStatusWrapper st(M()->getStatus());
  IXpbBuilder* dpb = M()->getUtilInterface()->getXpbBuilder(&st, IXpbBuilder::DPB, nullptr, 0);
  dpb->insertString(&st, isc_dpb_user_name, "SYSDBA");
  dpb->insertString(&st, isc_dpb_lc_ctype, "UTF8");
  IProvider* prov = M()->getDispatcher();
  IAttachment* att = prov->attachDatabase(&st, E().dbs.main.c_str(), dpb->getBufferLength(&st), dpb->getBuffer(&st));
  for (auto _ : state) {
    state.PauseTiming();
    ResetInserts(reset);
    state.ResumeTiming();
    ITransaction* tr = att->startTransaction(&st, 0, nullptr);
    IStatement* stmt = att->prepare(
        &st, tr, 0, "INSERT INTO PACIENTE (NMATRICULA, NOME, DATANASCIMENTO, SEXO, PESO) VALUES (?, ?, ?, ?, ?)", 3,
        IStatement::PREPARE_PREFETCH_METADATA);
    IMessageMetadata* in = stmt->getInputMetadata(&st);
    std::vector<unsigned char> buf(in->getMessageLength(&st));
    // Offsets come from the metadata because the message layout, with its alignment, is decided by
    // the client library.
    unsigned o0 = in->getOffset(&st, 0), o1 = in->getOffset(&st, 1), o2 = in->getOffset(&st, 2), o3 = in->getOffset(&st, 3),
             o4 = in->getOffset(&st, 4);
    // Zero marks a value as not null. Once is enough, since the same buffer serves every row and
    // no column is ever null.
    for (unsigned i = 0; i < 5; ++i) *reinterpret_cast<short*>(&buf[in->getNullOffset(&st, i)]) = 0;
    // PESO is NUMERIC(9,3), held as an integer scaled by 1000, so 70125 stands for 70.125. The
    // date is a plain day number that cycles through 1000 values.
    for (int i = 0; i < kInserts; ++i) {
      *reinterpret_cast<int*>(&buf[o0]) = 1000001 + i;
      std::string name = "NOVO PACIENTE " + std::to_string(i);
      *reinterpret_cast<unsigned short*>(&buf[o1]) = static_cast<unsigned short>(name.size());
      // A VARCHAR is a two-byte length followed by its bytes, without terminator. For i = 42 the
      // name "NOVO PACIENTE 42" stores 16 at o1 and its text from o1 + 2; leftovers of a longer
      // name are ignored.
      std::memcpy(&buf[o1 + 2], name.data(), name.size());
      *reinterpret_cast<int*>(&buf[o2]) = 50000 + i % 1000;
      std::memcpy(&buf[o3], "F   ", 4);  // CHAR(1) in UTF-8: four bytes, blank-padded
      *reinterpret_cast<int*>(&buf[o4]) = 70125;
      stmt->execute(&st, tr, in, buf.data(), nullptr, nullptr);
    }
    in->release();
    stmt->free(&st);
    tr->commit(&st);
  }
  att->detach(&st);
  prov->release();
  dpb->dispose();
  state.SetItemsProcessed(state.iterations() * kInserts);
}
BENCHMARK(BM_PlainInsertLoop)->Unit(benchmark::kMillisecond)->Apply(vel::bench::TempoMinimo<3000>);

// The system's save road: records appended to a client dataset, applied by a
// provider that sets the key flags on the delta.
void BM_ApplyInsertsThroughProvider(benchmark::State& state) {
  TComponent dm;
  TSQLConnection& con = dm.Create<TSQLConnection>("Conexao");
  con.DatabaseName = E().dbs.main;
  TSQLQuery& sql = dm.Create<TSQLQuery>("sqlPaciente");
  sql.SQLConnection = &con;
  // NMATRICULA is the primary key and cannot be null, so this opens with the five columns and no
  // rows.
  sql.SetSQL("SELECT NMATRICULA, NOME, DATANASCIMENTO, SEXO, PESO FROM PACIENTE WHERE NMATRICULA IS NULL");
  TDataSetProvider& dsp = dm.Create<TDataSetProvider>("dspPaciente");
  dsp.DataSet = &sql;
  dsp.Options = poPropagateChanges;
  dsp.BeforeUpdateRecord = [](TDataSetProvider&, TClientDataSet&, TClientDataSet& delta, TUpdateKind, bool&) {
    for (TField* f : delta.Fields())
      f->SetProviderFlags(f->FieldName() == "NMATRICULA" ? pfInUpdate | pfInWhere | pfInKey : pfInUpdate);
  };
  TClientDataSet& cds = dm.Create<TClientDataSet>("cdsPaciente");
  cds.ProviderName = "dspPaciente";
  for (auto _ : state) {
    state.PauseTiming();
    ResetInserts(con);
    // Reopening drops the records of the previous pass, so the delta holds only the 10,000 new
    // ones.
    cds.Close();
    cds.Open();
    for (int i = 0; i < kInserts; ++i) {
      cds.Append();
      // Field indexes follow the column order of the SELECT above.
      cds.Field(0).SetAsInteger(1000001 + i);
      cds.Field(1).SetAsString("NOVO PACIENTE " + std::to_string(i));
      cds.Field(2).SetAsDateTime(50000 + i % 1000);
      cds.Field(3).SetAsString("F");
      cds.Field(4).SetAsFloat(70.125);
      cds.Post();
    }
    state.ResumeTiming();
    // Only the apply is timed; filling the dataset is not, whereas the plain loop also times
    // filling its buffer. Zero means no error is tolerated, and a nonzero result counts the
    // errors.
    if (cds.ApplyUpdates(0) != 0) state.SkipWithError("apply failed");
  }
  state.SetItemsProcessed(state.iterations() * kInserts);
}
BENCHMARK(BM_ApplyInsertsThroughProvider)->Unit(benchmark::kMillisecond)->Apply(vel::bench::TempoMinimo<3000>);

}  // namespace

// Written out instead of VEL_BENCH_MAIN so that client library errors are printed as readable text
// and give exit code 1.
int main(int argc, char** argv) {
  vel::bench::Inicializa(&argc, argv);
  int rc = 0;
  try {
    rc = vel::bench::Executa();
  } catch (const FbException& e) {
    char buf[1024];
    fb_get_master_interface()->getUtilInterface()->formatStatus(buf, sizeof buf, e.getStatus());
    std::fprintf(stderr, "%s\n", buf);
    rc = 1;
  }
  // Placed after the catch, so the environment is also destroyed when a benchmark ended in an
  // FbException.
  g_env.reset();  // its database folder goes with it
  return rc;
}
