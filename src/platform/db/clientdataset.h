// TClientDataSet: records in memory with a change log, fed and saved by a provider
// or filled by copying another dataset's data packet.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/db/dataset.h"
#include "platform/db/params.h"

namespace vel {

class TClientDataSet;
class TCustomProvider;

// The whole content of a client dataset: structure with field properties,
// records with their change state, and the records deleted since the last merge.
// Copying a packet is cheap (shared); loading it copies the records (texts shared).
struct TDataPacketBody {
  std::vector<TFieldDef> defs;
  std::vector<TRecord> records;
  std::vector<TRecord> deleted;
  // The records of the answer still to read after `records` (a provider asked for
  // PacketRecords); the dataset that loads the packet takes it.
  std::shared_ptr<TRecordFeed> rest;
};
class TDataPacket {
 public:
  TDataPacket() = default;
  explicit TDataPacket(std::shared_ptr<const TDataPacketBody> b) : body_(std::move(b)) {}
  bool IsEmpty() const { return !body_; }
  const TDataPacketBody* operator->() const { return body_.get(); }
  const TDataPacketBody& Body() const { return *body_; }
  int RecordCount() const { return body_ ? static_cast<int>(body_->records.size()) : 0; }

 private:
  friend class TClientDataSet;
  std::shared_ptr<const TDataPacketBody> body_;
};

// Reconcile: what to do with a record the provider could not apply.
enum class TReconcileAction : uint8_t { raSkip, raAbort, raMerge, raCorrect, raCancel, raRefresh };
using enum TReconcileAction;

// One record of a delta, as the provider reports it back.
struct TApplyRecordResult {
  uint32_t id = 0;  // the client record
  TUpdateKind kind = ukModify;
  bool applied = false;
  std::vector<std::pair<int, Variant>> propagated;  // slot, value set by the provider's handlers
  std::shared_ptr<EUpdateError> error;
};
struct TApplyResult {
  int errorCount = 0;
  bool rolledBack = false;  // the provider's own transaction was undone: nothing stays applied
  std::vector<TApplyRecordResult> records;
};

// Index definitions (name, fields "A;B", descending fields).
enum TIndexOption : uint8_t { ixDescending = 1, ixCaseInsensitive = 2, ixUnique = 4 };
struct TIndexDef {
  std::string Name;
  std::string Fields;
  std::string DescFields;  // fields sorted descending (all of them with ixDescending)
  uint8_t Options = 0;
};

class TClientDataSet : public TDataSet {
 public:
  explicit TClientDataSet(TComponent* owner = nullptr, std::string_view name = {});
  ~TClientDataSet() override;

  // Provider link: by name among the owner's components, or directly.
  std::string ProviderName;
  void SetProvider(TCustomProvider* p) { provider_ = p; }
  TCustomProvider* Provider() const;
  // SQL text for a provider that allows it; setting it rebuilds Params by name.
  const std::string& CommandText() const;
  void SetCommandText(std::string_view sql);
  TParams Params;
  // The parameters of the command text, or of the provider's own query.
  void FetchParams();

  // Records fetched from the provider at a time: -1 (the default) reads the whole
  // answer at open; n > 0 reads the first n, keeps the cursor and reads on as the
  // answer is read (moving past the last record held, a grid asking for rows
  // beyond it, RecordsFetched). Whatever needs the whole answer reads the rest
  // first: RecordCount, Last, Locate, Lookup, aggregates, a filter, an index,
  // Data, TakeData, CloneCursor, Refresh, edits and ApplyUpdates. Reaching the end
  // or closing gives the cursor's attachment back.
  int PacketRecords = -1;

  // Data packets.
  TDataPacket Data() const;            // inactive: an empty packet
  void SetData(const TDataPacket& p);  // closes, then opens with the packet (empty: stays closed)
  void SetData(TDataPacket&& p);       // the same, taking the records when nobody else holds them
  // Moves the records out into a packet and closes (no copy).
  TDataPacket TakeData();
  // TakeData without reading the rest: the packet carries the open cursor, so a
  // dataset that loads it with PacketRecords reads on where this one stopped (one
  // without reads it all at its open).
  TDataPacket TakeFetchedData();
  // The provider's answer as a packet (with the open rest of it when PacketRecords
  // is set), as Open and then TakeFetchedData (or TakeData) would give it, for a
  // dataset that only hands answers over to others. Without fields of its own,
  // handlers, data sources, an order or a filter, the answer goes straight into the
  // packet: no field objects are made for it and nothing is copied on the way.
  TDataPacket FetchPacket();
  // Structure only: an in-memory dataset from FieldDefs.
  void CreateDataSet();
  void EmptyDataSet();  // removes every record, no change log

  // Change log.
  int ChangeCount() const;
  bool LogChanges = true;
  void MergeChangeLog();
  void CancelUpdates();
  void RevertRecord();
  // The pending changes as a packet of changed records (inserted, modified with
  // their old values, deleted), as providers read them.
  TDataPacket Delta() const;
  // Applies the change log through the provider; returns the number of records
  // that failed. MaxErrors 0 stops at the first error, -1 applies every record.
  int ApplyUpdates(int MaxErrors);
  TEvent<void(TClientDataSet&, EUpdateError&, TUpdateKind, TReconcileAction&)> OnReconcileError;
  TEvent<void(TClientDataSet&, Variant&ownerData)> BeforeApplyUpdates, AfterApplyUpdates;
  TEvent<void(TClientDataSet&, Variant&ownerData)> BeforeGetRecords, AfterGetRecords;
  // Asked first at an open that has neither a data packet nor a provider (which
  // would fail): the handler may name the provider to read by (ProviderName).
  TEvent<void(TClientDataSet&)> OnMissingProvider;

  // Order and filter of the view.
  // One way each: a setter that applies at once to an open dataset (and at the
  // next open to a closed one), and a getter.
  const std::string& IndexFieldNames() const;  // "A;B", "A DESC;B"
  void SetIndexFieldNames(std::string_view names);
  std::vector<TIndexDef> IndexDefs;
  void AddIndex(std::string_view name, std::string_view fields, uint8_t options = 0, std::string_view descFields = {});
  std::string IndexName() const;
  void SetIndexName(std::string_view name);
  const std::string& Filter() const;  // "FLG_ATIVO = 'S' AND CD_UNIDADE > 2"
  void SetFilter(std::string_view expr);
  bool Filtered() const { return filtered_; }
  void SetFiltered(bool f);
  bool FilterCaseInsensitive = false;  // read when the filter is next compiled
  TEvent<void(TClientDataSet&, bool& accept)> OnFilterRecord;

  // Aggregate fields are computed while this is on.
  bool AggregatesActive = false;

  // A second cursor over a copy of the records (no filter, no index).
  void CloneCursor(TClientDataSet& source);

  // TDataSet.
  bool Eof() const override;
  bool Bof() const override;
  int RecordCount() const override;
  int RecordsFetched(int atLeast = 0) const override;
  bool AllRecordsFetched() const override;
  int RecNo() const override;
  void SetRecNo(int n) override;
  void Refresh() override;
  void UpdateFieldDefs() override;

  // Delta datasets handed to provider handlers: each record is one change.
  bool IsDelta() const { return delta_; }
  TUpdateKind DeltaKind() const;  // of the current delta record

 protected:
  void PrepareOpen() override;
  void InternalOpen() override;
  void InternalClose() override;
  void InternalFirst() override;
  void InternalLast() override;
  bool InternalNext() override;
  bool InternalPrior() override;
  TRecord* CurrentRecord() override;
  TRecord* RecordAtIndex(int index) override;
  TRecord* FindRecordById(uint32_t id) const override;
  void InternalGotoRecord(uint32_t id) override;
  void InternalPost(TRecord& buffer, bool inserting, bool append) override;
  void InternalDelete() override;
  bool CanModify() const override { return true; }

 private:
  friend class TCustomProvider;
  friend class TField;
  void LoadPacket(const TDataPacket& p, bool steal, bool keepIds);
  // Reads up to `count` more records of the open answer (count < 0: all of it).
  void FetchMore(int count) const;
  void FetchRest() const { FetchMore(-1); }
  void DropRest();
  // Lets the records go (after the event's answer when there are many).
  void ReleaseRecords();
  TDataPacket TakePacket(bool withRest);
  void OpenAsDelta(const TClientDataSet& client);
  TDataPacketBody Snapshot(bool records) const;
  void RemoveRecord(TRecord* r);
  void PlaceInView(TRecord* r);
  void RebuildView(uint32_t keepId);
  bool Accepts(const TRecord& r);
  void CompileFilter();
  bool Less(const TRecord* a, const TRecord* b) const;
  void Reconcile(const TApplyResult& r);
  void SortKeys();
  int ViewPos(uint32_t id) const;
  // Rebuilds the view after the order or the filter changed.
  void ApplyView();

  TCustomProvider* provider_ = nullptr;
  bool filtered_ = false;
  int cur_ = -1;  // position in the view
  struct SortKey {
    int slot;
    bool desc;
    bool nocase;
  };
  struct FilterExpr;
  // The records, the view, the texts of order and filter: made when first needed,
  // so that the many datasets of a session's data modules that stay closed cost
  // little more than their settings.
  struct Body;
  std::unique_ptr<Body> st_;
  Body& S();
  const Body& S() const;
  bool delta_ = false;
  bool pending_steal_ = false;
  bool creating_ = false;  // CreateDataSet: open empty from FieldDefs
  uint32_t seq_ = 0;
};

// Something that fills client datasets and applies their changes: a dataset
// provider over an SQL query (platform/db/provider.h) or a test double of it.
class TCustomProvider : public TComponent {
 public:
  using TComponent::TComponent;
  // The records of the provider's query (with the client's command text and
  // parameters when the provider allows command text).
  virtual TDataPacket GetRecords(TClientDataSet& client) = 0;
  // The structure of the result without fetching records.
  virtual std::vector<TFieldDef> GetStructure(TClientDataSet& client) = 0;
  virtual TApplyResult ApplyUpdates(TClientDataSet& client, int MaxErrors) = 0;
  // Names of the parameters of the provider's own query.
  virtual std::vector<std::string> ParamNames() { return {}; }

 protected:
  // For providers: the delta dataset of a client, and the results back.
  static void MakeDelta(const TClientDataSet& client, TClientDataSet& delta);
  static const std::vector<TRecord*>& DeltaRecords(TClientDataSet& delta);
};

}  // namespace vel
