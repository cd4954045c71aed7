#include "platform/ui/datalink.h"

#include "platform/core/errors.h"

namespace vel {

TFieldDataLink::~TFieldDataLink() = default;

TField* TFieldDataLink::Field() const {
  if (!Active() || FieldName.empty()) return nullptr;
  return DataSet()->FindField(FieldName);
}

bool TFieldDataLink::HasValue() const {
  TDataSet* ds = DataSet();
  if (!Field()) return false;
  return ds->State() == dsEdit || ds->State() == dsInsert || !ds->IsEmpty();
}

bool TFieldDataLink::CanEdit() const {
  TField* f = Field();
  if (!f || f->ReadOnly() || f->FieldKind() == fkCalculated || f->FieldKind() == fkAggregate) return false;
  TDataSet* ds = DataSet();
  if (ds->State() == dsEdit || ds->State() == dsInsert) return true;
  return DataSource()->AutoEdit;
}

void TFieldDataLink::Write(const std::function<void(TField&)>& write) {
  control_.Changed();
  TField* f = Field();
  if (!f || !CanEdit()) throw EDatabaseError("Campo não pode ser modificado");
  TDataSet* ds = DataSet();
  if (ds->State() != dsEdit && ds->State() != dsInsert) {
    if (ds->IsEmpty()) ds->Append();
    else ds->Edit();
  }
  write(*f);
}

}  // namespace vel
