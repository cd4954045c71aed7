// Data-aware controls: each shows a field of the current record of its data
// source and writes back what the user types.
#pragma once

#include <vector>

#include "platform/ui/checkbox.h"
#include "platform/ui/combobox.h"
#include "platform/ui/datalink.h"
#include "platform/ui/dateedit.h"
#include "platform/ui/edit.h"

namespace vel {

extern template class TDBControl<TEdit>;
extern template class TDBControl<TMemo>;
extern template class TDBControl<TNumberEdit>;
extern template class TDBControl<TDateEdit>;
extern template class TDBControl<TTimeEdit>;
extern template class TDBControl<TCheckBox>;
extern template class TDBControl<TComboBox>;

class TDBEdit : public TDBControl<TEdit> {
 public:
  explicit TDBEdit(TComponent* owner, std::string_view name = {});
  ~TDBEdit() override;
  const char* ClientType() const override { return "edit"; }
  std::string Text() const override;
  // Shows a text until the record moves or changes; the field is not written.
  void ShowText(std::string t) {
    shown_ = std::move(t);
    link_.ShowsOwnValue = true;
    Changed();
  }

 protected:
  bool Accept(std::string& text) override;
  void UserText(const std::string& text) override;

 private:
  std::string shown_;

 protected:
  void Render(Props p) const override;
};

class TDBMemo : public TDBControl<TMemo> {
 public:
  explicit TDBMemo(TComponent* owner, std::string_view name = {});
  ~TDBMemo() override;
  std::string Text() const override;

 protected:
  void UserText(const std::string& text) override;
};

class TDBNumberEdit : public TDBControl<TNumberEdit> {
 public:
  explicit TDBNumberEdit(TComponent* owner, std::string_view name = {});
  ~TDBNumberEdit() override;
  std::string Text() const override;

 protected:
  void UserText(const std::string& text) override;
};

class TDBDateEdit : public TDBControl<TDateEdit> {
 public:
  explicit TDBDateEdit(TComponent* owner, std::string_view name = {});
  ~TDBDateEdit() override;
  TDateTime Date() const override;
  // Shows an empty date until the record moves or changes; the field is not written.
  void ShowEmpty() {
    link_.ShowsOwnValue = true;
    Changed();
  }

 protected:
  void UserDate(TDateTime d) override;
};

// A time of day of a TIME (or timestamp) field; an empty time clears the field.
class TDBTimeEdit : public TDBControl<TTimeEdit> {
 public:
  explicit TDBTimeEdit(TComponent* owner, std::string_view name = {});
  ~TDBTimeEdit() override;
  TDateTime Time() const override;

 protected:
  void UserTime(TDateTime t) override;
};

class TDBCheckBox : public TDBControl<TCheckBox> {
 public:
  explicit TDBCheckBox(TComponent* owner, std::string_view name = {}, std::string_view caption = {});
  ~TDBCheckBox() override;
  // Values stored for checked and unchecked in text fields ("S" / "N").
  std::string ValueChecked = "True", ValueUnchecked = "False";
  bool Checked() const override;

 protected:
  void UserChecked(bool c) override;
};

class TDBComboBox : public TDBControl<TComboBox> {
 public:
  explicit TDBComboBox(TComponent* owner, std::string_view name = {});
  ~TDBComboBox() override;
  // Values stored for the items, one for each ("S" for "Sim"); empty: the item's text.
  std::vector<std::string> Values;
  std::string Text() const override;

 protected:
  void UserText(const std::string& text) override;
};

// Shows ListField of the list dataset's record whose KeyField equals the field,
// and stores the chosen record's KeyField in the field.
class TDBLookupComboBox : public TDBControl<TComboBox> {
 public:
  explicit TDBLookupComboBox(TComponent* owner, std::string_view name = {});
  ~TDBLookupComboBox() override;
  const char* ClientType() const override { return "lookup"; }
  TDataSource* ListSource() const { return list_link_.DataSource(); }
  void SetListSource(TDataSource* ds) {
    list_link_.SetDataSource(ds);
    Changed();
  }
  std::string KeyField, ListField;
  // 0: the whole list goes to the browser. n > 0: the list stays on the server, and
  // what the user types is searched there as he types, from n characters on, anywhere
  // in ListField and without case or accents; the first kMaxQueryItems matches are
  // offered (a long list, a catalogue).
  int MinQueryLength = 0;
  static constexpr int kMaxQueryItems = 50;
  std::string Text() const override;
  Variant KeyValue() const;

 protected:
  std::vector<std::string> ShownItems() const override;

 private:
  struct ListLink : TDataLink {
    explicit ListLink(TControl& c) : control(c) {}
    ~ListLink() override;
    TControl& control;
    void ActiveChanged() override { control.Changed(); }
    void DataSetChanged() override { control.Changed(); }
    void RecordChanged(TField*) override { control.Changed(); }
  };
  // Keys and texts of the list, in the list dataset's order.
  void ReadList(std::vector<Variant>* keys, std::vector<std::string>* texts) const;
  // The matches of the browser's last search (MinQueryLength), numbered as it asked.
  void Query(const std::string& text, int64_t number);
  ListLink list_link_{*this};
  std::vector<Variant> query_keys_;
  std::vector<std::string> query_texts_;
  int64_t query_number_ = 0;

 protected:
  void Render(Props p) const override;
  bool HandleEvent(const std::string& event, const Json& args) override;
};

}  // namespace vel
