#include "platform/ui/application.h"

#include "platform/ui/messagebox.h"

namespace vel {

void TApplication::HandleException(Session& s, const std::exception& e) const {
  if (OnException) {
    OnException(s, e);
    return;
  }
  ShowMessage(e.what(), mtError);
}

}  // namespace vel
