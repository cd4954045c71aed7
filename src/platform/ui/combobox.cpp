/*
 * Draws a combo box and takes in what the user picks or types. The text is the state; the index is
 * worked out from it by searching the shown items. HandleEvent checks a change against the style
 * before UserText stores it and runs the handlers.
 */
#include "platform/ui/combobox.h"

#include <algorithm>

#include "platform/core/errors.h"
#include "platform/ui/protocol.h"

namespace vel {

TComboBox::TComboBox(TComponent* owner, std::string_view name) : TControl(owner, name) {
  SetWidth(145);
  SetHeight(22);
}

TComboBox::~TComboBox() = default;

void TComboBox::SetItems(std::vector<std::string> items) {
  items_ = std::move(items);
  // The new items start with code 0; codes of the old list do not carry over.
  objects_.assign(items_.size(), 0);
  Changed();
}

int TComboBox::ItemIndex() const {
  std::vector<std::string> shown = ShownItems();
  std::string t = Text();
  // The first match wins: with A, B, A and the text A the index is 0, even after SetItemIndex(2).
  auto it = std::find(shown.begin(), shown.end(), t);
  return it == shown.end() ? -1 : static_cast<int>(it - shown.begin());
}

void TComboBox::SetItemIndex(int i) {
  SetText(i >= 0 && i < static_cast<int>(items_.size()) ? items_[static_cast<size_t>(i)] : std::string());
}

void TComboBox::UserText(const std::string& text) {
  text_ = text;
  if (OnChange) OnChange(*this);
  // OnSelect is for texts that are in the list; free typing runs OnChange alone.
  if (OnSelect && ItemIndex() >= 0) OnSelect(*this);
}

void TComboBox::Render(Props p) const {
  TControl::Render(p);
  p["items"] = ShownItems();
  p["v"] = Text();
  if (style_ == csDropDownList) p["list"] = true;
  if (ReadOnlyNow()) p["ro"] = true;
  if (!field_label_.empty()) p["lbl"] = field_label_;
}

bool TComboBox::HandleEvent(const std::string& event, const Json& args) {
  if (event == "change") {
    auto it = args.find("v");
    if (it == args.end() || !it->is_string()) return false;
    std::string t = it->get<std::string>();
    // An empty text passes in both styles, so the user can clear the choice.
    if (style_ == csDropDownList && !t.empty()) {
      std::vector<std::string> shown = ShownItems();
      if (std::find(shown.begin(), shown.end(), t) == shown.end()) {
        Changed();
        return true;  // not an item: the browser goes back to the current one
      }
    }
    UserText(t);
    return true;
  }
  return TControl::HandleEvent(event, args);
}

}  // namespace vel
