/*
 * Keeps a dataset's records in memory, shows them through a filtered and sorted view, and logs
 * changes to be applied later. Records arrive in a packet, given to SetData or fetched from the
 * provider, and LoadPacket stores them in all_; view_ points into all_ and cur_ indexes view_, so
 * the three must be kept in step. An answer may be read in parts through rest_; ordering,
 * filtering and posting read the remainder first. Status, old values and deleted_ form the change
 * log, which Delta turns into a packet and Reconcile settles after ApplyUpdates.
 */
#include "platform/db/clientdataset.h"

#include <algorithm>
#include <utility>

#include "platform/core/after_answer.h"
#include "platform/db/expr.h"
#include "platform/db/sql_text.h"
#include "platform/text/encoding.h"

namespace vel {

// A compiled filter with the text and case flag it was compiled from, which CompileFilter compares
// to tell whether it is stale.
struct TClientDataSet::FilterExpr {
  std::string text;
  bool nocase = false;
  std::unique_ptr<TExpr> expr;
};

// The bulk of the state, allocated at the first write through S(), so a dataset that was never
// used carries just a pointer.
struct TClientDataSet::Body {
  std::shared_ptr<const TSQLText> command_text_;  // the process's copy of the text
  std::string index_name_;
  std::string index_field_names_;
  std::string filter_text_;
  std::vector<std::unique_ptr<TRecord>> all_;  // natural order
  // Raw pointers to records owned by all_. They survive growth and reordering of all_ because each
  // record is its own allocation, but not the erasing of their record.
  std::vector<TRecord*> view_;                 // filtered, sorted
  // Records removed from all_ whose deletion is still to be applied; their original values are in
  // old.
  std::vector<TRecord> deleted_;
  std::vector<SortKey> sort_;
  std::unique_ptr<FilterExpr> filter_;
  std::vector<TUpdateKind> delta_kinds_;
  TDataPacket pending_;                // SetData's packet while opening
  std::shared_ptr<TRecordFeed> rest_;  // the answer still to read (PacketRecords)
};

TClientDataSet::Body& TClientDataSet::S() {
  if (!st_) st_ = std::make_unique<Body>();
  return *st_;
}

// Reading never allocates: a dataset without a Body answers from one shared empty Body.
const TClientDataSet::Body& TClientDataSet::S() const {
  static const Body none;
  return st_ ? *st_ : none;
}

const std::string& TClientDataSet::CommandText() const {
  static const std::string none;
  return S().command_text_ ? S().command_text_->sql : none;
}
const std::string& TClientDataSet::IndexFieldNames() const { return S().index_field_names_; }
std::string TClientDataSet::IndexName() const { return S().index_name_; }
const std::string& TClientDataSet::Filter() const { return S().filter_text_; }
const std::vector<TRecord*>& TCustomProvider::DeltaRecords(TClientDataSet& delta) { return delta.S().view_; }

TClientDataSet::TClientDataSet(TComponent* owner, std::string_view name) : TDataSet(owner, name) {}

TClientDataSet::~TClientDataSet() = default;

// A provider set directly wins. Otherwise the name is looked up in the owner on each call, so a
// provider created later is still found.
TCustomProvider* TClientDataSet::Provider() const {
  if (provider_) return provider_;
  if (ProviderName.empty() || !Owner()) return nullptr;
  return Owner()->Find<TCustomProvider>(ProviderName);
}

void TClientDataSet::SetCommandText(std::string_view sql) {
  S().command_text_ = SharedSQL(sql);
  Params.Rebuild(S().command_text_->parsed.unique);
}

void TClientDataSet::FetchParams() {
  // The dataset's own text has priority; the provider is asked for names only when there is none.
  if (!CommandText().empty()) Params.Rebuild(S().command_text_->parsed.unique);
  else if (TCustomProvider* p = Provider()) Params.Rebuild(p->ParamNames());
}

// ---------------------------------------------------------------- packets

TDataPacketBody TClientDataSet::Snapshot(bool records) const {
  // Copies the structure as the field objects now describe it and, if asked, the records and the
  // deletions. Fields whose slot lies outside FieldDefs are skipped.
  TDataPacketBody b;
  b.defs = FieldDefs;
  // Field objects carry the current properties (labels, masks, flags set by table classes).
  for (TField* f : Fields()) {
    if (f->slot_ < 0 || f->slot_ >= static_cast<int>(b.defs.size())) continue;
    TFieldDef& d = b.defs[f->slot_];
    d.Props = f->Props;
    d.Size = f->Size;
    d.Precision = f->Precision;
    d.Scale = f->Scale;
    // A plain data field does not overwrite the kind, so a special kind already in the definition
    // is kept.
    if (f->FieldKind() != fkData) d.Kind = f->FieldKind();
  }
  if (records) {
    b.records.reserve(S().all_.size());
    for (const auto& r : S().all_) b.records.push_back(*r);
    b.deleted = S().deleted_;
  }
  return b;
}

// A full copy, which leaves the dataset open and first reads what remains of the answer.
TDataPacket TClientDataSet::Data() const {
  if (!Active()) return TDataPacket();
  FetchRest();
  return TDataPacket(std::make_shared<const TDataPacketBody>(Snapshot(true)));
}

// Moves the records out instead of copying them and leaves the dataset closed. TakeFetchedData
// does the same without reading the remainder, which travels in the packet.
TDataPacket TClientDataSet::TakeData() {
  if (!Active()) return TDataPacket();
  CheckBrowseMode();
  FetchRest();
  return TakePacket(false);
}

TDataPacket TClientDataSet::TakeFetchedData() {
  if (!Active()) return TDataPacket();
  CheckBrowseMode();
  return TakePacket(true);
}

TDataPacket TClientDataSet::TakePacket(bool withRest) {
  // The structure and rest_ must be taken before Close, which drops the feed and may clear
  // FieldDefs.
  auto b = std::make_shared<TDataPacketBody>(Snapshot(false));
  if (withRest) b->rest = std::move(S().rest_);
  b->records.reserve(S().all_.size());
  for (auto& r : S().all_) b->records.push_back(std::move(*r));
  b->deleted = std::move(S().deleted_);
  // The records left here have been moved from; clearing them now keeps Close from handling empty
  // shells.
  S().all_.clear();
  S().view_.clear();
  S().deleted_.clear();
  cur_ = -1;
  Close();
  return TDataPacket(std::move(b));
}

TDataPacket TClientDataSet::FetchPacket() {
  TCustomProvider* p = Provider();
  // The provider's packet may be passed on unloaded only while nothing here could observe or alter
  // the records: no persistent fields, sources, handlers, filter or order. A new hook that sees
  // records during opening has to join this condition.
  const bool plain = p && !HasPersistentFields() && sources_.empty() && !BeforeOpen && !AfterOpen && !AfterScroll &&
                     !BeforeScroll && !BeforeClose && !AfterClose && !OnCalcFields && !BeforeGetRecords &&
                     !AfterGetRecords && !filtered_ && S().index_name_.empty() && S().index_field_names_.empty() &&
                     S().pending_.IsEmpty();
  if (!plain) {
    Open();
    return PacketRecords > 0 ? TakeFetchedData() : TakeData();
  }
  Close();
  TDataPacket packet = p->GetRecords(*this);
  if (packet.IsEmpty()) return packet;
  // What the field objects would have written into the structure: numbers are
  // shown right-aligned unless a label was given.
  auto& defs = const_cast<TDataPacketBody&>(packet.Body()).defs;
  for (TFieldDef& d : defs)
    if (IsNumericType(d.DataType) && d.Props.Alignment == taLeftJustify && d.Props.DisplayLabel.empty())
      d.Props.Alignment = taRightJustify;
  return packet;
}

void TClientDataSet::SetData(const TDataPacket& p) {
  Close();
  if (p.IsEmpty()) return;
  S().pending_ = p;
  // The caller keeps its packet, so the records are copied out of it rather than moved.
  pending_steal_ = false;
  // Clears the pending packet even when Open throws; otherwise the next Open would load it again.
  struct Clear {
    TClientDataSet* c;
    ~Clear() { c->S().pending_ = TDataPacket(); }
  } clear{this};
  Open();
}

void TClientDataSet::SetData(TDataPacket&& p) {
  Close();
  if (p.IsEmpty()) return;
  // Counted before the move: a sole owner's records may be moved out, while a shared packet has to
  // be copied because others still read it.
  pending_steal_ = p.body_.use_count() == 1;
  S().pending_ = std::move(p);
  struct Clear {
    TClientDataSet* c;
    ~Clear() { c->S().pending_ = TDataPacket(); }
  } clear{this};
  Open();
}

// Replaces structure and records with the packet's. With steal the content is moved out, so the
// caller must be its sole owner. With keepIds the records keep their ids, which OpenAsDelta needs
// so that results can be matched to the client's records.
void TClientDataSet::LoadPacket(const TDataPacket& p, bool steal, bool keepIds) {
  auto* body = const_cast<TDataPacketBody*>(&p.Body());
  // Exactly the packet's structure: an assignment would keep the room of a larger one.
  if (steal) std::vector<TFieldDef>(std::move(body->defs)).swap(FieldDefs);
  else std::vector<TFieldDef>(p->defs).swap(FieldDefs);
  BindFields();
  S().all_.clear();
  S().all_.reserve(body->records.size());
  // Taken after BindFields, which can add slots beyond the packet's columns. A record of 3 values
  // in a dataset of 5 slots gets two Nulls.
  int slots = SlotCount();
  for (TRecord& src : body->records) {
    auto r = steal ? std::make_unique<TRecord>(std::move(src)) : std::make_unique<TRecord>(src);
    if (static_cast<int>(r->v.size()) < slots) r->v.resize(slots, Variant::Null());
    if (r->old && static_cast<int>(r->old->size()) < slots) r->old->resize(slots, Variant::Null());
    if (!keepIds) r->id = NextRecordId();
    // Later changes must be numbered after those the packet already carries, because Delta sorts
    // by seq.
    seq_ = std::max(seq_, r->seq);
    S().all_.push_back(std::move(r));
  }
  S().deleted_ = steal ? std::move(body->deleted) : body->deleted;
  for (TRecord& d : S().deleted_) {
    // Padded with empty values, not Null: in a logged record an empty value means "no new value".
    if (static_cast<int>(d.v.size()) < slots) d.v.resize(slots, Variant());
    if (d.old && static_cast<int>(d.old->size()) < slots) d.old->resize(slots, Variant::Null());
    if (!keepIds) d.id = NextRecordId();
    seq_ = std::max(seq_, d.seq);
  }
  if (steal) {
    body->records.clear();
    body->deleted.clear();
  }
  // A cursor is read by one dataset only: the one that loads the packet takes it.
  S().rest_ = std::move(body->rest);
}

void TClientDataSet::DropRest() { S().rest_.reset(); }

// Const because readers such as RecordCount trigger it; the records shown do not change, more of
// them just become known. Does nothing once the feed is gone.
void TClientDataSet::FetchMore(int count) const {
  if (!st_ || !st_->rest_) return;
  auto* self = const_cast<TClientDataSet*>(this);
  Body& b = *self->st_;
  // The local copy keeps the feed alive through this call even when rest_ is reset.
  std::shared_ptr<TRecordFeed> feed = b.rest_;
  std::vector<TRecord> got;
  bool more;
  try {
    more = feed->Fetch(count, got);
  } catch (...) {
    // A feed that failed is not asked again; the records read before stay.
    b.rest_.reset();
    throw;
  }
  if (!more) b.rest_.reset();
  if (got.empty()) return;
  // No order and no filter while the answer is still read (they read it all
  // first): the new records go at the end of both lists.
  int slots = SlotCount();
  bool calc = HasCalcFields() && OnCalcFields && State() != dsOpening;  // Open computes those itself
  b.all_.reserve(b.all_.size() + got.size());
  b.view_.reserve(b.view_.size() + got.size());
  for (TRecord& src : got) {
    auto r = std::make_unique<TRecord>(std::move(src));
    if (static_cast<int>(r->v.size()) < slots) r->v.resize(slots, Variant::Null());
    r->id = self->NextRecordId();
    if (calc) self->CalcRecord(*r);
    // The pointer is taken before the move below empties r.
    b.view_.push_back(r.get());
    b.all_.push_back(std::move(r));
  }
  self->InvalidateAggregates();
}

// Reads until the view holds atLeast records or the answer ends, and returns the count reached,
// which may be lower. With PacketRecords 50, 50 records shown and 120 wanted, it asks for max(50,
// 70) = 70.
int TClientDataSet::RecordsFetched(int atLeast) const {
  while (st_ && st_->rest_ && static_cast<int>(st_->view_.size()) < atLeast)
    FetchMore(std::max(PacketRecords, atLeast - static_cast<int>(st_->view_.size())));
  return static_cast<int>(S().view_.size());
}

bool TClientDataSet::AllRecordsFetched() const { return !st_ || !st_->rest_; }

void TClientDataSet::CreateDataSet() {
  Close();
  // Definitions already present win. Otherwise they are derived from the field objects, leaving
  // out aggregates.
  if (FieldDefs.empty()) {
    for (TField* f : Fields()) {
      if (f->FieldKind() == fkAggregate) continue;
      TFieldDef d;
      d.Name = f->FieldName();
      d.DataType = f->DataType();
      d.Size = f->Size;
      d.Precision = f->Precision;
      d.Scale = f->Scale;
      d.Kind = f->FieldKind();
      d.Props = f->Props;
      FieldDefs.push_back(d);
    }
  }
  if (FieldDefs.empty()) throw EDatabaseError(Name() + ": Field definitions are missing");
  // Tells InternalOpen to open without data. The guard resets it even if Open throws, so a later
  // Open goes to the provider again.
  creating_ = true;
  struct Clear {
    TClientDataSet* c;
    ~Clear() { c->creating_ = false; }
  } clear{this};
  Open();
}

void TClientDataSet::EmptyDataSet() {
  CheckBrowseMode();
  // Besides the records, the unread remainder and the logged changes go too, so nothing of the
  // former content is left to apply.
  DropRest();
  ReleaseRecords();
  cur_ = -1;
  eof_ = bof_ = true;
  InvalidateAggregates();
  DataEvent(TDataSource::Event::Changed);
}

void TClientDataSet::PrepareOpen() {
  // The handler's chance to supply a provider, asked only when neither a packet nor CreateDataSet
  // will provide the content.
  if (OnMissingProvider && S().pending_.IsEmpty() && !creating_ && !Provider()) OnMissingProvider(*this);
  // A packet being loaded tells its structure before BeforeOpen, so that its
  // handlers can make persistent fields for it (AddFields).
  // Without fields of its own and without a handler to make them, the packet's
  // structure is simply taken when it loads.
  if (!S().pending_.IsEmpty() && (HasPersistentFields() || BeforeOpen)) {
    std::vector<TFieldDef> defs;
    defs.reserve(S().pending_->defs.size());
    for (const TFieldDef& d : S().pending_->defs)
      if (d.Kind == fkData) defs.push_back(d);
    if (!HasPersistentFields()) FieldDefs = std::move(defs);
    else {
      // Persistent fields keep their own definitions; only packet columns without a slot are
      // added.
      for (TFieldDef& d : defs)
        if (SlotOf(d.Name) < 0) FieldDefs.push_back(d);
    }
  }
}

// A list's records are let go of after the event's answer: a replaced answer of
// a thousand rows takes longer to free than its successor's first packet to read.
// The few records of a small list go at once (handing them over costs more).
void TClientDataSet::ReleaseRecords() {
  if (!st_) return;
  Body& b = *st_;
  // Goes first, since its pointers would dangle once the records are released or handed over.
  b.view_.clear();
  constexpr size_t kLaterFrom = 32;
  if (b.all_.size() + b.deleted_.size() < kLaterFrom) {
    b.all_.clear();
    b.deleted_.clear();
    return;
  }
  struct Gone {
    std::vector<std::unique_ptr<TRecord>> all;
    std::vector<TRecord> deleted;
  };
  // exchange leaves both lists empty at once, so the dataset can be refilled while the old records
  // wait to be freed.
  ReleaseAfterAnswer(Gone{std::exchange(b.all_, {}), std::exchange(b.deleted_, {})});
}

// Content comes from the pending packet, from CreateDataSet's empty structure or from the
// provider, in that order; with none of them it throws.
void TClientDataSet::InternalOpen() {
  DropRest();
  ReleaseRecords();
  cur_ = -1;
  if (!S().pending_.IsEmpty()) {
    LoadPacket(S().pending_, pending_steal_, false);
  } else if (creating_) {
    BindFields();
  } else if (TCustomProvider* p = Provider()) {
    // Carries a value from BeforeGetRecords to AfterGetRecords; nothing in between touches it.
    Variant ownerData;
    if (BeforeGetRecords) BeforeGetRecords(*this, ownerData);
    TDataPacket packet = p->GetRecords(*this);
    LoadPacket(packet, packet.body_.use_count() == 1, false);
    if (AfterGetRecords) AfterGetRecords(*this, ownerData);
  } else {
    throw EDatabaseError(Name() + ": Missing data provider or data packet");
  }
  // Sort keys hold slot numbers, so they are resolved after the fields are bound. The compiled
  // filter is dropped for the same reason: its slots belong to the former structure.
  SortKeys();
  S().filter_.reset();
  // An order, a filter or a dataset that reads everything at once needs the whole answer.
  if (PacketRecords <= 0 || !S().sort_.empty() || filtered_) FetchRest();
  RebuildView(0);
}

// The order, the filter text and the command text are left in place and apply again at the next
// open.
void TClientDataSet::InternalClose() {
  DropRest();
  ReleaseRecords();
  cur_ = -1;
  delta_ = false;
  // A closed generic dataset gives back the room of its last structure (one that
  // read a table of 160 columns would keep 50 KiB per session otherwise).
  if (!HasPersistentFields()) std::vector<TFieldDef>().swap(FieldDefs);
  else {
    // Slots added for calculated fields are made again at the next open.
    FieldDefs.erase(std::remove_if(FieldDefs.begin(), FieldDefs.end(),
                                   [](const TFieldDef& d) { return d.Kind != fkData && d.Kind != fkInternalCalc; }),
                    FieldDefs.end());
  }
}

void TClientDataSet::UpdateFieldDefs() {
  // An open dataset keeps its structure, and a pending packet brings its own.
  if (Active() || !S().pending_.IsEmpty()) return;
  if (TCustomProvider* p = Provider()) FieldDefs = p->GetStructure(*this);
}

// ---------------------------------------------------------------- view

void TClientDataSet::SortKeys() {
  // A named index wins over the plain field list, and an unknown name throws. With no fields sort_
  // stays empty, which means natural order.
  S().sort_.clear();
  std::string fields, desc;
  bool allDesc = false, nocase = false;
  if (!S().index_name_.empty()) {
    auto it = std::find_if(IndexDefs.begin(), IndexDefs.end(),
                           [&](const TIndexDef& d) { return SameText(d.Name, S().index_name_); });
    if (it == IndexDefs.end()) throw EDatabaseError(Name() + ": Index '" + S().index_name_ + "' not found");
    fields = it->Fields;
    desc = it->DescFields;
    allDesc = it->Options & ixDescending;
    nocase = it->Options & ixCaseInsensitive;
  } else {
    fields = S().index_field_names_;
  }
  if (fields.empty()) return;
  // Cuts at ";", trims spaces and drops blank pieces: "A; B;;C" gives A, B and C.
  auto split = [](const std::string& s) {
    std::vector<std::string> out;
    size_t pos = 0;
    while (pos <= s.size()) {
      size_t e = s.find(';', pos);
      if (e == std::string::npos) e = s.size();
      std::string n = s.substr(pos, e - pos);
      n.erase(0, n.find_first_not_of(' '));
      n.erase(n.find_last_not_of(' ') + 1);
      if (!n.empty()) out.push_back(n);
      pos = e + 1;
    }
    return out;
  };
  std::vector<std::string> descList = split(desc);
  for (std::string n : split(fields)) {
    bool d = allDesc;
    std::string up = Utf8Upper(n);
    // "NAME DESC" loses its last 5 characters and sorts NAME descending. The length test makes
    // sure that something is left as a name.
    for (const char* suffix : {" DESC", ":D"}) {
      size_t sl = std::string(suffix).size();
      if (up.size() > sl && up.compare(up.size() - sl, sl, suffix) == 0) {
        d = true;
        n = n.substr(0, n.size() - sl);
        n.erase(n.find_last_not_of(' ') + 1);
        up = Utf8Upper(n);
      }
    }
    for (const std::string& x : descList)
      if (SameText(x, n)) d = true;
    TField& f = FieldByName(n);
    S().sort_.push_back({f.slot_, d, nocase});
  }
}

// The strict ordering that stable_sort and upper_bound need: the first key that differs decides,
// and records equal in all keys are not less than each other.
bool TClientDataSet::Less(const TRecord* a, const TRecord* b) const {
  for (const SortKey& k : S().sort_) {
    const Variant& x = a->v[k.slot];
    const Variant& y = b->v[k.slot];
    int c;
    if (x.Type() == VarType::String && y.Type() == VarType::String) {
      c = CollateCompare(x.View(), y.View());
      // Ignoring case, texts equal after folding count as a tie, so the next key decides.
      if (k.nocase && c != 0 && FoldAccents(x.View()) == FoldAccents(y.View())) c = 0;
    } else {
      // Empty and Null are compared as the same value, so unset and null fields sort together.
      c = Variant::Compare(x.IsEmpty() ? Variant::Null() : x, y.IsEmpty() ? Variant::Null() : y);
    }
    if (c != 0) return k.desc ? c > 0 : c < 0;
  }
  return false;
}

void TClientDataSet::CompileFilter() {
  if (!filtered_ || S().filter_text_.empty()) return;
  if (!S().filter_ || S().filter_->text != S().filter_text_ || S().filter_->nocase != FilterCaseInsensitive) {
    // Built aside, so a parse error leaves the former compiled filter in place.
    auto fe = std::make_unique<FilterExpr>();
    fe->text = S().filter_text_;
    fe->nocase = FilterCaseInsensitive;
    fe->expr = TExpr::Parse(
        S().filter_text_,
        [this](std::string_view n, int& slot) -> const TField* {
          const TField* f = FindField(n);
          slot = f ? f->slot_ : -1;
          return f;
        },
        FilterCaseInsensitive);
    S().filter_ = std::move(fe);
  }
}

// A record must pass the expression and then the handler; the handler is not called for one that
// the expression refused.
bool TClientDataSet::Accepts(const TRecord& r) {
  if (!filtered_) return true;
  if (!S().filter_text_.empty()) {
    CompileFilter();
    if (!S().filter_->expr->IsTrue(&r)) return false;
  }
  if (OnFilterRecord) {
    bool accept = true;
    // with_ points to the record under test while the handler runs. The former value is put back,
    // also on an exception, so that nested use keeps working.
    const TRecord* prev = with_;
    with_ = &r;
    try {
      OnFilterRecord(*this, accept);
    } catch (...) {
      with_ = prev;
      throw;
    }
    with_ = prev;
    return accept;
  }
  return true;
}

void TClientDataSet::RebuildView(uint32_t keepId) {
  // Compiled before the view is cleared, so a bad expression throws while the old view is still
  // whole.
  CompileFilter();
  S().view_.clear();
  S().view_.reserve(S().all_.size());
  for (auto& r : S().all_)
    if (Accepts(*r)) S().view_.push_back(r.get());
  // The view was just filled in natural order and the sort is stable, so records with equal keys
  // keep that order.
  if (!S().sort_.empty())
    std::stable_sort(S().view_.begin(), S().view_.end(), [this](const TRecord* a, const TRecord* b) { return Less(a, b); });
  // keepId 0 means there is no record to return to. If the filter now hides the kept record, the
  // cursor goes to the first one.
  int pos = keepId ? ViewPos(keepId) : -1;
  cur_ = pos >= 0 ? pos : (S().view_.empty() ? -1 : 0);
  bof_ = cur_ <= 0;
  eof_ = S().view_.empty();
  InvalidateAggregates();
}

int TClientDataSet::ViewPos(uint32_t id) const {
  for (size_t i = 0; i < S().view_.size(); ++i)
    if (S().view_[i]->id == id) return static_cast<int>(i);
  return -1;
}

// Does nothing on a closed dataset, where the setting takes effect at the next open. The whole
// answer is read first, and the cursor follows its record by id.
void TClientDataSet::ApplyView() {
  if (!Active()) return;
  CheckBrowseMode();
  FetchRest();
  const TRecord* cur = cur_ >= 0 && cur_ < static_cast<int>(S().view_.size()) ? S().view_[cur_] : nullptr;
  SortKeys();
  RebuildView(cur ? cur->id : 0);
  DataEvent(TDataSource::Event::Changed);
  if (AfterScroll) AfterScroll(*this);
}

void TClientDataSet::SetIndexFieldNames(std::string_view names) {
  S().index_field_names_ = std::string(names);
  S().index_name_.clear();
  ApplyView();
}

void TClientDataSet::AddIndex(std::string_view name, std::string_view fields, uint8_t options, std::string_view descFields) {
  IndexDefs.push_back({std::string(name), std::string(fields), std::string(descFields), options});
}

// Choosing an index clears the field list, while an empty name leaves the list in force.
// SetIndexFieldNames always clears the name.
void TClientDataSet::SetIndexName(std::string_view name) {
  S().index_name_ = std::string(name);
  if (!S().index_name_.empty()) S().index_field_names_.clear();
  ApplyView();
}

void TClientDataSet::SetFilter(std::string_view expr) {
  std::string old = S().filter_text_;
  S().filter_text_ = std::string(expr);
  // While no filter is in force the text is just stored, so an error in it shows up later, when it
  // is first compiled.
  if (!filtered_ || !Active()) return;
  try {
    ApplyView();
  } catch (...) {
    // A bad expression leaves the view as it was.
    S().filter_text_ = old;
    S().filter_.reset();
    ApplyView();
    throw;
  }
}

void TClientDataSet::SetFiltered(bool f) {
  filtered_ = f;
  ApplyView();
}

// Gives this dataset its own copy of the source's records, logged changes included, without order
// or filter. Later edits on one side do not reach the other.
void TClientDataSet::CloneCursor(TClientDataSet& source) {
  source.CheckBrowseMode();
  TDataPacket p = source.Data();
  filtered_ = false;
  S().index_field_names_.clear();
  S().index_name_.clear();
  SetData(p);
}

// ---------------------------------------------------------------- cursor

bool TClientDataSet::Eof() const { return eof_; }
bool TClientDataSet::Bof() const { return bof_; }
// Counts the records the filter lets through, and reads the whole remaining answer to do so.
int TClientDataSet::RecordCount() const {
  FetchRest();
  return static_cast<int>(S().view_.size());
}
// Counts from 1; 0 means no current record and -1 a record being inserted.
int TClientDataSet::RecNo() const {
  if (State() == dsInsert) return -1;
  return cur_ >= 0 ? cur_ + 1 : 0;
}

void TClientDataSet::SetRecNo(int n) {
  CheckBrowseMode();
  // Out-of-range numbers and the present position are ignored. Testing n < 1 first avoids a
  // pointless read, and RecordsFetched(n) reads just far enough to judge the upper end.
  if (n < 1 || n > RecordsFetched(n) || n == cur_ + 1) return;
  DoScroll([&] {
    cur_ = n - 1;
    bof_ = eof_ = false;
  });
}

void TClientDataSet::InternalFirst() {
  cur_ = S().view_.empty() ? -1 : 0;
  bof_ = true;
  eof_ = S().view_.empty();
}

void TClientDataSet::InternalLast() {
  // The last record is known only when the answer has been read to its end.
  FetchRest();
  cur_ = static_cast<int>(S().view_.size()) - 1;
  eof_ = true;
  bof_ = S().view_.empty();
}

bool TClientDataSet::InternalNext() {
  // Having index cur_ + 1 takes cur_ + 2 records: from index 49, 51 are needed.
  if (cur_ + 1 >= static_cast<int>(S().view_.size())) RecordsFetched(cur_ + 2);
  if (cur_ + 1 < static_cast<int>(S().view_.size())) {
    ++cur_;
    bof_ = eof_ = false;
    return true;
  }
  // The cursor stays on the last record; only the flag tells that the end was passed.
  eof_ = true;
  return false;
}

bool TClientDataSet::InternalPrior() {
  if (cur_ > 0) {
    --cur_;
    bof_ = eof_ = false;
    return true;
  }
  bof_ = true;
  return false;
}

TRecord* TClientDataSet::CurrentRecord() {
  return cur_ >= 0 && cur_ < static_cast<int>(S().view_.size()) ? S().view_[cur_] : nullptr;
}

// Counts from 0 and reads further if needed. A negative index or one past the end of the answer
// gives null.
TRecord* TClientDataSet::RecordAtIndex(int index) {
  if (index >= static_cast<int>(S().view_.size())) RecordsFetched(index + 1);
  return index >= 0 && index < static_cast<int>(S().view_.size()) ? S().view_[index] : nullptr;
}

// Searches the records already read and let through by the filter, not all_.
TRecord* TClientDataSet::FindRecordById(uint32_t id) const {
  for (TRecord* r : S().view_)
    if (r->id == id) return r;
  return nullptr;
}

void TClientDataSet::InternalGotoRecord(uint32_t id) {
  // A record that is not in the view leaves the cursor where it was.
  int pos = ViewPos(id);
  if (pos >= 0) {
    cur_ = pos;
    bof_ = eof_ = false;
  }
}

// The kind of change the current record stands for in a change packet; without a record it answers
// ukModify.
TUpdateKind TClientDataSet::DeltaKind() const {
  const TRecord* r = const_cast<TClientDataSet*>(this)->CurrentRecord();
  if (!r) return ukModify;
  return r->status == usInserted ? ukInsert : r->status == usDeleted ? ukDelete : ukModify;
}

// ---------------------------------------------------------------- editing

namespace {
// The position of a record put into a view: taken from the iterator the insert
// returns, never beside a begin() read before the insert moved the list.
int InsertAt(std::vector<TRecord*>& view, std::vector<TRecord*>::iterator pos, TRecord* r) {
  auto it = view.insert(pos, r);
  return static_cast<int>(it - view.begin());
}
}  // namespace

void TClientDataSet::PlaceInView(TRecord* r) {
  // The record leaves the view before a place is sought: its keys may have changed, and
  // upper_bound needs the other records in order.
  auto it = std::find(S().view_.begin(), S().view_.end(), r);
  if (it != S().view_.end()) S().view_.erase(it);
  if (!Accepts(*r)) {
    // Hidden by the filter: the following record takes over the index, or the new last one if
    // there is none.
    if (cur_ >= static_cast<int>(S().view_.size())) cur_ = static_cast<int>(S().view_.size()) - 1;
    eof_ = S().view_.empty();
    return;
  }
  // Without an order the record returns to the cursor's index, clamped to the list; with one it
  // goes after its equals.
  auto pos = S().sort_.empty() ? S().view_.begin() + std::min<size_t>(std::max(cur_, 0), S().view_.size())
                               : std::upper_bound(S().view_.begin(), S().view_.end(), r,
                                                  [this](const TRecord* a, const TRecord* b) { return Less(a, b); });
  cur_ = InsertAt(S().view_, pos, r);
  bof_ = eof_ = false;
}

void TClientDataSet::InternalPost(TRecord& buffer, bool inserting, bool append) {
  FetchRest();  // a change log over the whole answer
  if (inserting) {
    auto rec = std::make_unique<TRecord>();
    rec->v = buffer.v;
    rec->id = buffer.id;
    rec->status = LogChanges ? usInserted : usUnmodified;
    rec->seq = ++seq_;
    TRecord* r = rec.get();
    // An insert goes before the current record, an append at the end. all_ gets the same place as
    // the view, so natural order survives a rebuild.
    TRecord* before = (!append && cur_ >= 0 && cur_ < static_cast<int>(S().view_.size())) ? S().view_[cur_] : nullptr;
    if (before) {
      auto it = std::find_if(S().all_.begin(), S().all_.end(), [&](auto& p) { return p.get() == before; });
      S().all_.insert(it, std::move(rec));
    } else {
      S().all_.push_back(std::move(rec));
    }
    // A new record the filter refuses is still stored and logged; it just does not appear, and the
    // cursor stays.
    if (!Accepts(*r)) return;
    if (!S().sort_.empty()) {
      auto pos = std::upper_bound(S().view_.begin(), S().view_.end(), r,
                                  [this](const TRecord* a, const TRecord* b) { return Less(a, b); });
      cur_ = InsertAt(S().view_, pos, r);
    } else if (before) {
      cur_ = InsertAt(S().view_, S().view_.begin() + cur_, r);
    } else {
      S().view_.push_back(r);
      cur_ = static_cast<int>(S().view_.size()) - 1;
    }
    bof_ = eof_ = false;
    return;
  }
  TRecord* r = CurrentRecord();
  if (!r) throw EDatabaseError(Name() + ": Record not found");
  // The original values are saved at the first change only. Later posts leave old and seq alone,
  // so the log compares with what was loaded, and an inserted record stays an insertion.
  if (LogChanges && r->status == usUnmodified) {
    r->old = std::make_unique<std::vector<Variant>>(r->v);
    r->status = usModified;
    r->seq = ++seq_;
  }
  r->v = buffer.v;
  // Only an order or a filter can move or hide the changed record.
  if (!S().sort_.empty() || filtered_) PlaceInView(r);
}

// The view lets go first, because erasing from all_ frees the record. Afterwards r is invalid, and
// the caller must correct cur_.
void TClientDataSet::RemoveRecord(TRecord* r) {
  auto vit = std::find(S().view_.begin(), S().view_.end(), r);
  if (vit != S().view_.end()) S().view_.erase(vit);
  auto it = std::find_if(S().all_.begin(), S().all_.end(), [&](auto& p) { return p.get() == r; });
  if (it != S().all_.end()) S().all_.erase(it);
}

void TClientDataSet::InternalDelete() {
  FetchRest();
  TRecord* r = CurrentRecord();
  if (!r) throw EDatabaseError(Name() + ": Cannot perform this operation on an empty dataset");
  // A record inserted here and not yet applied vanishes without a trace, since the provider never
  // knew it.
  if (LogChanges && r->status != usInserted) {
    TRecord d;
    d.v.assign(r->v.size(), Variant());
    // The deletion carries the values from before any edit, and a modified record keeps the number
    // of its first change.
    d.old = std::make_unique<std::vector<Variant>>(r->old ? *r->old : r->v);
    d.status = usDeleted;
    d.id = r->id;
    d.seq = r->status == usModified ? r->seq : ++seq_;
    S().deleted_.push_back(std::move(d));
  }
  RemoveRecord(r);
  // The next record takes the place; with the last one gone the cursor is at the end
  // (on the new last record), so "delete or next until the end" stops there.
  const bool fim = cur_ >= static_cast<int>(S().view_.size());
  if (fim) cur_ = static_cast<int>(S().view_.size()) - 1;
  eof_ = S().view_.empty() || fim;
  bof_ = cur_ <= 0;
}

// ---------------------------------------------------------------- change log

int TClientDataSet::ChangeCount() const {
  // Counts changed records, not edits: three posts to one record count once, and an inserted
  // record deleted again counts nothing.
  int n = static_cast<int>(S().deleted_.size());
  for (const auto& r : S().all_)
    if (r->status != usUnmodified) ++n;
  return n;
}

// Makes the present values the new originals without calling the provider.
void TClientDataSet::MergeChangeLog() {
  CheckBrowseMode();
  for (auto& r : S().all_) {
    r->status = usUnmodified;
    r->old.reset();
  }
  S().deleted_.clear();
}

// Puts back the original values, drops insertions and restores deletions, for the whole dataset.
// An edit in progress is cancelled first.
void TClientDataSet::CancelUpdates() {
  if (!Active()) return;
  Cancel();
  uint32_t keep = CurrentRecord() ? CurrentRecord()->id : 0;
  std::vector<std::unique_ptr<TRecord>> kept;
  for (auto& r : S().all_) {
    if (r->status == usInserted) continue;
    if (r->status == usModified && r->old) r->v = std::move(*r->old);
    r->old.reset();
    r->status = usUnmodified;
    kept.push_back(std::move(r));
  }
  for (TRecord& d : S().deleted_) {
    auto r = std::make_unique<TRecord>();
    r->v = d.old ? *d.old : d.v;
    r->id = d.id;
    // Restored records go to the end of the natural order; their former place is not recorded.
    kept.push_back(std::move(r));
  }
  S().all_ = std::move(kept);
  S().deleted_.clear();
  // Must follow at once: view_ still points to the dropped insertions until it is rebuilt.
  RebuildView(keep);
  DataEvent(TDataSource::Event::Changed);
}

// Undoes the logged change of the current record alone. A deleted record is in no view, so it
// cannot be reverted here.
void TClientDataSet::RevertRecord() {
  CheckActive();
  Cancel();
  TRecord* r = CurrentRecord();
  if (!r) return;
  if (r->status == usInserted) {
    RemoveRecord(r);
    if (cur_ >= static_cast<int>(S().view_.size())) cur_ = static_cast<int>(S().view_.size()) - 1;
    eof_ = S().view_.empty();
  } else if (r->status == usModified) {
    if (r->old) r->v = std::move(*r->old);
    r->old.reset();
    r->status = usUnmodified;
    if (!S().sort_.empty() || filtered_) PlaceInView(r);
  }
  InvalidateAggregates();
  DataEvent(TDataSource::Event::Changed);
}

// Builds the change packet. Insertions carry their values, modifications the changed values plus
// the originals, deletions just as logged.
TDataPacket TClientDataSet::Delta() const {
  auto b = std::make_shared<TDataPacketBody>(Snapshot(false));
  std::vector<TRecord> out;
  for (const auto& r : S().all_) {
    if (r->status == usInserted) {
      TRecord d;
      d.v = r->v;
      d.status = usInserted;
      d.id = r->id;
      d.seq = r->seq;
      out.push_back(std::move(d));
    } else if (r->status == usModified) {
      TRecord d;
      d.v.assign(r->v.size(), Variant());
      for (size_t i = 0; i < r->v.size(); ++i) {
        // Relies on a modified record having old values, at least as many as v.
        const Variant& o = (*r->old)[i];
        const Variant& n = r->v[i];
        bool same = (o.IsNull() && n.IsNull()) || (!o.IsNull() && !n.IsNull() && o.Type() == n.Type() && o == n);
        // Unchanged fields stay empty, and a field set to null becomes Null so that the two can be
        // told apart: old (1, "A", 5) and new (1, "B", Null) give (empty, "B", Null).
        if (!same) d.v[i] = n.IsEmpty() ? Variant::Null() : n;
      }
      d.old = std::make_unique<std::vector<Variant>>(*r->old);
      d.status = usModified;
      d.id = r->id;
      d.seq = r->seq;
      out.push_back(std::move(d));
    }
  }
  for (const TRecord& r : S().deleted_) out.push_back(r);
  // Changes go out in the order in which the records were first touched, not in view order.
  std::stable_sort(out.begin(), out.end(), [](const TRecord& a, const TRecord& b) { return a.seq < b.seq; });
  b->records = std::move(out);
  return TDataPacket(std::move(b));
}

// Fills this dataset straight from the client's log without going through Open, so it sets the
// state itself and no provider is asked. Order and filter are cleared so that the changes keep
// their sequence.
void TClientDataSet::OpenAsDelta(const TClientDataSet& client) {
  Close();
  TDataPacket p = client.Delta();
  LoadPacket(p, p.body_.use_count() == 1, true);
  delta_ = true;
  S().sort_.clear();
  filtered_ = false;
  RebuildView(0);
  state_ = dsBrowse;
  InternalFirst();
}

void TCustomProvider::MakeDelta(const TClientDataSet& client, TClientDataSet& delta) { delta.OpenAsDelta(client); }

int TClientDataSet::ApplyUpdates(int MaxErrors) {
  CheckActive();
  CheckBrowseMode();
  FetchRest();
  // With nothing logged, neither the events nor the provider are called.
  if (ChangeCount() == 0) return 0;
  Variant ownerData;
  if (BeforeApplyUpdates) BeforeApplyUpdates(*this, ownerData);
  TCustomProvider* p = Provider();
  if (!p) throw EDatabaseError(Name() + ": Missing data provider or data packet");
  TApplyResult r = p->ApplyUpdates(*this, MaxErrors);
  // Settled before AfterApplyUpdates, so the handler sees the resulting records and log.
  Reconcile(r);
  if (AfterApplyUpdates) AfterApplyUpdates(*this, ownerData);
  return r.errorCount;
}

void TClientDataSet::Reconcile(const TApplyResult& res) {
  uint32_t keep = CurrentRecord() ? CurrentRecord()->id : 0;
  // Searches all_, because a changed record may be hidden by the filter.
  auto findAll = [this](uint32_t id) -> TRecord* {
    for (auto& r : S().all_)
      if (r->id == id) return r.get();
    return nullptr;
  };
  // After a rollback none of the changes took hold, so the whole log stays to be applied again.
  if (!res.rolledBack) {
    for (const TApplyRecordResult& rr : res.records) {
      if (!rr.applied) continue;
      if (rr.kind == ukDelete) {
        S().deleted_.erase(
            std::remove_if(S().deleted_.begin(), S().deleted_.end(), [&](const TRecord& d) { return d.id == rr.id; }),
            S().deleted_.end());
        continue;
      }
      if (TRecord* r = findAll(rr.id)) {
        // Values the provider reports back are copied by slot before the record counts as
        // unmodified, so they are not logged as changes.
        for (const auto& [slot, value] : rr.propagated)
          if (slot >= 0 && slot < static_cast<int>(r->v.size())) r->v[slot] = value;
        r->status = usUnmodified;
        r->old.reset();
      }
    }
  }
  for (const TApplyRecordResult& rr : res.records) {
    if (!rr.error) continue;
    // Without a handler failed changes are skipped: they stay in the log for another attempt.
    // raCancel gives up the change and restores the originals; raAbort stops asking about the
    // rest.
    TReconcileAction action = raSkip;
    if (OnReconcileError) {
      // The cursor moves to the failed record so that the handler can read it; a deleted record
      // has no place to go to.
      if (rr.kind != ukDelete) InternalGotoRecord(rr.id);
      OnReconcileError(*this, *rr.error, rr.kind, action);
    }
    if (action == raAbort) break;
    if (action != raCancel) continue;
    if (rr.kind == ukDelete) {
      auto it = std::find_if(S().deleted_.begin(), S().deleted_.end(), [&](const TRecord& d) { return d.id == rr.id; });
      if (it != S().deleted_.end()) {
        auto r = std::make_unique<TRecord>();
        r->v = it->old ? *it->old : it->v;
        r->id = it->id;
        S().all_.push_back(std::move(r));
        S().deleted_.erase(it);
      }
    } else if (TRecord* r = findAll(rr.id)) {
      if (r->status == usInserted) RemoveRecord(r);
      else if (r->status == usModified) {
        if (r->old) r->v = std::move(*r->old);
        r->old.reset();
        r->status = usUnmodified;
      }
    }
  }
  // Mends the view after removals and restorations. If the former current record is gone, the
  // cursor falls on the first.
  RebuildView(keep);
  DataEvent(TDataSource::Event::Changed);
}

void TClientDataSet::Refresh() {
  CheckActive();
  CheckBrowseMode();
  // Reading again would discard unsaved changes, so they must be applied or cancelled first.
  if (ChangeCount() > 0) throw EDatabaseError(Name() + ": Must apply updates before refreshing data");
  if (BeforeRefresh) BeforeRefresh(*this);
  TCustomProvider* p = Provider();
  if (p) {
    // The position is remembered as a number, because the records read anew get new ids.
    int pos = RecNo();
    DropRest();
    // Fetched before the old records are released, so they are still here if the provider throws.
    TDataPacket packet = p->GetRecords(*this);
    ReleaseRecords();
    int slots = SlotCount();
    for (const TRecord& src : packet->records) {
      auto r = std::make_unique<TRecord>(src);
      if (static_cast<int>(r->v.size()) < slots) r->v.resize(slots, Variant::Null());
      r->id = NextRecordId();
      S().all_.push_back(std::move(r));
    }
    // Calculated fields of this first batch are computed here; FetchMore handles those read later.
    if (HasCalcFields() && OnCalcFields)
      for (auto& r : S().all_) CalcRecord(*r);
    S().rest_ = std::move(const_cast<TDataPacketBody&>(packet.Body()).rest);
    if (!S().sort_.empty() || filtered_) FetchRest();
    RebuildView(0);
    // If position 8 was current and the new answer has 5 records, the cursor goes to the fifth.
    if (pos > 0 && pos <= RecordsFetched(pos)) cur_ = pos - 1;
    else if (!S().view_.empty()) cur_ = static_cast<int>(S().view_.size()) - 1;
    bof_ = cur_ <= 0;
    eof_ = S().view_.empty();
  }
  DataEvent(TDataSource::Event::Changed);
  if (AfterRefresh) AfterRefresh(*this);
}

}  // namespace vel
