// A pipeline over a dataset of the data layer (a client dataset as a rule):
// `ppLista` "Lista" over `cdsLista`. Records are read with WithRecord, so
// the dataset's cursor and the screens bound to it do not move while printing.
#pragma once

#include "platform/db/dataset.h"
#include "platform/report/pipeline.h"

namespace vel::report {

class DataSetPipeline : public Pipeline {
 public:
  DataSetPipeline(std::string name, TDataSet& ds) : Pipeline(std::move(name)), ds_(&ds) {}

  TDataSet& DataSet() const { return *ds_; }
  void SetDataSet(TDataSet& ds) { ds_ = &ds; }

  void Check() const override;
  int RecordCount() const override;
  int FieldIndex(std::string_view field) const override;
  std::vector<std::string> FieldNames() const override;
  FieldClass ClassOf(int field) const override;
  void WithRecord(int index, const std::function<void()>& fn) override;
  Variant Value(int field) const override;
  std::string DisplayText(int field) const override;

 private:
  TDataSet* ds_;
};

}  // namespace vel::report
