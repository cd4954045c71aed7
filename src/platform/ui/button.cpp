/*
 * Turns a click from the browser into handler calls, and a button's state into the properties the
 * browser draws from. An event enters through HandleEvent, and what a class does not know goes on
 * to its base, ending in TControl. Render starts from the base instead and adds its own keys
 * afterwards. Click ties a button to its form: the form's modal_result_ is written before OnClick
 * runs and read again after it.
 */
#include "platform/ui/button.h"

#include "platform/ui/protocol.h"

#include "platform/ui/form.h"

namespace vel {

TButton::TButton(TComponent* owner, std::string_view name, std::string_view caption)
    : TControl(owner, name), caption_(caption) {
  SetWidth(75);
  SetHeight(25);
}

TButton::~TButton() = default;
TMenuButton::TMenuButton(TComponent* owner, std::string_view name, std::string_view caption)
    : TButton(owner, name, caption) {}
TMenuButton::~TMenuButton() = default;

TSpeedButton::TSpeedButton(TComponent* owner, std::string_view name, std::string_view caption)
    : TButton(owner, name, caption) {
  SetTabStop(false);
  SetBounds(0, 0, 23, 22);
}

TSpeedButton::~TSpeedButton() = default;

void TButton::Click() {
  // Without a ModalResult, or outside any form, a click is just OnClick and no form is touched.
  TForm* form = modal_result_ != mrNone ? ParentForm() : nullptr;
  if (!form) {
    if (OnClick) OnClick(*this);
    return;
  }
  form->modal_result_ = modal_result_;
  try {
    if (OnClick) OnClick(*this);
  } catch (...) {
    // The exception goes on to the caller, but a result left behind here would still count as the
    // form's answer.
    form->modal_result_ = mrNone;
    throw;
  }
  // OnClick may have cleared the result, or closed the form itself.
  if (form->modal_result_ != mrNone && form->Visible() && form->modal_ != TForm::ModalKind::Waiting)
    form->SetModalResult(form->modal_result_);
}

void TButton::Render(Props p) const {
  TControl::Render(p);
  p["cap"] = caption_;
  if (!glyph_.empty()) p["img"] = glyph_;
  if (!mask_.empty()) p["mask"] = mask_;
  if (default_) p["def"] = true;
  if (cancel_) p["cancel"] = true;
  if (!css_.empty()) p["cls"] = css_;
}

bool TButton::HandleEvent(const std::string& event, const Json& args) {
  if (event == "click") {
    Click();
    return true;
  }
  return TControl::HandleEvent(event, args);
}

TMenuButton::Item& TMenuButton::AddItem(std::string caption, TNotifyEvent onClick) {
  items_.push_back({std::move(caption), std::move(onClick)});
  Changed();
  return items_.back();
}

void TMenuButton::Render(Props p) const {
  TButton::Render(p);
  Json items = Json::array();
  for (const Item& i : items_) {
    Json j = {{"t", i.Caption}};
    if (!i.Enabled) j["en"] = false;
    items.push_back(std::move(j));
  }
  p["items"] = std::move(items);
  if (menu_on_click_) p["moc"] = true;
}

bool TMenuButton::HandleEvent(const std::string& event, const Json& args) {
  if (event == "item") {
    int64_t i = ArgInt(args, "i", -1);
    // The index comes from the browser: a missing one reads as -1 and is refused, as is a disabled
    // item.
    if (i < 0 || i >= static_cast<int64_t>(items_.size()) || !items_[static_cast<size_t>(i)].Enabled) return false;
    // Works on a copy of the handler, so it may rebuild the items while it runs.
    if (TNotifyEvent fn = items_[static_cast<size_t>(i)].OnClick) fn(*this);
    return true;
  }
  return TButton::HandleEvent(event, args);
}

void TSpeedButton::Render(Props p) const {
  TButton::Render(p);
  p["flat"] = true;
  if (down_) p["down"] = true;
}

}  // namespace vel
