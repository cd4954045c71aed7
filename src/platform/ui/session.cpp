#include "platform/ui/session.h"
#include "platform/ui/session_internal.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <boost/context/fiber.hpp>
#include <filesystem>
#include <system_error>

#include "platform/core/after_answer.h"
#include "platform/core/errors.h"
#include "platform/ui/application.h"
#include "platform/ui/control.h"
#include "platform/ui/fiber.h"
#include "platform/ui/form.h"
#include "platform/ui/url.h"
#include "platform/ui/protocol.h"

namespace vel {

void SessionAccess::AddOp(Session& s, Json op) { s.AddOp(std::move(op)); }

namespace {
thread_local Session* t_session = nullptr;

// The session of the running event, for this thread.
struct SessionScope {
  Session* prev;
  explicit SessionScope(Session* s) : prev(t_session) { t_session = s; }
  ~SessionScope() { t_session = prev; }
};

constexpr size_t kMaxPendingOps = 200;
constexpr size_t kMaxDownloads = 100;
}  // namespace

// Not inline: a handler's fiber may continue on another thread after ShowModal,
// so the thread-local must be read afresh on every call.
__attribute__((noinline)) Session* Session::CurrentOrNull() { return t_session; }

__attribute__((noinline)) Session& Session::Current() {
  if (!t_session) throw Exception("Nenhuma sessão ativa");
  return *t_session;
}

Session::Session(TApplication& app, std::string id, UrlParamMap params)
    : app_(app), id_(std::move(id)), page_tag_(RandomHex(8)), params_(std::move(params)) {
  Touch();
}

Session::~Session() {
  if (!ended_) End({});
}

std::string Session::UrlParam(std::string_view name) const {
  auto it = params_.find(std::string(name));
  return it == params_.end() ? std::string() : it->second;
}

size_t Session::NewInstanceSlot() {
  static std::atomic<size_t> next{0};
  return next++;
}

Session::InstanceSlot& Session::Slot(size_t slot) {
  if (slot >= instances_.size()) instances_.resize(slot + 1);
  return instances_[slot];
}

void Session::Created(size_t slot) { creation_order_.push_back(slot); }

void Session::FreeInstance(TComponent& obj) {
  for (TComponent* c : deferred_free_)
    if (c == &obj) return;
  deferred_free_.push_back(&obj);
}

void Session::RunDeferred() {
  // A form that a parked ShowModal waits on (or what owns it) stays until that
  // ShowModal has returned: a picker let go after its answer and shown again in
  // the same event is in use again, and freeing it would hand the waiting handler
  // a form that is gone.
  auto waited = [this](const TComponent* obj) {
    for (const ModalWait* w : modals_) {
      if (w->gone) continue;  // its form is gone: nothing to read
      for (const TComponent* c = w->form; c; c = c->Owner())
        if (c == obj) return true;
    }
    return false;
  };
  for (;;) {
    auto it =
        std::find_if(deferred_free_.rbegin(), deferred_free_.rend(), [&waited](const TComponent* c) { return !waited(c); });
    if (it == deferred_free_.rend()) break;
    TComponent* obj = *it;
    deferred_free_.erase(std::next(it).base());
    bool instance = false;
    for (InstanceSlot& s : instances_) {
      if (s.obj.get() != obj) continue;
      instance = true;
      Run([&s] {
        if (s.destroy) s.destroy(*s.obj);
      });
      SessionScope scope(this);
      s.obj.reset();
      break;
    }
    if (instance || !obj->Owner()) continue;
    // A form made at run time: freed by its owner.
    if (auto* f = dynamic_cast<TForm*>(obj)) Run([f] { f->DoDestroy(); });
    SessionScope scope(this);
    obj->Owner()->Free(obj);
  }
}

// --- browser operations ---

void Session::AddOp(Json op) {
  if (!send_ && oneshots_.size() >= kMaxPendingOps) return;  // nobody to show them to
  oneshots_.push_back(std::move(op));
}

void Session::AddJS(std::string code) { AddOp({{"op", "js"}, {"code", std::move(code)}}); }

void Session::Toast(std::string text, TToastKind kind, int timeoutMs) {
  static const char* kinds[] = {"success", "error", "info", "log"};
  AddOp({{"op", "toast"}, {"text", std::move(text)}, {"kind", kinds[static_cast<int>(kind)]}, {"ms", timeoutMs}});
}

void Session::Alert(std::string title, std::string text, TAlertKind kind, int timerMs, int width) {
  static const char* kinds[] = {"warning", "error", "info", "question", "success"};
  AddOp({{"op", "alert"},
         {"title", std::move(title)},
         {"text", std::move(text)},
         {"kind", kinds[static_cast<int>(kind)]},
         {"ms", timerMs > 0 ? timerMs : 0},
         {"width", width > 0 ? width : 0}});
}

void Session::ShowMask(std::string text) {
  AddOp({{"op", "mask"}, {"text", std::move(text)}});
  Flush(false);
}

void Session::HideMask() {
  AddOp({{"op", "mask"}, {"text", nullptr}});
  Flush(false);
}

std::string Session::Download(const std::string& path, std::string fileName, bool removeAfter) {
  if (downloads_.size() >= kMaxDownloads) {
    auto oldest = downloads_.begin();
    if (oldest->second.removeAfter) {
      std::error_code ec;
      std::filesystem::remove(oldest->second.path, ec);
    }
    downloads_.erase(oldest);
  }
  std::string token = RandomHex(16);
  std::string url = "/download/" + token + "/" + UrlEncode(fileName);
  AddOp({{"op", "download"}, {"url", url}, {"name", fileName}});
  downloads_.emplace(token, DownloadEntry{path, std::move(fileName), removeAfter});
  return url;
}

const DownloadEntry* Session::FindDownload(std::string_view token) const {
  auto it = downloads_.find(token);
  return it == downloads_.end() ? nullptr : &it->second;
}

const std::string& Session::CacheFolderPath() {
  if (cache_folder_.empty())
    cache_folder_ = (std::filesystem::absolute(app_.TempFolder) / "sessions" / page_tag_).string() + "/";
  return cache_folder_;
}

const std::string& Session::CacheFolder() {
  CacheFolderPath();
  if (!cache_made_) {
    std::filesystem::create_directories(cache_folder_);
    cache_made_ = true;
  }
  return cache_folder_;
}

std::string Session::CacheUrl(std::string_view fileName) const { return "/cache/" + UrlEncode(fileName); }

void Session::Terminate(std::string message) {
  terminating_ = true;
  terminate_message_ = message.empty() ? app_.SessionEndedText : std::move(message);
}

// --- controls ---

TControl* Session::FindControl(uint32_t id) const {
  auto it = controls_.find(id);
  return it == controls_.end() ? nullptr : it->second;
}

void Session::ControlGone(TControl* c) {
  if (c->id_) {
    controls_.erase(c->id_);
    if (c->sent_) deletes_.push_back(c->id_);
  }
  if (focus_ == c) focus_ = nullptr;
  std::erase(changed_, c);
  for (auto& p : deferred_free_)
    if (p == c) p = nullptr;
  std::erase(deferred_free_, nullptr);
}

void Session::QueueDelete(uint32_t id) { deletes_.push_back(id); }

void Session::NoteChanged(TControl* c) {
  if (c->sent_) changed_.push_back(c);
  else walk_ = true;
}

void Session::RequestFocus(TControl* c) {
  focus_ = c;
  // A control not drawn yet tells the session when it goes, so that the focus of
  // a control freed in the same event is dropped instead of read after the free.
  c->session_ = this;
}

void Session::AddForm(TForm* f) {
  forms_.push_back(f);
  walk_ = true;
}

void Session::RemoveForm(TForm* f) {
  std::erase(forms_, f);
  if (main_form_ == f) main_form_ = nullptr;
  for (ModalWait* w : modals_)
    if (w->form == f) w->gone = true;
}

void Session::PushModal(ModalWait* w) { modals_.push_back(w); }

void Session::RemoveModal(ModalWait* w) { std::erase(modals_, w); }

TForm* Session::TopModal() const {
  TForm* top = nullptr;
  for (TForm* f : forms_)
    if (f->Modal() && f->Visible() && (!top || f->z_ > top->z_)) top = f;
  return top;
}

// --- running events ---

void Session::Guarded(const std::function<void()>& fn) {
  try {
    fn();
  } catch (const boost::context::detail::forced_unwind&) {
    throw;
  } catch (const EAbort&) {
  } catch (const std::exception& e) {
    try {
      app_.HandleException(*this, e);
    } catch (const boost::context::detail::forced_unwind&) {
      throw;
    } catch (...) {
    }
  } catch (...) {
    try {
      app_.HandleException(*this, Exception("Erro desconhecido"));
    } catch (const boost::context::detail::forced_unwind&) {
      throw;
    } catch (...) {
    }
  }
}

void Session::Run(std::function<void()> fn) {
  SessionScope scope(this);
  auto guard = [](void* self, const std::function<void()>& body) { static_cast<Session*>(self)->Guarded(body); };
  auto fiber = std::make_unique<Fiber>(std::move(fn), guard, this);
  if (!fiber->Resume()) parked_.push_back(std::move(fiber));
  ResumeClosedModals();
}

void Session::ResumeClosedModals() {
  SessionScope scope(this);
  for (bool again = true; again;) {
    again = false;
    for (size_t i = modals_.size(); i-- > 0;) {
      ModalWait* w = modals_[i];
      bool closed = ending_ || w->gone || w->form->ModalResult() != mrNone || !w->form->Visible();
      if (!closed) continue;
      modals_.erase(modals_.begin() + static_cast<long>(i));
      Fiber* f = w->fiber;  // w lives on f's stack: not touched after this
      if (f->Resume()) std::erase_if(parked_, [f](auto& p) { return p.get() == f; });
      again = true;
      break;
    }
  }
}

void Session::Deliver(std::string_view message) {
  if (ended_ || ending_) return;
  // What the event let go of is freed after its answer (Flush) has gone out.
  TAnswerScope later;
  Touch();
  std::string error;
  auto m = ParseEvent(message, error);
  if (!m) {
    Refuse(RefusedSeq(message), error);
    return;
  }
  TControl* c = FindControl(m->control);
  if (!c) {
    Refuse(m->seq, "Componente inexistente.");
    return;
  }
  TForm* form = c->ParentForm();
  bool hiddenOk = c->AcceptsWhileHidden(m->event);
  if (!form || !form->Visible() || (!hiddenOk && !c->Showing())) {
    Refuse(m->seq, "Componente invisível.");
    return;
  }
  if (!c->EnabledChain() && !c->AcceptsWhileDisabled(m->event)) {
    Refuse(m->seq, "Componente desabilitado.");
    return;
  }
  TForm* top = TopModal();
  if (top && top != form && !c->AcceptsUnderModal(m->event)) {
    Refuse(m->seq, "Há uma janela modal aberta.");
    return;
  }
  if (m->event == "change") {
    if (c->ReadOnlyNow()) {
      Refuse(m->seq, "Componente somente leitura.");
      return;
    }
    c->Changed();  // the answer carries the value as the server stored it
  }
  ack_ = m->seq;
  answer_due_ = true;
  // Not on this stack: a handler parked in ShowModal returns after Deliver has,
  // maybe on another thread. Whether the control knew the event is read only
  // when its handler ended within Run: the event's number tells a parked
  // handler's late end from this one's.
  const uint64_t event = ++events_;
  unknown_event_ = false;
  Run([this, c, event, ev = std::move(m->event), args = std::move(m->args)] {
    if (!c->HandleEvent(ev, args) && event == events_) unknown_event_ = true;
  });
  if (unknown_event_) refused_ = "Evento desconhecido.";
  RunDeferred();
  Flush();
  if (terminating_) End(terminate_message_);
}

void Session::Execute(const std::function<void()>& fn) {
  if (ended_ || ending_) return;
  TAnswerScope later;
  Touch();
  Run(fn);
  RunDeferred();
  Flush();
  if (terminating_) End(terminate_message_);
}

void Session::Post(std::function<void()> fn) {
  std::unique_lock lock(post_mu_);
  if (ended_) return;
  if (!poster_) {
    posted_.push_back(std::move(fn));
    return;
  }
  auto poster = poster_;
  lock.unlock();
  poster([this, fn = std::move(fn)] { Execute(fn); });
}

void Session::SetPoster(std::function<void(std::function<void()>)> poster) {
  std::lock_guard lock(post_mu_);
  poster_ = std::move(poster);
}

size_t Session::RunPosted() {
  size_t n = 0;
  for (;;) {
    std::vector<std::function<void()>> jobs;
    {
      std::lock_guard lock(post_mu_);
      jobs.swap(posted_);
    }
    if (jobs.empty()) return n;
    for (auto& fn : jobs) {
      Execute(fn);
      ++n;
    }
  }
}

void Session::Refuse(uint64_t seq, const std::string& why) {
  ack_ = seq;
  answer_due_ = true;
  refused_ = why;
  Flush();
}

void Session::Start() {
  if (app_.OnSessionStart) app_.OnSessionStart(*this);
  if (app_.MainForm && !terminating_) {
    TForm& f = app_.MainForm(*this);
    main_form_ = &f;
    f.Show();
  }
}

void Session::Attach(Sender send) {
  if (ended_) return;
  TAnswerScope later;
  Touch();
  send_ = std::move(send);
  for (TForm* f : forms_) f->MarkUnsent();
  deletes_.clear();
  reset_ = true;
  answer_due_ = true;
  if (!started_) {
    started_ = true;
    Run([this] { Start(); });
    RunDeferred();
  }
  Flush();
  if (terminating_) End(terminate_message_);
}

void Session::Detach() { send_ = nullptr; }

namespace {

// The answer's text, written as it is built: each control's properties are the
// only JSON values made, and they go straight into the text.
class AnswerText {
 public:
  explicit AnswerText(std::string& out)
      : out_(out), json_(nlohmann::detail::output_adapter<char>(out_), ' ', Json::error_handler_t::replace) {}
  // Starts the next operation: {"op":"<op>","id":<id><tail>, in one piece (op
  // and tail are the layer's own short words).
  void Op(std::string_view op, uint32_t id, std::string_view tail = {}) {
    char buf[64];
    size_t n = 0;
    if (ops_++) buf[n++] = ',';
    Put(buf, n, "{\"op\":\"");
    Put(buf, n, op);
    Put(buf, n, "\",\"id\":");
    n = static_cast<size_t>(std::to_chars(buf + n, buf + sizeof buf, id).ptr - buf);
    Put(buf, n, tail);
    out_.append(buf, n);
  }
  void Number(uint64_t n) {
    char buf[24];
    auto r = std::to_chars(buf, buf + sizeof buf, n);
    out_.append(buf, static_cast<size_t>(r.ptr - buf));
  }
  void Key(std::string_view key) {
    out_ += ",\"";
    out_ += key;
    out_ += "\":";
  }
  void Value(const Json& j) { json_.dump(j, false, false, 0); }
  void End() { out_ += '}'; }
  // A whole operation made elsewhere.
  void Whole(const Json& op) {
    if (ops_++) out_ += ',';
    Value(op);
  }
  size_t Ops() const { return ops_; }

 private:
  static void Put(char* buf, size_t& n, std::string_view s) {
    // An empty view may have no data at all, which memcpy must not be given.
    if (!s.empty()) std::memcpy(buf + n, s.data(), s.size());
    n += s.size();
  }
  std::string& out_;
  nlohmann::detail::serializer<Json> json_;
  size_t ops_ = 0;
};

// Most answers of a session's thread are alike in size: the next one starts
// with room for the last one.
thread_local size_t t_answer_room = 512;

}  // namespace

// {...} after its brace, which the caller wrote with the operation's start:
// what the control draws, written by itself into the answer's text, then
// what a control made outside the layer adds as a JSON object.
void Session::WriteProps(const TControl& c, std::string& text) {
  c.Render(Props::Into(text));
  Json extra;
  c.Render(extra);
  if (extra.is_object())
    for (auto& [k, v] : extra.items()) {
      if (text.back() != '{') text += ',';
      AppendJsonString(text, k);
      text += ':';
      AppendJson(text, v);
    }
  text += '}';
}

void Session::Flush(bool answer) {
  if (!send_) {
    deletes_.clear();
    if (answer) {
      answer_due_ = false;
      refused_.clear();
    }
    return;
  }
  std::string text;
  text.reserve(t_answer_room);
  text.append("{\"t\":\"u\",\"ops\":[", 16);
  AnswerText out(text);
  auto set = [&out, &text](TControl* c) {
    out.Op("set", c->id_, ",\"props\":{");
    WriteProps(*c, text);
    out.End();
    c->dirty_ = false;
  };
  // Draws what of c's tree is new or changed, parents before children.
  auto walk = [this, &out, &set, &text](auto& self, TControl* c, uint32_t parent) -> void {
    if (!c->sent_) {
      if (!c->id_) {
        c->id_ = ++next_id_;
        c->session_ = this;
        controls_[c->id_] = c;
      }
      out.Op("new", c->id_, ",\"p\":");
      out.Number(parent);
      text += ",\"t\":";
      AppendJsonString(text, c->ClientType());
      text.append(",\"props\":{", 10);
      WriteProps(*c, text);
      out.End();
      c->sent_ = true;
      c->dirty_ = false;
    } else if (c->dirty_) {
      set(c);
    }
    for (TControl* ch : c->children_) self(self, ch, c->id_);
  };
  for (uint32_t id : deletes_) {
    out.Op("del", id);
    out.End();
  }
  deletes_.clear();
  if (walk_) {
    // A control that a rendering changed after the walk passed it waits for the
    // next answer, as before.
    walk_ = false;
    for (size_t i = 0; i < forms_.size(); ++i) {
      TForm* f = forms_[i];
      if (f->sent_ || f->Visible()) walk(walk, f, 0);
    }
    std::erase_if(changed_, [](TControl* c) { return !c->dirty_; });
  } else {
    // Only drawn controls changed: those alone, parents before children (ids go
    // down the tree as it is first drawn), without walking every form's tree.
    std::vector<TControl*> changed;
    changed.swap(changed_);
    std::sort(changed.begin(), changed.end(), [](TControl* a, TControl* b) { return a->id_ < b->id_; });
    for (TControl* c : changed)
      if (c->sent_ && c->dirty_) set(c);
    changed.clear();
    if (changed_.empty()) changed_.swap(changed);  // keeps its room for the next answer
  }
  if (focus_ && focus_->sent_) {
    out.Op("focus", focus_->id_);
    out.End();
    focus_ = nullptr;
  }
  for (Json& o : oneshots_) out.Whole(o);
  oneshots_.clear();
  bool final = answer && answer_due_;
  if (out.Ops() == 0 && !final && !reset_) return;
  text += ']';
  if (final) {
    text += ",\"ack\":";
    out.Number(ack_);
  }
  if (reset_) text += ",\"reset\":true";
  if (final && !refused_.empty()) {
    text += ",\"refused\":";
    out.Value(refused_);
  }
  text += '}';
  reset_ = false;
  if (final) {
    answer_due_ = false;
    refused_.clear();
  }
  t_answer_room = std::clamp<size_t>(text.size() + text.size() / 4, 256, 64 * 1024);
  send_(std::move(text));
}

void Session::Send(Json msg) {
  if (send_) send_(msg.dump(-1, ' ', false, Json::error_handler_t::replace));
}

void Session::End(std::string message) {
  if (ended_ || ending_) return;
  ending_ = true;
  // Parked handlers first: ShowModal raises EAbort in them, so they unwind normally.
  ResumeClosedModals();
  parked_.clear();
  if (send_) {
    Flush();
    Send({{"t", "end"}, {"msg", message.empty() ? app_.SessionEndedText : message}});
  }
  FreeAll();
  for (auto& [token, d] : downloads_) {
    if (!d.removeAfter) continue;
    std::error_code ec;
    std::filesystem::remove(d.path, ec);
  }
  downloads_.clear();
  // Also a folder made by code that had only its name.
  if (!cache_folder_.empty()) {
    std::error_code ec;
    std::filesystem::remove_all(cache_folder_, ec);
  }
  send_ = nullptr;
  {
    std::lock_guard lock(post_mu_);
    ended_ = true;
    posted_.clear();
  }
  if (OnEnded) OnEnded(*this);
}

void Session::FreeAll() {
  // Forms first, then data modules, each in reverse order of creation: a module
  // made on first use by a screen still outlives every form (their data sources
  // point into it, and the main form's destruction writes through one).
  for (bool modules : {false, true}) {
    for (size_t i = creation_order_.size(); i-- > 0;) {
      const size_t slot = creation_order_[i];
      if (!instances_[slot].obj || (dynamic_cast<TDataModule*>(instances_[slot].obj.get()) != nullptr) != modules) continue;
      Run([this, slot] {
        InstanceSlot& s = instances_[slot];
        if (s.destroy && s.obj) s.destroy(*s.obj);
      });
      SessionScope scope(this);
      // Looked up again: a handler may have made an instance (and moved the slots).
      instances_[slot].obj.reset();
    }
  }
  instances_.clear();
  creation_order_.clear();
  parked_.clear();
  SessionScope scope(this);
  // Forms made at run time and owned by the session's root go with it.
  while (!root_.Components().empty()) {
    TComponent* c = root_.Components().back();
    root_.Free(c);
    if (!root_.Components().empty() && root_.Components().back() == c) break;  // not owned
  }
}

}  // namespace vel
