/*
 * Runs the state machine, events and field access shared by the dataset kinds, which supply the
 * cursor and storage through the Internal... methods. A field read goes through GetSlot to
 * whichever record ActiveRecord picks; a write goes through SetSlot, normally into the edit
 * buffer, which reaches the stored records only when Post hands it to InternalPost. Changes travel
 * outwards from DataEvent to the data sources and from there to their links. Moves and searches
 * first call CheckBrowseMode, which settles a pending edit, so they may post and may throw. Fields
 * find their values by slot, an index into both FieldDefs and a record's values, set by
 * BindFields.
 */
#include "platform/db/dataset.h"

#include <algorithm>
#include <map>

#include "platform/core/name_index.h"
#include "platform/db/clientdataset.h"
#include "platform/db/expr.h"
#include "platform/text/encoding.h"

namespace vel {

// ---------------------------------------------------------------- links

TDataLink::~TDataLink() { SetDataSource(nullptr); }

// Keeps both ends of the connection in step: the link's pointer and the source's list change
// together before ActiveChanged runs. Called from the destructor, ActiveChanged is the empty base
// version, because the derived part of the link is already gone by then.
void TDataLink::SetDataSource(TDataSource* ds) {
  if (source_ == ds) return;
  if (source_) {
    auto& v = source_->links_;
    v.erase(std::remove(v.begin(), v.end(), this), v.end());
  }
  source_ = ds;
  if (source_) source_->links_.push_back(this);
  ActiveChanged();
}

TDataSet* TDataLink::DataSet() const { return source_ ? source_->DataSet() : nullptr; }

// A disabled source makes its links inactive even while the dataset is open.
bool TDataLink::Active() const {
  TDataSet* d = DataSet();
  return d && d->Active() && source_->Enabled;
}

TDataSource::TDataSource(TComponent* owner, std::string_view name) : TComponent(owner, name) {}

// The dataset is let go first, while the links are still attached, so they get ActiveChanged and
// already see no dataset. Their pointers are then cleared directly, without a second notification.
TDataSource::~TDataSource() {
  SetDataSet(nullptr);
  for (TDataLink* l : std::vector<TDataLink*>(links_)) l->source_ = nullptr;
}

void TDataSource::SetDataSet(TDataSet* ds) {
  if (dataset_ == ds) return;
  if (dataset_) {
    auto& v = dataset_->sources_;
    v.erase(std::remove(v.begin(), v.end(), this), v.end());
  }
  dataset_ = ds;
  if (dataset_) dataset_->sources_.push_back(this);
  Notify(Event::Active, nullptr);
}

void TDataSource::Notify(Event e, TField* f) {
  // A disabled source still passes Active on, so that its links learn of a dataset that was
  // opened, closed or exchanged.
  if (!Enabled && e != Event::Active) return;
  // A link may detach itself while being told.
  std::vector<TDataLink*> links(links_);
  for (TDataLink* l : links) {
    // The loop walks a copy, so a link that an earlier handler detached or destroyed is still in
    // it. It is looked up in the live list before it is called.
    if (std::find(links_.begin(), links_.end(), l) == links_.end()) continue;
    switch (e) {
      case Event::Active: l->ActiveChanged(); break;
      case Event::Changed: l->DataSetChanged(); break;
      case Event::Scrolled: l->DataSetScrolled(); break;
      case Event::Record: l->RecordChanged(f); break;
      case Event::Editing: l->EditingChanged(); break;
      case Event::UpdateData: l->UpdateData(); break;
      case Event::Focus:
        if (f) l->FocusControl(*f);
        break;
    }
  }
  // Only a Record event names a field; for the others the handler gets nullptr, meaning the whole
  // record may differ. UpdateData and Focus are requests to the links and raise neither source
  // event.
  if ((e == Event::Changed || e == Event::Scrolled || e == Event::Record || e == Event::Active) && OnDataChange)
    OnDataChange(*this, e == Event::Record ? f : nullptr);
  if ((e == Event::Editing || e == Event::Active) && OnStateChange) OnStateChange(*this);
}

// ---------------------------------------------------------------- dataset

struct TDataSet::AggCache {
  // The number beside each value is the agg_version_ it was computed at. Versions start at 1 and a
  // new entry holds 0, so a new entry is never taken for a current one.
  std::map<const TField*, std::pair<uint64_t, Variant>> values;
  // The text beside each compiled expression is the one it was parsed from, which shows when the
  // field's expression has been changed.
  std::map<const TField*, std::pair<std::string, std::unique_ptr<TExpr>>> exprs;
  std::map<const TField*, std::pair<std::string, std::unique_ptr<TExpr>>> constraints;
};

namespace {
// Below this many fields a scan costs less than hashing the name sought.
constexpr size_t kIndexFrom = 8;
}  // namespace

// fields_ gives the order and owned_fields_ the lifetime of the same objects, so both must be
// changed together.
struct TDataSet::Body {
  std::vector<TField*> fields_;
  std::vector<std::unique_ptr<TField>> owned_fields_;
  TRecord edit_;  // the record being edited or inserted
  // fields_ by name: made at the first search of a dataset with enough fields,
  // dropped whenever fields_ changes but for a field added at its end.
  mutable NameIndex<true> by_name_;
  auto FieldNameAt() const {
    return [this](size_t i) -> std::string_view { return fields_[i]->FieldName(); };
  }
};

TDataSet::Body& TDataSet::B() {
  if (!body_) body_ = std::make_unique<Body>();
  return *body_;
}

// A dataset without a body reads from one shared empty body, so asking for its fields allocates
// nothing.
const TDataSet::Body& TDataSet::B() const {
  static const Body none;
  return body_ ? *body_ : none;
}

const std::vector<TField*>& TDataSet::Fields() const { return B().fields_; }
const TRecord& TDataSet::EditBuffer() const { return B().edit_; }

TDataSet::TDataSet(TComponent* owner, std::string_view name) : TComponent(owner, name) {}

// SetDataSet(nullptr) removes the source from sources_, hence the loop over a copy.
TDataSet::~TDataSet() {
  for (TDataSource* s : std::vector<TDataSource*>(sources_)) s->SetDataSet(nullptr);
}

TField* TDataSet::FindField(std::string_view name) const {
  if (!body_) return nullptr;
  const Body& b = *body_;
  // With 7 fields the names are compared one after another; from 8 on the index is used, built
  // here on first need even though the method is const.
  if (b.fields_.size() < kIndexFrom) {
    for (TField* f : b.fields_)
      if (SameNameText(f->name_, name)) return f;
    return nullptr;
  }
  if (!b.by_name_.Built()) b.by_name_.Build(b.fields_.size(), b.FieldNameAt());
  const int i = b.by_name_.Find(name, b.FieldNameAt());
  return i < 0 ? nullptr : b.fields_[static_cast<size_t>(i)];
}

TField& TDataSet::FieldByName(std::string_view name) const {
  if (TField* f = FindField(name)) return *f;
  throw EDatabaseError(Name() + ": Field '" + std::string(name) + "' not found");
}

// Makes the field and its place in the structure. The persistent flag belongs to the whole
// dataset: default fields already present are also kept at the next close, and the next open binds
// them by name.
TField& TDataSet::CreateField(const TFieldDef& def) {
  if (FindField(def.Name)) throw EDatabaseError(Name() + ": Duplicate field name '" + def.Name + "'");
  auto f = std::make_unique<TField>(*this, def);
  Body& b = B();
  f->index_ = static_cast<int>(b.fields_.size());
  b.fields_.push_back(f.get());
  b.owned_fields_.push_back(std::move(f));
  if (b.by_name_.Built()) b.by_name_.Add(b.fields_.back()->name_, b.fields_.back()->index_, b.FieldNameAt());
  persistent_ = true;
  if (Active()) {
    // A field added to an open dataset gets a slot of its own (calculated fields).
    TField& nf = *B().fields_.back();
    // On an open dataset a data field whose column exists shares that column's slot. Any other
    // field except an aggregate gets a new slot at the end, and the records held and the edit
    // buffer are widened with nulls to match: with 5 slots the new one is 5 and the count becomes
    // 6.
    if (def.Kind == fkData && SlotOf(def.Name) >= 0) nf.slot_ = SlotOf(def.Name);
    else if (def.Kind != fkAggregate) {
      TFieldDef d = def;
      if (d.Kind == fkData) d.Kind = fkInternalCalc;
      FieldDefs.push_back(d);
      nf.slot_ = slot_count_++;
      for (int i = 0, n = RecordsFetched(); i < n; ++i)
        if (TRecord* r = RecordAtIndex(i)) r->v.resize(slot_count_, Variant::Null());
      B().edit_.v.resize(slot_count_, Variant::Null());
    }
    has_calc_ = has_calc_ || def.Kind == fkCalculated || def.Kind == fkInternalCalc;
  }
  return *B().fields_.back();
}

// Frees the field, so the reference is dead afterwards. Its column stays in FieldDefs, which keeps
// the slots of the other fields right; only their positions in the field list are renumbered.
void TDataSet::DestroyField(TField& f) {
  auto it = std::find(B().fields_.begin(), B().fields_.end(), &f);
  if (it == B().fields_.end()) return;
  B().fields_.erase(it);
  B().by_name_.Drop();
  for (size_t i = 0; i < B().fields_.size(); ++i) B().fields_[i]->index_ = static_cast<int>(i);
  auto jt = std::find_if(B().owned_fields_.begin(), B().owned_fields_.end(), [&](auto& p) { return p.get() == &f; });
  // The caches are keyed by address. An entry left behind could be taken for that of a later field
  // allocated at the same place.
  if (agg_cache_) {
    agg_cache_->values.erase(&f);
    agg_cache_->exprs.erase(&f);
    agg_cache_->constraints.erase(&f);
  }
  if (jt != B().owned_fields_.end()) B().owned_fields_.erase(jt);
  if (B().fields_.empty()) persistent_ = false;
}

int TDataSet::SlotOf(std::string_view name) const {
  for (size_t i = 0; i < FieldDefs.size(); ++i)
    if (SameNameText(FieldDefs[i].Name, name)) return static_cast<int>(i);
  return -1;
}

namespace {
// Groups the types whose values can stand for each other; a type not listed falls into group 0.
int Family(TFieldType t) {
  switch (t) {
    case ftString:
    case ftMemo: return 1;
    case ftSmallint:
    case ftInteger:
    case ftLargeint: return 2;
    case ftFloat:
    case ftCurrency:
    case ftBCD:
    case ftFMTBcd: return 3;
    case ftDate:
    case ftTime:
    case ftDateTime: return 4;
    case ftBoolean: return 5;
    case ftBlob: return 6;
    default: return 0;
  }
}
// The test has a direction: an integer column (2) fits a float field (3), but a float column does
// not fit an integer field, which would lose the fraction. Text and blob fit both ways.
bool Compatible(TFieldType field, TFieldType data) {
  if (field == ftUnknown || data == ftUnknown) return true;
  int a = Family(field), b = Family(data);
  if (a == b) return true;
  // Integers read into exact or float fields, memos into blobs.
  return (a == 3 && b == 2) || (a == 6 && b == 1) || (a == 1 && b == 6);
}
}  // namespace

// Gives each field its slot, from FieldDefs already filled. Without persistent fields it makes one
// field per definition, so slot and index are equal. With them it matches by name, and throws when
// a data field has no column or one of an unfit type.
void TDataSet::BindFields() {
  if (!persistent_) {
    B().by_name_.Drop();
    B().fields_.clear();
    B().owned_fields_.clear();
    B().fields_.reserve(FieldDefs.size());
    B().owned_fields_.reserve(FieldDefs.size());
    for (size_t i = 0; i < FieldDefs.size(); ++i) {
      auto f = std::make_unique<TField>(*this, FieldDefs[i]);
      f->index_ = static_cast<int>(i);
      f->slot_ = static_cast<int>(i);
      B().fields_.push_back(f.get());
      B().owned_fields_.push_back(std::move(f));
    }
  } else {
    // Each field's definition: persistent fields are mostly made from the structure
    // they bind to, in its order, so the definition after the last one taken is
    // tried first. Taken so, every definition before it belongs to another field,
    // and persistent fields have names of their own: no earlier definition has the
    // name, the one a search from the start would find. Other fields search the
    // definitions by name (indexed at the first such search: a structure bound in
    // another order would search it once per field).
    size_t next = 0;
    NameIndex<true> defs;
    const auto defName = [this](size_t i) -> std::string_view { return FieldDefs[i].Name; };
    const auto slotOf = [&](std::string_view n) {
      // A miss leaves next where it is. With columns A, B, C, D and fields A, C, D, field A takes
      // 0, and both C and D are then compared with B and found by search.
      if (next < FieldDefs.size() && SameNameText(FieldDefs[next].Name, n)) return static_cast<int>(next++);
      if (FieldDefs.size() < kIndexFrom) return SlotOf(n);
      if (!defs.Built()) defs.Build(FieldDefs.size(), defName);
      return defs.Find(n, defName);
    };
    // Fields with no column of their own (calculated ones) add a definition each:
    // room for exactly those, not twice the structure.
    size_t extra = 0;
    for (TField* f : B().fields_)
      if (f->kind_ != fkAggregate && f->kind_ != fkData && SlotOf(f->name_) < 0) ++extra;
    if (extra) FieldDefs.reserve(FieldDefs.size() + extra);
    for (TField* f : B().fields_) {
      // An aggregate is computed over all the records and has no value of its own in any of them,
      // hence no slot.
      if (f->kind_ == fkAggregate) {
        f->slot_ = -1;
        continue;
      }
      int s = slotOf(f->name_);
      if (s >= 0) {
        if (f->kind_ == fkData && !Compatible(f->type_, FieldDefs[s].DataType))
          throw EDatabaseError(Name() + ": Type mismatch for field '" + f->name_ + "', expecting: " +
                               FieldTypeName(f->type_) + " actual: " + FieldTypeName(FieldDefs[s].DataType));
        f->slot_ = s;
        continue;
      }
      // Only a data field must have a column. A calculated one gets a definition appended, so
      // beside 5 columns its values are kept in slot 5.
      if (f->kind_ == fkData) throw EDatabaseError(Name() + ": Field '" + f->name_ + "' not found");
      TFieldDef d;
      d.Name = f->name_;
      d.DataType = f->type_;
      d.Size = f->Size;
      d.Precision = f->Precision;
      d.Scale = f->Scale;
      d.Kind = f->kind_;
      FieldDefs.push_back(d);
      f->slot_ = static_cast<int>(FieldDefs.size()) - 1;
      if (defs.Built()) defs.Add(FieldDefs.back().Name, f->slot_, defName);
    }
  }
  // Counts the appended definitions too: new records are given this many values.
  slot_count_ = static_cast<int>(FieldDefs.size());
  has_calc_ = false;
  for (TField* f : B().fields_)
    if (f->kind_ == fkCalculated || f->kind_ == fkInternalCalc) has_calc_ = true;
}

void TDataSet::ClearFields() {
  if (!persistent_) {
    B().by_name_.Drop();
    // Swapping with an empty vector gives the memory back, which clear() need not do.
    std::vector<TField*>().swap(B().fields_);
    decltype(B().owned_fields_)().swap(B().owned_fields_);
  }
  // Compiled expressions are bound to the columns and fields of this structure: the
  // next data may hold their columns elsewhere, or other fields.
  agg_cache_.reset();
}

void TDataSet::CheckActive() const {
  if (!Active()) throw EDatabaseError(Name() + ": Cannot perform this operation on a closed dataset");
}

void TDataSet::CheckEditing() const {
  if (state_ != dsEdit && state_ != dsInsert) throw EDatabaseError(Name() + ": Dataset not in edit or insert mode");
}

// Leaving or entering a state starts with nothing modified. Setting the state it already has does
// nothing, so observers are not told twice.
void TDataSet::SetState(TDataSetState s) {
  if (state_ == s) return;
  state_ = s;
  modified_ = false;
  DataEvent(TDataSource::Event::Editing);
}

void TDataSet::DataEvent(TDataSource::Event e, TField* f) {
  // Events held back here are not queued: the last EnableControls sends one Changed in their
  // place. Active passes even then, since links must not go on using a dataset that was closed.
  if (disabled_ > 0 && e != TDataSource::Event::Active) return;
  for (TDataSource* s : std::vector<TDataSource*>(sources_)) s->Notify(e, f);
}

void TDataSet::EnableControls() {
  // Calls nest: after two DisableControls the second EnableControls notifies. One call too many is
  // ignored, so the count does not fall below zero.
  if (disabled_ > 0 && --disabled_ == 0) DataEvent(TDataSource::Event::Changed);
}

void TDataSet::FocusField(TField& f) { DataEvent(TDataSource::Event::Focus, &f); }

// The order matters: a record chosen by WithRecord comes before the one being calculated, that
// before the edit buffer, and the cursor's record is last. Field reads in handlers therefore need
// not know which of these is in use.
const TRecord* TDataSet::ActiveRecord() const {
  if (with_) return with_;
  if (calc_) return calc_;
  if (state_ == dsEdit || state_ == dsInsert) return &B().edit_;
  return const_cast<TDataSet*>(this)->CurrentRecord();
}

Variant TDataSet::GetSlot(const TField& f) const {
  if (f.kind_ == fkAggregate) return Aggregate(f);
  const TRecord* r = ActiveRecord();
  if (!r || f.slot_ < 0 || f.slot_ >= static_cast<int>(r->v.size())) return Variant::Null();
  const Variant& v = r->v[f.slot_];
  // Empty is not the same as null: it marks a value that was not changed, so the old value is read
  // if the record keeps one. A null is returned as it stands.
  if (v.IsEmpty()) return r->old ? (*r->old)[f.slot_] : Variant::Null();
  return v;
}

// A write has three targets: a delta's current record directly, with no edit state needed; the
// record being calculated, for fields other than data fields; otherwise the edit buffer, which
// needs edit or insert mode.
void TDataSet::SetSlot(TField& f, const Variant& v) {
  if (f.kind_ == fkAggregate) throw EDatabaseError("Field '" + f.DisplayLabel() + "' cannot be modified");
  auto* cds = dynamic_cast<TClientDataSet*>(this);
  if (cds && cds->IsDelta()) {
    TRecord* r = CurrentRecord();
    if (!r) throw EDatabaseError(Name() + ": Cannot perform this operation on an empty dataset");
    r->v[f.slot_] = v;
    return;
  }
  if (state_ == dsCalcFields && calc_) {
    if (f.kind_ == fkData) throw EDatabaseError("Field '" + f.DisplayLabel() + "' cannot be modified");
    calc_->v[f.slot_] = v;
    return;
  }
  CheckActive();
  CheckEditing();
  if (f.Props.ReadOnly && f.kind_ == fkData) throw EDatabaseError("Field '" + f.DisplayLabel() + "' cannot be modified");
  Variant prev = B().edit_.v[f.slot_];
  // The new value is stored before OnValidate runs, so the handler reads it through the field. If
  // the handler throws, the previous value is put back and neither modified_ nor the observers are
  // touched.
  B().edit_.v[f.slot_] = v;
  if (f.OnValidate) {
    try {
      f.OnValidate(f);
    } catch (...) {
      B().edit_.v[f.slot_] = prev;
      throw;
    }
  }
  if (f.kind_ != fkCalculated) modified_ = true;
  // Recalculated before OnChange and the observers, so both see calculated fields that agree with
  // the new value.
  if (AutoCalcFields && has_calc_ && f.kind_ == fkData) CalcRecord(B().edit_);
  if (f.OnChange) f.OnChange(f);
  DataEvent(TDataSource::Event::Record, &f);
}

Variant TDataSet::Aggregate(const TField& f) const {
  auto* cds = dynamic_cast<const TClientDataSet*>(this);
  if (!cds || !cds->AggregatesActive || !f.Active || !Active()) return Variant::Null();
  if (!agg_cache_) agg_cache_ = std::make_unique<AggCache>();
  auto& cached = agg_cache_->values[&f];
  // Every read of the field between two changes of the version costs one lookup; only the first
  // goes through the records.
  if (cached.first == agg_version_) return cached.second;
  auto& ex = agg_cache_->exprs[&f];
  if (!ex.second || ex.first != f.Expression) {
    ex.first = f.Expression;
    ex.second = TExpr::Parse(f.Expression, [this](std::string_view n, int& slot) -> const TField* {
      slot = SlotOf(n);
      return FindField(n);
    });
  }
  std::vector<const TRecord*> recs;
  auto* self = const_cast<TDataSet*>(this);
  // RecordCount reads the rest of an answer still being fetched, so the result covers all records
  // and not just those held so far.
  int n = RecordCount();
  recs.reserve(n);
  for (int i = 0; i < n; ++i) recs.push_back(self->RecordAtIndex(i));
  Variant v = ex.second->Aggregate(recs);
  cached = {agg_version_, v};
  return v;
}

// Points calc_ at the record so that the handler's field reads and writes reach it, then restores
// the former target and state, also on an exception. This lets it run in the middle of an edit or
// insert. The state is set directly, so observers do not see the short change.
void TDataSet::CalcRecord(TRecord& r) {
  if (!OnCalcFields) return;
  TRecord* prevCalc = calc_;
  TDataSetState prevState = state_;
  calc_ = &r;
  state_ = dsCalcFields;
  try {
    OnCalcFields(*this);
  } catch (...) {
    calc_ = prevCalc;
    state_ = prevState;
    throw;
  }
  calc_ = prevCalc;
  state_ = prevState;
}

void TDataSet::InitRecord(TRecord& r) {
  r.v.assign(slot_count_, Variant::Null());
  r.old.reset();
  r.status = usInserted;
  r.id = NextRecordId();
  for (TField* f : B().fields_) {
    if (f->slot_ < 0 || f->Props.DefaultExpression.empty()) continue;
    // The name lookup finds no field and there is no record to evaluate on, so a default cannot
    // depend on other fields. The result is converted to the field's type before it is stored.
    auto e = TExpr::Parse(f->Props.DefaultExpression, [](std::string_view, int&) -> const TField* { return nullptr; });
    r.v[f->slot_] = f->Coerce(e->Eval(nullptr));
  }
}

// Blanks around a name and empty parts are skipped: "A; B;" gives the slots of A and B. The order
// is that of the names, and an unknown name throws.
std::vector<int> TDataSet::FieldSlots(std::string_view names) const {
  std::vector<int> out;
  size_t pos = 0;
  while (pos <= names.size()) {
    size_t e = names.find(';', pos);
    if (e == std::string_view::npos) e = names.size();
    std::string_view n = names.substr(pos, e - pos);
    while (!n.empty() && n.front() == ' ') n.remove_prefix(1);
    while (!n.empty() && n.back() == ' ') n.remove_suffix(1);
    if (!n.empty()) {
      TField& f = FieldByName(n);
      out.push_back(f.slot_);
    }
    pos = e + 1;
  }
  return out;
}

// PrepareOpen comes before BeforeOpen so that handlers can already see a known structure. The
// records held are calculated before the cursor is placed and before AfterOpen, so handlers and
// observers find finished values.
void TDataSet::Open() {
  if (Active()) return;
  PrepareOpen();
  Run(BeforeOpen);
  state_ = dsOpening;
  try {
    InternalOpen();
  } catch (...) {
    state_ = dsInactive;
    try {
      // An error while cleaning up is swallowed so that the caller gets the one that made the open
      // fail.
      InternalClose();
    } catch (...) {
    }
    ClearFields();
    throw;
  }
  state_ = dsBrowse;
  modified_ = false;
  InvalidateAggregates();
  if (has_calc_ && OnCalcFields) {
    for (int i = 0, n = RecordsFetched(); i < n; ++i)
      if (TRecord* r = RecordAtIndex(i)) CalcRecord(*r);
  }
  InternalFirst();
  Run(AfterOpen);
  DataEvent(TDataSource::Event::Active);
  Run(AfterScroll);
}

// A pending edit is dropped, not posted: the edit buffer is emptied. BeforeClose still runs on the
// open dataset and is the last place to save it. The observers are told at the end, when the
// fields may already be freed.
void TDataSet::Close() {
  if (!Active()) return;
  Run(BeforeClose);
  state_ = dsInactive;
  B().edit_ = TRecord();
  InternalClose();
  ClearFields();
  eof_ = bof_ = true;
  Run(AfterClose);
  DataEvent(TDataSource::Event::Active);
}

// Runs the scroll events whether or not the move reaches another record, unlike Next and Prior,
// which skip AfterScroll when there was no move.
void TDataSet::DoScroll(const std::function<void()>& move) {
  Run(BeforeScroll);
  move();
  DataEvent(TDataSource::Event::Scrolled);
  Run(AfterScroll);
}

void TDataSet::SetRecNo(int n) {
  CheckActive();
  CheckBrowseMode();
  int cur = RecNo();
  if (n == cur) return;
  // A number out of range is ignored without an error. Otherwise the cursor walks from the start:
  // for 4 it goes to the first record and takes three steps.
  if (n < 1 || n > RecordCount()) return;
  DoScroll([&] {
    InternalFirst();
    for (int i = 1; i < n; ++i) InternalNext();
  });
}

void TDataSet::First() {
  CheckActive();
  CheckBrowseMode();
  DoScroll([this] { InternalFirst(); });
}

void TDataSet::Last() {
  CheckActive();
  CheckBrowseMode();
  DoScroll([this] { InternalLast(); });
}

void TDataSet::Next() {
  CheckActive();
  CheckBrowseMode();
  if (eof_) return;
  Run(BeforeScroll);
  // Whether there is another record is known only after the step, so BeforeScroll may run without
  // an AfterScroll following it.
  bool moved = InternalNext();
  if (moved) {
    DataEvent(TDataSource::Event::Scrolled);
    Run(AfterScroll);
  }
}

void TDataSet::Prior() {
  CheckActive();
  CheckBrowseMode();
  if (bof_) return;
  Run(BeforeScroll);
  bool moved = InternalPrior();
  if (moved) {
    DataEvent(TDataSource::Event::Scrolled);
    Run(AfterScroll);
  }
}

// Returns the steps really taken, with their sign: -5 from the third record moves two back and
// gives -2. Observers hear of it once, after the last step, and only if there was a move.
int TDataSet::MoveBy(int distance) {
  CheckActive();
  CheckBrowseMode();
  int moved = 0;
  if (distance == 0) return 0;
  Run(BeforeScroll);
  while (distance > 0 && InternalNext()) {
    --distance;
    ++moved;
  }
  while (distance < 0 && InternalPrior()) {
    ++distance;
    --moved;
  }
  if (moved) DataEvent(TDataSource::Event::Scrolled);
  Run(AfterScroll);
  return moved;
}

int TDataSet::InsertIndex() const {
  if (state_ != dsInsert) return -1;
  // Insert on an empty dataset has no current record's place to take, so it counts as standing at
  // the end.
  return !append_ && insert_at_ >= 0 ? insert_at_ : RecordCount();
}

void TDataSet::Append() { BeginInsert(true); }
void TDataSet::Insert() { BeginInsert(false); }

void TDataSet::BeginInsert(bool append) {
  CheckActive();
  CheckBrowseMode();
  if (!CanModify()) throw EDatabaseError(Name() + ": Cannot modify a read-only dataset");
  Run(BeforeInsert);
  Run(BeforeScroll);
  InitRecord(B().edit_);
  append_ = append;
  // Read before the state changes, because RecNo is -1 during an insert. On the third record this
  // gives 2; with no current record it is negative.
  insert_at_ = append ? -1 : RecNo() - 1;
  // Set before OnNewRecord, whose handler could not write to the fields outside edit or insert
  // mode.
  state_ = dsInsert;
  modified_ = false;
  if (OnNewRecord) {
    try {
      OnNewRecord(*this);
    } catch (...) {
      // A new record whose defaults failed is not left half-made.
      state_ = dsBrowse;
      throw;
    }
    // Values set by the handler do not count as the user's changes: CheckBrowseMode cancels a new
    // record nobody has touched instead of posting it.
    modified_ = false;
  }
  if (has_calc_) CalcRecord(B().edit_);
  DataEvent(TDataSource::Event::Editing);
  DataEvent(TDataSource::Event::Changed);
  Run(AfterInsert);
  Run(AfterScroll);
}

void TDataSet::Edit() {
  CheckActive();
  if (state_ == dsEdit || state_ == dsInsert) return;
  // With no record to edit, a new one is begun, so the caller may find the dataset in insert mode.
  if (IsEmpty()) {
    Insert();
    return;
  }
  if (!CanModify()) throw EDatabaseError(Name() + ": Cannot modify a read-only dataset");
  for (;;) {
    try {
      Run(BeforeEdit);
      TRecord* cur = CurrentRecord();
      if (!cur) throw EDatabaseError(Name() + ": Cannot perform this operation on an empty dataset");
      // Editing works on a copy with the same id, so Cancel has nothing to undo in the stored
      // record. A retry asked for by OnEditError runs BeforeEdit again before copying.
      B().edit_.v = cur->v;
      B().edit_.old.reset();
      B().edit_.status = cur->status;
      B().edit_.id = cur->id;
      break;
    } catch (EDatabaseError& e) {
      TDataAction a = daFail;
      if (OnEditError) OnEditError(*this, e, a);
      if (a == daRetry) continue;
      if (a == daAbort) throw EAbort();
      throw;
    }
  }
  state_ = dsEdit;
  modified_ = false;
  DataEvent(TDataSource::Event::Editing);
  Run(AfterEdit);
}

void TDataSet::UpdateRecordFromControls() { DataEvent(TDataSource::Event::UpdateData); }

void TDataSet::CheckRequiredAndConstraints() {
  for (TField* f : B().fields_) {
    // Calculated fields are passed over: they are computed after this check in Post.
    if (f->kind_ != fkData || f->slot_ < 0) continue;
    const Variant& v = B().edit_.v[f->slot_];
    if (f->Props.Required && v.IsNull()) throw EDatabaseError("Field '" + f->DisplayLabel() + "' must have a value");
    if (!f->Props.CustomConstraint.empty()) {
      if (!agg_cache_) agg_cache_ = std::make_unique<AggCache>();
      auto& c = agg_cache_->constraints[f];
      // Parsed on first use and again only when the constraint's text has changed.
      if (!c.second || c.first != f->Props.CustomConstraint) {
        c.first = f->Props.CustomConstraint;
        c.second = TExpr::Parse(c.first, [this](std::string_view n, int& slot) -> const TField* {
          slot = SlotOf(n);
          return FindField(n);
        });
      }
      if (!c.second->IsTrue(&B().edit_, &v))
        throw EDatabaseError(f->Props.ConstraintErrorMessage.empty() ? "Record or field constraint failed."
                                                                     : f->Props.ConstraintErrorMessage.str());
    }
  }
}

// Text pending in the controls is fetched before BeforePost, so its handlers see the final values.
// The checks lie inside the loop: an OnPostError handler can correct a field, ask for a retry and
// have the record checked again. On failure the state is not changed, so the edit can go on.
void TDataSet::Post() {
  CheckActive();
  if (state_ != dsEdit && state_ != dsInsert) return;
  UpdateRecordFromControls();
  Run(BeforePost);
  for (;;) {
    try {
      CheckRequiredAndConstraints();
      if (has_calc_) CalcRecord(B().edit_);
      InternalPost(B().edit_, state_ == dsInsert, append_);
      break;
    } catch (EDatabaseError& e) {
      TDataAction a = daFail;
      if (OnPostError) OnPostError(*this, e, a);
      if (a == daRetry) continue;
      if (a == daAbort) throw EAbort();
      throw;
    }
  }
  state_ = dsBrowse;
  modified_ = false;
  InvalidateAggregates();
  DataEvent(TDataSource::Event::Editing);
  DataEvent(TDataSource::Event::Changed);
  Run(AfterPost);
}

void TDataSet::Cancel() {
  if (state_ != dsEdit && state_ != dsInsert) return;
  Run(BeforeCancel);
  bool wasInsert = state_ == dsInsert;
  // From here on fields read the cursor's record again; the edit buffer's values are simply no
  // longer looked at.
  state_ = dsBrowse;
  modified_ = false;
  if (wasInsert) InternalCancelInsert();
  DataEvent(TDataSource::Event::Editing);
  DataEvent(TDataSource::Event::Changed);
  Run(AfterCancel);
}

void TDataSet::CheckBrowseMode() {
  CheckActive();
  if (state_ == dsEdit || state_ == dsInsert) {
    // Must come before modified_ is tested, since text still waiting in a control sets it only
    // when written to the field. A Post that fails throws from here and so stops the move or
    // search that called it.
    UpdateRecordFromControls();
    if (modified_) Post();
    else Cancel();
  }
}

void TDataSet::Delete() {
  CheckActive();
  // A record not yet posted is not in the dataset: it is cancelled, and no delete events run.
  if (state_ == dsInsert) {
    Cancel();
    return;
  }
  if (IsEmpty()) throw EDatabaseError(Name() + ": Cannot perform this operation on an empty dataset");
  // Changes to a record about to go are dropped instead of posted, which also spares them the
  // required and constraint checks.
  if (state_ == dsEdit) Cancel();
  if (!CanModify()) throw EDatabaseError(Name() + ": Cannot modify a read-only dataset");
  Run(BeforeDelete);
  Run(BeforeScroll);
  for (;;) {
    try {
      InternalDelete();
      break;
    } catch (EDatabaseError& e) {
      TDataAction a = daFail;
      if (OnDeleteError) OnDeleteError(*this, e, a);
      if (a == daRetry) continue;
      if (a == daAbort) throw EAbort();
      throw;
    }
  }
  InvalidateAggregates();
  DataEvent(TDataSource::Event::Changed);
  Run(AfterDelete);
  Run(AfterScroll);
}

// Fetches nothing here: it settles a pending edit and has the observers read the records again.
void TDataSet::Refresh() {
  CheckBrowseMode();
  Run(BeforeRefresh);
  DataEvent(TDataSource::Event::Changed);
  Run(AfterRefresh);
}

void TDataSet::InternalPost(TRecord&, bool, bool) { throw EDatabaseError(Name() + ": Cannot modify a read-only dataset"); }
void TDataSet::InternalDelete() { throw EDatabaseError(Name() + ": Cannot modify a read-only dataset"); }

namespace {
// Null matches only null. The options apply to text alone: for "sm" with both set, "Smith" becomes
// "SMITH" and its first two bytes equal "SM". An empty partial text therefore matches every text
// that is not null.
bool KeyMatch(const Variant& have, const Variant& want, bool nocase, bool partial) {
  if (want.IsNull()) return have.IsNull();
  if (have.IsNull()) return false;
  if (have.IsText() && (nocase || partial)) {
    std::string a = nocase ? Utf8Upper(have.View()) : std::string(have.View());
    std::string b = nocase ? Utf8Upper(want.AsString()) : want.AsString();
    return partial ? a.compare(0, b.size(), b) == 0 : a == b;
  }
  return Variant::Compare(have, want) == 0;
}
}  // namespace

// Goes to the first match in the current order. Without one the cursor is not moved, though a
// pending edit has been settled by then.
bool TDataSet::Locate(std::string_view keyFields, const std::vector<Variant>& values, TLocateOptions options) {
  CheckActive();
  CheckBrowseMode();
  std::vector<int> slots = FieldSlots(keyFields);
  if (slots.size() != values.size()) throw EDatabaseError(Name() + ": Locate needs one value per key field");
  std::vector<const TField*> keyFieldPtrs;
  std::vector<Variant> want;
  {
    size_t i = 0, pos = 0;
    // Splits the names by the same rules as FieldSlots, so that each value wanted lines up with
    // the slot at the same position.
    while (pos <= keyFields.size() && i < slots.size()) {
      size_t e = keyFields.find(';', pos);
      if (e == std::string_view::npos) e = keyFields.size();
      std::string_view n = keyFields.substr(pos, e - pos);
      while (!n.empty() && n.front() == ' ') n.remove_prefix(1);
      while (!n.empty() && n.back() == ' ') n.remove_suffix(1);
      if (!n.empty()) {
        const TField& f = FieldByName(n);
        Variant w = values[i];
        bool textual = f.DataType() == ftString || f.DataType() == ftMemo;
        if (!textual && !w.IsNull()) {
          try {
            // Converted once to the field's type, not at every record: the text "12" sought in an
            // integer field becomes the number. Text fields keep the value as given.
            w = f.Coerce(w);
          } catch (const EConvertError&) {
            return false;  // a value that the field cannot hold is in no record
          }
        }
        want.push_back(w);
        ++i;
      }
      pos = e + 1;
    }
  }
  bool nocase = options & loCaseInsensitive, partial = options & loPartialKey;
  // Counting reads an unfinished answer to its end, so a match is not missed because it was not
  // fetched yet.
  int n = RecordCount();
  for (int idx = 0; idx < n; ++idx) {
    const TRecord* r = RecordAtIndex(idx);
    bool ok = true;
    for (size_t k = 0; k < slots.size() && ok; ++k) {
      const Variant& have = r->v[slots[k]].IsEmpty() ? Variant::Null() : r->v[slots[k]];
      ok = KeyMatch(have, want[k], nocase, partial);
    }
    if (ok) {
      // The id is copied because BeforeScroll handlers run before the move and may change the
      // records that r points into.
      uint32_t id = r->id;
      DoScroll([&] { InternalGotoRecord(id); });
      return true;
    }
  }
  return false;
}

// Borrows the cursor: Locate moves it, the value is read, and the bookmark brings it back.
// Observers and scroll handlers are silenced meanwhile. Without a match the result is null.
Variant TDataSet::Lookup(std::string_view keyFields, const std::vector<Variant>& values, std::string_view resultField) {
  CheckActive();
  TBookmark b = GetBookmark();
  int result = FieldByName(resultField).slot_;
  Variant out = Variant::Null();
  DisableControls();
  auto savedBefore = std::move(BeforeScroll), savedAfter = std::move(AfterScroll);
  BeforeScroll = nullptr;
  AfterScroll = nullptr;
  try {
    if (Locate(keyFields, values)) out = CurrentRecord()->v[result];
    if (!b.IsEmpty() && BookmarkValid(b)) InternalGotoRecord(b.id);
  } catch (...) {
    BeforeScroll = std::move(savedBefore);
    AfterScroll = std::move(savedAfter);
    // Lowered directly, since EnableControls would announce a change of the whole dataset for a
    // move that was taken back.
    --disabled_;
    throw;
  }
  BeforeScroll = std::move(savedBefore);
  AfterScroll = std::move(savedAfter);
  --disabled_;
  return out;
}

// Ids are counted from 1, so 0 can stand for no record.
TBookmark TDataSet::GetBookmark() const {
  const TRecord* r = const_cast<TDataSet*>(this)->CurrentRecord();
  return TBookmark{r ? r->id : 0};
}

bool TDataSet::BookmarkValid(const TBookmark& b) const { return !b.IsEmpty() && FindRecordById(b.id) != nullptr; }

void TDataSet::GotoBookmark(const TBookmark& b) {
  CheckActive();
  CheckBrowseMode();
  if (!BookmarkValid(b)) throw EDatabaseError(Name() + ": Record not found");
  DoScroll([&] { InternalGotoRecord(b.id); });
}

TUpdateStatus TDataSet::UpdateStatus() const {
  // The record being inserted is still only in the edit buffer; the cursor's record would give
  // another record's status.
  if (state_ == dsInsert) return usInserted;
  const TRecord* r = const_cast<TDataSet*>(this)->CurrentRecord();
  return r ? r->status : usUnmodified;
}

// The pointer is held while fn runs, so fn must not remove or reload records. Calls may nest, each
// putting back the record of the one around it.
void TDataSet::WithRecord(int index, const std::function<void()>& fn) {
  const TRecord* prev = with_;
  with_ = RecordAtIndex(index);
  if (!with_) {
    with_ = prev;
    throw EDatabaseError(Name() + ": Record not found");
  }
  struct Restore {
    TDataSet* ds;
    const TRecord* prev;
    // Done in a destructor so that an exception from fn does not leave the fields reading this
    // record.
    ~Restore() { ds->with_ = prev; }
  } restore{this, prev};
  fn();
}

}  // namespace vel
