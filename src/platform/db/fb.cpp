#include "platform/db/fb.h"

#include <firebird/Interface.h>
#include <ibase.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cctype>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <map>
#include <optional>
#include <set>
#include <thread>

#include "platform/core/errors.h"
#include "platform/db/connection_charset.h"
#include "platform/db/query.h"
#include "platform/text/encoding.h"
#include "platform/text/format.h"

using namespace Firebird;

namespace vel::fb {

namespace {

IMaster* Master() {
  static IMaster* m = fb_get_master_interface();
  return m;
}

constexpr unsigned kUtf8 = 4;
constexpr unsigned kOctets = 1;
constexpr unsigned kWin1252 = 53;

// A status wrapper for one call.
struct St {
  IStatus* raw = Master()->getStatus();
  CheckStatusWrapper w{raw};
  ~St() { raw->dispose(); }
  CheckStatusWrapper* operator&() { return &w; }
  void check() { Check(&w); }
};

std::string StatusText(IStatus* st) {
  const ISC_STATUS* v = st->getErrors();
  std::string out;
  char buf[1024];
  const ISC_STATUS* p = v;
  while (fb_interpret(buf, sizeof buf, &p) > 0) {
    if (!out.empty()) out += '\n';
    out += buf[0] == '-' ? buf + 1 : buf;
  }
  // Values quoted from a WIN1252 attachment (a key that was taken) come in its bytes.
  if (!IsValidUtf8(out)) out = Win1252ToUtf8(out);
  return out;
}

// A text for a WIN1252 attachment: its bytes, or the engine's own refusal of a
// character the character set has no code for.
void ToWin1252(std::string& out, std::string_view utf8) {
  char32_t bad = 0;
  if (AppendUtf8AsWin1252(out, utf8, bad)) return;
  char code[16];
  std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(bad));
  std::string shown;
  if (bad != 0xFFFD) AppendUtf8(shown, bad);
  throw EFirebirdError(bad == 0xFFFD ? std::string("O texto enviado ao banco de dados não é UTF-8 válido.")
                                     : "O caractere \"" + shown + "\" (" + code +
                                           ") não pode ser gravado: o banco de dados usa o conjunto de caracteres "
                                           "WIN1252, que não o tem.",
                       isc_arith_except, -802);
}

unsigned BytesPerChar(unsigned charset) {
  switch (charset) {
    case 4: return 4;  // UTF8
    case 3: return 3;  // UNICODE_FSS
    case 5:
    case 6:
    case 8:
    case 44:
    case 56:
    case 57:
    case 64:
    case 67:
    case 68:
    case 69: return 2;
    default: return 1;
  }
}

}  // namespace

void Check(IStatus* st) {
  if (!(st->getState() & IStatus::STATE_ERRORS)) return;
  const ISC_STATUS* v = st->getErrors();
  long gds = (v[0] == isc_arg_gds) ? static_cast<long>(v[1]) : 0;
  int sqlcode = static_cast<int>(isc_sqlcode(v));
  std::string msg = StatusText(st);
  throw EFirebirdError(msg.empty() ? "Firebird error " + std::to_string(gds) : msg, gds, sqlcode);
}

// ---------------------------------------------------------------- attachment

namespace {
std::vector<uint8_t> Dpb(const ConnParams& p, bool create, const std::string& charset, int pageSize,
                         const char* connection = "UTF8") {
  St st;
  IXpbBuilder* b = Master()->getUtilInterface()->getXpbBuilder(&st, IXpbBuilder::DPB, nullptr, 0);
  st.check();
  auto add = [&](unsigned char tag, const std::string& v) {
    if (!v.empty()) b->insertString(&st, tag, v.c_str());
  };
  add(isc_dpb_user_name, p.user);
  add(isc_dpb_password, p.password);
  add(isc_dpb_sql_role_name, p.role);
  b->insertString(&st, isc_dpb_lc_ctype, connection);
  if (!create) {
    // The engine's settings of the database (its page cache), taken when this
    // attachment is the one that opens it.
    const std::string config = TSQLConnection::EngineConfig(p.location);
    if (!config.empty()) b->insertString(&st, isc_dpb_config, config.c_str());
  }
  if (create) {
    b->insertInt(&st, isc_dpb_sql_dialect, p.dialect);
    b->insertInt(&st, isc_dpb_page_size, pageSize);
    b->insertString(&st, isc_dpb_set_db_charset, charset.c_str());
  }
  st.check();
  const uint8_t* buf = b->getBuffer(&st);
  unsigned len = b->getBufferLength(&st);
  std::vector<uint8_t> out(buf, buf + len);
  b->dispose();
  return out;
}
}  // namespace

namespace {
// Whether each location's database is WIN1252, learnt by its first attachment.
std::mutex charsets_mu;
std::map<std::string, bool>& Win1252Databases() {
  static std::map<std::string, bool> m;
  return m;
}

// The default character set of the attached database.
std::string DatabaseCharset(IAttachment* att) {
  St st;
  ITransaction* tr = att->startTransaction(&st, 0, nullptr);
  st.check();
  std::string name;
  try {
    IStatement* s = att->prepare(&st, tr, 0, "SELECT RDB$CHARACTER_SET_NAME FROM RDB$DATABASE", 3,
                                 IStatement::PREPARE_PREFETCH_METADATA);
    st.check();
    IMessageMetadata* m = s->getOutputMetadata(&st);
    st.check();
    std::vector<uint8_t> buf(m->getMessageLength(&st));
    const unsigned off = m->getOffset(&st, 0), noff = m->getNullOffset(&st, 0), len = m->getLength(&st, 0);
    const unsigned type = m->getType(&st, 0) & ~1u;
    s->execute(&st, tr, nullptr, nullptr, m, buf.data());
    const bool ok = !(st.w.getState() & IStatus::STATE_ERRORS);
    m->release();
    s->free(&st);
    if (!ok) Check(&st.w);
    int16_t isNull;
    std::memcpy(&isNull, &buf[noff], 2);
    if (!isNull) {
      if (type == SQL_VARYING) {
        uint16_t n;
        std::memcpy(&n, &buf[off], 2);
        name.assign(reinterpret_cast<const char*>(&buf[off + 2]), n);
      } else {
        name.assign(reinterpret_cast<const char*>(&buf[off]), len);
      }
    }
  } catch (...) {
    tr->rollback(&st);
    throw;
  }
  tr->commit(&st);
  st.check();
  while (!name.empty() && name.back() == ' ') name.pop_back();
  return name;
}
}  // namespace

Attachment::Attachment(const ConnParams& p) : params_(p) {
  // A WIN1252 database is attached in WIN1252 (what is not known yet is tried so, and
  // attached again in UTF8 when it turns out to be of another character set).
  std::optional<bool> known;
  {
    std::lock_guard lock(charsets_mu);
    auto it = Win1252Databases().find(p.location);
    if (it != Win1252Databases().end()) known = it->second;
  }
  IProvider* prov = Master()->getDispatcher();
  auto attach = [&](const char* charset) {
    std::vector<uint8_t> dpb = Dpb(p, false, {}, 0, charset);
    St st;
    IAttachment* a = prov->attachDatabase(&st, p.location.c_str(), static_cast<unsigned>(dpb.size()), dpb.data());
    if (st.w.getState() & IStatus::STATE_ERRORS) {
      prov->release();
      Check(&st.w);
    }
    return a;
  };
  win1252_ = known.value_or(true);
  api_ = attach(win1252_ ? "WIN1252" : "UTF8");
  if (!known) {
    std::string charset;
    try {
      charset = DatabaseCharset(api_);
    } catch (...) {
      St st;
      api_->detach(&st);
      prov->release();
      throw;
    }
    win1252_ = charset == "WIN1252";
    if (!win1252_) {
      St st;
      api_->detach(&st);
      if (st.w.getState() & IStatus::STATE_ERRORS) api_->release();
      api_ = nullptr;
      api_ = attach("UTF8");
    }
    std::lock_guard lock(charsets_mu);
    Win1252Databases()[p.location] = win1252_;
  }
  prov->release();
}

// A statement text for a WIN1252 attachment. Its string literals keep their UTF-8
// bytes under the _UTF8 introducer, so that each means what it meant on a UTF8
// attachment (the same characters, the same bytes cast to OCTETS); a literal with an
// introducer of its own is left as it is; the rest of the text (names, comments)
// goes in WIN1252, a comment's characters WIN1252 has no code for as '?'.
namespace {
std::string EngineTextWin1252(std::string_view sql) {
  std::string out;
  out.reserve(sql.size() + 16);
  size_t i = 0, plain = 0;  // plain: start of the text not copied yet
  auto flush = [&](size_t end) {
    if (end > plain) ToWin1252(out, sql.substr(plain, end - plain));
    plain = end;
  };
  auto isName = [](char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '$' || (static_cast<unsigned char>(c) & 0x80);
  };
  while (i < sql.size()) {
    const char c = sql[i];
    if (c == '-' && i + 1 < sql.size() && sql[i + 1] == '-') {
      size_t e = sql.find('\n', i);
      e = e == std::string_view::npos ? sql.size() : e;
      flush(i);
      out += Utf8ToWin1252(sql.substr(i, e - i));
      i = plain = e;
    } else if (c == '/' && i + 1 < sql.size() && sql[i + 1] == '*') {
      size_t e = sql.find("*/", i + 2);
      e = e == std::string_view::npos ? sql.size() : e + 2;
      flush(i);
      out += Utf8ToWin1252(sql.substr(i, e - i));
      i = plain = e;
    } else if (c == '"') {
      size_t e = sql.find('"', i + 1);
      i = e == std::string_view::npos ? sql.size() : e + 1;
    } else if (c == '\'') {
      size_t e = i + 1;
      while (e < sql.size()) {
        if (sql[e] == '\'' && e + 1 < sql.size() && sql[e + 1] == '\'') {
          e += 2;
        } else if (sql[e] == '\'') {
          break;
        } else {
          ++e;
        }
      }
      e = std::min(e + 1, sql.size());
      const std::string_view literal = sql.substr(i, e - i);
      if (HasNonAscii(literal)) {
        // _WIN1252'...', _OCTETS'...' (or q'{...}'): the bytes as they are.
        size_t w = i;
        while (w > 0 && isName(sql[w - 1])) --w;
        const bool introduced = w < i && (sql[w] == '_' || (i - w == 1 && (sql[w] == 'q' || sql[w] == 'Q')));
        flush(i);
        if (!introduced) out += "_UTF8";
        out.append(literal);
        plain = e;
      }
      i = e;
    } else {
      ++i;
    }
  }
  flush(sql.size());
  return out;
}
}  // namespace

std::string Attachment::EngineText(const std::string& sql) const {
  if (!win1252_ || !HasNonAscii(sql)) return sql;
  return EngineTextWin1252(sql);
}

Attachment::~Attachment() {
  spares_.clear();
  cache_.clear();
  lru_.clear();
  if (api_) {
    St st;
    api_->detach(&st);
    if (st.w.getState() & IStatus::STATE_ERRORS) api_->release();
  }
}

void Attachment::DropIfSchemaChanged() {
  const uint64_t now = SchemaChanges();
  if (now == schema_) return;
  schema_ = now;
  cache_.clear();
  lru_.clear();
  spares_.clear();
}

std::shared_ptr<Statement> Attachment::Prepare(Transaction& tr, const std::string& sql) {
  DropIfSchemaChanged();
  auto it = cache_.find(sql);
  if (it != cache_.end()) {
    lru_.splice(lru_.begin(), lru_, it->second);
    return it->second->st;
  }
  St st;
  IStatement* s = api_->prepare(&st, tr.api(*this), 0, EngineText(sql).c_str(), static_cast<unsigned>(params_.dialect),
                                IStatement::PREPARE_PREFETCH_METADATA);
  st.check();
  auto stmt = std::make_shared<Statement>(*this, s, sql);
  lru_.push_front({sql, stmt});
  cache_[sql] = lru_.begin();
  constexpr size_t kMaxCached = 128;
  if (lru_.size() > kMaxCached) {
    cache_.erase(lru_.back().sql);
    lru_.pop_back();
  }
  return stmt;
}

std::shared_ptr<Statement> Attachment::Cached(const std::string& sql) {
  DropIfSchemaChanged();
  auto it = cache_.find(sql);
  return it == cache_.end() ? nullptr : it->second->st;
}

std::shared_ptr<Statement> Attachment::PrepareSpare(Transaction& tr, const std::string& sql) {
  DropIfSchemaChanged();
  for (auto it = spares_.begin(); it != spares_.end(); ++it) {
    if (it->sql != sql) continue;
    std::shared_ptr<Statement> st = std::move(it->st);
    spares_.erase(it);
    return st;
  }
  St st;
  IStatement* s = api_->prepare(&st, tr.api(*this), 0, EngineText(sql).c_str(), static_cast<unsigned>(params_.dialect),
                                IStatement::PREPARE_PREFETCH_METADATA);
  st.check();
  return std::make_shared<Statement>(*this, s, sql);
}

void Attachment::GiveBack(const std::string& sql, std::shared_ptr<Statement> st) {
  if (SchemaChanges() != schema_) return;  // prepared on columns that changed since
  // A few: the lists of a session that read in packets are a handful of texts.
  constexpr size_t kMaxSpares = 16;
  spares_.push_front({sql, std::move(st)});
  if (spares_.size() > kMaxSpares) spares_.pop_back();
}

namespace {
class VersionCallback : public IVersionCallbackImpl<VersionCallback, CheckStatusWrapper> {
 public:
  std::string text;
  void callback(CheckStatusWrapper*, const char* line) {
    if (!text.empty()) text += "\n";
    text += line;
  }
};
}  // namespace

std::string Attachment::ServerVersion() {
  St st;
  VersionCallback cb;
  Master()->getUtilInterface()->getFbVersion(&st, api_, &cb);
  st.check();
  // The first line names the server ("WI-V3.0.11.33703 Firebird 3.0"); the
  // others describe the client and the network layers.
  size_t nl = cb.text.find('\n');
  return nl == std::string::npos ? cb.text : cb.text.substr(0, nl);
}

std::string Attachment::OdsVersion() {
  const uint8_t items[] = {isc_info_ods_version, isc_info_ods_minor_version, isc_info_end};
  uint8_t res[64] = {};
  St st;
  api_->getInfo(&st, sizeof items, items, sizeof res, res);
  st.check();
  int major = 0, minor = 0;
  for (const uint8_t* p = res; *p != isc_info_end && p < res + sizeof res;) {
    uint8_t item = *p++;
    int len = isc_portable_integer(p, 2);
    p += 2;
    int val = isc_portable_integer(p, static_cast<short>(len));
    p += len;
    if (item == isc_info_ods_version) major = val;
    else if (item == isc_info_ods_minor_version) minor = val;
    else break;
  }
  return std::to_string(major) + "." + std::to_string(minor);
}

// ---------------------------------------------------------------- transaction

namespace {

std::vector<uint8_t> Tpb(bool readOnly, TIsolation iso, int lockTimeout) {
  std::vector<uint8_t> tpb{isc_tpb_version3, static_cast<uint8_t>(readOnly ? isc_tpb_read : isc_tpb_write)};
  if (iso == TIsolation::ReadCommitted) {
    tpb.push_back(isc_tpb_read_committed);
    tpb.push_back(isc_tpb_rec_version);
  } else {
    tpb.push_back(isc_tpb_concurrency);
  }
  // No wait at all is its own flag: the engine refuses a lock time-out of zero.
  tpb.push_back(lockTimeout == 0 && !readOnly ? isc_tpb_nowait : isc_tpb_wait);
  if (lockTimeout > 0 && !readOnly) {
    tpb.push_back(isc_tpb_lock_timeout);
    tpb.push_back(4);
    for (int i = 0; i < 4; ++i) tpb.push_back(static_cast<uint8_t>((lockTimeout >> (8 * i)) & 0xFF));
  }
  return tpb;
}

// The prepare message of a distributed transaction made before the parts recorded
// themselves in GRAVACAO_PARTES: still read, for what such a crash left.
constexpr const char* kLimboMark = "VEL2PC";

// Statements this layer runs for itself (the record of a transaction's parts): not
// steps of the fault switch, nor writes a benchmark sees.
thread_local bool t_own_statements = false;
struct OwnStatements {
  bool prev = t_own_statements;
  OwnStatements() { t_own_statements = true; }
  ~OwnStatements() { t_own_statements = prev; }
};

// The record of the parts of a two-phase commit, in every database that takes part:
// a part's own row (its transaction's number, "<part>@<coordinator>") and, in the
// coordinator's database, one row for each other part. A row of a part in limbo is
// read as "stuck in limbo", which marks the transaction as one of this layer's; a
// committed row in the coordinator's database tells that the coordinator committed.
constexpr const char* kParts = "GRAVACAO_PARTES";
constexpr const char* kPartsDdl =
    "CREATE TABLE GRAVACAO_PARTES (TX BIGINT NOT NULL, PARTE VARCHAR(63) NOT NULL, "
    "CONSTRAINT PK_GRAVACAO_PARTES PRIMARY KEY (TX, PARTE))";

std::string PartKey(const std::string& part, const std::string& coordinator) { return part + "@" + coordinator; }

// The table in the database of `att`, made when an older database lacks it (once per
// location and process).
void EnsurePartsTable(Attachment& att) {
  static std::mutex mu;
  static std::set<std::string> known;
  {
    std::lock_guard lock(mu);
    if (known.count(att.params().location)) return;
  }
  OwnStatements own;
  bool there = false;
  {
    Transaction tr(att, true, TIsolation::ReadCommitted, -1);
    auto st = att.Prepare(tr, std::string("SELECT 1 FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = '") + kParts + "'");
    TRecord r;
    there = st->Open(tr, {})->Fetch(r);
    tr.Commit();
  }
  if (!there) {
    try {
      Transaction tr(att, false, TIsolation::ReadCommitted, -1);
      att.Prepare(tr, kPartsDdl)->Execute(tr, {});
      tr.Commit();
    } catch (const EFirebirdError&) {
      // Another process made it meanwhile: seen below.
      Transaction tr(att, true, TIsolation::ReadCommitted, -1);
      auto st = att.Prepare(tr, std::string("SELECT 1 FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = '") + kParts + "'");
      TRecord r;
      if (!st->Open(tr, {})->Fetch(r)) throw;
      tr.Commit();
    }
  }
  std::lock_guard lock(mu);
  known.insert(att.params().location);
}

// The rows of parts whose transaction ended whole, to delete in a later transaction
// of the same database, by location.
std::mutex garbage_mu;
std::map<std::string, std::vector<std::pair<int64_t, std::string>>> garbage;

int64_t TransactionId(ITransaction* tr) {
  const uint8_t items[] = {isc_info_tra_id};
  uint8_t res[32] = {};
  St st;
  tr->getInfo(&st, sizeof items, items, sizeof res, res);
  st.check();
  if (res[0] != isc_info_tra_id) throw EDatabaseError("The transaction's number is unknown");
  int len = isc_portable_integer(res + 1, 2);
  return isc_portable_integer(res + 3, static_cast<short>(len));
}

}  // namespace

Transaction::Transaction(Attachment& att, bool readOnly, TIsolation iso, int lockTimeout)
    : att_(&att), waits_(lockTimeout < 0) {
  std::vector<uint8_t> tpb = Tpb(readOnly, iso, lockTimeout);
  St st;
  api_ = att.api()->startTransaction(&st, static_cast<unsigned>(tpb.size()), tpb.data());
  st.check();
}

Transaction::Transaction(const std::vector<std::pair<std::string, std::string>>& partsByLocation, TIsolation iso,
                         int lockTimeout)
    : tpb_(Tpb(false, iso, lockTimeout)), waits_(lockTimeout < 0) {
  if (partsByLocation.empty()) throw EDatabaseError("No database for the transaction");
  for (const auto& [name, location] : partsByLocation) parts_.push_back(Part{name, location});
}

Transaction::~Transaction() {
  if (Distributed()) {
    if (!ended_) {
      try {
        EndParts(false);
      } catch (...) {
      }
    }
    return;
  }
  if (api_) {
    St st;
    api_->rollback(&st);
    if (st.w.getState() & IStatus::STATE_ERRORS) api_->release();
    api_ = nullptr;
  }
}

void Transaction::Start(Part& p, Attachment& att) {
  EnsurePartsTable(att);
  St st;
  ITransaction* tr = att.api()->startTransaction(&st, static_cast<unsigned>(tpb_.size()), tpb_.data());
  st.check();
  try {
    p.id = TransactionId(tr);
  } catch (...) {
    St st2;
    tr->rollback(&st2);
    throw;
  }
  p.att = &att;
  p.tr = tr;
}

ITransaction* Transaction::api(Attachment& att) {
  if (!Distributed()) return api_;
  if (ended_) throw EDatabaseError("The transaction has ended");
  for (Part& p : parts_)
    if (p.att == &att) return p.tr;
  for (Part& p : parts_)
    if (!p.tr && p.location == att.params().location) {
      Start(p, att);
      return p.tr;
    }
  throw EDatabaseError("Database " + att.params().location + " is not part of the transaction");
}

size_t Transaction::PartsTaken() const {
  return static_cast<size_t>(std::count_if(parts_.begin(), parts_.end(), [](const Part& p) { return p.tr != nullptr; }));
}

void Transaction::EndParts(bool commit) {
  ended_ = true;
  std::optional<EFirebirdError> first;
  for (Part& p : parts_) {
    if (!p.tr) continue;
    St st;
    if (commit) p.tr->commit(&st);
    else p.tr->rollback(&st);
    if (st.w.getState() & IStatus::STATE_ERRORS) {
      p.tr->release();
      try {
        Check(&st.w);
      } catch (const EFirebirdError& e) {
        if (!first) first = e;
      }
    }
    p.tr = nullptr;
  }
  if (first) throw *first;
}

void Transaction::Commit() {
  if (!Distributed()) {
    if (!api_) return;
    St st;
    CountStep(*att_);
    api_->commit(&st);
    st.check();
    api_ = nullptr;
    return;
  }
  if (ended_) return;
  std::vector<Part*> taken;
  for (Part& p : parts_)
    if (p.tr) taken.push_back(&p);
  if (taken.size() <= 1) {
    // One database: one phase.
    if (!taken.empty()) CountStep(*taken.front()->att);
    EndParts(true);
    return;
  }
  Part& c = *taken.front();
  // Every part records itself, the coordinator every part; rows of earlier ones that
  // ended whole go in the same transactions.
  std::vector<std::pair<Part*, std::vector<std::pair<int64_t, std::string>>>> cleaned;
  auto giveBack = [&cleaned] {
    std::lock_guard lock(garbage_mu);
    for (auto& [p, rows] : cleaned)
      for (auto& r : rows) garbage[p->location].push_back(std::move(r));
    cleaned.clear();
  };
  try {
    OwnStatements own;
    const std::string insert = std::string("INSERT INTO ") + kParts + " (TX, PARTE) VALUES (?, ?)";
    const std::string remove = std::string("DELETE FROM ") + kParts + " WHERE TX = ? AND PARTE = ?";
    for (Part* p : taken) {
      std::vector<std::pair<int64_t, std::string>> old;
      {
        std::lock_guard lock(garbage_mu);
        auto& g = garbage[p->location];
        size_t n = std::min<size_t>(g.size(), 16);
        old.assign(std::make_move_iterator(g.end() - static_cast<long>(n)), std::make_move_iterator(g.end()));
        g.resize(g.size() - n);
      }
      cleaned.emplace_back(p, old);
      for (auto& [tx, key] : old)
        p->att->Prepare(*this, remove)->Execute(*this, {Variant(static_cast<long long>(tx)), Variant(key)});
      auto row = [&](Part& in, const Part& of) {
        in.att->Prepare(*this, insert)
            ->Execute(*this, {Variant(static_cast<long long>(of.id)), Variant(PartKey(of.name, c.name))});
      };
      row(*p, *p);
      if (p != &c) row(c, *p);
    }
  } catch (...) {
    giveBack();
    throw;
  }
  try {
    CommitStep(TCommitStep::Prepare);
    CountStep(*c.att);
    for (Part* p : taken) {
      St st;
      p->tr->prepare(&st, 0, nullptr);
      st.check();
    }
    // The coordinator's commit decides: before it a crash leaves nothing committed.
    CommitStep(TCommitStep::Decision);
    CountStep(*c.att);
  } catch (...) {
    giveBack();
    throw;
  }
  {
    St st;
    c.tr->commit(&st);
    if (st.w.getState() & IStatus::STATE_ERRORS) {
      // Whether it committed is not known here: every part stays prepared, for the
      // recovery to decide by the coordinator's record.
      for (Part* p : taken) {
        St st2;
        p->tr->disconnect(&st2);
        if (st2.w.getState() & IStatus::STATE_ERRORS) p->tr->release();
        p->tr = nullptr;
      }
      ended_ = true;
      giveBack();
      Check(&st.w);
    }
    c.tr = nullptr;
  }
  std::vector<std::pair<int64_t, std::string>> done{{c.id, PartKey(c.name, c.name)}};
  for (Part* p : taken) {
    if (p == &c) continue;
    CommitStep(TCommitStep::Parts);
    try {
      CountStep(*p->att);
    } catch (const EFirebirdError&) {
      // A fault at this step: the coordinator decided, the part commits all the same.
    }
    St st;
    p->tr->commit(&st);
    if (st.w.getState() & IStatus::STATE_ERRORS) {
      St again;
      p->tr->commit(&again);
      if (again.w.getState() & IStatus::STATE_ERRORS) {
        // Left prepared: the recovery commits it, as its coordinator committed.
        std::fprintf(stderr, "velantrio: a parte %s da gravação não foi confirmada agora: %s\n", p->name.c_str(),
                     StatusText(&again.w).c_str());
        St st2;
        p->tr->disconnect(&st2);
        if (st2.w.getState() & IStatus::STATE_ERRORS) p->tr->release();
        p->tr = nullptr;
        continue;
      }
    }
    p->tr = nullptr;
    done.emplace_back(p->id, PartKey(p->name, c.name));
  }
  ended_ = true;
  std::lock_guard lock(garbage_mu);
  // The parts' own rows, and the coordinator's rows of them.
  for (size_t i = 0; i < done.size(); ++i) {
    Part* p = taken[0];
    for (Part* q : taken)
      if (PartKey(q->name, c.name) == done[i].second) p = q;
    garbage[p->location].push_back(done[i]);
    if (p != &c) garbage[c.location].push_back(done[i]);
  }
}

void Transaction::Rollback() {
  if (Distributed()) {
    if (!ended_) EndParts(false);
    return;
  }
  if (!api_) return;
  St st;
  api_->rollback(&st);
  ITransaction* t = api_;
  api_ = nullptr;
  if (st.w.getState() & IStatus::STATE_ERRORS) {
    t->release();
    Check(&st.w);
  }
}

// ---------------------------------------------------------------- two-phase recovery

namespace {

// One part's state as reconnecting to it tells: limbo (then held in `tr`), committed,
// or anything else (rolled back, never prepared).
enum class PartState { Limbo, Committed, Other };

PartState Reconnect(Attachment& att, int64_t id, ITransaction*& tr) {
  uint8_t buf[8];
  unsigned len = id > 0xFFFFFFFFLL ? 8 : 4;
  for (unsigned i = 0; i < len; ++i) buf[i] = static_cast<uint8_t>((id >> (8 * i)) & 0xFF);
  St st;
  tr = att.api()->reconnectTransaction(&st, len, buf);
  if (!(st.w.getState() & IStatus::STATE_ERRORS)) return PartState::Limbo;
  tr = nullptr;
  // "transaction N is committed" (or "rolled back", "active", "ill defined").
  std::string text = UpperAscii(StatusText(&st.w));
  return text.find("COMMITTED") != std::string::npos ? PartState::Committed : PartState::Other;
}

struct Limbo {
  int64_t id = 0;
  bool held = false;                     // still owned by a live attachment
  std::map<std::string, int64_t> parts;  // of an older prepare message; empty for the others
};

// The engine's answer to a database information request travels with a 16-bit
// length through a server: a larger buffer came back empty there, as if no
// transaction were in limbo. Room for some 4,600 transactions; past them the answer
// is truncated and asked again once the first ones are resolved.
constexpr size_t kLimboInfo = 32 * 1024;

// The transactions in limbo of the database (the engine's own list, which waits for
// a live owner to end its prepared transaction and so names only those whose owner
// let go: a process that died); those that the server still lists with an attachment
// (one dying) are marked held. The list is read before the owners, so a transaction
// ended in between is seen ended when it is reconnected. `truncated`: the answer did
// not hold them all.
std::vector<Limbo> ListLimbo(Attachment& att, bool* truncated = nullptr) {
  std::vector<Limbo> out;
  if (truncated) *truncated = false;
  {
    const uint8_t items[] = {isc_info_limbo, isc_info_end};
    std::vector<uint8_t> res(kLimboInfo);
    St st;
    att.api()->getInfo(&st, sizeof items, items, static_cast<unsigned>(res.size()), res.data());
    st.check();
    const uint8_t* p = res.data();
    for (; p < res.data() + res.size() - 3 && *p == isc_info_limbo;) {
      int len = isc_portable_integer(p + 1, 2);
      Limbo l;
      l.id = isc_portable_integer(p + 3, static_cast<short>(len));
      out.push_back(l);
      p += 3 + len;
    }
    if (truncated && p < res.data() + res.size() && *p == isc_info_truncated) *truncated = true;
  }
  if (out.empty()) return out;
  OwnStatements own;
  Transaction tr(att, true, TIsolation::ReadCommitted, -1);
  std::set<int64_t> live;
  {
    auto st = att.Prepare(tr, "SELECT MON$TRANSACTION_ID FROM MON$TRANSACTIONS");
    auto cur = st->Open(tr, {});
    TRecord r;
    while (cur->Fetch(r)) live.insert(r.v[0].AsInt64());
  }
  for (Limbo& l : out) l.held = live.count(l.id) > 0;
  auto st = att.Prepare(tr,
                        "SELECT RDB$TRANSACTION_ID, RDB$TRANSACTION_DESCRIPTION FROM RDB$TRANSACTIONS "
                        "WHERE RDB$TRANSACTION_STATE = 1");
  auto cur = st->Open(tr, {});
  TRecord r;
  while (cur->Fetch(r)) {
    const int64_t id = r.v[0].AsInt64();
    auto l = std::find_if(out.begin(), out.end(), [id](const Limbo& x) { return x.id == id && !x.held; });
    if (l == out.end()) continue;
    std::string msg = r.v[1].IsNull() ? std::string() : r.v[1].AsString();
    if (msg.rfind(kLimboMark, 0) != 0) continue;
    size_t p = std::strlen(kLimboMark);
    while (p < msg.size() && msg[p] == ';') {
      size_t eq = msg.find('=', p + 1), end = msg.find(';', p + 1);
      if (eq == std::string::npos || (end != std::string::npos && eq > end)) break;
      std::string name = msg.substr(p + 1, eq - p - 1);
      std::string num = msg.substr(eq + 1, end == std::string::npos ? std::string::npos : end - eq - 1);
      l->parts[name] = std::strtoll(num.c_str(), nullptr, 10);
      p = end == std::string::npos ? msg.size() : end;
    }
  }
  cur->Close();
  tr.Commit();
  return out;
}

// A row of the parts' record as a reader finds it.
enum class Recorded { None, Committed, Limbo };

Recorded Lookup(Attachment& att, int64_t tx, const std::string& key) {
  OwnStatements own;
  try {
    Transaction tr(att, true, TIsolation::ReadCommitted, -1);
    auto st = att.Prepare(tr, std::string("SELECT 1 FROM ") + kParts + " WHERE TX = ? AND PARTE = ?");
    TRecord r;
    bool found = st->Open(tr, {Variant(static_cast<long long>(tx)), Variant(key)})->Fetch(r);
    tr.Commit();
    return found ? Recorded::Committed : Recorded::None;
  } catch (const EFirebirdError& e) {
    if (e.ErrorCode == isc_rec_in_limbo) return Recorded::Limbo;
    if (e.SQLCode == -204) return Recorded::None;  // a database without the record: none of ours
    throw;
  }
}

void Finish(ITransaction* tr, bool commit) {
  St st;
  if (commit) tr->commit(&st);
  else tr->rollback(&st);
  if (st.w.getState() & IStatus::STATE_ERRORS) {
    tr->release();
    Check(&st.w);
  }
}

}  // namespace

int ResolveLimbo(const std::vector<std::pair<std::string, Attachment*>>& parts, std::vector<TLimboResolution>* out) {
  std::map<std::string, Attachment*> byName(parts.begin(), parts.end());
  std::set<std::pair<std::string, int64_t>> done;
  int resolved = 0;
  auto finished = [&](const std::string& name, Attachment& att, int64_t id, bool commit) {
    done.insert({name, id});
    ++resolved;
    if (out) out->push_back({name, att.params().location, id, commit});
  };
  for (const auto& [name, att] : parts) {
    for (bool again = true; again;) {
      bool truncated = false;
      const int before = resolved;
      for (const Limbo& l : ListLimbo(*att, &truncated)) {
        if (l.held || done.count({name, l.id})) continue;
        if (l.parts.empty()) {
          // Which coordinator recorded it: its own row reads as stuck in limbo.
          std::string coordinator;
          for (const auto& [c, a] : byName)
            if (Lookup(*att, l.id, PartKey(name, c)) == Recorded::Limbo) {
              coordinator = c;
              break;
            }
          if (coordinator.empty()) continue;
          // A coordinator in limbo never committed, so nothing of its work did: each of
          // its parts rolls back; another part commits when its coordinator did.
          const bool commit =
              coordinator != name && Lookup(*byName[coordinator], l.id, PartKey(name, coordinator)) == Recorded::Committed;
          ITransaction* tr = nullptr;
          if (Reconnect(*att, l.id, tr) != PartState::Limbo) continue;
          Finish(tr, commit);
          finished(name, *att, l.id, commit);
          continue;
        }
        // An older prepare message: every part must be reachable here to decide; its own
        // entry must name it.
        auto self = l.parts.find(name);
        if (self == l.parts.end() || self->second != l.id) continue;
        bool known = true;
        for (const auto& [other, id] : l.parts)
          if (!byName.count(other)) known = false;
        if (!known) continue;
        // Commit when every other part committed or is prepared too; else roll back.
        bool commit = true;
        std::vector<std::pair<std::string, ITransaction*>> held;
        for (const auto& [other, id] : l.parts) {
          if (other == name) continue;
          ITransaction* tr = nullptr;
          PartState ps = Reconnect(*byName[other], id, tr);
          if (ps == PartState::Limbo) held.emplace_back(other, tr);
          else if (ps == PartState::Other) commit = false;
        }
        ITransaction* mine = nullptr;
        if (Reconnect(*att, l.id, mine) != PartState::Limbo) {
          for (auto& [o, tr] : held) {
            St st;
            tr->disconnect(&st);
          }
          continue;
        }
        Finish(mine, commit);
        finished(name, *att, l.id, commit);
        for (auto& [other, tr] : held) {
          Finish(tr, commit);
          finished(other, *byName[other], l.parts.at(other), commit);
        }
      }
      // A truncated list is asked again while this pass resolved some of it.
      again = truncated && resolved > before;
    }
  }
  return resolved;
}

// ---------------------------------------------------------------- limbo met by a statement

namespace {

using PartSet = std::vector<std::pair<std::string, ConnParams>>;

struct Watch {
  std::mutex mu;
  std::vector<PartSet> sets;  // newest last
  std::function<void(const std::vector<TLimboResolution>&)> report;
  // One resolution at a time in the process: sessions that meet the same
  // transaction wait for the first one's and then find it resolved.
  std::mutex resolving;
};
Watch& TheWatch() {
  static Watch w;
  return w;
}

constexpr size_t kWatchedSets = 64;

// A statement that waits on locks meets a record in limbo only once its owner has
// let go of the transaction (the engine lists a transaction in limbo only then, and
// waits for a live owner to end it); the server may still list a dying attachment's
// transaction for a moment: so long, at most, it is looked at again.
constexpr int kOwnerPolls = 100;
constexpr auto kOwnerPoll = std::chrono::milliseconds(50);

}  // namespace

void WatchLimbo(const std::vector<std::pair<std::string, ConnParams>>& parts) {
  Watch& w = TheWatch();
  std::lock_guard lock(w.mu);
  std::erase(w.sets, parts);
  w.sets.push_back(parts);
  if (w.sets.size() > kWatchedSets) w.sets.erase(w.sets.begin());
}

void SetLimboReport(std::function<void(const std::vector<TLimboResolution>&)> report) {
  Watch& w = TheWatch();
  std::lock_guard lock(w.mu);
  w.report = std::move(report);
}

namespace {

// The transaction whose record, stuck in limbo, stopped a call; 0 for any other outcome.
int64_t LimboOf(IStatus* st) {
  if (!(st->getState() & IStatus::STATE_ERRORS)) return 0;
  for (const ISC_STATUS* v = st->getErrors(); *v != isc_arg_end;) {
    // The number comes as a number, or as a text (a 64-bit one).
    if (v[0] == isc_arg_gds && v[1] == isc_rec_in_limbo) {
      if (v[2] == isc_arg_number) return v[3];
      if (v[2] == isc_arg_string && v[3]) return std::strtoll(reinterpret_cast<const char*>(v[3]), nullptr, 10);
      return 0;
    }
    v += v[0] == isc_arg_cstring ? 3 : 2;
  }
  return 0;
}

// A statement met a record of transaction `id` in limbo in the database of `met`:
// what processes that are gone left there is resolved by each set of parts watched
// for that database. True when the transaction is in limbo no longer, so the
// statement may run again.
bool ResolveMet(const Attachment& met, int64_t id, bool waits) {
  if (t_own_statements) return false;  // the resolution's own reads: such a record is what they look for
  // The engine's list of transactions in limbo waits for a live owner to end its
  // own: a statement that does not wait on locks does not wait for that either.
  if (!waits) return false;
  Watch& w = TheWatch();
  const std::string& location = met.params().location;
  std::vector<PartSet> sets;
  std::function<void(const std::vector<TLimboResolution>&)> report;
  {
    std::lock_guard lock(w.mu);
    for (auto it = w.sets.rbegin(); it != w.sets.rend(); ++it)
      if (std::any_of(it->begin(), it->end(), [&](const auto& p) { return p.second.location == location; }))
        sets.push_back(*it);
    report = w.report;
  }
  if (sets.empty()) return false;
  OwnStatements own;
  std::lock_guard lock(w.resolving);
  for (int poll = 0;; ++poll) {
    std::vector<TLimboResolution> done;
    // The met transaction as its database lists it after the resolution.
    bool looked = false, there = false, held = false;
    for (const PartSet& set : sets) {
      std::vector<std::shared_ptr<Attachment>> atts;
      try {
        std::vector<std::pair<std::string, Attachment*>> parts;
        for (const auto& [name, params] : set) {
          atts.push_back(AcquireAttachment(params));
          parts.emplace_back(name, atts.back().get());
        }
        ResolveLimbo(parts, &done);
        for (size_t i = 0; i < set.size() && !looked; ++i)
          if (set[i].second.location == location) {
            looked = true;
            for (const Limbo& l : ListLimbo(*atts[i]))
              if (l.id == id) {
                there = true;
                held = l.held;
              }
          }
      } catch (const std::exception&) {
        // A database out of reach: the statement reports the record in limbo.
      }
      for (auto& a : atts) ReleaseAttachment(std::move(a));
    }
    if (!done.empty() && report) report(done);
    if (looked && !there) return true;
    if (!looked || !held || poll + 1 >= kOwnerPolls) return false;
    std::this_thread::sleep_for(kOwnerPoll);
  }
}

}  // namespace

// ---------------------------------------------------------------- fault injection

namespace {
struct Faults {
  std::mutex mu;
  std::atomic<bool> armed{false};
  int nth = 0, steps = 0;
  bool fired = false, kill = false;
  std::string location;
  // KillAtCommit: the two-phase commit and its step that end the process.
  std::atomic<bool> commitArmed{false};
  int commitNth = 0, commits = 0;
  TCommitStep commitStep = TCommitStep::Prepare;
};
Faults& TheFaults() {
  static Faults f;
  return f;
}
}  // namespace

void CountStep(const Attachment& att) {
  if (t_own_statements) return;
  Faults& f = TheFaults();
  if (!f.armed.load(std::memory_order_relaxed)) return;
  std::lock_guard lock(f.mu);
  if (f.nth <= 0 || (!f.location.empty() && f.location != att.params().location)) return;
  if (++f.steps != f.nth) return;
  f.fired = true;
  if (f.kill) std::raise(SIGKILL);
  throw EFirebirdError("Error writing data to the connection.\n(fault injected at step " + std::to_string(f.nth) + ")",
                       isc_network_error, -902);
}

void CommitStep(TCommitStep step) {
  Faults& f = TheFaults();
  if (!f.commitArmed.load(std::memory_order_relaxed)) return;
  std::lock_guard lock(f.mu);
  if (step == TCommitStep::Prepare) ++f.commits;
  if (f.commits == f.commitNth && step == f.commitStep) std::raise(SIGKILL);
}

}  // namespace vel::fb

namespace vel {

namespace {
void Arm(int n, const std::string& location, bool kill) {
  fb::Faults& f = fb::TheFaults();
  std::lock_guard lock(f.mu);
  f.nth = n;
  f.steps = 0;
  f.fired = false;
  f.kill = kill;
  f.location = location;
  f.armed = n > 0;
}
}  // namespace

void TFaultInjection::FailNth(int n, const std::string& location) { Arm(n, location, false); }
void TFaultInjection::KillAtNth(int n, const std::string& location) { Arm(n, location, true); }
int TFaultInjection::Steps() {
  std::lock_guard lock(fb::TheFaults().mu);
  return fb::TheFaults().steps;
}
void TFaultInjection::KillAtCommit(int n, TCommitStep step) {
  fb::Faults& f = fb::TheFaults();
  std::lock_guard lock(f.mu);
  f.commitNth = n;
  f.commits = 0;
  f.commitStep = step;
  f.commitArmed = n > 0;
}
bool TFaultInjection::Fired() {
  std::lock_guard lock(fb::TheFaults().mu);
  return fb::TheFaults().fired;
}

}  // namespace vel

namespace vel::fb {

// ---------------------------------------------------------------- statement

Statement::Statement(Attachment& att, IStatement* api, std::string sql) : att_(att), api_(api), sql_(std::move(sql)) {
  St st;
  stmtType_ = api_->getType(&st);
  st.check();
  IMessageMetadata* in = api_->getInputMetadata(&st);
  st.check();
  unsigned n = in->getCount(&st);
  for (unsigned i = 0; i < n; ++i) {
    InType t{in->getType(&st, i) & ~1u, static_cast<unsigned>(in->getSubType(&st, i)), in->getLength(&st, i),
             in->getCharSet(&st, i), in->getScale(&st, i)};
    inTypes_.push_back(t);
  }
  in->release();
  st.check();
  out_ = api_->getOutputMetadata(&st);
  st.check();
  n = out_->getCount(&st);
  outLength_ = out_->getMessageLength(&st);
  std::vector<std::string> names;
  for (unsigned i = 0; i < n; ++i) {
    Column c;
    c.type = out_->getType(&st, i) & ~1u;
    c.nullable = out_->isNullable(&st, i);
    c.subType = static_cast<unsigned>(out_->getSubType(&st, i));
    c.length = out_->getLength(&st, i);
    c.scale = out_->getScale(&st, i);
    c.charset = out_->getCharSet(&st, i);
    c.offset = out_->getOffset(&st, i);
    c.nullOffset = out_->getNullOffset(&st, i);
    st.check();
    std::string alias = out_->getAlias(&st, i);
    std::string field = out_->getField(&st, i);
    std::string rel = out_->getRelation(&st, i);
    if (att_.Win1252())
      for (std::string* name : {&alias, &field, &rel})
        if (HasNonAscii(*name)) *name = Win1252ToUtf8(*name);
    if (alias.empty()) alias = field;
    // Columns sharing a name get _1, _2 ... in the order they come.
    std::string name = alias;
    int dup = 0;
    while (std::find(names.begin(), names.end(), name) != names.end()) name = alias + "_" + std::to_string(++dup);
    names.push_back(name);
    c.def.Name = name;
    if (!rel.empty() && !field.empty()) c.def.Props.Origin = rel + "." + field;
    switch (c.type) {
      case SQL_TEXT:
      case SQL_VARYING:
        c.def.DataType = ftString;
        c.def.Size = static_cast<int>(c.length / BytesPerChar(c.charset));
        if (c.charset == kOctets) c.def.Size = static_cast<int>(c.length);
        break;
      case SQL_SHORT:
        c.def.DataType = c.scale ? ftBCD : ftSmallint;
        c.def.Precision = 4;
        break;
      case SQL_LONG:
        c.def.DataType = c.scale ? ftBCD : ftInteger;
        c.def.Precision = 9;
        break;
      case SQL_INT64:
        c.def.DataType = c.scale ? ftFMTBcd : ftLargeint;
        c.def.Precision = 18;
        break;
      case SQL_FLOAT:
      case SQL_DOUBLE:
      case SQL_D_FLOAT: c.def.DataType = ftFloat; break;
      case SQL_TYPE_DATE: c.def.DataType = ftDate; break;
      case SQL_TYPE_TIME: c.def.DataType = ftTime; break;
      case SQL_TIMESTAMP: c.def.DataType = ftDateTime; break;
      case SQL_BOOLEAN: c.def.DataType = ftBoolean; break;
      case SQL_BLOB: c.def.DataType = c.subType == 1 ? ftMemo : ftBlob; break;
      default: c.def.DataType = ftString; break;
    }
    c.def.Scale = -c.scale;
    c.def.Props.Required = !c.nullable && !rel.empty();
    cols_.push_back(std::move(c));
  }
}

Statement::~Statement() {
  for (auto& [k, m] : inMeta_) m->release();
  if (out_) out_->release();
  if (api_) {
    St st;
    api_->free(&st);
    if (st.w.getState() & IStatus::STATE_ERRORS) api_->release();
  }
}

bool Statement::IsSelect() const {
  return stmtType_ == isc_info_sql_stmt_select || stmtType_ == isc_info_sql_stmt_select_for_upd;
}

bool Statement::IsDml() const {
  return stmtType_ == isc_info_sql_stmt_insert || stmtType_ == isc_info_sql_stmt_update ||
         stmtType_ == isc_info_sql_stmt_delete;
}

std::vector<TFieldDef> Statement::Describe() const {
  std::vector<TFieldDef> out;
  out.reserve(cols_.size());
  for (const Column& c : cols_) out.push_back(c.def);
  return out;
}

namespace {

ISC_QUAD WriteBlob(Attachment& att, Transaction& tr, std::string_view bytes, bool text) {
  ISC_QUAD id{};
  St st;
  // Text arrives in UTF-8; the engine converts it to the column's character set. On a
  // WIN1252 attachment it is converted here and goes in WIN1252.
  std::string win1252;
  if (text && att.Win1252() && HasNonAscii(bytes)) {
    ToWin1252(win1252, bytes);
    bytes = win1252;
  }
  const uint8_t bpbText[] = {isc_bpb_version1,
                             isc_bpb_source_type,
                             1,
                             1,
                             isc_bpb_source_interp,
                             1,
                             static_cast<uint8_t>(att.Win1252() ? kWin1252 : kUtf8),
                             isc_bpb_target_type,
                             1,
                             1};
  IBlob* b = text ? att.api()->createBlob(&st, tr.api(att), &id, sizeof bpbText, bpbText)
                  : att.api()->createBlob(&st, tr.api(att), &id, 0, nullptr);
  st.check();
  size_t pos = 0;
  while (pos < bytes.size()) {
    unsigned chunk = static_cast<unsigned>(std::min<size_t>(bytes.size() - pos, 32768));
    b->putSegment(&st, chunk, bytes.data() + pos);
    if (st.w.getState() & IStatus::STATE_ERRORS) {
      b->cancel(&st);
      Check(&st.w);
    }
    pos += chunk;
  }
  b->close(&st);
  st.check();
  return id;
}

std::string ReadBlob(Attachment& att, Transaction& tr, const ISC_QUAD& id, bool text) {
  St st;
  // Text blobs come in the connection's character set by themselves: UTF-8, or the
  // WIN1252 bytes this layer converts (`text` only for a WIN1252 blob).
  IBlob* b = att.api()->openBlob(&st, tr.api(att), const_cast<ISC_QUAD*>(&id), 0, nullptr);
  st.check();
  std::string out;
  char buf[32768];
  for (;;) {
    unsigned got = 0;
    int r = b->getSegment(&st, sizeof buf, buf, &got);
    if (r == IStatus::RESULT_OK || r == IStatus::RESULT_SEGMENT) {
      out.append(buf, got);
      continue;
    }
    if (r == IStatus::RESULT_NO_DATA) break;
    b->close(&st);
    Check(&st.w);
    break;
  }
  b->close(&st);
  st.check();
  if (text && HasNonAscii(out)) out = Win1252ToUtf8(out);
  return out;
}

// The value a text takes for a typed parameter, read in the process formats
// (a date typed as 15/06/2020, an amount as 1.234,50) before Firebird sees it.
Variant TypedFromText(const Variant& v, unsigned declared, int scale) {
  std::string_view s = v.View();
  TDateTime dt;
  switch (declared) {
    case SQL_TYPE_DATE:
      if (TryStrToDate(s, dt)) return Variant::FromDate(dt);
      break;
    case SQL_TIMESTAMP:
      if (TryStrToDateTime(s, dt)) return Variant::FromDateTime(dt);
      break;
    case SQL_TYPE_TIME:
      if (TryStrToTime(s, dt)) return Variant::FromTime(dt);
      break;
    case SQL_SHORT:
    case SQL_LONG:
    case SQL_INT64: {
      int64_t i;
      if (scale == 0 && TryStrToInt64(s, i)) return Variant(static_cast<long long>(i));
      double d;
      if (scale != 0 && TryStrToFloat(s, d)) return Variant::FromDecimal(v.AsScaled(-scale), -scale);
      break;
    }
    case SQL_FLOAT:
    case SQL_DOUBLE: {
      double d;
      if (TryStrToFloat(s, d)) return Variant(d);
      break;
    }
    default: break;
  }
  return v;
}

}  // namespace

IMessageMetadata* Statement::BuildInput(const std::vector<Variant>& given, Transaction& tr, std::vector<uint8_t>& buf) {
  size_t n = inTypes_.size();
  if (given.size() != n)
    throw EDatabaseError("Wrong number of parameters: the statement takes " + std::to_string(n) + ", " +
                         std::to_string(given.size()) + " given");
  if (n == 0) return nullptr;
  std::vector<Variant> values(given);
  // Per value: message type, length, scale, subtype, charset.
  struct Slot {
    unsigned type, length, subType, charset;
    int scale;
  };
  std::vector<Slot> slots(n);
  std::string key;
  key.reserve(n * 5 * sizeof(unsigned));
  for (size_t i = 0; i < n; ++i) {
    const InType& d = inTypes_[i];
    Variant& v = values[i];
    if (v.IsText() && v.Type() == VarType::String && d.type != SQL_BLOB && d.type != SQL_TEXT && d.type != SQL_VARYING)
      v = TypedFromText(v, d.type, d.scale);
    Slot s{d.type, d.length, d.subType, d.charset, d.scale};
    switch (v.Type()) {
      case VarType::Empty:
      case VarType::Null:
        if (s.type == SQL_NULL) s = {SQL_TEXT, 1, 0, 0, 0};
        break;
      case VarType::Bool: s = {SQL_BOOLEAN, 1, 0, 0, 0}; break;
      case VarType::Int: s = {SQL_INT64, 8, 0, 0, 0}; break;
      case VarType::Decimal: s = {SQL_INT64, 8, 0, 0, -v.Scale()}; break;
      case VarType::Float: s = {SQL_DOUBLE, 8, 0, 0, 0}; break;
      case VarType::Date: s = {SQL_TYPE_DATE, 4, 0, 0, 0}; break;
      case VarType::Time: s = {SQL_TYPE_TIME, 4, 0, 0, 0}; break;
      case VarType::DateTime: s = {SQL_TIMESTAMP, 8, 0, 0, 0}; break;
      case VarType::String:
      case VarType::Blob:
        if (d.type == SQL_BLOB) {
          s = {SQL_BLOB, 8, d.subType, d.subType == 1 ? (att_.Win1252() ? kWin1252 : kUtf8) : 0u, 0};
        } else {
          // Lengths in steps, so that texts of similar size share one input layout.
          unsigned len = static_cast<unsigned>(v.View().size());
          unsigned cap = std::max(d.type == SQL_TEXT || d.type == SQL_VARYING ? d.length : 0u, 64u);
          while (cap < len) cap *= 2;
          if (cap > 32765) cap = std::max<unsigned>(len, 32765);
          // Bytes, and any text for an OCTETS or NONE value, go as they are (on a
          // UTF8 attachment such a text kept its UTF-8 bytes too).
          const bool declaredText = d.type == SQL_TEXT || d.type == SQL_VARYING;
          const bool bytes =
              v.Type() == VarType::Blob || (declaredText && (d.charset == kOctets || (att_.Win1252() && d.charset == 0)));
          s = {SQL_VARYING, cap, 0, bytes ? kOctets : att_.Win1252() ? kWin1252 : kUtf8, 0};
        }
        break;
    }
    slots[i] = s;
    const unsigned parts[] = {s.type, s.length, static_cast<unsigned>(s.scale), s.subType, s.charset};
    key.append(reinterpret_cast<const char*>(parts), sizeof parts);
  }
  IMessageMetadata* meta;
  auto it = inMeta_.find(key);
  St st;
  if (it != inMeta_.end()) {
    meta = it->second;
  } else {
    IMetadataBuilder* b = Master()->getMetadataBuilder(&st, static_cast<unsigned>(n));
    st.check();
    for (unsigned i = 0; i < n; ++i) {
      b->setType(&st, i, slots[i].type | 1);
      b->setSubType(&st, i, static_cast<int>(slots[i].subType));
      b->setLength(&st, i, slots[i].length);
      b->setScale(&st, i, slots[i].scale);
      b->setCharSet(&st, i, slots[i].charset);
    }
    meta = b->getMetadata(&st);
    b->release();
    st.check();
    inMeta_[key] = meta;
  }
  buf.assign(meta->getMessageLength(&st), 0);
  for (unsigned i = 0; i < n; ++i) {
    unsigned off = meta->getOffset(&st, i), noff = meta->getNullOffset(&st, i);
    st.check();
    const Variant& v = values[i];
    int16_t isNull = v.IsNull() ? -1 : 0;
    std::memcpy(&buf[noff], &isNull, 2);
    if (isNull) continue;
    uint8_t* p = &buf[off];
    switch (slots[i].type) {
      case SQL_BOOLEAN: *p = v.AsBool() ? 1 : 0; break;
      case SQL_INT64: {
        int64_t x = slots[i].scale ? v.AsScaled(-slots[i].scale) : v.AsInt64();
        std::memcpy(p, &x, 8);
        break;
      }
      case SQL_DOUBLE: {
        double x = v.AsDouble();
        std::memcpy(p, &x, 8);
        break;
      }
      case SQL_TYPE_DATE: {
        ISC_DATE x = ToIscDate(v.AsDateTime());
        std::memcpy(p, &x, 4);
        break;
      }
      case SQL_TYPE_TIME: {
        ISC_TIME x = ToIscTime(v.AsDateTime());
        std::memcpy(p, &x, 4);
        break;
      }
      case SQL_TIMESTAMP: {
        ISC_TIMESTAMP x{ToIscDate(v.AsDateTime()), ToIscTime(v.AsDateTime())};
        std::memcpy(p, &x, 8);
        break;
      }
      case SQL_VARYING: {
        std::string_view s = v.IsText() ? v.View() : std::string_view();
        std::string tmp;
        if (!v.IsText()) {
          tmp = v.AsString();
          s = tmp;
        }
        if (slots[i].charset == kWin1252 && HasNonAscii(s)) {
          std::string win1252;
          ToWin1252(win1252, s);
          tmp.swap(win1252);
          s = tmp;
        }
        uint16_t len = static_cast<uint16_t>(std::min<size_t>(s.size(), slots[i].length));
        std::memcpy(p, &len, 2);
        std::memcpy(p + 2, s.data(), len);
        break;
      }
      case SQL_BLOB: {
        std::string tmp;
        std::string_view s = v.IsText() ? v.View() : (tmp = v.AsString(), std::string_view(tmp));
        ISC_QUAD q = WriteBlob(att_, tr, s, slots[i].subType == 1);
        std::memcpy(p, &q, 8);
        break;
      }
      default: {
        // A null-typed slot that got a value: cannot happen (typed above).
        break;
      }
    }
  }
  return meta;
}

}  // namespace vel::fb

namespace vel {
namespace {
TCursorWatcher& WriteWatcher() {
  static TCursorWatcher w;
  return w;
}
}  // namespace
void SetWriteWatcher(TCursorWatcher w) { WriteWatcher() = std::move(w); }
}  // namespace vel

namespace vel::fb {

uint64_t Statement::Execute(Transaction& tr, const std::vector<Variant>& values) {
  CountStep(att_);
  if (stmtType_ == isc_info_sql_stmt_ddl) ForgetStructures();
  if (TCursorWatcher& w = WriteWatcher(); w && !t_own_statements) w(att_.params().location, sql_, values);
  std::vector<uint8_t> in;
  IMessageMetadata* meta = BuildInput(values, tr, in);
  std::vector<uint8_t> out(outLength_ ? outLength_ : 1);
  for (int attempt = 0;; ++attempt) {
    St st;
    api_->execute(&st, tr.api(att_), meta, in.empty() ? nullptr : in.data(), cols_.empty() ? nullptr : out_,
                  cols_.empty() ? nullptr : out.data());
    // A failed statement leaves nothing behind: once the record's transaction is
    // resolved it runs again.
    if (const int64_t id = LimboOf(&st.w); id && attempt < kLimboAttempts && ResolveMet(att_, id, tr.WaitsForLocks()))
      continue;
    st.check();
    uint64_t n = api_->getAffectedRecords(&st);
    st.check();
    return n;
  }
}

uint64_t Statement::ExecuteReturning(Transaction& tr, const std::vector<Variant>& values, TRecord& out) {
  CountStep(att_);
  if (TCursorWatcher& w = WriteWatcher(); w && !t_own_statements) w(att_.params().location, sql_, values);
  std::vector<uint8_t> in;
  IMessageMetadata* meta = BuildInput(values, tr, in);
  std::vector<uint8_t> buf(outLength_ ? outLength_ : 1);
  for (int attempt = 0;; ++attempt) {
    St st;
    api_->execute(&st, tr.api(att_), meta, in.empty() ? nullptr : in.data(), out_, buf.data());
    if (const int64_t id = LimboOf(&st.w); id && attempt < kLimboAttempts && ResolveMet(att_, id, tr.WaitsForLocks()))
      continue;
    st.check();
    uint64_t n = api_->getAffectedRecords(&st);
    st.check();
    Decode(buf.data(), tr, out);
    return n;
  }
}

std::unique_ptr<Cursor> Statement::Open(Transaction& tr, const std::vector<Variant>& values) {
  CountStep(att_);
  return std::make_unique<Cursor>(shared_from_this(), tr, OpenResultSet(tr, values), values);
}

IResultSet* Statement::OpenResultSet(Transaction& tr, const std::vector<Variant>& values) {
  std::vector<uint8_t> in;
  IMessageMetadata* meta = BuildInput(values, tr, in);
  for (int attempt = 0;; ++attempt) {
    St st;
    IResultSet* rs = api_->openCursor(&st, tr.api(att_), meta, in.empty() ? nullptr : in.data(), out_, 0);
    if (const int64_t id = LimboOf(&st.w); id && attempt < kLimboAttempts && ResolveMet(att_, id, tr.WaitsForLocks()))
      continue;
    st.check();
    return rs;
  }
}

void Statement::Decode(const uint8_t* buf, Transaction& tr, TRecord& out) const {
  out.v.resize(cols_.size());
  // The record's texts are made together, in one allocation.
  thread_local std::vector<Variant::TextPart> texts;
  texts.clear();
  // WIN1252 texts with characters beyond ASCII, in UTF-8: (part, start, length) in
  // `utf8`, their views set once it holds them all.
  thread_local std::string utf8;
  thread_local std::vector<std::array<size_t, 3>> converted;
  utf8.clear();
  converted.clear();
  auto text = [&](Variant* v, std::string_view s, const Column& c) {
    if (c.charset == kWin1252 && HasNonAscii(s)) {
      const size_t start = utf8.size();
      AppendWin1252AsUtf8(utf8, s);
      converted.push_back({texts.size(), start, utf8.size() - start});
    }
    texts.push_back({v, s, c.charset == kOctets});
  };
  for (size_t i = 0; i < cols_.size(); ++i) {
    const Column& c = cols_[i];
    int16_t isNull;
    std::memcpy(&isNull, buf + c.nullOffset, 2);
    if (isNull) {
      out.v[i] = Variant::Null();
      continue;
    }
    const uint8_t* p = buf + c.offset;
    switch (c.type) {
      case SQL_TEXT: {
        std::string_view s(reinterpret_cast<const char*>(p), c.length);
        if (c.charset == kUtf8) s = Utf8Left(s, static_cast<size_t>(c.def.Size));
        text(&out.v[i], s, c);
        break;
      }
      case SQL_VARYING: {
        uint16_t len;
        std::memcpy(&len, p, 2);
        std::string_view s(reinterpret_cast<const char*>(p + 2), len);
        text(&out.v[i], s, c);
        break;
      }
      case SQL_SHORT: {
        int16_t x;
        std::memcpy(&x, p, 2);
        out.v[i] = c.scale ? Variant::FromDecimal(x, -c.scale) : Variant(static_cast<int>(x));
        break;
      }
      case SQL_LONG: {
        int32_t x;
        std::memcpy(&x, p, 4);
        out.v[i] = c.scale ? Variant::FromDecimal(x, -c.scale) : Variant(static_cast<int>(x));
        break;
      }
      case SQL_INT64: {
        int64_t x;
        std::memcpy(&x, p, 8);
        out.v[i] = c.scale ? Variant::FromDecimal(x, -c.scale) : Variant(static_cast<long long>(x));
        break;
      }
      case SQL_FLOAT: {
        float x;
        std::memcpy(&x, p, 4);
        out.v[i] = Variant(static_cast<double>(x));
        break;
      }
      case SQL_DOUBLE:
      case SQL_D_FLOAT: {
        double x;
        std::memcpy(&x, p, 8);
        out.v[i] = Variant(x);
        break;
      }
      case SQL_TYPE_DATE: {
        ISC_DATE x;
        std::memcpy(&x, p, 4);
        out.v[i] = Variant::FromDate(FromIscDate(x));
        break;
      }
      case SQL_TYPE_TIME: {
        ISC_TIME x;
        std::memcpy(&x, p, 4);
        out.v[i] = Variant::FromTime(FromIscTime(x));
        break;
      }
      case SQL_TIMESTAMP: {
        ISC_TIMESTAMP x;
        std::memcpy(&x, p, 8);
        out.v[i] = Variant::FromDateTime(FromIscDate(x.timestamp_date) + FromIscTime(x.timestamp_time));
        break;
      }
      case SQL_BOOLEAN: out.v[i] = Variant(*p != 0); break;
      case SQL_BLOB: {
        ISC_QUAD q;
        std::memcpy(&q, p, 8);
        std::string data = ReadBlob(att_, tr, q, c.subType == 1 && c.charset == kWin1252);
        out.v[i] = c.subType == 1 ? Variant(data) : Variant::FromBlob(data);
        break;
      }
      default: out.v[i] = Variant::Null(); break;
    }
  }
  for (const auto& [part, start, length] : converted) texts[part].text = std::string_view(utf8.data() + start, length);
  Variant::SetTexts(texts.data(), texts.size());
}

// ---------------------------------------------------------------- cursor

Cursor::Cursor(std::shared_ptr<Statement> st, Transaction& tr, IResultSet* rs, std::vector<Variant> values)
    : st_(std::move(st)), tr_(&tr), rs_(rs), buf_(st_->OutLength() ? st_->OutLength() : 1), values_(std::move(values)) {}

Cursor::~Cursor() {
  try {
    Close();
  } catch (...) {
  }
}

bool Cursor::Fetch(TRecord& out) {
  if (!rs_) return false;
  for (int attempt = 0;; ++attempt) {
    St st;
    int r = rs_->fetchNext(&st, buf_.data());
    if (const int64_t id = LimboOf(&st.w)) {
      const bool resolved = attempt < kLimboAttempts && ResolveMet(st_->attachment(), id, tr_->WaitsForLocks());
      if (resolved && fetched_ == 0) {
        // Nothing handed out yet: the answer starts again.
        St gone;
        rs_->close(&gone);
        if (gone.w.getState() & IStatus::STATE_ERRORS) rs_->release();
        rs_ = nullptr;
        rs_ = st_->OpenResultSet(*tr_, values_);
        continue;
      }
      if (resolved)
        throw ELimboResolved(StatusText(&st.w), isc_rec_in_limbo, static_cast<int>(isc_sqlcode(st.w.getErrors())));
    }
    st.check();
    if (r != IStatus::RESULT_OK) return false;
    st_->Decode(buf_.data(), *tr_, out);
    ++fetched_;
    return true;
  }
}

void Cursor::Close() {
  if (!rs_) return;
  St st;
  rs_->close(&st);
  IResultSet* r = rs_;
  rs_ = nullptr;
  if (st.w.getState() & IStatus::STATE_ERRORS) {
    r->release();
    Check(&st.w);
  }
}

// ---------------------------------------------------------------- structures

namespace {
struct Structures {
  std::mutex mu;
  std::unordered_map<std::string, std::shared_ptr<const std::vector<TFieldDef>>> known;
  static constexpr size_t kMax = 2048;
  static std::string Key(const std::string& location, const std::string& sql) {
    std::string k;
    k.reserve(location.size() + 1 + sql.size());
    k += location;
    k += '\n';
    k += sql;
    return k;
  }
};
Structures& TheStructures() {
  static Structures* s = new Structures();
  return *s;
}
}  // namespace

namespace {
std::atomic<uint64_t> schema_changes{0};
}

uint64_t SchemaChanges() { return schema_changes.load(std::memory_order_acquire); }

std::shared_ptr<const std::vector<TFieldDef>> KnownStructure(const std::string& location, const std::string& sql) {
  Structures& s = TheStructures();
  const std::string k = Structures::Key(location, sql);
  std::lock_guard lock(s.mu);
  auto it = s.known.find(k);
  return it == s.known.end() ? nullptr : it->second;
}

void RememberStructure(const std::string& location, const std::string& sql, std::vector<TFieldDef> defs) {
  Structures& s = TheStructures();
  auto d = std::make_shared<const std::vector<TFieldDef>>(std::move(defs));
  std::string k = Structures::Key(location, sql);
  std::lock_guard lock(s.mu);
  if (s.known.size() >= Structures::kMax) s.known.clear();
  s.known[std::move(k)] = std::move(d);
}

void ForgetStructures() {
  schema_changes.fetch_add(1, std::memory_order_acq_rel);
  Structures& s = TheStructures();
  std::lock_guard lock(s.mu);
  s.known.clear();
}

// ---------------------------------------------------------------- pool

namespace {
struct Pool {
  std::mutex mu;
  struct Idle {
    std::shared_ptr<Attachment> att;
    std::chrono::steady_clock::time_point since;
  };
  std::vector<Idle> idle;
  static constexpr size_t kMaxIdle = 32;
  static constexpr std::chrono::seconds kIdleFor{120};

  void Purge(std::vector<std::shared_ptr<Attachment>>& drop) {
    auto now = std::chrono::steady_clock::now();
    for (size_t i = 0; i < idle.size();) {
      if (now - idle[i].since > kIdleFor) {
        drop.push_back(std::move(idle[i].att));
        idle.erase(idle.begin() + static_cast<long>(i));
      } else {
        ++i;
      }
    }
  }
};
Pool& ThePool() {
  static Pool* p = new Pool();  // lives to the end of the process; ClearPool detaches
  return *p;
}
std::atomic<int> in_use{0};
}  // namespace

int AttachmentsInUse() { return in_use.load(std::memory_order_relaxed); }

std::shared_ptr<Attachment> AcquireAttachment(const ConnParams& p) {
  std::vector<std::shared_ptr<Attachment>> drop;
  {
    Pool& pool = ThePool();
    std::lock_guard lock(pool.mu);
    pool.Purge(drop);
    for (size_t i = pool.idle.size(); i-- > 0;) {
      if (pool.idle[i].att->params() == p) {
        auto a = std::move(pool.idle[i].att);
        pool.idle.erase(pool.idle.begin() + static_cast<long>(i));
        ++in_use;
        return a;
      }
    }
  }
  drop.clear();
  auto a = std::make_shared<Attachment>(p);
  ++in_use;
  return a;
}

void ReleaseAttachment(std::shared_ptr<Attachment> a) {
  if (!a) return;
  --in_use;
  std::vector<std::shared_ptr<Attachment>> drop;
  Pool& pool = ThePool();
  std::lock_guard lock(pool.mu);
  pool.Purge(drop);
  pool.idle.push_back({std::move(a), std::chrono::steady_clock::now()});
  if (pool.idle.size() > Pool::kMaxIdle) {
    drop.push_back(std::move(pool.idle.front().att));
    pool.idle.erase(pool.idle.begin());
  }
}

void ClearPool() {
  std::vector<Pool::Idle> drop;
  {
    Pool& pool = ThePool();
    std::lock_guard lock(pool.mu);
    drop.swap(pool.idle);
  }
}

void CreateDatabase(const ConnParams& p, const std::string& charset, int pageSize) {
  {
    // A new database at the location: its character set is learnt again.
    std::lock_guard lock(charsets_mu);
    Win1252Databases().erase(p.location);
  }
  std::vector<uint8_t> dpb = Dpb(p, true, charset, pageSize);
  St st;
  IProvider* prov = Master()->getDispatcher();
  IAttachment* att = prov->createDatabase(&st, p.location.c_str(), static_cast<unsigned>(dpb.size()), dpb.data());
  prov->release();
  st.check();
  att->detach(&st);
  st.check();
}

void DropDatabase(const ConnParams& p) {
  ClearPool();
  std::vector<uint8_t> dpb = Dpb(p, false, {}, 0);
  St st;
  IProvider* prov = Master()->getDispatcher();
  IAttachment* att = prov->attachDatabase(&st, p.location.c_str(), static_cast<unsigned>(dpb.size()), dpb.data());
  prov->release();
  st.check();
  att->dropDatabase(&st);
  st.check();
}

}  // namespace vel::fb

namespace vel {
std::string ConnectionCharset(const std::string& location) {
  std::lock_guard lock(fb::charsets_mu);
  auto it = fb::Win1252Databases().find(location);
  return it == fb::Win1252Databases().end() || it->second ? "WIN1252" : "UTF8";
}
}  // namespace vel
