// TSQLQuery: an SQL statement on a connection; a forward-only dataset over its
// result, or a command (ExecSQL) that returns the rows it affected.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/db/connection.h"
#include "platform/db/dataset.h"
#include "platform/db/params.h"

namespace vel {

namespace fb {
class Cursor;
class Transaction;
}  // namespace fb
struct TSQLText;

class TSQLQuery : public TDataSet {
 public:
  explicit TSQLQuery(TComponent* owner = nullptr, std::string_view name = {});
  ~TSQLQuery() override;

  TSQLConnection* SQLConnection = nullptr;
  const std::string& SQL() const;
  void SetSQL(std::string_view sql);  // rebuilds Params by name
  TParams Params;
  TParam& ParamByName(std::string_view name) { return Params.ParamByName(name); }

  int ExecSQL();  // runs a statement without a result set; rows affected
  int RowsAffected() const { return rows_affected_; }

  // Reads the whole result into records for a provider (fast path); returns its structure.
  std::vector<TFieldDef> FetchAll(std::vector<TRecord>& out);
  // Opens the result and reads its first `count` records into out; the feed reads
  // the rest (null when the answer ended already). It holds the connection and a
  // read-only snapshot transaction of its own until it ends or is destroyed. Inside
  // an explicit transaction (whose own changes the answer shows) it reads the whole
  // answer at once.
  std::unique_ptr<TRecordFeed> OpenFeed(int count, std::vector<TRecord>& out, std::vector<TFieldDef>& defs);
  // The result's structure without fetching.
  std::vector<TFieldDef> Describe();

  bool Eof() const override { return eof_; }
  bool Bof() const override { return bof_; }
  int RecordCount() const override;  // -1: unknown for a forward-only cursor
  int RecNo() const override { return recno_; }

 protected:
  void InternalOpen() override;
  void InternalClose() override;
  void InternalFirst() override;
  void InternalLast() override;
  bool InternalNext() override;
  bool InternalPrior() override;
  TRecord* CurrentRecord() override { return has_row_ ? &row_ : nullptr; }
  TRecord* RecordAtIndex(int index) override { return index == recno_ - 1 && has_row_ ? &row_ : nullptr; }
  TRecord* FindRecordById(uint32_t id) const override;
  void InternalGotoRecord(uint32_t) override;

 private:
  std::shared_ptr<const TSQLText> sql_;  // the process's copy of the text and its parse
  const TSQLText& Text() const;
  std::vector<Variant> Values() const;
  std::vector<TFieldDef> FetchAllOnce(const std::vector<Variant>& values, std::vector<TRecord>& out);
  std::unique_ptr<TRecordFeed> OpenFeedOnce(const std::vector<Variant>& values, int count, std::vector<TRecord>& out,
                                            std::vector<TFieldDef>& defs);
  std::unique_ptr<fb::Transaction> own_tr_;
  std::unique_ptr<fb::Cursor> cursor_;
  TRecord row_;
  bool has_row_ = false;
  int recno_ = 0;
  int rows_affected_ = 0;
  bool acquired_ = false;
};

// Benchmarks: told of every cursor a query opens (its connection's database, its text
// with '?' and the values in order), so that the same statements can be run apart
// through the client library alone. None unless set; set and cleared while no other
// thread opens cursors.
using TCursorWatcher =
    std::function<void(const std::string& database, const std::string& sql, const std::vector<Variant>& values)>;
void SetCursorWatcher(TCursorWatcher w);
// The same for every statement run without a cursor (the writes of a save, a
// procedure's call), told before it runs.
void SetWriteWatcher(TCursorWatcher w);

}  // namespace vel
