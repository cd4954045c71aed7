// Containers: TPanel (optionally with a title bar that collapses it), TGroupBox
// (a caption over a border) and TScrollBox (scrolls what does not fit).
#pragma once

#include "platform/ui/control.h"

namespace vel {

enum class TBevelKind : uint8_t { bvNone, bvLowered, bvRaised };
using enum TBevelKind;

// Four of the five setters call Changed() even when the value is the same as before; only
// SetCollapsed compares first.
class TPanel : public TWinControl {
 public:
  explicit TPanel(TComponent* owner, std::string_view name = {});
  ~TPanel() override;
  const char* ClientType() const override { return "panel"; }
  // Shown in the title bar of a collapsible panel, else in the middle.
  const std::string& Caption() const { return caption_; }
  void SetCaption(std::string c) {
    // The parameter is taken by value and moved, so a caller that passes a temporary pays for no
    // copy.
    caption_ = std::move(c);
    Changed();
  }
  bool Collapsible() const { return collapsible_; }
  void SetCollapsible(bool c) {
    collapsible_ = c;
    Changed();
  }
  bool Collapsed() const { return collapsed_; }
  // Does not look at Collapsible(), so code may collapse a panel that has no title bar. It does
  // not call OnCollapse or OnExpand itself.
  void SetCollapsed(bool c) {
    if (c != collapsed_) {
      collapsed_ = c;
      Changed();
    }
  }
  TBevelKind BevelOuter() const { return bevel_; }
  void SetBevelOuter(TBevelKind b) {
    bevel_ = b;
    Changed();
  }
  const std::string& CssClass() const { return css_; }
  void SetCssClass(std::string c) {
    css_ = std::move(c);
    Changed();
  }
  // Either may be left unset; calling an empty std::function throws, so test it before the call.
  std::function<void(TPanel&)> OnCollapse, OnExpand;

 private:
  std::string caption_, css_;
  TBevelKind bevel_ = bvNone;
  bool collapsible_ = false, collapsed_ = false;

 protected:
  void Render(Props p) const override;
  bool HandleEvent(const std::string& event, const Json& args) override;
};

class TGroupBox : public TWinControl {
 public:
  explicit TGroupBox(TComponent* owner, std::string_view name = {}, std::string_view caption = {});
  ~TGroupBox() override;
  const char* ClientType() const override { return "group"; }
  const std::string& Caption() const { return caption_; }
  void SetCaption(std::string c) {
    caption_ = std::move(c);
    Changed();
  }

 private:
  std::string caption_;

 protected:
  void Render(Props p) const override;
};

// Has no Render of its own: it differs from TWinControl in its client type and its starting
// bounds.
class TScrollBox : public TWinControl {
 public:
  explicit TScrollBox(TComponent* owner, std::string_view name = {}) : TWinControl(owner, name) {
    // Set during construction, so bounds chosen by the owner must be set afterwards to take
    // effect.
    SetBounds(0, 0, 185, 185);
  }
  const char* ClientType() const override { return "scroll"; }
};

}  // namespace vel
