#include "platform/core/component.h"

#include <algorithm>

namespace vel {

bool SameText(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    char x = a[i], y = b[i];
    if (x >= 'a' && x <= 'z') x = char(x - 32);
    if (y >= 'a' && y <= 'z') y = char(y - 32);
    if (x != y) return false;
  }
  return true;
}

std::string UpperAscii(std::string_view s) {
  std::string r(s);
  for (char& c : r)
    if (c >= 'a' && c <= 'z') c = char(c - 32);
  return r;
}

TComponent::TComponent(TComponent* owner, std::string name) : owner_(owner), name_(std::move(name)) {
  if (owner_) owner_->Insert(this);
}

TComponent::~TComponent() {
  // Owned components go first (they unlist themselves), then this one leaves its owner.
  while (!owned_.empty()) {
    auto last = std::move(owned_.back());
    owned_.pop_back();
    last.reset();
  }
  for (TComponent* c : components_) c->owner_ = nullptr;
  if (owner_) owner_->Remove(this);
}

void TComponent::Remove(TComponent* c) {
  auto it = std::find(components_.begin(), components_.end(), c);
  if (it != components_.end()) components_.erase(it);
}

TComponent* TComponent::FindComponent(std::string_view name) const {
  for (TComponent* c : components_)
    if (SameText(c->name_, name)) return c;
  return nullptr;
}

void TComponent::Free(TComponent* c) {
  auto it = std::find_if(owned_.begin(), owned_.end(), [c](auto& p) { return p.get() == c; });
  if (it != owned_.end()) owned_.erase(it);
}

}  // namespace vel
