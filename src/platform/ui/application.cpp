#include "platform/ui/application.h"

#include "platform/ui/messagebox.h"

namespace vel {

namespace {
std::string Escape(std::string_view s) {
  std::string r;
  for (char c : s) {
    switch (c) {
      case '&': r += "&amp;"; break;
      case '<': r += "&lt;"; break;
      case '>': r += "&gt;"; break;
      case '"': r += "&quot;"; break;
      case '\'': r += "&#39;"; break;
      default: r += c;
    }
  }
  return r;
}

void ReplaceAll(std::string& s, std::string_view what, const std::string& with) {
  for (size_t at = s.find(what); at != std::string::npos; at = s.find(what, at + with.size())) s.replace(at, what.size(), with);
}
}  // namespace

std::string TApplication::FillPage(const std::string& page, const std::string& message, const std::string& url) {
  std::string r = page;
  // The address first: a message cannot bring in a placeholder of its own.
  ReplaceAll(r, "[###url###]", Escape(url));
  ReplaceAll(r, "[###message###]", Escape(message));
  return r;
}

void TApplication::HandleException(Session& s, const std::exception& e) const {
  if (OnException) {
    OnException(s, e);
    return;
  }
  ShowMessage(e.what(), mtError);
}

}  // namespace vel
