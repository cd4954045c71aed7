// TDataSet: the dataset model the system's code, controls and reports use.
//
// A dataset has fields, a current record, a state (browse, edit, insert ...) and
// events around every change. TClientDataSet keeps its records in memory with a
// change log; TSQLQuery reads a result forward-only. Controls observe a dataset
// through a TDataSource and its TDataLinks.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/errors.h"
#include "platform/core/event.h"
#include "platform/core/variant.h"
#include "platform/db/field.h"

namespace vel {

enum class TDataSetState : uint8_t {
  dsInactive,
  dsBrowse,
  dsEdit,
  dsInsert,
  dsCalcFields,  // inside OnCalcFields
  dsOpening,
};
using enum TDataSetState;

enum class TUpdateStatus : uint8_t { usUnmodified, usModified, usInserted, usDeleted };
using enum TUpdateStatus;

enum class TUpdateKind : uint8_t { ukModify, ukInsert, ukDelete };
using enum TUpdateKind;

enum class TDataAction : uint8_t { daFail, daAbort, daRetry };
using enum TDataAction;

// Options of Locate.
enum TLocateOption : uint8_t { loCaseInsensitive = 1, loPartialKey = 2 };
using TLocateOptions = uint8_t;

// A record: one value per column of the dataset's structure, its change state and,
// for records changed since the last merge, the values they had before.
struct TRecord {
  std::vector<Variant> v;
  std::unique_ptr<std::vector<Variant>> old;
  TUpdateStatus status = usUnmodified;
  uint32_t id = 0;   // stable identity inside its dataset (bookmarks, reconcile)
  uint32_t seq = 0;  // order of the record's first change (the order changes are applied)

  TRecord() = default;
  TRecord(const TRecord& o) : v(o.v), status(o.status), id(o.id), seq(o.seq) {
    if (o.old) old = std::make_unique<std::vector<Variant>>(*o.old);
  }
  TRecord(TRecord&&) noexcept = default;
  TRecord& operator=(const TRecord& o) {
    if (this != &o) {
      v = o.v;
      old = o.old ? std::make_unique<std::vector<Variant>>(*o.old) : nullptr;
      status = o.status;
      id = o.id;
      seq = o.seq;
    }
    return *this;
  }
  TRecord& operator=(TRecord&&) noexcept = default;
  ~TRecord() { Variant::ReleaseAll(v.data(), v.size()); }
};

// A saved position: valid while its record is in the dataset.
struct TBookmark {
  uint32_t id = 0;
  bool IsEmpty() const { return id == 0; }
};

class TDataSet;
class TDataSource;

// The rest of an answer still to be read (an open cursor): a dataset that fetches
// as it is read holds one until the end is reached or it closes, which gives the
// cursor, its transaction and its attachment back.
class TRecordFeed {
 public:
  virtual ~TRecordFeed() = default;
  // Appends up to `count` more records (all of them when count < 0); false once the
  // answer has ended, and the cursor is given back then.
  virtual bool Fetch(int count, std::vector<TRecord>& out) = 0;
};

// Observer of a data source (a control, a grid, a report pipeline).
class TDataLink {
 public:
  virtual ~TDataLink();
  TDataSource* DataSource() const { return source_; }
  void SetDataSource(TDataSource* ds);
  TDataSet* DataSet() const;
  bool Active() const;

  virtual void ActiveChanged() {}         // opened or closed
  virtual void DataSetChanged() {}        // records changed or reloaded
  virtual void DataSetScrolled() {}       // another current record
  virtual void RecordChanged(TField*) {}  // a field of the current record (nullptr: all)
  virtual void EditingChanged() {}        // entered or left edit/insert
  virtual void UpdateData() {}            // write pending control text before a post
  virtual void FocusControl(TField&) {}   // a rule asks to focus this field's control

 private:
  friend class TDataSource;
  TDataSource* source_ = nullptr;
};

class TDataSource : public TComponent {
 public:
  explicit TDataSource(TComponent* owner = nullptr, std::string_view name = {});
  ~TDataSource() override;
  TDataSet* DataSet() const { return dataset_; }
  void SetDataSet(TDataSet* ds);
  bool Enabled = true;
  bool AutoEdit = true;  // typing into a bound control puts the dataset into edit
  TEvent<void(TDataSource&, TField*)> OnDataChange;
  TEvent<void(TDataSource&)> OnStateChange;

 private:
  friend class TDataLink;
  friend class TDataSet;
  friend class TClientDataSet;
  enum class Event { Active, Changed, Scrolled, Record, Editing, UpdateData, Focus };
  void Notify(Event e, TField* f);
  TDataSet* dataset_ = nullptr;
  std::vector<TDataLink*> links_;
};

class TDataSet : public TComponent {
 public:
  using Event = std::function<void(TDataSet&)>;
  using ErrorEvent = std::function<void(TDataSet&, EDatabaseError&, TDataAction&)>;
  // The slots hold one of these; empty ones cost a pointer.
  using EventSlot = TEvent<void(TDataSet&)>;
  using ErrorEventSlot = TEvent<void(TDataSet&, EDatabaseError&, TDataAction&)>;

  explicit TDataSet(TComponent* owner = nullptr, std::string_view name = {});
  ~TDataSet() override;

  // Structure. FieldDefs describe the data; Fields are the field objects. Fields
  // made before Open (AddFields, calculated and aggregate fields) are persistent
  // and bind to the data by name; without them, default fields follow FieldDefs.
  std::vector<TFieldDef> FieldDefs;
  const std::vector<TField*>& Fields() const;
  int FieldCount() const { return static_cast<int>(Fields().size()); }
  TField& FieldByName(std::string_view name) const;  // throws "cdsX: Field 'Y' not found"
  TField* FindField(std::string_view name) const;
  TField& Field(int i) const { return *Fields().at(i); }
  // Creates a field object (persistent); kind fkData binds to the column of that name.
  TField& CreateField(const TFieldDef& def);
  void DestroyField(TField& f);
  bool HasPersistentFields() const { return persistent_; }
  // Refreshes FieldDefs from the data source without opening (a provider's structure).
  virtual void UpdateFieldDefs() {}

  // State.
  TDataSetState State() const { return state_; }
  bool Active() const { return state_ != dsInactive; }
  void Open();
  void Close();
  void SetActive(bool a) { a ? Open() : Close(); }
  // Reads at most one record of an answer still being fetched.
  bool IsEmpty() const { return RecordsFetched(1) == 0; }
  bool Modified() const { return modified_; }

  // Navigation. RecNo is 1-based; 0 or less when there is no current record.
  virtual bool Eof() const = 0;
  virtual bool Bof() const = 0;
  virtual int RecordCount() const = 0;
  // A dataset that fetches its answer as it is read (a client dataset with
  // PacketRecords) holds only part of it until the end is reached; RecordCount
  // reads the rest first. RecordsFetched reads on until at least `atLeast` records
  // are held (or the answer ends) and returns how many are held, reading no more.
  virtual int RecordsFetched(int /*atLeast*/ = 0) const { return RecordCount(); }
  virtual bool AllRecordsFetched() const { return true; }
  virtual int RecNo() const = 0;
  virtual void SetRecNo(int n);
  // Where the record being inserted stands among the records (0-based, in the current
  // order) until it is posted: after the last one for Append, in the current record's
  // place for Insert; -1 when none is being inserted (RecNo is -1 meanwhile).
  int InsertIndex() const;
  void First();
  void Last();
  void Next();
  void Prior();
  int MoveBy(int distance);

  // Editing.
  void Append();
  void Insert();
  void Edit();
  void Post();
  void Cancel();
  void Delete();
  void CheckBrowseMode();  // posts a pending edit
  virtual void Refresh();

  // Searching (fields "A;B", one value per field).
  bool Locate(std::string_view keyFields, const std::vector<Variant>& values, TLocateOptions options = 0);
  bool Locate(std::string_view keyField, const Variant& value, TLocateOptions options = 0) {
    return Locate(keyField, std::vector<Variant>{value}, options);
  }
  Variant Lookup(std::string_view keyFields, const std::vector<Variant>& values, std::string_view resultField);

  TBookmark GetBookmark() const;
  bool BookmarkValid(const TBookmark& b) const;
  void GotoBookmark(const TBookmark& b);

  // Observers are told nothing between DisableControls and the matching
  // EnableControls, which then tells them the whole dataset changed.
  void DisableControls() { ++disabled_; }
  void EnableControls();
  bool ControlsDisabled() const { return disabled_ > 0; }
  // A rule asks the control of this field to take the focus.
  void FocusField(TField& f);

  // The update state of the current record.
  TUpdateStatus UpdateStatus() const;

  // Events.
  EventSlot BeforeOpen, AfterOpen, BeforeClose, AfterClose;
  EventSlot BeforeInsert, AfterInsert, BeforeEdit, AfterEdit, BeforePost, AfterPost;
  EventSlot BeforeCancel, AfterCancel, BeforeDelete, AfterDelete, BeforeScroll, AfterScroll;
  EventSlot BeforeRefresh, AfterRefresh, OnNewRecord, OnCalcFields;
  ErrorEventSlot OnPostError, OnDeleteError, OnEditError;
  bool AutoCalcFields = true;

  // Reads another record without moving the cursor (grids, reports): the fields
  // read from record `index` (0-based, in the current order) inside fn.
  void WithRecord(int index, const std::function<void()>& fn);

  // The record the fields read now (edit buffer, current record, or the one
  // WithRecord chose); nullptr when there is none.
  const TRecord* ActiveRecord() const;

 protected:
  friend class TField;
  friend class TDataSource;

  // Before BeforeOpen runs: a kind that already knows its structure sets FieldDefs
  // (so BeforeOpen handlers can make fields for it).
  virtual void PrepareOpen() {}
  // Cursor over the records, implemented by the dataset kinds.
  virtual void InternalOpen() = 0;  // fills FieldDefs and the records
  virtual void InternalClose() = 0;
  virtual void InternalFirst() = 0;
  virtual void InternalLast() = 0;
  virtual bool InternalNext() = 0;   // false at the end
  virtual bool InternalPrior() = 0;  // false at the start
  virtual TRecord* CurrentRecord() = 0;
  virtual TRecord* RecordAtIndex(int index) = 0;
  virtual TRecord* FindRecordById(uint32_t id) const = 0;
  virtual void InternalGotoRecord(uint32_t id) = 0;
  // Editing hooks; the defaults refuse ("Cannot modify a read-only dataset").
  virtual void InternalPost(TRecord& buffer, bool inserting, bool append);
  virtual void InternalDelete();
  virtual void InternalCancelInsert() {}
  virtual bool CanModify() const { return false; }

  // Structure helpers for the kinds.
  void BindFields();   // after FieldDefs are set: default or persistent fields
  void ClearFields();  // default fields are freed on close
  int SlotCount() const { return slot_count_; }
  int SlotOf(std::string_view name) const;
  void SetState(TDataSetState s);
  void DataEvent(TDataSource::Event e, TField* f = nullptr);
  void CalcRecord(TRecord& r);  // runs OnCalcFields for one record
  bool HasCalcFields() const { return has_calc_; }
  void DoScroll(const std::function<void()>& move);
  void InitRecord(TRecord& r);  // nulls, then default expressions
  void InvalidateAggregates() { ++agg_version_; }
  uint32_t NextRecordId() { return ++last_id_; }
  std::vector<int> FieldSlots(std::string_view names) const;  // "A;B" -> slots

  bool eof_ = true, bof_ = true;

 private:
  friend class TClientDataSet;
  void CheckActive() const;
  void CheckEditing() const;
  void Run(const EventSlot& e) {
    if (e) e(*this);
  }
  void CheckRequiredAndConstraints();
  void BeginInsert(bool append);
  Variant GetSlot(const TField& f) const;
  void SetSlot(TField& f, const Variant& v);
  Variant Aggregate(const TField& f) const;
  void UpdateRecordFromControls();

  // The field objects and the edit buffer: made with the first fields, so that a
  // dataset that stays closed costs little more than its settings.
  struct Body;
  std::unique_ptr<Body> body_;
  Body& B();
  const Body& B() const;
  const TRecord& EditBuffer() const;
  bool persistent_ = false;
  int slot_count_ = 0;
  bool has_calc_ = false;
  TDataSetState state_ = dsInactive;
  bool modified_ = false;
  int disabled_ = 0;
  std::vector<TDataSource*> sources_;
  const TRecord* with_ = nullptr;  // WithRecord's record
  TRecord* calc_ = nullptr;        // the record OnCalcFields is computing
  bool append_ = false;
  int insert_at_ = -1;  // Insert's place (the current record's when it began), -1 at the end
  uint32_t last_id_ = 0;
  mutable uint64_t agg_version_ = 1;
  struct AggCache;
  mutable std::unique_ptr<AggCache> agg_cache_;
};

}  // namespace vel
