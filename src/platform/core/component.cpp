/*
 * Keeps two lists per owner: plain pointers to the components registered with it, and the ones it
 * must delete. The constructor registers a component and the destructor takes it out again; Adopt
 * adds ownership only and does not list anything.
 */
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

TComponent::TComponent(TComponent* owner, std::string_view name) : owner_(owner), name_(name) {
  if (owner_) owner_->Insert(this);
}

TComponent::~TComponent() {
  // Owned components go first (they unlist themselves), then this one leaves its owner.
  if (kids_) {
    // Each component leaves the vector before it is destroyed, last adopted first, so the vector
    // is consistent while that destructor runs and calls Remove here.
    while (!kids_->owned.empty()) {
      auto last = std::move(kids_->owned.back());
      kids_->owned.pop_back();
      last.reset();
    }
    // What is still listed outlives this owner. Without the null its own destructor would call
    // Remove on freed memory.
    for (TComponent* c : kids_->components) c->owner_ = nullptr;
  }
  if (owner_) owner_->Remove(this);
}

const std::vector<TComponent*>& TComponent::Components() const {
  static const std::vector<TComponent*> none;
  return kids_ ? kids_->components : none;
}

void TComponent::Insert(TComponent* c) {
  if (!kids_) kids_ = std::make_unique<Kids>();
  kids_->components.push_back(c);
}

void TComponent::Adopt(std::unique_ptr<TComponent> c) {
  if (!kids_) kids_ = std::make_unique<Kids>();
  kids_->owned.push_back(std::move(c));
}

void TComponent::Remove(TComponent* c) {
  if (!kids_) return;
  auto& v = kids_->components;
  // Members go in reverse order of creation: look from the end.
  auto it = std::find(v.rbegin(), v.rend(), c);
  // base() of a reverse iterator points one element further on; stepping once first makes erase
  // hit the one found.
  if (it != v.rend()) v.erase(std::next(it).base());
}

// When names repeat, the one listed first wins.
TComponent* TComponent::FindComponent(std::string_view name) const {
  if (kids_)
    for (TComponent* c : kids_->components)
      if (SameText(c->name_, name)) return c;
  return nullptr;
}

void TComponent::Free(TComponent* c) {
  if (!kids_) return;
  auto& v = kids_->owned;
  auto it = std::find_if(v.begin(), v.end(), [c](auto& p) { return p.get() == c; });
  // Erasing destroys the component, whose destructor then unlists it.
  if (it != v.end()) v.erase(it);
}

}  // namespace vel
