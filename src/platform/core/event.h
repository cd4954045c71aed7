// TEvent: an event handler slot the size of a pointer.
//
// A dataset, a field or a provider has a score of event slots and most stay empty:
// a std::function takes 32 bytes each even then, and the session's data modules
// hold hundreds of datasets. A TEvent keeps the handler on the heap only once one
// is assigned, and reads like the std::function it replaces: assign a callable or
// nullptr, test it, call it, copy it, or hand it where a std::function is taken.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace vel {

template <class Sig>
class TEvent;

template <class R, class... A>
class TEvent<R(A...)> {
 public:
  using Function = std::function<R(A...)>;

  TEvent() noexcept = default;
  TEvent(std::nullptr_t) noexcept {}
  template <class F,
            class = std::enable_if_t<!std::is_same_v<std::decay_t<F>, TEvent> && std::is_constructible_v<Function, F&&>>>
  TEvent(F&& f) {
    Set(Function(std::forward<F>(f)));
  }
  TEvent(const TEvent& o) : f_(o.f_ ? std::make_unique<Function>(*o.f_) : nullptr) {}
  TEvent(TEvent&&) noexcept = default;

  TEvent& operator=(const TEvent& o) {
    if (this != &o) f_ = o.f_ ? std::make_unique<Function>(*o.f_) : nullptr;
    return *this;
  }
  TEvent& operator=(TEvent&&) noexcept = default;
  TEvent& operator=(std::nullptr_t) noexcept {
    f_.reset();
    return *this;
  }
  template <class F,
            class = std::enable_if_t<!std::is_same_v<std::decay_t<F>, TEvent> && std::is_constructible_v<Function, F&&>>>
  TEvent& operator=(F&& f) {
    Set(Function(std::forward<F>(f)));
    return *this;
  }

  explicit operator bool() const noexcept { return f_ != nullptr; }
  friend bool operator==(const TEvent& e, std::nullptr_t) noexcept { return !e.f_; }

  // Calling an empty slot throws std::bad_function_call, as std::function does.
  R operator()(A... a) const {
    if (!f_) throw std::bad_function_call();
    return (*f_)(std::forward<A>(a)...);
  }

  // The handler as a std::function (an empty one when none is assigned).
  operator const Function&() const noexcept { return f_ ? *f_ : Empty(); }

 private:
  void Set(Function&& f) {
    if (!f) f_.reset();
    else f_ = std::make_unique<Function>(std::move(f));
  }
  static const Function& Empty() noexcept {
    static const Function empty;
    return empty;
  }
  std::unique_ptr<Function> f_;
};

}  // namespace vel
