// TControl: a visual component of a form, drawn by the browser client.
//
// Properties are set through setters that mark the control changed; after each
// event the session sends the browser what changed. A control has an owner (who
// frees it, TComponent) and a parent (the container it is drawn in). Layout is
// the class library's: Align top/bottom/left/right/client inside the parent, or
// absolute Left/Top/Width/Height.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/errors.h"
#include "platform/ui/json_fwd.h"
#include "platform/ui/props.h"
#include "platform/ui/types.h"

namespace vel {

class Session;
class TForm;

class TControl : public TComponent {
 public:
  explicit TControl(TComponent* owner, std::string_view name = {});
  ~TControl() override;

  // The kind the browser client draws ("edit", "grid" ...).
  virtual const char* ClientType() const = 0;

  // Tree.
  TControl* Parent() const { return parent_; }
  void SetParent(TControl* parent);
  const std::vector<TControl*>& Controls() const { return children_; }
  // The form this control is drawn in (itself for a form), or nullptr.
  TForm* ParentForm() const;

  // Layout.
  int Left() const { return left_; }
  int Top() const { return top_; }
  int Width() const { return width_; }
  int Height() const { return height_; }
  void SetLeft(int v);
  void SetTop(int v);
  void SetWidth(int v);
  void SetHeight(int v);
  void SetBounds(int left, int top, int width, int height);
  TAlign Align() const { return align_; }
  void SetAlign(TAlign a);

  // State.
  bool Visible() const { return visible_; }
  virtual void SetVisible(bool v);
  void Show() { SetVisible(true); }
  void Hide() { SetVisible(false); }
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool e);
  const std::string& Hint() const { return hint_; }
  void SetHint(std::string h);
  TColor Color() const { return color_; }
  void SetColor(TColor c);
  TColor FontColor() const { return font_color_; }
  void SetFontColor(TColor c);
  bool FontBold() const { return font_bold_; }
  void SetFontBold(bool b);
  int FontSize() const { return font_size_; }
  void SetFontSize(int pt);
  // The field's error marker: the field drawn red with the message as its tooltip;
  // an empty text clears it.
  const std::string& ErrorText() const { return error_; }
  void SetErrorText(std::string e);
  // True when the control and all its parents are visible / enabled.
  bool Showing() const;
  bool EnabledChain() const;

  // Asks the browser to focus this control after the current event.
  void SetFocus();
  // The place among the parent's controls that Enter and Tab follow: the order the
  // controls were placed in, unless set (setting one moves the others along).
  int TabOrder() const;
  void SetTabOrder(int order);
  // False: Enter and Tab pass the control by (a click still reaches it).
  bool TabStop() const { return tab_stop_; }
  void SetTabStop(bool t) {
    if (t != tab_stop_) {
      tab_stop_ = t;
      Changed();
    }
  }

  TNotifyEvent OnClick, OnDblClick, OnEnter, OnExit;
  TKeyEvent OnKeyDown;

  // Marks the control for sending with the next answer.
  void Changed() {
    if (!dirty_ || !sent_) NoteChanged();
  }

 protected:
  // What the session and the renderer use (Session is a friend); controls
  // override them.
  uint32_t ClientId() const { return id_; }
  // Writes every property the client draws.
  virtual void Render(Props p) const;
  // Properties that a control made outside this layer adds as a JSON object;
  // written after the ones above, so a key set here wins.
  virtual void Render(Json&) const {}
  // Handles one browser event; false when the event is unknown to this control.
  virtual bool HandleEvent(const std::string& event, const Json& args);
  // Events that the control accepts even when hidden or under a modal form
  // (timers, hidden receivers, grid pages).
  virtual bool AcceptsWhileHidden(const std::string&) const { return false; }
  virtual bool AcceptsUnderModal(const std::string& event) const { return AcceptsWhileHidden(event); }
  // Events that only read what the control shows, taken while it is disabled too
  // (a disabled grid still draws its rows).
  virtual bool AcceptsWhileDisabled(const std::string&) const { return false; }
  // A control that takes no typing now (read-only, or its dataset cannot edit).
  virtual bool ReadOnlyNow() const { return false; }

  // Runs a key event through the form's key preview, then the control's handler.
  void DoKeyDown(int key, TShiftState shift);
  // Client events the control asks for beyond the ones it always sends.
  virtual void ClientEvents(TClientEvents& ev) const;
  Session* session() const { return session_; }
  Session* session_ = nullptr;  // set when first drawn (forms: when made)

 private:
  friend class Session;
  void AddChild(TControl* c);
  void RemoveChild(TControl* c);
  void MarkUnsent();
  void NoteChanged();  // tells the session which drawn control to send again

  TControl* parent_ = nullptr;
  std::vector<TControl*> children_;
  std::vector<TControl*> tab_list_;  // children in tab order
  std::string hint_;
  std::string error_;
  int left_ = 0, top_ = 0, width_ = 100, height_ = 25;
  TColor color_ = clNone, font_color_ = clNone;
  uint32_t id_ = 0;
  TAlign align_ = alNone;
  uint8_t font_size_ = 0;
  bool font_bold_ = false;
  bool visible_ = true;
  bool enabled_ = true;
  bool tab_stop_ = true;
  bool sent_ = false;
  bool dirty_ = true;
};

// Containers that place child controls: panels, group boxes, scroll boxes, tab sheets.
class TWinControl : public TControl {
 public:
  using TControl::TControl;
};

}  // namespace vel
