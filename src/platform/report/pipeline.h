// A named data pipeline: the rows a report reads, by the name templates use
// ("Lista", "CabUnidade", "CabMunicipio", "Logotipo").
//
// The engine never moves a dataset's cursor: it reads record i inside
// WithRecord(i, fn), and everything read inside fn (the engine, and the owner's
// hooks reading its own dataset) sees that record. Outside WithRecord a pipeline
// reads its current record, which is how header pipelines over a one-row
// dataset are read.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/variant.h"

namespace vel::report {

enum class FieldClass : uint8_t { Text, Number, Date, Blob, Other };

class Pipeline {
 public:
  explicit Pipeline(std::string name) : name_(std::move(name)) {}
  virtual ~Pipeline() = default;
  Pipeline(const Pipeline&) = delete;
  Pipeline& operator=(const Pipeline&) = delete;

  const std::string& Name() const { return name_; }

  // Throws EReportError with a Portuguese message when the data cannot be read
  // (a closed dataset).
  virtual void Check() const {}
  virtual int RecordCount() const = 0;
  // -1 when the pipeline has no such field (case-insensitive).
  virtual int FieldIndex(std::string_view field) const = 0;
  virtual std::vector<std::string> FieldNames() const = 0;
  virtual FieldClass ClassOf(int field) const = 0;

  virtual void WithRecord(int index, const std::function<void()>& fn) = 0;
  // The current record (the one WithRecord chose, inside it).
  virtual Variant Value(int field) const = 0;
  // The field's own text for reports: its display format and text handler.
  virtual std::string DisplayText(int field) const = 0;

 private:
  std::string name_;
};

}  // namespace vel::report
