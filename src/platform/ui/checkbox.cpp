/*
 * Draws check boxes and radio groups and takes in the user's choices. A browser's change is
 * checked, stored and then reported, OnChange before OnClick, so handlers read the new state. It
 * is stored without Changed, whereas the public setters call it to have the control drawn again.
 */
#include "platform/ui/checkbox.h"
#include "platform/ui/protocol.h"

namespace vel {

TCheckBox::TCheckBox(TComponent* owner, std::string_view name, std::string_view caption)
    : TControl(owner, name), caption_(caption) {
  SetWidth(97);
  SetHeight(17);
}

TCheckBox::~TCheckBox() = default;

void TCheckBox::UserChecked(bool c) {
  checked_ = c;
  if (OnChange) OnChange(*this);
  if (OnClick) OnClick(*this);
}

void TCheckBox::Render(Props p) const {
  TControl::Render(p);
  p["cap"] = caption_;
  // Asks the virtual Checked, so a derived class can show a state kept elsewhere.
  p["v"] = Checked();
  if (ReadOnlyNow()) p["ro"] = true;
}

bool TCheckBox::HandleEvent(const std::string& event, const Json& args) {
  if (event == "change") {
    auto it = args.find("v");
    // A missing or non-boolean value is refused before it can alter the state.
    if (it == args.end() || !it->is_boolean()) return false;
    UserChecked(it->get<bool>());
    return true;
  }
  if (event == "click") return true;  // the change carries it
  return TControl::HandleEvent(event, args);
}

TRadioGroup::TRadioGroup(TComponent* owner, std::string_view name) : TControl(owner, name) {
  SetWidth(185);
  SetHeight(105);
}

void TRadioGroup::SetItemIndex(int i) {
  // Any index outside the items means no choice: with three items, 3 becomes -1.
  if (i < -1 || i >= static_cast<int>(items_.size())) i = -1;
  if (i != index_) {
    index_ = i;
    Changed();
  }
}

void TRadioGroup::Render(Props p) const {
  TControl::Render(p);
  p["cap"] = caption_;
  p["items"] = items_;
  p["v"] = index_;
  if (columns_ > 1) p["cols"] = columns_;
}

bool TRadioGroup::HandleEvent(const std::string& event, const Json& args) {
  if (event == "change") {
    // The default of -2 lies below the valid -1, so a missing value is refused and not taken for
    // "none".
    int64_t i = ArgInt(args, "v", -2);
    if (i < -1 || i >= static_cast<int64_t>(items_.size())) return false;
    index_ = static_cast<int>(i);
    if (OnChange) OnChange(*this);
    if (OnClick) OnClick(*this);
    return true;
  }
  return TControl::HandleEvent(event, args);
}

}  // namespace vel
