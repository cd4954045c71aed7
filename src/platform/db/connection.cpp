/*
 * Opens Firebird attachments on demand and runs statements, scripts and transactions over them.
 * Uses of an attachment are counted: an Acquire is paired with a Release, and the Release that
 * brings the count to zero closes the connection unless KeepConnection is set or a transaction is
 * active. Execute and ExecuteDirect join the explicit transaction when there is one and otherwise
 * commit a short one of their own, while ExecuteScript always makes its own. A transaction may
 * span several connections, which then share one object, so ending it on one ends it on all. A
 * mutex-guarded table for the whole process keeps page cache sizes by database location.
 */
#include "platform/db/connection.h"

#include <ibase.h>

#include <cerrno>
#include <cstdlib>
#include <map>
#include <mutex>

#include "platform/core/component.h"
#include "platform/core/errors.h"
#include "platform/core/settings.h"
#include "platform/db/fb.h"
#include "platform/db/sql_text.h"

namespace vel {

bool TTransaction::Active() const { return tr_ && tr_->Active(); }

TSQLConnection::TSQLConnection(TComponent* owner, std::string_view name) : TComponent(owner, name) {}

// Gives the attachment back without going through Close, so this connection's BeforeDisconnect and
// AfterDisconnect do not run. Exceptions are swallowed because a destructor must not throw.
TSQLConnection::~TSQLConnection() {
  try {
    EndTransaction();  // rolls back what was left open
  } catch (...) {
  }
  if (att_) fb::ReleaseAttachment(std::move(att_));
}

// Detaches the transaction from this connection and from those that share it. This connection's
// own hold is left alone: Commit and Rollback call ReleaseHold afterwards, and Disconnect just
// clears the flag.
void TSQLConnection::EndTransaction() {
  auto tr = std::move(explicit_.tr_);
  explicit_.tr_.reset();
  std::vector<TSQLConnection*> others;
  // Emptied before the loop because ReleaseHold may close a connection, which calls EndTransaction
  // on it again; with its list and handle already cleared, that call finds nothing to do.
  others.swap(shared_);
  for (TSQLConnection* c : others) {
    c->explicit_.tr_.reset();
    c->shared_.clear();
    c->ReleaseHold();
  }
  // The last reference rolls back what was not committed.
  tr.reset();
}

// Takes no use by itself: after a bare Open the count is still 0, so the next Acquire and Release
// pair closes the connection unless KeepConnection is set or a transaction is active.
void TSQLConnection::Open() {
  if (att_) return;
  if (BeforeConnect) BeforeConnect(*this);
  if (DatabaseName.empty()) throw EDatabaseError(Name() + ": Database location is not set");
  fb::ConnParams p{DatabaseName, UserName, Password, Role, SQLDialect};
  // Set before AfterConnect runs, so statements in that handler find the attachment there and do
  // not open again.
  att_ = fb::AcquireAttachment(p);
  if (AfterConnect) {
    try {
      AfterConnect(*this);
    } catch (...) {
      // Disconnect rather than Close: a connection whose AfterConnect failed is dropped without
      // the disconnect events.
      Disconnect();
      throw;
    }
  }
}

// The transactions must go before the attachment they run on, so it is handed back last.
void TSQLConnection::Disconnect() {
  if (!att_) return;
  EndTransaction();
  tx_held_ = false;
  reads_.reset();  // nothing to keep: it only read
  fb::ReleaseAttachment(std::move(att_));
  att_.reset();
}

void TSQLConnection::Close() {
  if (!att_) return;
  if (BeforeDisconnect) BeforeDisconnect(*this);
  Disconnect();
  // Close overrides whatever uses are still counted. A guard that calls Release later finds 0 and
  // does not take the count below it.
  users_ = 0;
  if (AfterDisconnect) AfterDisconnect(*this);
}

fb::Attachment& TSQLConnection::Attachment() {
  if (!att_) Open();
  HoldForTransaction();
  return *att_;
}

// A connection that joins a transaction over several databases keeps its attachment
// until the transaction ends (its part runs on it).
void TSQLConnection::HoldForTransaction() {
  // The flag makes a transaction count as one use, however many statements pass through here.
  if (tx_held_ || !explicit_.tr_) return;
  ++users_;
  tx_held_ = true;
}

void TSQLConnection::ReleaseHold() {
  if (!tx_held_) return;
  tx_held_ = false;
  Release();
}

// Batches nest. Acquire comes first so that a failed open throws before the batch is counted.
void TSQLConnection::BeginReads() {
  Acquire();
  ++read_batches_;
}

// Only the outermost call ends the shared read transaction: after two BeginReads, the first
// EndReads goes from 2 to 1 and keeps it, the second reaches 0 and commits. A call without a batch
// does nothing.
void TSQLConnection::EndReads() {
  if (read_batches_ == 0) return;
  if (--read_batches_ == 0 && reads_) {
    // Moved to a local so the transaction object is gone at the end of this block, before Release
    // can give the attachment back.
    auto t = std::move(reads_);
    reads_.reset();
    try {
      t->Commit();
    } catch (...) {
      // It only read: nothing is lost; the attachment goes back to the pool.
    }
  }
  try {
    Release();
  } catch (...) {
  }
}

// Returns null outside a batch, so the caller needs a transaction of its own then. The object
// stays owned by the connection and must not be used after the last EndReads.
fb::Transaction* TSQLConnection::ReadTransaction() {
  if (read_batches_ == 0) return nullptr;
  // Made at the first read of the batch, and made again if the previous one is no longer active.
  if (!reads_ || !reads_->Active())
    reads_ = std::make_shared<fb::Transaction>(Attachment(), true, TIsolation::ReadCommitted, LockTimeout);
  return reads_.get();
}

void TSQLConnection::Acquire() {
  // Counted first: statements that AfterConnect runs must not close it again.
  ++users_;
  if (!att_) {
    try {
      Open();
    } catch (...) {
      // Takes back the use counted above, since a caller whose Acquire threw will not call
      // Release.
      --users_;
      throw;
    }
  }
  HoldForTransaction();
}

void TSQLConnection::Release() {
  if (users_ > 0) --users_;
  if (users_ == 0 && !KeepConnection && !InTransaction()) Close();
}

// The pointer returned is to a member of the connection, so the caller does not own it.
TTransaction* TSQLConnection::StartTransaction(TIsolation iso) {
  if (InTransaction()) throw EDatabaseError(Name() + ": A transaction is already active");
  Acquire();
  try {
    explicit_.tr_ = std::make_shared<fb::Transaction>(*att_, false, iso, LockTimeout);
  } catch (...) {
    // Undoes the Acquire; if this was the only use, the connection closes again.
    Release();
    throw;
  }
  tx_held_ = true;  // the use taken above
  return &explicit_;
}

TTransaction* TSQLConnection::StartTransaction(const std::vector<TSQLConnection*>& cons, TIsolation iso) {
  if (cons.empty()) throw EDatabaseError("No connection for the transaction");
  if (cons.size() == 1) return cons.front()->StartTransaction(iso);
  // All connections are checked before any is changed, so a refusal leaves them as they were.
  for (TSQLConnection* c : cons)
    if (c->InTransaction()) throw EDatabaseError(c->Name() + ": A transaction is already active");
  // Each database takes part when a statement first runs on it: a connection only
  // needs its location now (its BeforeConnect checks and sets it, without attaching).
  std::vector<std::pair<std::string, std::string>> parts;
  for (TSQLConnection* c : cons) {
    // Open calls BeforeConnect again when the connection attaches later, so the handler must bear
    // being run twice.
    if (c->DatabaseName.empty() && c->BeforeConnect) c->BeforeConnect(*c);
    if (c->DatabaseName.empty()) throw EDatabaseError(c->Name() + ": Database location is not set");
    parts.emplace_back(c->Name(), c->DatabaseName);
  }
  auto tr = std::make_shared<fb::Transaction>(parts, iso, cons.front()->LockTimeout);
  for (TSQLConnection* c : cons) {
    c->explicit_.tr_ = tr;
    // Each connection lists the others: with A, B and C, A holds {B, C} and B holds {A, C}. That
    // is how EndTransaction on one reaches the rest.
    for (TSQLConnection* o : cons)
      if (o != c) c->shared_.push_back(o);
  }
  return &cons.front()->explicit_;
}

// Limbo transactions are those prepared in a two-phase commit but neither committed nor rolled
// back. The parts hold raw pointers to the attachments, so the uses must last until the resolution
// returns.
int TSQLConnection::ResolveLimbo(const std::vector<TSQLConnection*>& cons, std::vector<TLimboResolution>* resolved) {
  std::vector<std::pair<std::string, fb::Attachment*>> parts;
  for (TSQLConnection* c : cons) c->Acquire();
  struct Done {
    const std::vector<TSQLConnection*>& cs;
    ~Done() {
      for (TSQLConnection* c : cs) c->Release();
    }
  } done{cons};
  std::vector<std::pair<std::string, fb::ConnParams>> watched;
  for (TSQLConnection* c : cons) {
    parts.emplace_back(c->Name(), c->att_.get());
    watched.emplace_back(c->Name(), c->att_->params());
  }
  fb::WatchLimbo(watched);
  return fb::ResolveLimbo(parts, resolved);
}

void TSQLConnection::SetLimboReport(std::function<void(const std::vector<TLimboResolution>&)> report) {
  fb::SetLimboReport(std::move(report));
}

bool TSQLConnection::InTransaction() const { return explicit_.Active(); }

void TSQLConnection::Commit() {
  if (!InTransaction()) throw EDatabaseError(Name() + ": No transaction is active");
  auto tr = explicit_.tr_;
  // If this throws, the lines below do not run: the connection keeps the transaction and its hold,
  // and Rollback can still be called while it is active.
  tr->Commit();
  EndTransaction();
  ReleaseHold();
}

void TSQLConnection::Rollback() {
  if (!InTransaction()) throw EDatabaseError(Name() + ": No transaction is active");
  auto tr = explicit_.tr_;
  // Unlike Commit, the transaction is let go even when the server call throws.
  struct Done {
    TSQLConnection* c;
    ~Done() {
      c->EndTransaction();
      c->ReleaseHold();
    }
  } done{this};
  tr->Rollback();
}

// Values are collected in the order of parsed.names before connecting, so a missing or unbound
// parameter throws without opening anything.
int TSQLConnection::Execute(std::string_view sql, const TParams& params) {
  // Keeps the shared text alive for as long as the parsed reference is used.
  std::shared_ptr<const TSQLText> texto = SharedSQL(sql);
  const ParsedSQL& parsed = texto->parsed;
  std::vector<Variant> values;
  values.reserve(parsed.names.size());
  for (const std::string& n : parsed.names) {
    const TParam* p = params.FindParam(n);
    if (!p || !p->Bound()) throw EDatabaseError("No value for parameter '" + n + "'");
    values.push_back(p->Value);
  }
  Acquire();
  struct Done {
    TSQLConnection* c;
    ~Done() { c->Release(); }
  } done{this};
  // Inside an explicit transaction nothing is committed here; the work waits for Commit or
  // Rollback.
  if (auto tr = explicit_.tr_) {
    auto st = att_->Prepare(*tr, parsed.text);
    return static_cast<int>(st->Execute(*tr, values));
  }
  // Declared after the guard, so it is destroyed first: if the statement throws, the uncommitted
  // transaction ends before Release can give the attachment back.
  fb::Transaction tr(*att_, false, TIsolation::ReadCommitted, LockTimeout);
  auto st = att_->Prepare(tr, parsed.text);
  int n = static_cast<int>(st->Execute(tr, values));
  tr.Commit();
  return n;
}

void TSQLConnection::ExecuteDirect(std::string_view sql) {
  // Sent as it is: PSQL blocks use :NAME for their own variables.
  Acquire();
  struct Done {
    TSQLConnection* c;
    ~Done() { c->Release(); }
  } done{this};
  std::string text(sql);
  if (auto tr = explicit_.tr_) {
    att_->Prepare(*tr, text)->Execute(*tr, {});
    return;
  }
  fb::Transaction tr(*att_, false, TIsolation::ReadCommitted, LockTimeout);
  att_->Prepare(tr, text)->Execute(tr, {});
  tr.Commit();
}

std::string TSQLConnection::ServerVersion() {
  Acquire();
  struct Done {
    TSQLConnection* c;
    ~Done() { c->Release(); }
  } done{this};
  return att_->ServerVersion();
}

std::string TSQLConnection::OdsVersion() {
  Acquire();
  struct Done {
    TSQLConnection* c;
    ~Done() { c->Release(); }
  } done{this};
  return att_->OdsVersion();
}

void TSQLConnection::CreateDatabase(const std::string& location, const std::string& user, const std::string& password,
                                    const std::string& charset, int pageSize) {
  // The fields follow the order used in Open: location, user, password, role (left at its default)
  // and SQL dialect 3.
  fb::CreateDatabase({location, user, password, {}, 3}, charset, pageSize);
}

void TSQLConnection::DropDatabase(const std::string& location, const std::string& user, const std::string& password) {
  fb::DropDatabase({location, user, password, {}, 3});
}

void TSQLConnection::ClosePool() { fb::ClearPool(); }

namespace {
std::mutex page_cache_mu;
// Callers must hold page_cache_mu for as long as they use the map.
std::map<std::string, int>& PageCaches() {
  static std::map<std::string, int> m;
  return m;
}
// "host:path", "host/port:path", "inet://host/path": a server's database. A path
// (absolute, or relative without a ':') is the embedded engine's.
bool NamesAHost(const std::string& location) {
  return !location.empty() && location[0] != '/' && location.find(':') != std::string::npos;
}
}  // namespace

// Zero or a negative count removes the entry. The location is the key exactly as written, so two
// spellings of one path are two entries.
void TSQLConnection::SetPageCache(const std::string& location, int pages) {
  std::lock_guard lock(page_cache_mu);
  if (pages > 0) PageCaches()[location] = pages;
  else PageCaches().erase(location);
}

// Returns 0 when nothing is set, and for a server's database even if an entry exists.
int TSQLConnection::PageCache(const std::string& location) {
  if (NamesAHost(location)) return 0;
  std::lock_guard lock(page_cache_mu);
  auto it = PageCaches().find(location);
  return it == PageCaches().end() ? 0 : it->second;
}

// With 2048 pages set this gives "DefaultDbCachePages = 2048"; without a setting it gives an empty
// string.
std::string TSQLConnection::EngineConfig(const std::string& location) {
  const int pages = PageCache(location);
  return pages > 0 ? "DefaultDbCachePages = " + std::to_string(pages) : std::string();
}

int TSQLConnection::ConfiguredPageCache(std::string* problem) {
  std::string v = Settings::Process().Get("Banco", "PaginasCache");
  v.erase(0, v.find_first_not_of(" \t"));
  // For text without any visible character, npos + 1 wraps to 0 and erases from the start, which
  // is valid on the already empty string.
  v.erase(v.find_last_not_of(" \t") + 1);
  if (v.empty()) return kDefaultPageCache;
  char* end = nullptr;
  errno = 0;
  const long n = std::strtol(v.c_str(), &end, 10);
  // The whole text must be a number: "2048x" leaves end on the x and is refused. Overflow shows in
  // errno, which is why it is cleared first. Zero is accepted although it lies apart from the
  // range.
  if (errno == 0 && end && *end == 0 && (n == 0 || (n >= kMinPageCache && n <= kMaxPageCache))) return static_cast<int>(n);
  if (problem)
    *problem = "Valor inválido em [Banco] PaginasCache: \"" + v + "\". Informe um número de páginas de " +
               std::to_string(kMinPageCache) + " a " + std::to_string(kMaxPageCache) +
               " (0: o padrão do Firebird); usando " + std::to_string(kDefaultPageCache) + ".";
  return kDefaultPageCache;
}

int TSQLConnection::AttachmentsInUse() { return fb::AttachmentsInUse(); }

namespace {

// Splits a script into statements as isql does: ';' ends a statement (or the
// terminator set by SET TERM), outside literals and comments.
std::vector<std::string> SplitScript(std::string_view s) {
  std::vector<std::string> out;
  std::string term = ";", cur;
  size_t i = 0;
  // Blank statements are dropped, so ";;" adds nothing to the list.
  auto flush = [&] {
    size_t b = cur.find_first_not_of(" \t\r\n");
    if (b != std::string::npos) {
      size_t e = cur.find_last_not_of(" \t\r\n");
      out.push_back(cur.substr(b, e - b + 1));
    }
    cur.clear();
  };
  while (i < s.size()) {
    char c = s[i];
    if (c == '\'' || c == '"') {
      size_t j = i + 1;
      while (j < s.size()) {
        // A doubled quote stays inside the literal: in 'it''s; ok' the ';' does not end the
        // statement.
        if (s[j] == c) {
          if (j + 1 < s.size() && s[j + 1] == c) {
            j += 2;
            continue;
          }
          break;
        }
        ++j;
      }
      cur.append(s.substr(i, j + 1 - i));
      i = j + 1;
      continue;
    }
    if (c == '-' && i + 1 < s.size() && s[i + 1] == '-') {
      size_t j = s.find('\n', i);
      // Stops at the line break, which is kept so that the words on both sides stay apart.
      i = j == std::string_view::npos ? s.size() : j;
      continue;
    }
    if (c == '/' && i + 1 < s.size() && s[i + 1] == '*') {
      size_t j = s.find("*/", i + 2);
      i = j == std::string_view::npos ? s.size() : j + 2;
      cur += ' ';
      continue;
    }
    if (s.compare(i, term.size(), term) == 0) {
      // SET TERM changes the terminator and is not sent to the server.
      std::string stmt = cur;
      size_t b = stmt.find_first_not_of(" \t\r\n");
      std::string head = b == std::string::npos ? "" : UpperAscii(stmt.substr(b, 8));
      if (head.rfind("SET TERM", 0) == 0) {
        std::string rest = stmt.substr(b + 8);
        size_t rb = rest.find_first_not_of(" \t\r\n");
        size_t re = rest.find_last_not_of(" \t\r\n");
        // For "SET TERM ^ ;" the rest is " ^ " and the terminator becomes "^". It must not be
        // empty, since an empty one would match everywhere and the loop would not advance.
        term = rb == std::string::npos ? ";" : rest.substr(rb, re - rb + 1);
        cur.clear();
      } else {
        flush();
      }
      i += s.compare(i, term.size(), term) == 0 ? term.size() : 1;
      continue;
    }
    cur += c;
    ++i;
  }
  // The last statement may lack its terminator.
  flush();
  return out;
}

// Expects a statement already trimmed by SplitScript, since the keyword must stand at its very
// start.
bool IsDDL(const std::string& stmt) {
  std::string head = UpperAscii(stmt.substr(0, 12));
  for (const char* k :
       {"CREATE", "ALTER", "DROP", "RECREATE", "COMMENT", "GRANT", "REVOKE", "DECLARE", "SET GENERATOR", "SET STATISTI"})
    if (head.rfind(k, 0) == 0) return true;
  return false;
}

}  // namespace

// Consecutive data statements share one transaction and each DDL statement gets its own: CREATE,
// INSERT, INSERT, ALTER makes three. On an error the open data transaction is dropped uncommitted,
// but what was committed before stays. An explicit transaction of the connection is not used.
void TSQLConnection::ExecuteScript(std::string_view script) {
  Acquire();
  struct Done {
    TSQLConnection* c;
    ~Done() { c->Release(); }
  } done{this};
  std::unique_ptr<fb::Transaction> dml;
  for (const std::string& stmt : SplitScript(script)) {
    bool ddl = IsDDL(stmt);
    try {
      if (ddl) {
        if (dml) {
          // Earlier data changes are committed first, so the DDL statement does not meet them
          // still pending in another transaction.
          dml->Commit();
          dml.reset();
        }
        fb::Transaction tr(*att_, false, TIsolation::ReadCommitted, LockTimeout);
        att_->Prepare(tr, stmt)->Execute(tr, {});
        tr.Commit();
      } else {
        if (!dml) dml = std::make_unique<fb::Transaction>(*att_, false, TIsolation::ReadCommitted, LockTimeout);
        auto st = att_->Prepare(*dml, stmt);
        st->Execute(*dml, {});
      }
    } catch (const EFirebirdError& e) {
      std::string head = stmt.substr(0, 200);
      // Both codes are carried over, so IsLockConflict and IsUniqueViolation still work on the new
      // exception.
      throw EFirebirdError(std::string(e.what()) + "\nin statement: " + head, e.ErrorCode, e.SQLCode);
    }
  }
  if (dml) dml->Commit();
}

bool IsLockConflict(const EFirebirdError& e) {
  switch (e.ErrorCode) {
    case isc_deadlock:
    case isc_update_conflict:
    case isc_lock_conflict: return true;
    default: return false;
  }
}

// Firebird reports a duplicate under a different code for a key constraint than for a plain unique
// index, so both are tested.
bool IsUniqueViolation(const EFirebirdError& e) {
  return e.ErrorCode == isc_unique_key_violation || e.ErrorCode == isc_no_dup;
}

}  // namespace vel
