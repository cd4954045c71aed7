// The data layer's own wrapper of Firebird's object API: attachments (pooled per
// process), transactions, prepared statements (cached per attachment) and cursors.
// Only src/platform/db includes this header.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <list>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/core/errors.h"
#include "platform/core/variant.h"
#include "platform/db/connection.h"
#include "platform/db/dataset.h"
#include "platform/db/field.h"

namespace Firebird {
class IAttachment;
class ITransaction;
class IStatement;
class IResultSet;
class IMessageMetadata;
class IStatus;
}  // namespace Firebird

namespace vel::fb {

struct ConnParams {
  std::string location, user, password, role;
  int dialect = 3;
  bool operator==(const ConnParams& o) const {
    return location == o.location && user == o.user && password == o.password && role == o.role && dialect == o.dialect;
  }
};

class Statement;
class Transaction;

// Raises EFirebirdError with Firebird's text and codes when the status holds an error.
void Check(Firebird::IStatus* st);

class Attachment {
 public:
  explicit Attachment(const ConnParams& p);
  ~Attachment();
  Attachment(const Attachment&) = delete;
  Attachment& operator=(const Attachment&) = delete;

  Firebird::IAttachment* api() const { return api_; }
  const ConnParams& params() const { return params_; }
  // A prepared statement for the text (positional '?'), from the cache when it was
  // prepared before on this attachment.
  std::shared_ptr<Statement> Prepare(Transaction& tr, const std::string& sql);
  // The cached statement of the text, or null (nothing is prepared).
  std::shared_ptr<Statement> Cached(const std::string& sql);
  // A prepared statement of the text that no other user holds, for a cursor that stays
  // open while other statements run (an answer read a packet at a time): one given
  // back before, else a new one.
  std::shared_ptr<Statement> PrepareSpare(Transaction& tr, const std::string& sql);
  // Back when its cursor closed, for the next reader of the same text.
  void GiveBack(const std::string& sql, std::shared_ptr<Statement> st);
  std::string ServerVersion();
  std::string OdsVersion();
  // Attached in WIN1252, its database's own character set: its texts come and go as
  // they are stored, converted from and to UTF-8 by this layer instead of the engine.
  bool Win1252() const { return win1252_; }
  // The statement text as the engine takes it on this attachment.
  std::string EngineText(const std::string& sql) const;

 private:
  Firebird::IAttachment* api_ = nullptr;
  bool win1252_ = false;
  ConnParams params_;
  struct CacheEntry {
    std::string sql;
    std::shared_ptr<Statement> st;
  };
  std::list<CacheEntry> lru_;
  std::unordered_map<std::string, std::list<CacheEntry>::iterator> cache_;
  std::list<CacheEntry> spares_;  // given back, newest first
  // The process's schema changes seen when the statements above were prepared: a
  // change since (on any attachment) drops them, prepared on the old columns.
  uint64_t schema_ = 0;
  void DropIfSchemaChanged();
};

class Transaction {
 public:
  Transaction(Attachment& att, bool readOnly, TIsolation iso, int lockTimeout);
  // One transaction over several databases, each part named and located (the names
  // identify the parts after a crash). A part's own transaction starts when a
  // statement first runs on its database, so a database the work never touches
  // takes no part. Commit commits the parts in two phases when more than one took
  // part: every part records it in GRAVACAO_PARTES, then each is prepared, the first
  // one that took part (the coordinator) commits, which decides, and then the others.
  Transaction(const std::vector<std::pair<std::string, std::string>>& partsByLocation, TIsolation iso, int lockTimeout);
  ~Transaction();
  void Commit();
  void Rollback();
  bool Active() const { return Distributed() ? !ended_ : api_ != nullptr; }
  bool Distributed() const { return !parts_.empty(); }
  // It waits as long as it takes on a locked row (no lock time-out).
  bool WaitsForLocks() const { return waits_; }
  // The transaction's handle on `att` (a part's, started on its first use).
  Firebird::ITransaction* api(Attachment& att);
  // How many databases took part so far.
  size_t PartsTaken() const;

 private:
  struct Part {
    std::string name, location;
    Attachment* att = nullptr;
    Firebird::ITransaction* tr = nullptr;
    int64_t id = 0;
  };
  void Start(Part& p, Attachment& att);
  void EndParts(bool commit);
  Attachment* att_ = nullptr;
  Firebird::ITransaction* api_ = nullptr;
  std::vector<Part> parts_;
  std::vector<uint8_t> tpb_;
  bool waits_ = true;
  bool ended_ = false;
};

// Transactions a process left prepared and uncommitted when it died inside a
// two-phase commit: a part whose coordinator committed is committed, any other
// rolled back (nothing of it was committed anywhere). Transactions still owned by a
// live attachment, those no save of this layer prepared, and those whose
// coordinator is in none of the given databases are left alone. Returns how many
// were resolved.
// Each one resolved is added to `out` when given.
int ResolveLimbo(const std::vector<std::pair<std::string, Attachment*>>& parts,
                 std::vector<TLimboResolution>* out = nullptr);

// From now on a statement of the process that meets a record of a transaction in
// limbo in one of these databases resolves, as ResolveLimbo does, what processes
// that are gone left there, and runs again when that record's transaction was among
// them. A transaction still owned by a live attachment (its process alive) is left
// alone; a statement that waits on locks meets one only once its owner let go.
void WatchLimbo(const std::vector<std::pair<std::string, ConnParams>>& parts);
// Told of each such resolution (the server's log).
void SetLimboReport(std::function<void(const std::vector<TLimboResolution>&)> report);
// How often one statement runs again after resolving what it met.
constexpr int kLimboAttempts = 8;

// A cursor that had handed out rows met a record in limbo and its transaction was
// resolved: the answer is to be read again from its start.
class ELimboResolved : public EFirebirdError {
 public:
  using EFirebirdError::EFirebirdError;
};

// The structure of a statement's answer, known for the process by the database's
// location and the text: a dataset that reopens, or that tells its fields before
// it opens, needs no attachment for it. Forgotten whenever a statement that changes
// the schema runs.
// Counts the statements run that change the schema (DDL), for the caches above.
uint64_t SchemaChanges();
std::shared_ptr<const std::vector<TFieldDef>> KnownStructure(const std::string& location, const std::string& sql);
void RememberStructure(const std::string& location, const std::string& sql, std::vector<TFieldDef> defs);
void ForgetStructures();

// Fault injection (tests): counts statements run and commit steps; the armed one fails.
void CountStep(const Attachment& att);
// The same for the steps of a two-phase commit (TFaultInjection::KillAtCommit).
void CommitStep(TCommitStep step);

// One column of a result and how its bytes become a Variant.
struct Column {
  TFieldDef def;
  unsigned type = 0, subType = 0, length = 0, offset = 0, nullOffset = 0, charset = 0;
  int scale = 0;
  bool nullable = true;
};

class Cursor {
 public:
  Cursor(std::shared_ptr<Statement> st, Transaction& tr, Firebird::IResultSet* rs, std::vector<Variant> values);
  ~Cursor();
  bool Fetch(TRecord& out);  // false at the end
  void Close();

 private:
  std::shared_ptr<Statement> st_;
  Transaction* tr_;
  Firebird::IResultSet* rs_;
  std::vector<uint8_t> buf_;
  std::vector<Variant> values_;  // to open it again
  uint64_t fetched_ = 0;
};

class Statement : public std::enable_shared_from_this<Statement> {
 public:
  Statement(Attachment& att, Firebird::IStatement* api, std::string sql = {});
  ~Statement();
  Attachment& attachment() const { return att_; }
  const std::string& sql() const { return sql_; }
  bool IsSelect() const;
  bool IsDml() const;  // INSERT, UPDATE, DELETE (and their RETURNING forms)
  const std::vector<Column>& Columns() const { return cols_; }
  std::vector<TFieldDef> Describe() const;
  size_t ParamCount() const { return inTypes_.size(); }
  // Runs with the values in order of the '?'; returns the rows affected.
  uint64_t Execute(Transaction& tr, const std::vector<Variant>& values);
  // For statements that return one row without a cursor (UPDATE ... RETURNING,
  // EXECUTE PROCEDURE): runs and decodes the row into out.
  uint64_t ExecuteReturning(Transaction& tr, const std::vector<Variant>& values, TRecord& out);
  std::unique_ptr<Cursor> Open(Transaction& tr, const std::vector<Variant>& values);
  // The engine's cursor of an Open (a cursor opened again takes a new one).
  Firebird::IResultSet* OpenResultSet(Transaction& tr, const std::vector<Variant>& values);
  // Converts one fetched row.
  void Decode(const uint8_t* buf, Transaction& tr, TRecord& out) const;
  unsigned OutLength() const { return outLength_; }
  Firebird::IMessageMetadata* OutMeta() const { return out_; }

 private:
  struct Input;
  Firebird::IMessageMetadata* BuildInput(const std::vector<Variant>& values, Transaction& tr, std::vector<uint8_t>& buf);
  Attachment& att_;
  Firebird::IStatement* api_;
  std::string sql_;
  Firebird::IMessageMetadata* out_ = nullptr;
  unsigned stmtType_ = 0;
  unsigned outLength_ = 0;
  std::vector<Column> cols_;
  // Declared type and byte length of each input parameter.
  struct InType {
    unsigned type, subType, length, charset;
    int scale;
  };
  std::vector<InType> inTypes_;
  // Input layouts already built, by the kinds of the values bound.
  std::unordered_map<std::string, Firebird::IMessageMetadata*> inMeta_;
};

// The process's pool of idle attachments.
std::shared_ptr<Attachment> AcquireAttachment(const ConnParams& p);
void ReleaseAttachment(std::shared_ptr<Attachment> a);
void ClearPool();
// Attachments taken from the pool and not given back.
int AttachmentsInUse();

void CreateDatabase(const ConnParams& p, const std::string& charset, int pageSize);
void DropDatabase(const ConnParams& p);

}  // namespace vel::fb
