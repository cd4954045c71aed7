/*
 * Runs a window from creation to closing. The constructor enters the form in the current session,
 * Show brings it to the front, and a close takes one of three paths chosen by modal_: a plain form
 * closes on the spot, an async one closes and then calls its callback, and a waiting one only
 * records a result for the ShowModal parked in its fiber. OnCloseQuery and OnClose can refuse on
 * each path. A caFree close may destroy the form, so whatever is needed afterwards is copied to
 * locals first.
 */
#include "platform/ui/form.h"

#include <boost/context/fiber.hpp>

#include "platform/core/errors.h"
#include "platform/ui/application.h"
#include "platform/ui/fiber.h"
#include "platform/ui/session.h"
#include "platform/ui/protocol.h"
#include "platform/ui/session_internal.h"

namespace vel {

// Starts hidden. Built outside a session, the form keeps session_ null, which is why later uses
// test it.
TForm::TForm(TComponent* owner, std::string_view name) : TWinControl(owner, name) {
  TControl::SetVisible(false);
  SetBounds(0, 0, 640, 480);
  if (Session* s = Session::CurrentOrNull()) {
    session_ = s;
    SessionAccess::AddForm(*s, this);
  }
}

// The wait record lives on the stack of the parked ShowModal, so this flag can still be read there
// once the form is gone.
TForm::~TForm() {
  if (wait_) wait_->gone = true;
  if (session_) SessionAccess::RemoveForm(*session_, this);
}

void TForm::SetCaption(std::string c) {
  if (c != caption_) {
    caption_ = std::move(c);
    Changed();
  }
}
void TForm::SetBorderStyle(TFormBorderStyle b) {
  if (b != border_) {
    border_ = b;
    Changed();
  }
}
void TForm::SetBorderIcons(TBorderIcons i) {
  if (i != icons_) {
    icons_ = i;
    Changed();
  }
}
void TForm::SetWindowState(TWindowState s) {
  if (s != state_) {
    state_ = s;
    Changed();
  }
}
void TForm::SetPosition(TPosition p) {
  if (p != position_) {
    position_ = p;
    Changed();
  }
}
void TForm::SetEnterAsTab(bool b) {
  if (b != enter_as_tab_) {
    enter_as_tab_ = b;
    Changed();
  }
}

// The flag is set before the handler runs, so an OnCreate that calls Show does not run itself
// again.
void TForm::DoCreate() {
  if (created_) return;
  created_ = true;
  if (OnCreate) OnCreate(*this);
}

void TForm::DoDestroy() {
  if (destroyed_) return;
  destroyed_ = true;
  if (OnDestroy) OnDestroy(*this);
}

// Takes a new z only when going from hidden to visible, and does not run OnShow.
void TForm::SetVisible(bool v) {
  if (v == Visible()) return;
  if (v && session_) z_ = SessionAccess::NextZ(*session_);
  TControl::SetVisible(v);
}

void TForm::Show() {
  DoCreate();
  bool was = Visible();
  if (session_) z_ = SessionAccess::NextZ(*session_);  // brought to the front even when already shown
  Changed();
  // The base setter is called directly because the override would take a second z.
  TControl::SetVisible(true);
  if (!was && OnShow) OnShow(*this);
}

int TForm::ShowModal() {
  Session* s = Session::CurrentOrNull();
  Fiber* f = Fiber::Current();
  if (!s || !f) throw Exception("ShowModal só pode ser usado durante um evento da sessão");
  if (s->Ending()) throw EAbort();
  if (Modal()) throw Exception("Não é possível tornar modal uma janela já aberta como modal");
  ModalWait w{this, f};
  modal_result_ = mrNone;
  modal_ = ModalKind::Waiting;
  wait_ = &w;
  // OnCreate or OnShow may throw; the form must not stay marked modal, nor wait_ point into a dead
  // stack frame.
  try {
    Show();
  } catch (...) {
    wait_ = nullptr;
    modal_ = ModalKind::None;
    TControl::SetVisible(false);
    throw;
  }
  SessionAccess::PushModal(*s, &w);
  TCloseAction action = caHide;
  for (;;) {
    f->Suspend();
    // From here only locals may be used: s, f and w are on the fiber's stack, while the members
    // went with the form.
    if (w.gone) return mrCancel;  // freed while shown; `this` is gone
    if (s->Ending()) {
      wait_ = nullptr;
      modal_ = ModalKind::None;
      throw EAbort();
    }
    // The wait is registered again before each further Suspend.
    if (modal_result_ == mrNone && Visible()) {  // woken for nothing
      SessionAccess::PushModal(*s, &w);
      continue;
    }
    if (modal_result_ == mrNone) modal_result_ = mrCancel;  // hidden by code
    bool may = false;
    try {
      // An EAbort from a close handler is silent and other exceptions go to the application; both
      // leave may false, so the form stays open. The library's forced unwind of a dropped fiber
      // has to pass through.
      may = CloseQueryAndClose(action);
    } catch (const boost::context::detail::forced_unwind&) {
      throw;
    } catch (const EAbort&) {
    } catch (const std::exception& e) {
      s->Application().HandleException(*s, e);
    }
    // The close handlers may themselves have freed the form.
    if (w.gone) return mrCancel;
    if (!may) {
      modal_result_ = mrNone;
      TControl::SetVisible(true);
      SessionAccess::PushModal(*s, &w);
      continue;
    }
    break;
  }
  // Read before FreeInstance, after which the member may no longer exist.
  int result = modal_result_;
  wait_ = nullptr;
  modal_ = ModalKind::None;
  TControl::SetVisible(false);
  Changed();
  if (action == caFree) s->FreeInstance(*this);
  return result;
}

void TForm::ShowModalAsync(std::function<void(int)> done) {
  if (Modal()) throw Exception("Não é possível tornar modal uma janela já aberta como modal");
  modal_result_ = mrNone;
  modal_ = ModalKind::Async;
  async_done_ = std::move(done);
  Show();
}

void TForm::FinishAsyncModal() {
  TCloseAction action = caHide;
  if (!CloseQueryAndClose(action)) {
    modal_result_ = mrNone;
    return;
  }
  int r = modal_result_;
  modal_ = ModalKind::None;
  TControl::SetVisible(false);
  Changed();
  // The callback is moved out so that it outlives the form, and runs last, when the form is no
  // longer modal and may be freed. A refusal above leaves it stored for the next attempt.
  auto done = std::move(async_done_);
  async_done_ = nullptr;
  if (action == caFree && session_) session_->FreeInstance(*this);
  if (done) done(r);
}

// A refused query returns before OnClose runs. Otherwise action starts as caHide, and anything but
// caNone lets the caller hide the form.
bool TForm::CloseQueryAndClose(TCloseAction& action) {
  bool can = true;
  if (OnCloseQuery) OnCloseQuery(*this, can);
  if (!can) return false;
  action = caHide;
  if (OnClose) OnClose(*this, action);
  return action != caNone;
}

void TForm::SetModalResult(int mr) {
  modal_result_ = mr;
  if (mr == mrNone) return;
  if (modal_ == ModalKind::Waiting) return;  // the waiting ShowModal closes it
  if (modal_ == ModalKind::Async) {
    FinishAsyncModal();
    return;
  }
  Close();
}

// A waiting form is not hidden here: a missing result becomes mrCancel and ShowModal does the rest
// when its fiber resumes.
void TForm::Close() {
  if (modal_ == ModalKind::Waiting) {
    if (modal_result_ == mrNone) modal_result_ = mrCancel;
    return;
  }
  if (modal_ == ModalKind::Async) {
    if (modal_result_ == mrNone) modal_result_ = mrCancel;
    FinishAsyncModal();
    return;
  }
  if (!Visible()) return;
  TCloseAction action = caHide;
  if (!CloseQueryAndClose(action)) return;
  TControl::SetVisible(false);
  // Closing the main form ends the session, so caFree is not looked at.
  if (session_ && SessionAccess::IsMainForm(*session_, this)) {
    session_->Terminate({});
    return;
  }
  if (action == caFree && session_) session_->FreeInstance(*this);
}

void TForm::Render(Props p) const {
  TControl::Render(p);
  p["cap"] = caption_;
  p["bs"] = static_cast<int>(border_);
  p["bi"] = icons_;
  if (state_ == wsMaximized) p["max"] = true;
  if (position_ == poScreenCenter) p["center"] = true;
  if (modal_ != ModalKind::None) p["modal"] = true;
  if (enter_as_tab_) p["eat"] = true;
  p["z"] = z_;
}

bool TForm::HandleEvent(const std::string& event, const Json& args) {
  if (event == "close") {
    // Checked here too, whatever the browser sends: with only minimize and maximize, icons_ is 6
    // and 6 & 1 is 0, so the event is refused.
    if (!(icons_ & biSystemMenu) || border_ == bsNone) return false;  // no close button to press
    Close();
    return true;
  }
  return TWinControl::HandleEvent(event, args);
}

}  // namespace vel
