#include "platform/core/after_answer.h"

#include <vector>

namespace vel {

namespace {
struct Waiting {
  int depth = 0;
  std::vector<std::unique_ptr<after_answer::Item>> items;
};
thread_local Waiting t_waiting;

// Not inline: the thread-local must be found afresh on every call (fibers).
__attribute__((noinline)) Waiting& Here() noexcept { return t_waiting; }
}  // namespace

bool after_answer::Running() noexcept { return Here().depth > 0; }

void after_answer::Hold(std::unique_ptr<Item> item) { Here().items.push_back(std::move(item)); }

TAnswerScope::TAnswerScope() noexcept { ++Here().depth; }

TAnswerScope::~TAnswerScope() {
  Waiting& w = Here();
  if (--w.depth == 0) ReleaseNow();
}

void TAnswerScope::ReleaseNow() noexcept {
  // What a freed item frees in turn may hand more over: taken until none is left.
  for (;;) {
    std::vector<std::unique_ptr<after_answer::Item>> items;
    items.swap(Here().items);
    if (items.empty()) return;
    items.clear();
  }
}

size_t TAnswerScope::Held() noexcept { return Here().items.size(); }

}  // namespace vel
