#include "platform/ui/misc_controls.h"

#include <cmath>
#include <filesystem>

#include "platform/core/errors.h"
#include "platform/ui/dateedit.h"
#include "platform/ui/session.h"
#include "platform/ui/url.h"

namespace vel {

void TImage::LoadFromFile(const std::string& path) {
  Session& s = Session::Current();
  std::filesystem::path src(path);
  std::string name = "img_" + RandomHex(6) + src.extension().string();
  std::filesystem::copy_file(src, std::filesystem::path(s.CacheFolder()) / name,
                             std::filesystem::copy_options::overwrite_existing);
  SetUrl(s.CacheUrl(name));
}

bool TEventReceiver::HandleEvent(const std::string& event, const Json& args) {
  if (event != "ajax") return TControl::HandleEvent(event, args);
  std::string name = ArgString(args, "name");
  if (name.empty() || name.size() > 64) return false;
  std::map<std::string, std::string> params;
  auto it = args.find("params");
  if (it != args.end() && it->is_object()) {
    for (auto& [k, v] : it->items()) {
      if (v.is_string()) params[k] = v.get<std::string>();
      else if (!v.is_null()) params[k] = v.dump();
    }
  }
  if (OnAjaxEvent) OnAjaxEvent(*this, name, params);
  return true;
}

void TMonthCalendar::SetDate(TDateTime d) {
  d = std::floor(d);
  if (d != date_) {
    date_ = d;
    Changed();
  }
}

void TMonthCalendar::Render(Json& p) const {
  TControl::Render(p);
  p["v"] = DateToIso(date_);
}

bool TMonthCalendar::HandleEvent(const std::string& event, const Json& args) {
  if (event == "change") {
    TDateTime d;
    if (!IsoToDate(ArgString(args, "v"), d) || d == 0) return false;
    date_ = d;
    if (OnChange) OnChange(*this);
    if (OnClick) OnClick(*this);
    return true;
  }
  return TControl::HandleEvent(event, args);
}

}  // namespace vel
