// TComboBox: a list of texts to pick from (csDropDownList) or a text with
// suggestions (csDropDown).
#pragma once

#include <vector>

#include "platform/ui/control.h"

namespace vel {

// Decides what a browser's change may hold: csDropDownList accepts only shown items or an empty
// text, csDropDown any text.
enum class TComboBoxStyle : uint8_t { csDropDown, csDropDownList };
using enum TComboBoxStyle;

// Derived classes can put the text, the list and the storing of a change somewhere else by
// replacing Text, ShownItems and UserText; drawing and event checks go through these.
class TComboBox : public TControl {
 public:
  explicit TComboBox(TComponent* owner, std::string_view name = {});
  ~TComboBox() override;
  const char* ClientType() const override { return "combo"; }
  const std::vector<std::string>& Items() const { return items_; }
  void SetItems(std::vector<std::string> items);
  void AddItem(std::string item) {
    items_.push_back(std::move(item));
    // Keeps one code per item, the new one being 0, so that both vectors share their indexes.
    objects_.resize(items_.size());
    Changed();
  }
  // An item with a code kept beside it (a record's key), read back with ItemObject.
  void AddItem(std::string item, int64_t object) {
    items_.push_back(std::move(item));
    objects_.resize(items_.size());
    objects_.back() = object;
    Changed();
  }
  // An index out of range gives 0, the same as an item without a code, so ItemObject(ItemIndex())
  // is allowed with nothing chosen.
  int64_t ItemObject(int index) const {
    return index >= 0 && index < static_cast<int>(objects_.size()) ? objects_[index] : 0;
  }
  void Clear() {
    items_.clear();
    objects_.clear();
    // The text goes with the items, and no handler runs.
    text_.clear();
    Changed();
  }
  TComboBoxStyle Style() const { return style_; }
  void SetStyle(TComboBoxStyle s) {
    style_ = s;
    Changed();
  }
  // Index of Text among Items, or -1.
  int ItemIndex() const;
  // Sets the text of that item, or an empty text for an index out of range.
  void SetItemIndex(int i);
  virtual std::string Text() const { return text_; }
  // Does not check the text against the items, whatever the style; a text outside them gives
  // ItemIndex -1.
  void SetText(std::string t) {
    if (t != text_) {
      text_ = std::move(t);
      Changed();
    }
  }
  bool ReadOnly() const { return read_only_; }
  void SetReadOnly(bool r) {
    read_only_ = r;
    Changed();
  }
  const std::string& FieldLabel() const { return field_label_; }
  void SetFieldLabel(std::string t) {
    field_label_ = std::move(t);
    Changed();
  }
  TNotifyEvent OnChange, OnSelect;

 protected:
  virtual std::vector<std::string> ShownItems() const { return items_; }
  virtual void UserText(const std::string& text);
  std::string text_;
  std::vector<std::string> items_;
  // Runs parallel to items_; whoever changes one in a derived class must change the other.
  std::vector<int64_t> objects_;

 private:
  std::string field_label_;
  TComboBoxStyle style_ = csDropDown;
  bool read_only_ = false;

 protected:
  bool ReadOnlyNow() const override { return read_only_; }
  void Render(Props p) const override;
  bool HandleEvent(const std::string& event, const Json& args) override;
};

}  // namespace vel
