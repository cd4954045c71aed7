/*
 * Translates between the text a user sees and the code the field stores, by position in two lists:
 * items_ for the texts and values_ for the codes. Text goes from code to text for display,
 * UserText from text to code when the user chooses. Where one list has no partner for the other,
 * both fall back to an empty text.
 */
#include "frame/u_marundel_controles.h"

#include <algorithm>

namespace vel {

TUniMarundelPanel::TUniMarundelPanel(TComponent* owner, std::string name) : TPanel(owner, std::move(name)) {
  SetCssClass("panel-top");
}

TUniMarundelDBComboBox::TUniMarundelDBComboBox(TComponent* owner, std::string name) : TDBComboBox(owner, std::move(name)) {
  TComboBox::SetStyle(csDropDownList);
}

void TUniMarundelDBComboBox::SetValues(std::vector<std::string> values) {
  values_ = std::move(values);
  Changed();
}

void TUniMarundelDBComboBox::AddItems(std::string AText, std::string AValue) {
  AddItem(std::move(AText));
  // Both lists grow at the end, so the new pair lines up only if they were equally long before.
  values_.push_back(std::move(AValue));
  Changed();
}

void TUniMarundelDBComboBox::SetStyle(TComboBoxStyle s) { TComboBox::SetStyle(Tag == 88 ? s : csDropDownList); }

std::string TUniMarundelDBComboBox::Text() const {
  if (!link_.HasValue()) return {};
  std::string valor = Field()->AsString();
  auto it = std::find(values_.begin(), values_.end(), valor);
  if (it == values_.end()) return {};
  size_t i = static_cast<size_t>(it - values_.begin());
  return i < items_.size() ? items_[i] : std::string();
}

void TUniMarundelDBComboBox::UserText(const std::string& text) {
  // A text that is no item gets an index past the last value, and so stores the empty text.
  auto it = std::find(items_.begin(), items_.end(), text);
  size_t i = it == items_.end() ? values_.size() : static_cast<size_t>(it - items_.begin());
  std::string valor = i < values_.size() ? values_[i] : std::string();
  // Write shows the field again whatever happens: a refused value goes back.
  link_.Write([&](TField& f) { f.SetAsString(valor); });
  if (OnChange) OnChange(*this);
  if (OnSelect && ItemIndex() >= 0) OnSelect(*this);
}

}  // namespace vel
