/*
 * Keeps the pages of a page control and the choice of the active one. There is no separate page
 * list: counts and indexes come from walking the child controls, so a page's index is its place
 * among the sibling tab sheets, hidden ones included. A change made by code goes through
 * SetActivePage and fires no event, while a click in the browser arrives in HandleEvent, which
 * asks OnChanging first and reports to OnChange.
 */
#include "platform/ui/pagecontrol.h"

#include "platform/ui/protocol.h"

namespace vel {

TTabSheet::TTabSheet(TComponent* owner, std::string_view name, std::string_view caption)
    : TWinControl(owner, name), caption_(caption) {
  SetAlign(alClient);
}

TTabSheet::~TTabSheet() = default;

TPageControl::TPageControl(TComponent* owner, std::string_view name) : TWinControl(owner, name) {
  SetBounds(0, 0, 289, 193);
}

TPageControl::~TPageControl() = default;

TPageControl* TTabSheet::PageControl() const { return dynamic_cast<TPageControl*>(Parent()); }

void TTabSheet::SetPageControl(TPageControl* pc) {
  // The parent must be set first, since SetActivePage ignores a page that is not its child.
  SetParent(pc);
  if (pc && !pc->active_) pc->SetActivePage(this);
}

void TTabSheet::SetTabVisible(bool v) {
  if (v == tab_visible_) return;
  tab_visible_ = v;
  Changed();
  // A hidden tab cannot stay the active one: the next visible page takes over.
  TPageControl* pc = PageControl();
  if (!v && pc && pc->ActivePage() == this) {
    // tab_visible_ is already false, so the search cannot pick this page again. If no page is
    // visible, the active one stays.
    for (int i = 0; i < pc->PageCount(); ++i)
      if (pc->Pages(i)->TabVisible()) {
        pc->SetActivePage(pc->Pages(i));
        break;
      }
  }
}

int TTabSheet::PageIndex() const {
  TPageControl* pc = PageControl();
  if (!pc) return -1;
  for (int i = 0; i < pc->PageCount(); ++i)
    if (pc->Pages(i) == this) return i;
  return -1;
}

int TPageControl::PageCount() const {
  int n = 0;
  for (TControl* c : Controls())
    if (dynamic_cast<TTabSheet*>(c)) ++n;
  return n;
}

TTabSheet* TPageControl::Pages(int i) const {
  int n = 0;
  for (TControl* c : Controls())
    if (auto* t = dynamic_cast<TTabSheet*>(c)) {
      if (n == i) return t;
      ++n;
    }
  return nullptr;
}

TTabSheet* TPageControl::ActivePage() const {
  if (active_ && active_->Parent() == this) return active_;
  // With no page chosen, or the chosen one moved to another parent, the first page counts as
  // active; null if there are none.
  return Pages(0);
}

int TPageControl::ActivePageIndex() const {
  TTabSheet* a = ActivePage();
  return a ? a->PageIndex() : -1;
}

void TPageControl::SetActivePage(TTabSheet* page) {
  if (page && page->Parent() != this) return;
  if (page == active_) return;
  active_ = page;
  Changed();
}

void TPageControl::Render(Props p) const {
  TWinControl::Render(p);
  p["ai"] = ActivePageIndex();
  if (!show_tabs_) p["st"] = false;
}

bool TPageControl::HandleEvent(const std::string& event, const Json& args) {
  if (event == "tab") {
    // A missing index becomes -1, for which Pages returns null, so the event is refused.
    TTabSheet* page = Pages(static_cast<int>(ArgInt(args, "i", -1)));
    if (!page || !page->TabVisible() || !page->Enabled()) return false;
    bool allow = true;
    if (OnChanging) OnChanging(*this, page, allow);
    if (!allow) {
      // Nothing changed on the server, but rendering again sends the old index back to the
      // browser.
      Changed();
      return true;
    }
    active_ = page;
    if (OnChange) OnChange(*this);
    return true;
  }
  return TWinControl::HandleEvent(event, args);
}

void TTabSheet::Render(Props p) const {
  TWinControl::Render(p);
  p["cap"] = caption_;
  if (!tab_visible_) p["tv"] = false;
}

}  // namespace vel
