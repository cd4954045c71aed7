// TPageControl with TTabSheet pages. Tabs can be hidden one by one (TabVisible)
// or all headers at once (ShowTabs false, for wizard-like screens).
#pragma once

#include "platform/ui/control.h"

namespace vel {

class TPageControl;

// A page belongs to a page control simply by having it as parent; no other link is stored on this
// side.
class TTabSheet : public TWinControl {
 public:
  explicit TTabSheet(TComponent* owner, std::string_view name = {}, std::string_view caption = {});
  ~TTabSheet() override;
  const char* ClientType() const override { return "tab"; }
  const std::string& Caption() const { return caption_; }
  void SetCaption(std::string c) {
    caption_ = std::move(c);
    Changed();
  }
  bool TabVisible() const { return tab_visible_; }
  void SetTabVisible(bool v);
  // Null when the parent is missing or is not a page control.
  TPageControl* PageControl() const;
  // The first page added this way becomes the active one.
  void SetPageControl(TPageControl* pc);
  int PageIndex() const;

 private:
  std::string caption_;
  bool tab_visible_ = true;

 protected:
  void Render(Props p) const override;
};

class TPageControl : public TWinControl {
 public:
  explicit TPageControl(TComponent* owner, std::string_view name = {});
  ~TPageControl() override;
  const char* ClientType() const override { return "pages"; }
  int PageCount() const;
  TTabSheet* Pages(int i) const;
  TTabSheet* ActivePage() const;
  void SetActivePage(TTabSheet* page);
  int ActivePageIndex() const;
  // An index out of range gives null, which clears the choice, so ActivePage falls back to the
  // first page.
  void SetActivePageIndex(int i) { SetActivePage(Pages(i)); }
  bool ShowTabs() const { return show_tabs_; }
  void SetShowTabs(bool s) {
    show_tabs_ = s;
    Changed();
  }
  TNotifyEvent OnChange;  // after the user chose another tab
  // Runs before the switch; AllowChange comes in true, and setting it to false keeps the old page.
  std::function<void(TPageControl&, TTabSheet* NewPage, bool& AllowChange)> OnChanging;

 private:
  // SetPageControl reads active_ itself, because ActivePage() hides an unset choice behind the
  // first page.
  friend class TTabSheet;
  TTabSheet* active_ = nullptr;
  bool show_tabs_ = true;

 protected:
  void Render(Props p) const override;
  bool HandleEvent(const std::string& event, const Json& args) override;
};

}  // namespace vel
