/*
 * Holds what all controls share: the tree of parents and children, position and look, and the
 * basic events. A setter that finds a real difference calls Changed, and the session learns
 * through SessionAccess which controls to send again. Render then writes the properties, mostly
 * leaving out those at their default, while ClientEvents lists the events the browser should
 * report. These return through HandleEvent to the handlers. Each parent keeps two lists of the
 * same children, one in drawing order and one in tab order, and both must change together.
 */
#include "platform/ui/control.h"

#include <algorithm>
#include <cstdio>

#include "platform/ui/form.h"
#include "platform/ui/session.h"
#include "platform/ui/protocol.h"
#include "platform/ui/session_internal.h"

namespace vel {

std::string ColorToCss(TColor c) {
  if (c == clNone) return {};
  char buf[8];
  // The lowest byte of a TColor is red, so 0x0000FF gives "#FF0000". The buffer holds just these
  // seven characters and the terminator.
  std::snprintf(buf, sizeof buf, "#%02X%02X%02X", c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
  return buf;
}

TControl::TControl(TComponent* owner, std::string_view name) : TComponent(owner, name) {}

TControl::~TControl() {
  if (session_) SessionAccess::ControlGone(*session_, this);
  // Children are not deleted with their parent, only cut loose, so that none keeps a pointer to
  // it; unsent, they can be drawn afresh elsewhere.
  for (TControl* c : children_) {
    c->parent_ = nullptr;
    c->MarkUnsent();
  }
  if (parent_) parent_->RemoveChild(this);
}

void TControl::NoteChanged() {
  // Set even without a session, so the change is not forgotten before there is one.
  dirty_ = true;
  if (session_) SessionAccess::NoteChanged(*session_, this);
}

void TControl::AddChild(TControl* c) {
  if (session_) SessionAccess::NoteTreeChanged(*session_);
  children_.push_back(c);
  tab_list_.push_back(c);
}

void TControl::RemoveChild(TControl* c) {
  auto it = std::find(children_.begin(), children_.end(), c);
  if (it != children_.end()) children_.erase(it);
  auto t = std::find(tab_list_.begin(), tab_list_.end(), c);
  if (t != tab_list_.end()) {
    t = tab_list_.erase(t);
    // Those behind the removed control move up one place, and their tab order is part of what
    // Render sends.
    for (; t != tab_list_.end(); ++t) (*t)->Changed();
  }
}

// A place counted from 0 in the parent's tab list, or -1 without a parent. A control missing from
// that list gives the list's size, which SetTabOrder relies on to turn it away.
int TControl::TabOrder() const {
  if (!parent_) return -1;
  const auto& l = parent_->tab_list_;
  return static_cast<int>(std::find(l.begin(), l.end(), this) - l.begin());
}

void TControl::SetTabOrder(int order) {
  if (!parent_) return;
  auto& l = parent_->tab_list_;
  const int n = static_cast<int>(l.size());
  int from = TabOrder();
  int to = std::clamp(order, 0, n - 1);
  if (from == to || from >= n) return;
  l.erase(l.begin() + from);
  l.insert(l.begin() + to, this);
  // Only the places between the old and the new one shift. Moving D to 1 in A, B, C, D gives A, D,
  // B, C: places 1 to 3 are sent again and A is not.
  for (int i = std::min(from, to); i <= std::max(from, to); ++i) l[static_cast<size_t>(i)]->Changed();
}

// Marks the whole subtree as unknown to the browser, so that the children are sent again along
// with their parent.
void TControl::MarkUnsent() {
  if (session_) SessionAccess::NoteTreeChanged(*session_);
  sent_ = false;
  dirty_ = true;
  for (TControl* c : children_) c->MarkUnsent();
}

void TControl::SetParent(TControl* parent) {
  if (parent == parent_) return;
  // Climbs from the new parent to the root: meeting this control there would close a ring, and
  // every walk along parent_ would run forever. Checked before anything is altered, so a refusal
  // leaves the tree as it was.
  for (TControl* p = parent; p; p = p->parent_)
    if (p == this) throw Exception("Um controle não pode ser o seu próprio pai");
  if (parent_) parent_->RemoveChild(this);
  // Drawn again under the new parent; the client drops the old element by id.
  if (sent_ && session_) SessionAccess::QueueDelete(*session_, id_);
  parent_ = parent;
  // Has to follow the test of sent_ above, because it clears that flag.
  MarkUnsent();
  if (parent_) parent_->AddChild(this);
}

TForm* TControl::ParentForm() const {
  const TControl* c = this;
  while (c->parent_) c = c->parent_;
  // The climb ends at the topmost control; if that is not a form, the result is null and callers
  // must allow for it.
  return dynamic_cast<TForm*>(const_cast<TControl*>(c));
}

void TControl::SetLeft(int v) {
  if (v != left_) {
    left_ = v;
    Changed();
  }
}
void TControl::SetTop(int v) {
  if (v != top_) {
    top_ = v;
    Changed();
  }
}
void TControl::SetWidth(int v) {
  if (v != width_) {
    width_ = v;
    Changed();
  }
}
void TControl::SetHeight(int v) {
  if (v != height_) {
    height_ = v;
    Changed();
  }
}
void TControl::SetBounds(int l, int t, int w, int h) {
  SetLeft(l);
  SetTop(t);
  SetWidth(w);
  SetHeight(h);
}
void TControl::SetAlign(TAlign a) {
  if (a != align_) {
    align_ = a;
    Changed();
  }
}
void TControl::SetVisible(bool v) {
  if (v != visible_) {
    visible_ = v;
    Changed();
  }
}
void TControl::SetEnabled(bool e) {
  if (e != enabled_) {
    enabled_ = e;
    Changed();
  }
}
void TControl::SetHint(std::string h) {
  if (h != hint_) {
    hint_ = std::move(h);
    Changed();
  }
}
void TControl::SetErrorText(std::string e) {
  if (e != error_) {
    error_ = std::move(e);
    Changed();
  }
}
void TControl::SetColor(TColor c) {
  if (c != color_) {
    color_ = c;
    Changed();
  }
}
void TControl::SetFontColor(TColor c) {
  if (c != font_color_) {
    font_color_ = c;
    Changed();
  }
}
void TControl::SetFontBold(bool b) {
  if (b != font_bold_) {
    font_bold_ = b;
    Changed();
  }
}
void TControl::SetFontSize(int pt) {
  // Clamped before the cast, as the size is kept in one byte: 300 becomes 255 and not 44. Size 0
  // is not sent at all.
  auto v = static_cast<uint8_t>(std::clamp(pt, 0, 255));
  if (v != font_size_) {
    font_size_ = v;
    Changed();
  }
}

// A visible control inside a hidden parent does not count as showing; EnabledChain applies the
// same rule to enabled_.
bool TControl::Showing() const {
  for (const TControl* c = this; c; c = c->parent_)
    if (!c->visible_) return false;
  return true;
}

bool TControl::EnabledChain() const {
  for (const TControl* c = this; c; c = c->parent_)
    if (!c->enabled_) return false;
  return true;
}

void TControl::SetFocus() {
  // Goes to the current session, not to session_; without a current one the request is dropped.
  if (Session* s = Session::CurrentOrNull()) SessionAccess::RequestFocus(*s, this);
}

void TControl::ClientEvents(TClientEvents& ev) const {
  // Panels and labels send their clicks only when told a handler waits for them.
  if (OnClick) ev.push_back("click");
  if (OnDblClick) ev.push_back("dblclick");
  if (OnEnter) ev.push_back("enter");
  if (OnExit) ev.push_back("exit");
  // Keys are also wanted when only the form listens, through KeyPreview, as they reach it by way
  // of the control that has the focus.
  bool keys = static_cast<bool>(OnKeyDown);
  if (!keys) {
    TForm* f = ParentForm();
    keys = f && f->KeyPreview() && f->OnKeyDown;
  }
  if (keys) ev.push_back("keydown");
}

void TControl::Render(Props p) const {
  p["n"] = Name();
  p["x"] = left_;
  p["y"] = top_;
  p["w"] = width_;
  p["h"] = height_;
  if (align_ != alNone) p["al"] = static_cast<int>(align_);
  if (!visible_) p["vis"] = false;
  if (!enabled_) p["en"] = false;
  if (!hint_.empty()) p["hint"] = hint_;
  if (!error_.empty()) p["err"] = error_;
  if (color_ != clNone) p["bg"] = ColorToCss(color_);
  if (font_color_ != clNone) p["fc"] = ColorToCss(font_color_);
  if (font_bold_) p["fb"] = true;
  if (font_size_) p["fs"] = font_size_;
  if (!tab_stop_) p["ts"] = false;
  // The tab order only when it differs from the order of drawing.
  if (parent_) {
    const auto& kids = parent_->children_;
    int drawn = static_cast<int>(std::find(kids.begin(), kids.end(), this) - kids.begin());
    // A control drawn at place 2 but first in the tab order sends 0; one with equal places sends
    // nothing.
    if (int t = TabOrder(); t != drawn) p["to"] = t;
  }
  TClientEvents ev;
  ClientEvents(ev);
  if (!ev.empty()) p["ev"] = ev;
}

void TControl::DoKeyDown(int key, TShiftState shift) {
  TForm* f = ParentForm();
  // The form sees the key first. When this control is the form itself the step is skipped, or its
  // handler would run twice.
  if (f && f != this && f->KeyPreview() && f->OnKeyDown) {
    f->OnKeyDown(*f, key, shift);
    // A key of 0 after the form's handler means it is used up, and the control's own handler does
    // not run.
    if (key == 0) return;
  }
  if (OnKeyDown) OnKeyDown(*this, key, shift);
}

bool TControl::HandleEvent(const std::string& event, const Json& args) {
  if (event == "click") {
    if (OnClick) OnClick(*this);
  } else if (event == "dblclick") {
    if (OnDblClick) OnDblClick(*this);
  } else if (event == "enter") {
    if (OnEnter) OnEnter(*this);
  } else if (event == "exit") {
    if (OnExit) OnExit(*this);
  } else if (event == "keydown") {
    int key = static_cast<int>(ArgInt(args, "k"));
    // A missing key code, or one outside 1 to 255, is refused before any handler runs.
    if (key <= 0 || key > 255) return false;
    // Only the lowest three bits pass, so no other bits reach TShiftState.
    DoKeyDown(key, static_cast<TShiftState>(ArgInt(args, "s") & 7));
  } else {
    // False tells the caller that the event is unknown; a known event without a handler still
    // counts as handled.
    return false;
  }
  return true;
}

}  // namespace vel
