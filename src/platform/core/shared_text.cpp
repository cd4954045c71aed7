#include "platform/core/shared_text.h"

#include <mutex>
#include <ostream>
#include <unordered_set>

namespace vel {

namespace {

struct Hash {
  using is_transparent = void;
  size_t operator()(std::string_view s) const noexcept { return std::hash<std::string_view>{}(s); }
};

struct Texts {
  std::mutex mu;
  // Nodes never move: the kept strings stay where they are as the set grows.
  std::unordered_set<std::string, Hash, std::equal_to<>> set;
};

Texts& ProcessSharedText() {
  static Texts* t = new Texts;  // never freed: field definitions of static objects may outlive exit's destructors
  return *t;
}

}  // namespace

const std::string* TSharedText::Keep(std::string_view s) {
  if (s.empty()) return nullptr;
  Texts& t = ProcessSharedText();
  std::lock_guard lock(t.mu);
  auto it = t.set.find(s);
  if (it == t.set.end()) it = t.set.emplace(s).first;
  return &*it;
}

const std::string& TSharedText::Empty() noexcept {
  static const std::string empty;
  return empty;
}

std::ostream& operator<<(std::ostream& os, const TSharedText& t) { return os << t.str(); }

}  // namespace vel
