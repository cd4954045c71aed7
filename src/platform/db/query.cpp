#include "platform/db/query.h"

#include "platform/core/errors.h"
#include "platform/db/fb.h"

namespace vel {

namespace {
// Holds the connection (and a transaction of its own when none is explicit) for
// the time of one statement.
struct Use {
  TSQLConnection& conn;
  std::unique_ptr<fb::Transaction> own;
  fb::Transaction* tr = nullptr;
  Use(TSQLConnection& c, bool readOnly) : conn(c) {
    conn.Acquire();
    try {
      if (auto t = conn.CurrentTransaction()) {
        tr = t.get();
      } else if (readOnly && (tr = conn.ReadTransaction())) {
        // one of a batch of reads: the batch's transaction
      } else {
        own = std::make_unique<fb::Transaction>(conn.Attachment(), readOnly, TIsolation::ReadCommitted, conn.LockTimeout);
        tr = own.get();
      }
    } catch (...) {
      conn.Release();
      throw;
    }
  }
  void Done() {
    if (own) own->Commit();
    own.reset();
  }
  ~Use() {
    own.reset();
    conn.Release();
  }
};
}  // namespace

TSQLQuery::TSQLQuery(TComponent* owner, std::string name) : TDataSet(owner, std::move(name)) {}

TSQLQuery::~TSQLQuery() {
  cursor_.reset();
  own_tr_.reset();
  if (acquired_ && SQLConnection) SQLConnection->Release();
}

void TSQLQuery::SetSQL(std::string_view sql) {
  Close();
  sql_ = std::string(sql);
  Params.Rebuild(ParseParams(sql_).unique);
}

std::vector<Variant> TSQLQuery::Values() const {
  ParsedSQL parsed = ParseParams(sql_);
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
  if (sql_.find_first_not_of(" \t\r\n") == std::string::npos) throw EDatabaseError(Name() + ": No SQL statement available");
  std::vector<Variant> values = Values();
  SQLConnection->Acquire();
  acquired_ = true;
  fb::Transaction* tr;
  if (auto t = SQLConnection->CurrentTransaction()) {
    tr = t.get();
  } else {
    own_tr_ = std::make_unique<fb::Transaction>(SQLConnection->Attachment(), true, TIsolation::ReadCommitted,
                                                SQLConnection->LockTimeout);
    tr = own_tr_.get();
  }
  auto st = SQLConnection->Attachment().Prepare(*tr, ParseParams(sql_).text);
  if (!st->IsSelect() && st->Columns().empty()) throw EDatabaseError(Name() + ": Cursor not returned from Query");
  FieldDefs = st->Describe();
  BindFields();
  if (st->IsSelect()) {
    cursor_ = st->Open(*tr, values);
    has_row_ = cursor_->Fetch(row_);
  } else {
    if (own_tr_) {
      // It writes: its own transaction must be a writing one.
      own_tr_ = std::make_unique<fb::Transaction>(SQLConnection->Attachment(), false, TIsolation::ReadCommitted,
                                                  SQLConnection->LockTimeout);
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
    SQLConnection->Release();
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
  auto st = SQLConnection->Attachment().Prepare(*use.tr, ParseParams(sql_).text);
  rows_affected_ = static_cast<int>(st->Execute(*use.tr, values));
  use.Done();
  return rows_affected_;
}

std::vector<TFieldDef> TSQLQuery::FetchAll(std::vector<TRecord>& out) {
  if (!SQLConnection) throw EDatabaseError(Name() + ": Missing SQLConnection property");
  if (sql_.find_first_not_of(" \t\r\n") == std::string::npos) throw EDatabaseError(Name() + ": No SQL statement available");
  std::vector<Variant> values = Values();
  Use use(*SQLConnection, true);
  auto st = SQLConnection->Attachment().Prepare(*use.tr, ParseParams(sql_).text);
  if (!st->IsSelect()) throw EDatabaseError(Name() + ": Cursor not returned from Query");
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

std::vector<TFieldDef> TSQLQuery::Describe() {
  if (!SQLConnection) throw EDatabaseError(Name() + ": Missing SQLConnection property");
  Use use(*SQLConnection, true);
  auto st = SQLConnection->Attachment().Prepare(*use.tr, ParseParams(sql_).text);
  use.Done();
  return st->Describe();
}

}  // namespace vel
