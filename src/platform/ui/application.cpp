#include "platform/ui/application.h"

#include "platform/text/encoding.h"
#include "platform/ui/messagebox.h"

namespace vel {

namespace {
void ReplaceAll(std::string& s, std::string_view what, const std::string& with) {
  for (size_t at = s.find(what); at != std::string::npos; at = s.find(what, at + with.size()))
    s.replace(at, what.size(), with);
}
}  // namespace

std::string TApplication::FillPage(const std::string& page, const std::string& message, const std::string& url) {
  std::string r = page;
  // The address first: a message cannot bring in a placeholder of its own.
  ReplaceAll(r, "[###url###]", HtmlEscape(url));
  ReplaceAll(r, "[###message###]", HtmlEscape(message));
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
