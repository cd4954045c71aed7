// Small controls: TImage, TTimer (runs in the browser), THTMLFrame, TURLFrame,
// TEventReceiver (a hidden target of events that page scripts post by name),
// TMonthCalendar, TFileUpload and TProgressBar.
#pragma once

#include <map>
#include <vector>

#include "platform/core/datetime.h"
#include "platform/ui/control.h"

namespace vel {

class TImage : public TControl {
 public:
  explicit TImage(TComponent* owner, std::string_view name = {}) : TControl(owner, name) { SetBounds(0, 0, 105, 105); }
  const char* ClientType() const override { return "image"; }
  // A URL of the static folder or of the session's cache (Session::CacheUrl).
  const std::string& Url() const { return url_; }
  void SetUrl(std::string u) {
    url_ = std::move(u);
    Changed();
  }
  // Copies the file into the session's cache folder and shows it.
  void LoadFromFile(const std::string& path);
  bool Stretch() const { return stretch_; }
  void SetStretch(bool s) {
    stretch_ = s;
    Changed();
  }
  bool Proportional() const { return proportional_; }
  void SetProportional(bool p) {
    proportional_ = p;
    Changed();
  }

 private:
  std::string url_;
  bool stretch_ = false, proportional_ = false;

 protected:
  void Render(Props p) const override;
};

class TTimer : public TControl {
 public:
  explicit TTimer(TComponent* owner, std::string_view name = {}) : TControl(owner, name) {}
  const char* ClientType() const override { return "timer"; }
  int Interval() const { return interval_; }
  void SetInterval(int ms) {
    interval_ = ms;
    Changed();
  }
  TNotifyEvent OnTimer;

 private:
  int interval_ = 1000;

 protected:
  void Render(Props p) const override;
  bool HandleEvent(const std::string& event, const Json& args) override;
  bool AcceptsWhileHidden(const std::string& event) const override { return event == "timer"; }
};

// HTML written by the system's code (not user text: that goes in labels).
class THTMLFrame : public TControl {
 public:
  explicit THTMLFrame(TComponent* owner, std::string_view name = {}) : TControl(owner, name) {}
  const char* ClientType() const override { return "html"; }
  const std::string& HTML() const { return html_; }
  void SetHTML(std::string h) {
    html_ = std::move(h);
    Changed();
  }

 private:
  std::string html_;

 protected:
  void Render(Props p) const override;
};

// A page inside the form (a PDF of the session's cache in the browser's viewer).
class TURLFrame : public TControl {
 public:
  explicit TURLFrame(TComponent* owner, std::string_view name = {}) : TControl(owner, name) {}
  const char* ClientType() const override { return "url"; }
  const std::string& URL() const { return url_; }
  void SetURL(std::string u) {
    url_ = std::move(u);
    Changed();
  }

 private:
  std::string url_;

 protected:
  void Render(Props p) const override;
};

// Receives the events that page scripts post with
//   ajaxRequest(window.MainForm.uniWebSocketMsg, "websocket_onmessage", {msg: data})
class TEventReceiver : public TControl {
 public:
  explicit TEventReceiver(TComponent* owner, std::string_view name = {}) : TControl(owner, name) { SetVisible(false); }
  const char* ClientType() const override { return "receiver"; }
  std::function<void(TComponent& Sender, const std::string& EventName, const std::map<std::string, std::string>& Params)>
      OnAjaxEvent;

 protected:
  bool HandleEvent(const std::string& event, const Json& args) override;
  bool AcceptsWhileHidden(const std::string& event) const override { return event == "ajax"; }
};

class TMonthCalendar : public TControl {
 public:
  explicit TMonthCalendar(TComponent* owner, std::string_view name = {}) : TControl(owner, name) {
    SetBounds(0, 0, 225, 190);
  }
  const char* ClientType() const override { return "calendar"; }
  TDateTime Date() const { return date_; }
  void SetDate(TDateTime d);
  TNotifyEvent OnChange;

 private:
  TDateTime date_ = 0;

 protected:
  void Render(Props p) const override;
  bool HandleEvent(const std::string& event, const Json& args) override;
};

// A button that sends a file of the user's machine; the file lands in the
// session's cache folder and OnCompleted gets its name and path there.
class TFileUpload : public TControl {
 public:
  explicit TFileUpload(TComponent* owner, std::string_view name = {}) : TControl(owner, name) { SetBounds(0, 0, 120, 25); }
  const char* ClientType() const override { return "upload"; }
  const std::string& Caption() const { return caption_; }
  void SetCaption(std::string c) {
    caption_ = std::move(c);
    Changed();
  }
  int64_t MaxFileSize() const { return max_size_; }  // bytes
  void SetMaxFileSize(int64_t b) {
    max_size_ = b;
    Changed();
  }
  // Browser filter of the choice (".pdf,.jpg" or "image/*").
  const std::string& Accept() const { return accept_; }
  void SetAccept(std::string a) {
    accept_ = std::move(a);
    Changed();
  }
  // Texts of the browser: the mask while the file goes, the refusal of a file
  // over the size limit before it goes (empty: the layer's own).
  void SetTexts(std::string sending, std::string tooBig) {
    sending_ = std::move(sending);
    too_big_ = std::move(tooBig);
    Changed();
  }
  std::function<void(TFileUpload& Sender, const std::string& FileName, const std::string& Path)> OnCompleted;
  // The server refused a file sent for this control (too large, of a type it
  // does not take); Reason is what the browser was told.
  std::function<void(TFileUpload& Sender, const std::string& Reason)> OnError;
  // Whether a file of this name passes the filter (extensions only: a filter of
  // media types is the browser's to apply).
  bool AcceptsName(std::string_view fileName) const;

 private:
  std::string caption_ = "Enviar arquivo", accept_, sending_, too_big_;
  int64_t max_size_ = 10 * 1024 * 1024;

 protected:
  void Render(Props p) const override;
};

// What happens to a file the browser sent for control `id` of the session (on
// the session's strand): refused with its reason (unknown or disabled control,
// too large, wrong type; a refusal for the control reaches its OnError) or kept
// in the session's folder under its name without folders and given to the
// control's OnCompleted. The HTTP status and the text of the answer.
struct UploadAnswer {
  int status = 200;
  std::string text = "ok";
};
UploadAnswer ReceiveUpload(Session& s, uint32_t id, std::string_view fileName, std::string_view data);
// A bar filled from Min to Max up to Position. The fill takes a CSS class of the
// system's styles ("gradient-theme") or CSS backgrounds, applied in order so that
// the browser keeps the last one it understands.
class TProgressBar : public TControl {
 public:
  explicit TProgressBar(TComponent* owner, std::string_view name = {}) : TControl(owner, name) { SetBounds(0, 0, 150, 17); }
  const char* ClientType() const override { return "progress"; }
  int Min() const { return min_; }
  int Max() const { return max_; }
  int Position() const { return pos_; }
  void SetMin(int v) {
    min_ = v;
    Changed();
  }
  void SetMax(int v) {
    max_ = v;
    Changed();
  }
  void SetPosition(int v) {
    if (v != pos_) {
      pos_ = v;
      Changed();
    }
  }
  const std::string& BarClass() const { return bar_class_; }
  void SetBarClass(std::string c) {
    bar_class_ = std::move(c);
    Changed();
  }
  const std::vector<std::string>& BarBackground() const { return bar_bg_; }
  void SetBarBackground(std::vector<std::string> b) {
    bar_bg_ = std::move(b);
    Changed();
  }

 private:
  std::string bar_class_;
  std::vector<std::string> bar_bg_;
  int min_ = 0, max_ = 100, pos_ = 0;

 protected:
  void Render(Props p) const override;
};

}  // namespace vel
