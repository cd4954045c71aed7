/*
 * Renders panels and group boxes and handles the user's folding of a panel. Render leaves out a
 * panel's properties that are empty or off.
 */
#include "platform/ui/panel.h"

#include "platform/ui/protocol.h"

namespace vel {

TPanel::TPanel(TComponent* owner, std::string_view name) : TWinControl(owner, name) { SetBounds(0, 0, 185, 41); }

TPanel::~TPanel() = default;

TGroupBox::TGroupBox(TComponent* owner, std::string_view name, std::string_view caption)
    : TWinControl(owner, name), caption_(caption) {
  SetBounds(0, 0, 185, 105);
}

TGroupBox::~TGroupBox() = default;

void TPanel::Render(Props p) const {
  TWinControl::Render(p);
  if (!caption_.empty()) p["cap"] = caption_;
  if (collapsible_) p["coll"] = true;
  if (collapsed_) p["collapsed"] = true;
  if (bevel_ != bvNone) p["bevel"] = static_cast<int>(bevel_);
  if (!css_.empty()) p["cls"] = css_;
}

bool TPanel::HandleEvent(const std::string& event, const Json& args) {
  // A panel that is not collapsible passes the event on to the base class.
  if (event == "collapse" && collapsible_) {
    // Without "v" the event toggles the state. The state is stored before OnCollapse or OnExpand
    // runs, so handlers see the new one.
    bool c = ArgBool(args, "v", !collapsed_);
    collapsed_ = c;
    if (c && OnCollapse) OnCollapse(*this);
    if (!c && OnExpand) OnExpand(*this);
    return true;
  }
  return TWinControl::HandleEvent(event, args);
}

void TGroupBox::Render(Props p) const {
  TWinControl::Render(p);
  p["cap"] = caption_;
}

}  // namespace vel
