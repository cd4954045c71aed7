// Fiber: a stackful coroutine in which a session's event handler runs, so that a
// handler can wait inside ShowModal for the next events without holding a thread.
//
// Resume() runs the fiber until it finishes or calls Suspend(); only the thread
// that dispatches a session's events resumes its fibers. Stacks come from a small
// process-wide pool (mmap'd, with a guard page; only touched pages are resident).
#pragma once

#include <functional>
#include <memory>

namespace vel {

class Fiber {
 public:
  // What runs the body inside the fiber, when given: `wrap(context, body)`
  // (a session's guard against the handler's exceptions), without a second
  // function object around the body.
  using Wrap = void (*)(void* context, const std::function<void()>& body);

  explicit Fiber(std::function<void()> body, Wrap wrap = nullptr, void* context = nullptr);
  ~Fiber();
  Fiber(const Fiber&) = delete;
  Fiber& operator=(const Fiber&) = delete;

  // Runs until the body returns or suspends. Returns true when it has finished.
  bool Resume();
  bool Finished() const;
  // From inside the fiber: back to whoever resumed it.
  void Suspend();

  // The fiber running on this thread, or nullptr outside every fiber.
  static Fiber* Current();

  static constexpr size_t kStackSize = 1024 * 1024;

 private:
  struct Impl;
  // The state lives in the fiber's own object: one allocation a fiber.
  static constexpr size_t kImplSize = 192;
  Impl* impl_;
  alignas(16) unsigned char storage_[kImplSize];
};

}  // namespace vel
