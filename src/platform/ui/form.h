// TForm: a window of the session (main form, dialog, register screen).
//
// A form is shown with Show() or ShowModal(). ShowModal() waits, inside the
// handler that called it, until the form closes, and returns its ModalResult;
// the session goes on serving events meanwhile (the handler's fiber is parked).
#pragma once

#include <functional>
#include <string>

#include "platform/ui/control.h"

namespace vel {

enum class TFormBorderStyle : uint8_t { bsSizeable, bsDialog, bsSingle, bsNone, bsToolWindow };
using enum TFormBorderStyle;
enum TBorderIcon : uint8_t { biSystemMenu = 1, biMinimize = 2, biMaximize = 4 };
using TBorderIcons = uint8_t;
enum class TWindowState : uint8_t { wsNormal, wsMaximized };
using enum TWindowState;
enum class TPosition : uint8_t { poDesigned, poScreenCenter };
using enum TPosition;
enum class TCloseAction : uint8_t { caNone, caHide, caFree, caMinimize };
using enum TCloseAction;

class TForm : public TWinControl {
 public:
  explicit TForm(TComponent* owner, std::string_view name = {});
  ~TForm() override;
  const char* ClientType() const override { return "form"; }

  const std::string& Caption() const { return caption_; }
  void SetCaption(std::string c);
  TFormBorderStyle BorderStyle() const { return border_; }
  void SetBorderStyle(TFormBorderStyle b);
  TBorderIcons BorderIcons() const { return icons_; }
  void SetBorderIcons(TBorderIcons i);
  TWindowState WindowState() const { return state_; }
  void SetWindowState(TWindowState s);
  TPosition Position() const { return position_; }
  void SetPosition(TPosition p);
  bool KeyPreview() const { return key_preview_; }
  void SetKeyPreview(bool k) {
    key_preview_ = k;
    Changed();
  }
  // Enter moves to the next field and Ctrl+Up to the previous one (browser side).
  bool EnterAsTab() const { return enter_as_tab_; }
  void SetEnterAsTab(bool b);

  int ModalResult() const { return modal_result_; }
  // On a modal form: closes it and ShowModal returns mr. On another form a
  // non-zero result closes it.
  void SetModalResult(int mr);
  bool Modal() const { return modal_ != ModalKind::None; }

  void SetVisible(bool v) override;
  void Show();
  int ShowModal();
  // Shown over the others like a modal form, but the caller goes on at once;
  // done (if set) runs with the modal result when the form closes.
  void ShowModalAsync(std::function<void(int)> done = {});
  void Close();

  std::function<void(TForm&)> OnCreate, OnShow, OnDestroy;
  std::function<void(TForm&, TCloseAction&)> OnClose;
  std::function<void(TForm&, bool& CanClose)> OnCloseQuery;

  // OnCreate once (the session's accessors call it after construction, Show
  // calls it for forms made otherwise); OnDestroy before the form is freed.
  void DoCreate();
  void DoDestroy();

 private:
  friend class Session;
  friend class TButton;
  enum class ModalKind : uint8_t { None, Waiting, Async };
  // Runs OnCloseQuery and OnClose; true when the form may hide.
  bool CloseQueryAndClose(TCloseAction& action);
  void FinishAsyncModal();

  std::string caption_;
  std::function<void(int)> async_done_;
  struct ModalWait* wait_ = nullptr;  // the ShowModal waiting on this form
  int modal_result_ = mrNone;
  unsigned z_ = 0;  // order of showing: the last shown is on top
  TFormBorderStyle border_ = bsSizeable;
  TBorderIcons icons_ = biSystemMenu | biMinimize | biMaximize;
  TWindowState state_ = wsNormal;
  TPosition position_ = poScreenCenter;
  ModalKind modal_ = ModalKind::None;
  bool key_preview_ = false;
  bool enter_as_tab_ = false;
  bool created_ = false;
  bool destroyed_ = false;

 protected:
  void Render(Props p) const override;
  bool HandleEvent(const std::string& event, const Json& args) override;
};

// A frame: a reusable group of controls placed inside a form (or a tab) and
// created and freed with it or at run time.
class TFrame : public TWinControl {
 public:
  using TWinControl::TWinControl;
  const char* ClientType() const override { return "panel"; }
};

// A data module: non-visual components of the session (datasets, providers).
class TDataModule : public TComponent {
 public:
  using TComponent::TComponent;
  std::function<void(TDataModule&)> OnCreate, OnDestroy;
  void DoCreate() {
    if (created_) return;
    created_ = true;
    if (OnCreate) OnCreate(*this);
  }
  void DoDestroy() {
    if (destroyed_) return;
    destroyed_ = true;
    if (OnDestroy) OnDestroy(*this);
  }

 private:
  bool created_ = false, destroyed_ = false;
};

}  // namespace vel
