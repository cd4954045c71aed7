// TCheckBox and TRadioGroup.
#pragma once

#include <vector>

#include "platform/ui/control.h"

namespace vel {

// The state has two ways in: SetChecked from the program, which runs no handler, and UserChecked
// from the browser, which does. Derived classes can replace Checked and UserChecked together to
// keep the state elsewhere.
class TCheckBox : public TControl {
 public:
  explicit TCheckBox(TComponent* owner, std::string_view name = {}, std::string_view caption = {});
  ~TCheckBox() override;
  const char* ClientType() const override { return "check"; }
  const std::string& Caption() const { return caption_; }
  void SetCaption(std::string c) {
    caption_ = std::move(c);
    Changed();
  }
  virtual bool Checked() const { return checked_; }
  // Compares with checked_ itself, not with the virtual Checked, and asks for a new drawing only
  // on a difference.
  void SetChecked(bool c) {
    if (c != checked_) {
      checked_ = c;
      Changed();
    }
  }
  bool ReadOnly() const { return read_only_; }
  void SetReadOnly(bool r) {
    read_only_ = r;
    Changed();
  }
  TNotifyEvent OnChange;  // after a click changed Checked

 protected:
  // Called by HandleEvent once the value is known to be a boolean; an override takes over storing
  // it and running the handlers.
  virtual void UserChecked(bool c);
  bool checked_ = false;

 private:
  std::string caption_;
  bool read_only_ = false;

 protected:
  // Render asks this and not read_only_, so an override can lock the box for reasons of its own.
  bool ReadOnlyNow() const override { return read_only_; }
  void Render(Props p) const override;
  bool HandleEvent(const std::string& event, const Json& args) override;
};

// One choice out of a list of texts, held as an index. The browser's choice must be a valid index
// or -1.
class TRadioGroup : public TControl {
 public:
  explicit TRadioGroup(TComponent* owner, std::string_view name = {});
  const char* ClientType() const override { return "radio"; }
  const std::string& Caption() const { return caption_; }
  void SetCaption(std::string c) {
    caption_ = std::move(c);
    Changed();
  }
  const std::vector<std::string>& Items() const { return items_; }
  void SetItems(std::vector<std::string> items) {
    items_ = std::move(items);
    Changed();
  }
  void AddItem(std::string item) {
    items_.push_back(std::move(item));
    Changed();
  }
  int ItemIndex() const { return index_; }  // -1: none
  // Runs no handler; an index out of range clears the choice.
  void SetItemIndex(int i);
  int Columns() const { return columns_; }
  void SetColumns(int c) {
    columns_ = c;
    Changed();
  }
  // Runs after the browser's choice is stored, and before OnClick.
  TNotifyEvent OnChange;

 private:
  std::string caption_;
  std::vector<std::string> items_;
  int index_ = -1;
  // Sent to the browser only when above 1.
  int columns_ = 1;

 protected:
  void Render(Props p) const override;
  bool HandleEvent(const std::string& event, const Json& args) override;
};

}  // namespace vel
