/*
 * Keeps one process-wide map of form builders by name, guarded by a mutex.
 */
#include "platform/ui/form_registry.h"

#include <map>
#include <mutex>

namespace vel {

namespace {
std::mutex mu;
std::map<std::string, TFormBuilder, std::less<>>& Forms() {
  static std::map<std::string, TFormBuilder, std::less<>> f;
  return f;
}
}  // namespace

void RegisterForm(std::string_view name, TFormBuilder build) {
  std::lock_guard lock(mu);
  if (build) Forms()[std::string(name)] = std::move(build);
  else if (auto it = Forms().find(name); it != Forms().end()) Forms().erase(it);
}

// Returns copies, so the builders run after the lock is released and may call RegisterForm
// themselves.
std::vector<std::pair<std::string, TFormBuilder>> RegisteredForms() {
  std::lock_guard lock(mu);
  return {Forms().begin(), Forms().end()};
}

}  // namespace vel
