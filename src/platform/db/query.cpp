#include "platform/db/query.h"

#include <firebird/Interface.h>

#include "platform/core/errors.h"
#include "platform/db/connection_internal.h"
#include "platform/db/fb.h"
#include "platform/db/sql_text.h"

namespace vel {

namespace {
// Holds the connection (and a transaction of its own when none is explicit) for
// the time of one statement.
struct Use {
  TSQLConnection& conn;
  std::unique_ptr<fb::Transaction> own;
  fb::Transaction* tr = nullptr;
  Use(TSQLConnection& c, bool readOnly) : conn(c) {
    ConnectionAccess::Acquire(conn);
    try {
      if (auto t = ConnectionAccess::CurrentTransaction(conn)) {
        tr = t.get();
      } else if (readOnly && (tr = ConnectionAccess::ReadTransaction(conn))) {
        // one of a batch of reads: the batch's transaction
      } else {
        own = std::make_unique<fb::Transaction>(ConnectionAccess::Attachment(conn), readOnly, TIsolation::ReadCommitted,
                                                conn.LockTimeout);
        tr = own.get();
      }
    } catch (...) {
      ConnectionAccess::Release(conn);
      throw;
    }
  }
  void Done() {
    if (own) own->Commit();
    own.reset();
  }
  ~Use() {
    own.reset();
    ConnectionAccess::Release(conn);
  }
};
}  // namespace

TSQLQuery::TSQLQuery(TComponent* owner, std::string_view name) : TDataSet(owner, name) {}

TSQLQuery::~TSQLQuery() {
  cursor_.reset();
  own_tr_.reset();
  if (acquired_ && SQLConnection) ConnectionAccess::Release(*SQLConnection);
}

void TSQLQuery::SetSQL(std::string_view sql) {
  Close();
  sql_ = SharedSQL(sql);
  Params.Rebuild(sql_->parsed.unique);
}

namespace {
TCursorWatcher& Watcher() {
  static TCursorWatcher w;
  return w;
}
void Watch(const TSQLConnection& c, const std::string& sql, const std::vector<Variant>& values) {
  if (TCursorWatcher& w = Watcher()) w(c.DatabaseName, sql, values);
}
}  // namespace

void SetCursorWatcher(TCursorWatcher w) { Watcher() = std::move(w); }

namespace {
bool Blank(const std::string& sql) { return sql.find_first_not_of(" \t\r\n") == std::string::npos; }
}  // namespace

const std::string& TSQLQuery::SQL() const { return Text().sql; }

const TSQLText& TSQLQuery::Text() const {
  static const TSQLText none;
  return sql_ ? *sql_ : none;
}

std::vector<Variant> TSQLQuery::Values() const {
  const ParsedSQL& parsed = Text().parsed;
  std::vector<Variant> values;
  values.reserve(parsed.names.size());
  for (const std::string& n : parsed.names) {
    const TParam* p = Params.FindParam(n);
    if (!p || !p->Bound()) throw EDatabaseError(Name() + ": No value for parameter '" + n + "'");
    values.push_back(p->Value);
  }
  return values;
}

void TSQLQuery::InternalOpen() {
  if (!SQLConnection) throw EDatabaseError(Name() + ": Missing SQLConnection property");
  if (Blank(SQL())) throw EDatabaseError(Name() + ": No SQL statement available");
  std::vector<Variant> values = Values();
  ConnectionAccess::Acquire(*SQLConnection);
  acquired_ = true;
  fb::Transaction* tr;
  if (auto t = ConnectionAccess::CurrentTransaction(*SQLConnection)) {
    tr = t.get();
  } else {
    own_tr_ = std::make_unique<fb::Transaction>(ConnectionAccess::Attachment(*SQLConnection), true,
                                                TIsolation::ReadCommitted, SQLConnection->LockTimeout);
    tr = own_tr_.get();
  }
  auto st = ConnectionAccess::Attachment(*SQLConnection).Prepare(*tr, Text().parsed.text);
  if (!st->IsSelect() && st->Columns().empty()) throw EDatabaseError(Name() + ": Cursor not returned from Query");
  FieldDefs = st->Describe();
  BindFields();
  if (st->IsSelect()) {
    Watch(*SQLConnection, Text().parsed.text, values);
    cursor_ = st->Open(*tr, values);
    has_row_ = cursor_->Fetch(row_);
  } else {
    if (own_tr_) {
      // It writes: its own transaction must be a writing one.
      own_tr_ = std::make_unique<fb::Transaction>(ConnectionAccess::Attachment(*SQLConnection), false,
                                                  TIsolation::ReadCommitted, SQLConnection->LockTimeout);
      tr = own_tr_.get();
    }
    // One row back from an UPDATE ... RETURNING or a procedure: no row when nothing matched.
    rows_affected_ = static_cast<int>(st->ExecuteReturning(*tr, values, row_));
    has_row_ = rows_affected_ > 0 || !st->IsDml();
  }
  recno_ = has_row_ ? 1 : 0;
  eof_ = !has_row_;
  bof_ = true;
}

void TSQLQuery::InternalClose() {
  cursor_.reset();
  if (own_tr_) {
    try {
      own_tr_->Commit();
    } catch (...) {
    }
    own_tr_.reset();
  }
  has_row_ = false;
  recno_ = 0;
  row_ = TRecord();
  std::vector<TFieldDef>().swap(FieldDefs);  // a closed query keeps no room for its last structure
  if (acquired_ && SQLConnection) {
    acquired_ = false;
    ConnectionAccess::Release(*SQLConnection);
  }
}

void TSQLQuery::InternalFirst() {
  if (recno_ > 1) throw EDatabaseError(Name() + ": Operation not allowed on a unidirectional dataset");
  bof_ = true;
}

void TSQLQuery::InternalLast() {
  while (InternalNext()) {
  }
}

bool TSQLQuery::InternalNext() {
  if (!has_row_ || !cursor_) {
    eof_ = true;
    return false;
  }
  if (cursor_->Fetch(row_)) {
    ++recno_;
    bof_ = false;
    return true;
  }
  eof_ = true;
  return false;
}

bool TSQLQuery::InternalPrior() { throw EDatabaseError(Name() + ": Operation not allowed on a unidirectional dataset"); }

int TSQLQuery::RecordCount() const { return has_row_ ? -1 : 0; }

TRecord* TSQLQuery::FindRecordById(uint32_t) const { return nullptr; }
void TSQLQuery::InternalGotoRecord(uint32_t) {}

int TSQLQuery::ExecSQL() {
  if (!SQLConnection) throw EDatabaseError(Name() + ": Missing SQLConnection property");
  Close();
  std::vector<Variant> values = Values();
  Use use(*SQLConnection, false);
  auto st = ConnectionAccess::Attachment(*SQLConnection).Prepare(*use.tr, Text().parsed.text);
  rows_affected_ = static_cast<int>(st->Execute(*use.tr, values));
  use.Done();
  return rows_affected_;
}

std::vector<TFieldDef> TSQLQuery::FetchAll(std::vector<TRecord>& out) {
  if (!SQLConnection) throw EDatabaseError(Name() + ": Missing SQLConnection property");
  if (Blank(SQL())) throw EDatabaseError(Name() + ": No SQL statement available");
  std::vector<Variant> values = Values();
  // A record in limbo met halfway, its transaction resolved since: the answer again.
  const size_t start = out.size();
  for (int attempt = 0;; ++attempt) {
    try {
      return FetchAllOnce(values, out);
    } catch (const fb::ELimboResolved&) {
      if (attempt + 1 >= fb::kLimboAttempts) throw;
      out.resize(start);
    }
  }
}

std::vector<TFieldDef> TSQLQuery::FetchAllOnce(const std::vector<Variant>& values, std::vector<TRecord>& out) {
  Use use(*SQLConnection, true);
  auto st = ConnectionAccess::Attachment(*SQLConnection).Prepare(*use.tr, Text().parsed.text);
  if (!st->IsSelect()) throw EDatabaseError(Name() + ": Cursor not returned from Query");
  Watch(*SQLConnection, Text().parsed.text, values);
  auto cursor = st->Open(*use.tr, values);
  TRecord r;
  while (cursor->Fetch(r)) {
    out.push_back(std::move(r));
    r = TRecord();
  }
  cursor->Close();
  cursor.reset();
  use.Done();
  return st->Describe();
}

namespace {

// The rest of an answer: the cursor, the statement, the feed's own transaction and
// the connection's use, given back together when the answer ends or the feed goes.
class QueryFeed final : public TRecordFeed {
 public:
  QueryFeed(TSQLConnection& c, std::unique_ptr<fb::Transaction> tr, std::shared_ptr<const TSQLText> text,
            std::shared_ptr<fb::Statement> st, std::unique_ptr<fb::Cursor> cursor)
      : conn_(&c), tr_(std::move(tr)), text_(std::move(text)), st_(std::move(st)), cursor_(std::move(cursor)) {}
  ~QueryFeed() override { End(); }

  bool Fetch(int count, std::vector<TRecord>& out) override {
    if (!cursor_) return false;
    try {
      TRecord r;
      for (int i = 0; count < 0 || i < count; ++i) {
        if (!cursor_->Fetch(r)) {
          End();
          return false;
        }
        out.push_back(std::move(r));
        r = TRecord();
      }
    } catch (...) {
      End();
      throw;
    }
    return true;
  }

 private:
  void End() {
    if (!conn_) return;
    bool closed = true;
    try {
      if (cursor_) cursor_->Close();
    } catch (...) {
      closed = false;
    }
    cursor_.reset();
    // Its cursor closed, the statement serves the next reader of the text (a prepare
    // costs as much as reading a short answer).
    if (closed && st_) st_->attachment().GiveBack(text_->parsed.text, std::move(st_));
    st_.reset();
    if (tr_) {
      try {
        tr_->Commit();  // it only read
      } catch (...) {
      }
      tr_.reset();
    }
    TSQLConnection* c = conn_;
    conn_ = nullptr;
    ConnectionAccess::Release(*c);
  }
  TSQLConnection* conn_;
  std::unique_ptr<fb::Transaction> tr_;
  std::shared_ptr<const TSQLText> text_;
  std::shared_ptr<fb::Statement> st_;
  std::unique_ptr<fb::Cursor> cursor_;
};

}  // namespace

std::unique_ptr<TRecordFeed> TSQLQuery::OpenFeed(int count, std::vector<TRecord>& out, std::vector<TFieldDef>& defs) {
  if (!SQLConnection) throw EDatabaseError(Name() + ": Missing SQLConnection property");
  // The explicit transaction may end before the reader does: read it all now.
  if (count < 0 || ConnectionAccess::CurrentTransaction(*SQLConnection)) {
    defs = FetchAll(out);
    return nullptr;
  }
  if (Blank(SQL())) throw EDatabaseError(Name() + ": No SQL statement available");
  std::vector<Variant> values = Values();
  const size_t start = out.size();
  for (int attempt = 0;; ++attempt) {
    try {
      return OpenFeedOnce(values, count, out, defs);
    } catch (const fb::ELimboResolved&) {
      if (attempt + 1 >= fb::kLimboAttempts) throw;
      out.resize(start);
    }
  }
}

std::unique_ptr<TRecordFeed> TSQLQuery::OpenFeedOnce(const std::vector<Variant>& values, int count,
                                                     std::vector<TRecord>& out, std::vector<TFieldDef>& defs) {
  TSQLConnection& conn = *SQLConnection;
  ConnectionAccess::Acquire(conn);
  std::unique_ptr<TRecordFeed> feed;
  try {
    // A snapshot: the packets read later belong to the same answer as the first.
    auto tr =
        std::make_unique<fb::Transaction>(ConnectionAccess::Attachment(conn), true, TIsolation::Snapshot, conn.LockTimeout);
    // A statement of the feed's own, outside the attachment's cache: another query of
    // the same text on the same attachment must not find this one's cursor open.
    auto st = ConnectionAccess::Attachment(conn).PrepareSpare(*tr, Text().parsed.text);
    if (!st->IsSelect()) throw EDatabaseError(Name() + ": Cursor not returned from Query");
    defs = st->Describe();
    Watch(*SQLConnection, Text().parsed.text, values);
    auto cursor = st->Open(*tr, values);
    feed = std::make_unique<QueryFeed>(conn, std::move(tr), sql_, std::move(st), std::move(cursor));
  } catch (...) {
    ConnectionAccess::Release(conn);
    throw;
  }
  if (!feed->Fetch(count, out)) feed.reset();
  return feed;
}

std::vector<TFieldDef> TSQLQuery::Describe() {
  if (!SQLConnection) throw EDatabaseError(Name() + ": Missing SQLConnection property");
  TSQLConnection& conn = *SQLConnection;
  const std::string& text = Text().parsed.text;
  // Told before in this process: no attachment, no transaction.
  if (!conn.DatabaseName.empty())
    if (auto known = fb::KnownStructure(conn.DatabaseName, text)) return *known;
  ConnectionAccess::Acquire(conn);
  struct Release {
    TSQLConnection& c;
    ~Release() { ConnectionAccess::Release(c); }
  } release{conn};
  std::vector<TFieldDef> defs;
  // Prepared before on this attachment: its structure is known, no transaction needed.
  if (auto st = ConnectionAccess::Attachment(conn).Cached(text)) {
    defs = st->Describe();
  } else {
    Use use(conn, true);
    auto prepared = ConnectionAccess::Attachment(conn).Prepare(*use.tr, text);
    use.Done();
    defs = prepared->Describe();
  }
  // The location as connecting set it (a connection's BeforeConnect may choose it).
  fb::RememberStructure(conn.DatabaseName, text, defs);
  return defs;
}

}  // namespace vel
