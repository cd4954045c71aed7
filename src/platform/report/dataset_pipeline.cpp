/*
 * Answers a report's questions about records and fields by forwarding them to a dataset it points
 * to but does not own, so the dataset must outlive it. Names become indexes through FieldIndex,
 * and the value calls then read the record WithRecord has selected.
 */
#include "platform/report/dataset_pipeline.h"

#include "platform/report/errors.h"

namespace vel::report {

void DataSetPipeline::Check() const {
  if (!ds_->Active())
    throw EReportError("o pipeline \"" + Name() + "\" está sobre o dataset \"" + ds_->Name() + "\", que não está aberto");
}

// A closed dataset counts as empty here; Check is what raises the error.
int DataSetPipeline::RecordCount() const { return ds_->Active() ? ds_->RecordCount() : 0; }

int DataSetPipeline::FieldIndex(std::string_view field) const {
  TField* f = ds_->FindField(field);
  // -1 stands for an unknown name and must not be passed on as an index.
  return f ? f->Index() : -1;
}

std::vector<std::string> DataSetPipeline::FieldNames() const {
  std::vector<std::string> out;
  for (const TField* f : ds_->Fields()) out.push_back(f->FieldName());
  return out;
}

FieldClass DataSetPipeline::ClassOf(int field) const {
  TFieldType t = ds_->Field(field).DataType();
  if (IsNumericType(t)) return FieldClass::Number;
  switch (t) {
    case ftDate:
    case ftTime:
    case ftDateTime: return FieldClass::Date;
    case ftBlob: return FieldClass::Blob;
    case ftString:
    case ftMemo: return FieldClass::Text;
    default: return FieldClass::Other;
  }
}

void DataSetPipeline::WithRecord(int index, const std::function<void()>& fn) { ds_->WithRecord(index, fn); }

Variant DataSetPipeline::Value(int field) const { return ds_->Field(field).Value(); }

std::string DataSetPipeline::DisplayText(int field) const { return ds_->Field(field).DisplayText(); }

}  // namespace vel::report
