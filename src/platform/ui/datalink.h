// TFieldDataLink: ties a control to one field of a data source's dataset. The
// control is drawn again whenever the dataset moves, reloads, changes state or
// the field changes; what the user types is written through the field's rules
// (OnSetText, OnValidate, OnChange).
#pragma once

#include <functional>

#include "platform/db/dataset.h"
#include "platform/ui/control.h"

namespace vel {

class TFieldDataLink : public TDataLink {
 public:
  explicit TFieldDataLink(TControl& control) : control_(control) {}
  ~TFieldDataLink() override;
  std::string FieldName;
  // The field, when the dataset is open and has it.
  TField* Field() const;
  // True when there is a record whose field the control shows.
  bool HasValue() const;
  // The user may type into the control now.
  bool CanEdit() const;
  // Puts the dataset into edit (when its data source allows) and runs write on
  // the field. The control is drawn again whatever happens, so a refused value
  // goes back to what the field holds.
  void Write(const std::function<void(TField&)>& write);

  // The control shows a value of its own (set by code, not written to the field)
  // until its data next changes.
  bool ShowsOwnValue = false;

  void ActiveChanged() override { Redraw(); }
  void DataSetChanged() override { Redraw(); }
  void DataSetScrolled() override { Redraw(); }
  void RecordChanged(TField* f) override {
    if (!f || f == Field()) Redraw();
  }
  void EditingChanged() override { Redraw(); }
  void FocusControl(TField& f) override {
    if (&f == Field()) control_.SetFocus();
  }

 private:
  void Redraw() {
    ShowsOwnValue = false;
    control_.Changed();
  }
  TControl& control_;
};

// The data-aware form of a control: DataSource and DataField, and read-only
// while the field or the dataset cannot take a value.
template <class Base>
class TDBControl : public Base {
 public:
  using Base::Base;
  ~TDBControl() override;
  TDataSource* DataSource() const { return link_.DataSource(); }
  void SetDataSource(TDataSource* ds) {
    link_.SetDataSource(ds);
    this->Changed();
  }
  const std::string& DataField() const { return link_.FieldName; }
  void SetDataField(std::string f) {
    link_.FieldName = std::move(f);
    this->Changed();
  }
  TField* Field() const { return link_.Field(); }

 protected:
  TFieldDataLink link_{*this};
  bool ReadOnlyNow() const override { return Base::ReadOnlyNow() || !link_.CanEdit(); }
};

// Compiled once for the controls of platform/ui/dbcontrols.h (declared there).
template <class Base>
TDBControl<Base>::~TDBControl() = default;

}  // namespace vel
