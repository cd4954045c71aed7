// Session: one browser session with its own instances of every form and module.
//
// The server runs a session's events one at a time (Deliver, Execute, Attach are
// never called concurrently for one session). Each event runs its handler in a
// fiber; a handler inside ShowModal parks its fiber and the session serves the
// next events until the modal form closes. After each event the session sends
// the browser one answer with everything that changed.
#pragma once

#include <atomic>
#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/clock.h"
#include "platform/core/errors.h"
#include "platform/ui/json_fwd.h"

namespace vel {

class TApplication;
class TControl;
class TForm;
class Fiber;
struct ModalWait;

enum class TToastKind : uint8_t { tkSuccess, tkError, tkInfo, tkLog };
using enum TToastKind;
// The icon of a pop-up notice.
enum class TAlertKind : uint8_t { akWarning, akError, akInfo, akQuestion, akSuccess };
using enum TAlertKind;

struct DownloadEntry {
  std::string path;  // file on the server
  std::string name;  // name the browser saves it under
  bool removeAfter = false;
};

class Session {
 public:
  using Sender = std::function<void(std::string)>;
  using UrlParamMap = std::map<std::string, std::string>;

  Session(TApplication& app, std::string id, UrlParamMap params);
  ~Session();
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  // The session whose event is running on this thread.
  static Session& Current();  // throws outside a session
  static Session* CurrentOrNull();

  const std::string& Id() const { return id_; }
  // A public tag of the page that started the session (checked on reconnect).
  const std::string& PageTag() const { return page_tag_; }
  const UrlParamMap& UrlParams() const { return params_; }
  std::string UrlParam(std::string_view name) const;
  TApplication& Application() const { return app_; }
  // Owner of the session's forms and modules.
  TComponent& Root() { return root_; }

  // The session's single instance of T, created (and its OnCreate run) on first use.
  template <class T>
  T& Instance();
  // The instance of T when the session has made one, else null (none is made).
  template <class T>
  T* ExistingInstance();
  // Frees an instance after the running event (the next use creates a new one).
  void FreeInstance(TComponent& obj);

  // The browser.
  void AddJS(std::string code);
  void Toast(std::string text, TToastKind kind = tkInfo, int timeoutMs = 3000);
  // A notice in the middle of the page, `width` pixels wide: with a timer it goes by
  // itself and has no buttons; with 0 the user closes it (OK or its close button).
  void Alert(std::string title, std::string text, TAlertKind kind, int timerMs, int width);
  // The screen mask; sent at once, so a long handler can show its progress.
  void ShowMask(std::string text);
  void HideMask();
  // Offers a file for download; returns its URL (valid for this session only).
  std::string Download(const std::string& path, std::string fileName, bool removeAfter = false);
  const DownloadEntry* FindDownload(std::string_view token) const;
  // The session's own folder for temporary files (made on first use) and the
  // URL under which the session's browser reads a file of it. CacheFolderPath
  // names the folder without making it: most sessions never write a file.
  const std::string& CacheFolder();
  const std::string& CacheFolderPath();
  std::string CacheUrl(std::string_view fileName) const;
  // Ends the session after the running event; the browser shows the message.
  void Terminate(std::string message);

  // Transport.
  void Attach(Sender send);  // a browser connected: draws everything again
  void Detach();
  bool Attached() const { return static_cast<bool>(send_); }
  void Deliver(std::string_view message);
  // Runs fn as an event handler (in a fiber) and sends the answer.
  void Execute(const std::function<void()>& fn);
  // Runs fn later as an event of this session, on the session's own executor
  // (never beside another of its events), after the running event ends. Any
  // thread may call it; a job posted to an ended session is dropped.
  void Post(std::function<void()> fn);
  // The executor behind Post: the server's strand of the session. Without one
  // (a session driven by the test client) jobs wait for RunPosted.
  void SetPoster(std::function<void(std::function<void()>)> poster);
  // Runs the jobs waiting for a session without an executor; returns how many ran.
  size_t RunPosted();
  // Frees every form and module; parked handlers are unwound first.
  void End(std::string message);
  bool Ended() const { return ended_; }
  bool Ending() const { return ending_; }
  std::function<void(Session&)> OnEnded;

  std::chrono::steady_clock::time_point LastActivity() const { return last_activity_.load(); }
  void Touch() { last_activity_.store(SteadyNow()); }

  // Sends what changed so far without waiting for the event to end.
  void FlushNow() { Flush(false); }
  // How many controls the session holds (benchmarks and tests).
  size_t ControlCount() const { return controls_.size(); }

 private:
  // The side of a session that the controls and forms of this layer use: reached
  // through SessionAccess (session_internal.h), which screens never include.
  friend class SessionAccess;
  TControl* FindControl(uint32_t id) const;
  void ControlGone(TControl* c);
  void QueueDelete(uint32_t id);
  // A drawn control changed; a control may have to be drawn anew.
  void NoteChanged(TControl* c);
  void NoteTreeChanged() { walk_ = true; }
  void RequestFocus(TControl* c);
  void AddForm(TForm* f);
  void RemoveForm(TForm* f);
  void PushModal(ModalWait* w);
  void RemoveModal(ModalWait* w);
  TForm* TopModal() const;
  unsigned NextZ() { return ++z_; }
  bool IsMainForm(const TForm* f) const { return f == main_form_; }
  // A one-time operation for the browser, sent with the next answer.
  void AddOp(Json op);

 private:
  struct InstanceSlot {
    std::unique_ptr<TComponent> obj;
    void (*destroy)(TComponent&) = nullptr;
    bool creating = false;
  };
  static size_t NewInstanceSlot();
  template <class T>
  static size_t SlotOf() {
    static const size_t slot = NewInstanceSlot();
    return slot;
  }
  InstanceSlot& Slot(size_t slot);
  void Created(size_t slot);

  void Start();
  void Run(std::function<void()> fn);
  void Guarded(const std::function<void()>& fn);
  void ResumeClosedModals();
  void RunDeferred();
  // answer: the event's answer (carries its ack); else an update sent mid-handler.
  void Flush(bool answer = true);
  // A control's properties after the opening brace of their object.
  static void WriteProps(const TControl& c, std::string& text);
  void Send(Json msg);
  void Refuse(uint64_t seq, const std::string& why);
  void FreeAll();

  TApplication& app_;
  std::string id_, page_tag_;
  UrlParamMap params_;
  TComponent root_;
  Sender send_;
  std::atomic<std::chrono::steady_clock::time_point> last_activity_;
  std::unordered_map<uint32_t, TControl*> controls_;
  uint32_t next_id_ = 0;
  std::vector<TForm*> forms_;
  TForm* main_form_ = nullptr;
  std::vector<ModalWait*> modals_;
  std::vector<std::unique_ptr<Fiber>> parked_;
  std::vector<uint32_t> deletes_;
  // The drawn controls changed since the last answer, and whether the answer must
  // walk the forms instead (controls not drawn yet, or drawn anew).
  std::vector<TControl*> changed_;
  bool walk_ = true;
  std::vector<Json> oneshots_;
  TControl* focus_ = nullptr;
  std::vector<TComponent*> deferred_free_;
  std::map<std::string, DownloadEntry, std::less<>> downloads_;
  std::string cache_folder_;
  bool cache_made_ = false;
  std::string terminate_message_;
  std::string refused_;
  uint64_t ack_ = 0;
  uint64_t events_ = 0;         // events delivered to a control
  bool unknown_event_ = false;  // the last one's control did not know it
  bool answer_due_ = false;
  bool reset_ = false;
  unsigned z_ = 0;
  bool started_ = false;
  bool terminating_ = false;
  bool ending_ = false;
  std::atomic<bool> ended_{false};  // read by the server's other threads
  std::mutex post_mu_;
  std::function<void(std::function<void()>)> poster_;
  std::vector<std::function<void()>> posted_;
  // Instances by slot and in order of creation (freed in reverse).
  std::vector<InstanceSlot> instances_;
  std::vector<size_t> creation_order_;
};

// What ShowModal waits on (lives on the waiting fiber's stack).
struct ModalWait {
  TForm* form = nullptr;
  Fiber* fiber = nullptr;
  bool gone = false;  // the form was freed while shown
};

template <class T>
T* Session::ExistingInstance() {
  size_t slot = SlotOf<T>();
  if (slot >= instances_.size() || !instances_[slot].obj) return nullptr;
  return static_cast<T*>(instances_[slot].obj.get());
}

template <class T>
T& Session::Instance() {
  const size_t slot = SlotOf<T>();
  InstanceSlot& s = Slot(slot);
  if (s.obj) return static_cast<T&>(*s.obj);
  if (s.creating) throw Exception("Criação recursiva de uma instância da sessão");
  s.creating = true;
  try {
    auto p = std::make_unique<T>(&root_);
    T& ref = *p;
    InstanceSlot& again = Slot(slot);
    again.obj = std::move(p);
    again.destroy = [](TComponent& c) {
      if constexpr (requires(T & t) { t.DoDestroy(); }) static_cast<T&>(c).DoDestroy();
    };
    again.creating = false;
    Created(slot);
    if constexpr (requires(T & t) { t.DoCreate(); }) ref.DoCreate();
    return ref;
  } catch (...) {
    InstanceSlot& failed = Slot(slot);
    failed.creating = false;
    failed.obj.reset();
    throw;
  }
}

// The current session's single instance of T: the body of every accessor,
//   TfrmRecepcao& frmRecepcao() { return vel::SessionInstance<TfrmRecepcao>(); }
template <class T>
T& SessionInstance() {
  return Session::Current().Instance<T>();
}

}  // namespace vel
