/*
 * Keeps one handler per upper-cased name and event, so registration and lookup ignore case.
 */
#include "platform/report/hooks.h"

#include "platform/text/encoding.h"

namespace vel::report {

void Hooks::Set(std::string_view name, HookEvent event, Hook fn) {
  // Calling an empty function would throw, so setting one unregisters the handler.
  if (!fn) {
    Remove(name, event);
    return;
  }
  map_[{Utf8Upper(name), event}] = std::move(fn);
}

void Hooks::Remove(std::string_view name, HookEvent event) { map_.erase({Utf8Upper(name), event}); }

const Hook* Hooks::Find(std::string_view name, HookEvent event) const {
  if (name.empty() || map_.empty()) return nullptr;
  auto it = map_.find({Utf8Upper(name), event});
  return it == map_.end() ? nullptr : &it->second;
}

}  // namespace vel::report
