// TSQLConnection: a connection to a Firebird database, embedded or on a server,
// through the client library's object API.
//
// Location: "path/file.fdb" opens the file with the embedded engine (no server);
// "host:path", "host/port:path" reach a Firebird server. Statements that run with
// no explicit transaction run in their own read-committed transaction, committed
// when they end. Physical attachments are pooled per process, so a connection that
// closes when idle (KeepConnection off) reopens cheaply.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/component.h"
#include "platform/db/params.h"

namespace vel {

class EFirebirdError;

namespace fb {
class Attachment;
class Transaction;
}  // namespace fb

enum class TIsolation : uint8_t { ReadCommitted, Snapshot };

// A transaction left in limbo by a crash inside a two-phase commit, as a resolution
// ended it: its part (the connection's name), database, number and outcome.
struct TLimboResolution {
  std::string part, location;
  int64_t transaction = 0;
  bool committed = false;
};

// The explicit transaction of a connection (uMM.TD); released by commit or rollback.
class TTransaction {
 public:
  bool Active() const;

 private:
  friend class TSQLConnection;
  std::shared_ptr<fb::Transaction> tr_;
};

class TSQLConnection : public TComponent {
 public:
  explicit TSQLConnection(TComponent* owner = nullptr, std::string_view name = {});
  ~TSQLConnection() override;

  std::string DatabaseName;  // location
  std::string UserName = "SYSDBA";
  std::string Password;  // a setting, never logged
  std::string Role;
  int SQLDialect = 3;
  bool KeepConnection = true;  // off: closes when no cursor or transaction is open
  int LockTimeout = -1;        // seconds to wait on a locked row; -1 waits as long as it takes

  std::function<void(TSQLConnection&)> BeforeConnect, AfterConnect, BeforeDisconnect, AfterDisconnect;

  bool Connected() const { return static_cast<bool>(att_); }
  void Open();
  void Close();
  void SetConnected(bool c) { c ? Open() : Close(); }

  // Explicit transaction: one at a time per connection.
  TTransaction* StartTransaction(TIsolation iso = TIsolation::ReadCommitted);
  bool InTransaction() const;
  void Commit();
  void Rollback();
  // One transaction over several connections (other databases), committed in two
  // phases, so that a crash leaves every database with its part or none of it.
  // Each connection then runs its statements in it; Commit or Rollback on any of
  // them ends it on all. A database takes part from its first statement on: one the
  // work never touches is not attached for it. Returns the transaction of the first.
  static TTransaction* StartTransaction(const std::vector<TSQLConnection*>& cons,
                                        TIsolation iso = TIsolation::ReadCommitted);
  // What a crash inside a two-phase commit left prepared in these databases: each
  // such transaction is committed when its other part committed, else rolled back
  // (the connections' names identify the parts). Returns how many were resolved, and
  // adds each to `resolved` when given. A transaction still owned by a live
  // attachment, the part of a save of a live process, is left alone.
  // The databases stay watched: from then on a statement of the process that meets
  // a record of a transaction in limbo in one of them resolves what processes that
  // are gone left there in the same way, tells it to the report below, and runs again
  // when that record's transaction was among them.
  static int ResolveLimbo(const std::vector<TSQLConnection*>& cons, std::vector<TLimboResolution>* resolved = nullptr);
  // Told of what the statements that met records in limbo resolved (the server's log).
  static void SetLimboReport(std::function<void(const std::vector<TLimboResolution>&)> report);

  // Statements with no result set. ExecuteDirect sends the text as it is (no
  // parameters); Execute binds ":NAME" parameters and returns the rows affected.
  void ExecuteDirect(std::string_view sql);
  int Execute(std::string_view sql, const TParams& params);

  // Server version text ("WI-V3.0.11.33703 Firebird 3.0") and on-disk structure
  // version ("12.0").
  std::string ServerVersion();
  std::string OdsVersion();

  // Creates a database file (embedded, or on a server for "host:path").
  static void CreateDatabase(const std::string& location, const std::string& user, const std::string& password,
                             const std::string& charset = "WIN1252", int pageSize = 8192);
  static void DropDatabase(const std::string& location, const std::string& user, const std::string& password);
  // Runs a script of statements separated by ';' ("SET TERM" changes the terminator,
  // as isql does), committing DDL as it goes.
  void ExecuteScript(std::string_view script);
  // Closes the pooled idle attachments of the process (tests, shutdown).
  static void ClosePool();

  // The engine's page cache of the embedded database at `location` (the same text the
  // connections name it by), in pages: the engine keeps one cache for each database
  // the process has open, shared by its attachments and sized when the first of them
  // opens the database, so every attachment of this layer to that location asks for
  // it. A size written in the database's header (gfix -buffers) wins; 0 leaves the
  // engine's default (2,048 pages). A Firebird server sizes its own caches: nothing
  // is asked for a location that names a host.
  static void SetPageCache(const std::string& location, int pages);
  static int PageCache(const std::string& location);
  // The engine configuration an attachment to `location` carries (the page cache), in
  // the engine's own syntax; empty when none. The plain client loop of the benchmarks
  // attaches with the same.
  static std::string EngineConfig(const std::string& location);
  // Setting [Banco] PaginasCache (VEL_BANCO_PAGINASCACHE) of the process: pages of the
  // main database's cache, kDefaultPageCache when empty, 0 for the engine's default.
  // A value that is not a number from kMinPageCache to kMaxPageCache (or 0) gives the
  // default, and `problem` (when given) gets a message in Portuguese that says so.
  static constexpr int kDefaultPageCache = 16384, kMinPageCache = 50, kMaxPageCache = 262144;
  static int ConfiguredPageCache(std::string* problem = nullptr);
  // Attachments that connections of the process hold now (taken from the pool for
  // a statement, a cursor or a transaction, or kept by KeepConnection).
  static int AttachmentsInUse();

  // Reads that follow one another (a form being made): from BeginReads to its
  // EndReads the statements that only read and have no explicit transaction
  // share one attachment and one read-only read-committed transaction, instead of
  // taking one of each per statement. Never across a wait for the user: an idle
  // session holds no attachment. Nested calls count.
  void BeginReads();
  void EndReads();

 private:
  // What the queries and providers of this layer use: reached through
  // ConnectionAccess (connection_internal.h), which domain code never includes.
  friend class ConnectionAccess;
  fb::Attachment& Attachment();
  // The shared transaction of the reads under way, or nothing outside them.
  fb::Transaction* ReadTransaction();
  std::shared_ptr<fb::Transaction> CurrentTransaction() const { return explicit_.tr_; }
  void Acquire();  // a cursor opens: connect if needed
  void Release();  // a cursor closed: disconnect when idle and KeepConnection is off

  void Disconnect();
  void EndTransaction();  // clears the transaction here and on the other connections sharing it
  void HoldForTransaction();
  void ReleaseHold();
  std::shared_ptr<fb::Attachment> att_;
  TTransaction explicit_;
  std::shared_ptr<fb::Transaction> reads_;
  int read_batches_ = 0;
  std::vector<TSQLConnection*> shared_;  // the other connections of a distributed transaction
  int users_ = 0;
  bool tx_held_ = false;  // a use of users_ taken for the running transaction
};

// BeginReads in a scope.
class TReadBatch {
 public:
  explicit TReadBatch(TSQLConnection& c) : c_(c) { c_.BeginReads(); }
  ~TReadBatch() { c_.EndReads(); }
  TReadBatch(const TReadBatch&) = delete;
  TReadBatch& operator=(const TReadBatch&) = delete;

 private:
  TSQLConnection& c_;
};

// The steps of a two-phase commit: before its prepare, at the coordinator's commit
// (every part prepared), at the other parts' commit (the coordinator committed).
enum class TCommitStep : uint8_t { Prepare, Decision, Parts };

// Fault injection, for tests: off unless a test turns it on.
struct TFaultInjection {
  // From now on the nth statement run or commit step (1: the next one) on the
  // database at `location` (empty: on any) fails with a Firebird error, as when the
  // connection is lost. 0 turns it off.
  static void FailNth(int n, const std::string& location = {});
  // The same step ends the process with SIGKILL instead (crash tests in a child).
  static void KillAtNth(int n, const std::string& location = {});
  // The nth commit in two phases from now (1: the next one) ends the process with
  // SIGKILL at that step, however many statements come before it. 0 turns it off.
  static void KillAtCommit(int n, TCommitStep step);
  static void Off() { FailNth(0); }
  static int Steps();  // counted since FailNth
  static bool Fired();
};

// Another transaction held the row (deadlock, update or lock conflict): the
// statement may succeed when run again.
bool IsLockConflict(const EFirebirdError& e);
// The value is already taken by a unique or primary key.
bool IsUniqueViolation(const EFirebirdError& e);

}  // namespace vel
