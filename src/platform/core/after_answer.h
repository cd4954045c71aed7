// What an event has let go of and that takes time to give back (the records of a
// list replaced by a new answer) waits until the event's answer has been sent, so
// that the user does not wait for it: the session runs each event inside a
// TAnswerScope, and whatever ReleaseAfterAnswer was handed meanwhile on that
// thread is freed when the scope ends, after the answer. Outside an event it is
// freed at once. Only memory nobody can reach any more is handed over: what is
// freed later is never seen again.
#pragma once

#include <cstddef>
#include <memory>
#include <type_traits>
#include <utility>

namespace vel {

namespace after_answer {
struct Item {
  virtual ~Item() = default;
};
template <class T>
struct Holder final : Item {
  explicit Holder(T&& v) : value(std::move(v)) {}
  T value;
};
// Whether an event runs on this thread (read afresh each call: a handler's fiber
// may go on on another thread after a modal form).
bool Running() noexcept;
void Hold(std::unique_ptr<Item> item);
}  // namespace after_answer

// Takes `value` and frees it after the running event's answer, or at once outside one.
template <class T>
void ReleaseAfterAnswer(T&& value) {
  static_assert(!std::is_lvalue_reference_v<T>, "hand over by value (std::move)");
  if (after_answer::Running()) after_answer::Hold(std::make_unique<after_answer::Holder<T>>(std::move(value)));
  else T gone(std::move(value));
}

// An event of a session, on this thread: what was handed to ReleaseAfterAnswer
// inside it is freed when the outermost scope ends.
class TAnswerScope {
 public:
  TAnswerScope() noexcept;
  ~TAnswerScope();
  TAnswerScope(const TAnswerScope&) = delete;
  TAnswerScope& operator=(const TAnswerScope&) = delete;
  // How many hand-overs this thread holds (tests).
  static size_t Held() noexcept;

 private:
  // Frees now what this thread holds (the outermost scope, once its answer is sent).
  static void ReleaseNow() noexcept;
};

}  // namespace vel
