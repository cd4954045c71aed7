// TDataSetProvider: fills client datasets from an SQL query and resolves their
// change logs into INSERT, UPDATE and DELETE statements.
#pragma once

#include <functional>
#include <string>

#include "platform/db/clientdataset.h"
#include "platform/db/query.h"

namespace vel {

enum TProviderOption : uint16_t {
  poIncFieldProps = 1,
  poAutoRefresh = 2,       // accepted; server-computed values are not read back
  poPropagateChanges = 4,  // values set by BeforeUpdateRecord return to the client
  poAllowCommandText = 8,  // the client's CommandText replaces the query's text
  poQuoteIdentifiers = 16,
  poReadOnly = 32,
};
using TProviderOptions = uint16_t;

enum class TUpdateMode : uint8_t { upWhereAll, upWhereChanged, upWhereKeyOnly };
using enum TUpdateMode;

enum class TResolverResponse : uint8_t { rrSkip, rrAbort, rrMerge, rrApply, rrIgnore };
using enum TResolverResponse;

class TDataSetProvider : public TCustomProvider {
 public:
  explicit TDataSetProvider(TComponent* owner = nullptr, std::string_view name = {});

  TSQLQuery* DataSet = nullptr;
  TProviderOptions Options = 0;
  TUpdateMode UpdateMode = upWhereKeyOnly;

  // Per record of a delta, inside the apply's transaction. Setting Applied true
  // means the handler wrote the record itself.
  TEvent<void(TDataSetProvider&, TClientDataSet& source, TClientDataSet& delta, TUpdateKind, bool& Applied)>
      BeforeUpdateRecord;
  TEvent<void(TDataSetProvider&, TClientDataSet& source, TClientDataSet& delta, TUpdateKind)> AfterUpdateRecord;
  TEvent<void(TDataSetProvider&, TClientDataSet& delta, std::string& TableName)> OnGetTableName;
  TEvent<void(TDataSetProvider&, TClientDataSet& delta, EUpdateError&, TUpdateKind, TResolverResponse&)> OnUpdateError;
  TEvent<void(TDataSetProvider&, Variant&ownerData)> BeforeApplyUpdates, AfterApplyUpdates;
  TEvent<void(TDataSetProvider&, Variant&ownerData)> BeforeGetRecords, AfterGetRecords;

  TDataPacket GetRecords(TClientDataSet& client) override;
  std::vector<TFieldDef> GetStructure(TClientDataSet& client) override;
  TApplyResult ApplyUpdates(TClientDataSet& client, int MaxErrors) override;
  std::vector<std::string> ParamNames() override;

  // The table a delta writes to: OnGetTableName, else the first table after FROM.
  std::string TableNameFor(TClientDataSet& delta);

 private:
  void PrepareQuery(TClientDataSet& client);
  bool ApplyRecord(TClientDataSet& delta, TUpdateKind kind, const std::string& table);
};

}  // namespace vel
