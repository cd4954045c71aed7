/*
 * Server side of the small controls: Render writes each one's state into the properties for the
 * browser, and HandleEvent takes back what the browser sends, returning false for input it
 * refuses. Files go another way: ReceiveUpload finds the control by id, checks it, the size and
 * the name, stores the data in the session's cache folder and then runs the control's handler
 * through Session::Execute.
 */
#include "platform/ui/misc_controls.h"

#include "platform/ui/protocol.h"

#include <cmath>
#include <filesystem>
#include <fstream>

#include "platform/core/errors.h"
#include "platform/ui/dateedit.h"
#include "platform/ui/session.h"
#include "platform/ui/session_internal.h"
#include "platform/ui/url.h"

namespace vel {

void TImage::LoadFromFile(const std::string& path) {
  Session& s = Session::Current();
  std::filesystem::path src(path);
  // A random name keeps images loaded from equally named files apart in the cache folder; the
  // extension stays.
  std::string name = "img_" + RandomHex(6) + src.extension().string();
  // This overload throws when the copy fails, so the old URL is then kept.
  std::filesystem::copy_file(src, std::filesystem::path(s.CacheFolder()) / name,
                             std::filesystem::copy_options::overwrite_existing);
  SetUrl(s.CacheUrl(name));
}

bool TEventReceiver::HandleEvent(const std::string& event, const Json& args) {
  if (event != "ajax") return TControl::HandleEvent(event, args);
  std::string name = ArgString(args, "name");
  // Refuses a missing name or one over 64 bytes before any handler sees it.
  if (name.empty() || name.size() > 64) return false;
  std::map<std::string, std::string> params;
  auto it = args.find("params");
  if (it != args.end() && it->is_object()) {
    for (auto& [k, v] : it->items()) {
      // Strings pass without quotes, other values as JSON text, and nulls are left out: {"id": 5,
      // "msg": "oi", "x": null} gives id "5" and msg "oi". Params that are not an object leave the
      // map empty.
      if (v.is_string()) params[k] = v.get<std::string>();
      else if (!v.is_null()) params[k] = v.dump();
    }
  }
  if (OnAjaxEvent) OnAjaxEvent(*this, name, params);
  return true;
}

void TMonthCalendar::SetDate(TDateTime d) {
  // Drops the time of day, so 45000.75 becomes 45000 and a new time on the same day counts as no
  // change.
  d = std::floor(d);
  if (d != date_) {
    date_ = d;
    Changed();
  }
}

void TMonthCalendar::Render(Props p) const {
  TControl::Render(p);
  p["v"] = DateToIso(date_);
}

bool TMonthCalendar::HandleEvent(const std::string& event, const Json& args) {
  if (event == "change") {
    TDateTime d;
    // Zero is the value of a calendar with no date set yet, so the browser cannot choose it.
    if (!IsoToDate(ArgString(args, "v"), d) || d == 0) return false;
    date_ = d;
    if (OnChange) OnChange(*this);
    if (OnClick) OnClick(*this);
    return true;
  }
  return TControl::HandleEvent(event, args);
}

// Walks the comma-separated filter and accepts at the first match. With ".pdf, .jpg", "a.jpg"
// fails the first item and passes the second, while "a.txt" passes neither and is refused.
bool TFileUpload::AcceptsName(std::string_view fileName) const {
  std::string_view rest = accept_;
  bool any = false;
  while (!rest.empty()) {
    size_t comma = rest.find(',');
    std::string_view item = rest.substr(0, comma);
    rest = comma == std::string_view::npos ? std::string_view() : rest.substr(comma + 1);
    while (!item.empty() && item.front() == ' ') item.remove_prefix(1);
    while (!item.empty() && item.back() == ' ') item.remove_suffix(1);
    if (item.empty()) continue;
    if (item.front() != '.') return true;  // a media type: not ours to judge by the name
    any = true;
    // The strict size test refuses a name that is nothing but the extension, such as ".pdf".
    if (fileName.size() > item.size() && SameText(fileName.substr(fileName.size() - item.size()), item)) return true;
  }
  // A filter with no items, empty or just commas, accepts every name.
  return !any;
}

namespace {
// The extension of a browser's file name as the stored file keeps it (".pdf"), for
// the programs that go by it; none when it is long or not plain letters and digits.
std::string StoredExtension(const std::string& name) {
  size_t dot = name.rfind('.');
  // A leading dot is no extension (".profile"), and the limit of 9 counts the dot, so at most
  // eight characters may follow it.
  if (dot == std::string::npos || dot == 0 || name.size() - dot > 9) return {};
  for (size_t i = dot + 1; i < name.size(); ++i)
    if (!std::isalnum(static_cast<unsigned char>(name[i]))) return {};
  return name.substr(dot);
}

// The name an upload is stored under: the server's own prefix, then the browser's
// name cut (at a character, keeping its extension) to what a file system takes in
// one name, 255 bytes; the browser's name goes to the handler whole.
std::string StoredName(const std::string& name) {
  constexpr size_t kNameMax = 255;
  std::string prefix = "up_" + RandomHex(8) + "_";
  if (prefix.size() + name.size() <= kNameMax) return prefix + name;
  const std::string ext = StoredExtension(name);
  std::string stem = name.substr(0, name.size() - ext.size());
  // What prefix and extension leave for the stem: with a 20-byte prefix and ".pdf", 255 - 20 - 4 =
  // 231 bytes.
  size_t room = kNameMax - prefix.size() - ext.size();
  size_t cut = std::min(room, stem.size());
  while (cut > 0 && (static_cast<unsigned char>(stem[cut]) & 0xC0) == 0x80) --cut;  // not inside a character
  return prefix + stem.substr(0, cut) + ext;
}
}  // namespace

UploadAnswer ReceiveUpload(Session& s, uint32_t id, std::string_view fileName, std::string_view data) {
  // The cast gives null for an unknown id and also for a control of another kind, so both get the
  // same 403.
  auto* up = dynamic_cast<TFileUpload*>(SessionAccess::FindControl(s, id));
  if (s.Ended() || !up || !up->Showing() || !up->EnabledChain()) return {403, "Componente inexistente ou desabilitado."};
  // Keeps only the last part of a path, "docs/a.pdf" becoming "a.pdf". A name still unusable
  // becomes "arquivo", which has no extension and so fails a filter made of extensions only.
  std::string name = std::filesystem::path(std::string(fileName)).filename().string();
  if (name.empty() || name == "." || name == ".." || !IsSafeRelativePath(name)) name = "arquivo";
  UploadAnswer a;
  if (static_cast<int64_t>(data.size()) > up->MaxFileSize()) a = {413, "Arquivo grande demais."};
  else if (!up->AcceptsName(name)) a = {415, "Tipo de arquivo não permitido."};
  if (a.status != 200) {
    // The text is copied into the closure because a is returned as the HTTP answer as well.
    s.Execute([up, text = a.text] {
      if (up->OnError) up->OnError(*up, text);
    });
    return a;
  }
  std::string path = s.CacheFolder() + StoredName(name);
  bool written = false;
  {
    std::ofstream out(path, std::ios::binary);
    out.write(data.data(), static_cast<std::streamsize>(data.size()));
    // Flushing before the test brings out errors of buffered data; a file that failed to open also
    // ends up false here. The block closes the file before it is removed or handed on.
    written = static_cast<bool>(out.flush());
  }
  if (!written) {
    // The error_code overload keeps a failed removal from throwing, so the 500 answer still goes
    // out.
    std::error_code ec;
    std::filesystem::remove(path, ec);
    a = {500, "Não foi possível gravar o arquivo."};
    s.Execute([up, text = a.text] {
      if (up->OnError) up->OnError(*up, text);
    });
    return a;
  }
  // The handler gets the full cleaned name for display and the path of the stored file, whose name
  // has the prefix and may be cut.
  s.Execute([up, name, path] {
    if (up->OnCompleted) up->OnCompleted(*up, name, path);
  });
  return a;
}

void TImage::Render(Props p) const {
  TControl::Render(p);
  p["src"] = url_;
  if (stretch_) p["stretch"] = true;
  if (proportional_) p["prop"] = true;
  if (OnClick) p["click"] = true;
}

void TTimer::Render(Props p) const {
  TControl::Render(p);
  p["iv"] = interval_;
}

bool TTimer::HandleEvent(const std::string& event, const Json& args) {
  if (event == "timer") {
    if (OnTimer) OnTimer(*this);
    return true;
  }
  return TControl::HandleEvent(event, args);
}

void THTMLFrame::Render(Props p) const {
  TControl::Render(p);
  p["html"] = html_;
}

void TURLFrame::Render(Props p) const {
  TControl::Render(p);
  p["src"] = url_;
}

void TFileUpload::Render(Props p) const {
  TControl::Render(p);
  p["cap"] = caption_;
  // Lets the browser refuse a large file before sending it; ReceiveUpload checks the size again.
  p["max"] = max_size_;
  if (!accept_.empty()) p["accept"] = accept_;
  if (!sending_.empty()) p["sending"] = sending_;
  if (!too_big_.empty()) p["big"] = too_big_;
}

void TProgressBar::Render(Props p) const {
  TControl::Render(p);
  p["min"] = min_;
  p["max"] = max_;
  p["pos"] = pos_;
  if (!bar_class_.empty()) p["bcls"] = bar_class_;
  if (!bar_bg_.empty()) p["bbg"] = bar_bg_;
}

}  // namespace vel
