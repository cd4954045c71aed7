#include "platform/ui/fiber.h"

#include <sys/mman.h>
#include <unistd.h>

#include <boost/context/fiber.hpp>
#include <cstring>
#include <cxxabi.h>
#include <mutex>
#include <new>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#define VEL_ASAN 1
#endif
#if defined(__SANITIZE_THREAD__)
#include <sanitizer/tsan_interface.h>
#define VEL_TSAN 1
#endif

namespace ctx = boost::context;

namespace vel {

namespace {

// Stacks are reused: an event handler starts a fiber for every event.
class StackPool {
 public:
  static StackPool& Get() {
    static StackPool pool;
    return pool;
  }
  void* Take() {
    {
      std::lock_guard lock(mu_);
      if (!free_.empty()) {
        void* p = free_.back();
        free_.pop_back();
        return p;
      }
    }
    void* p = mmap(nullptr, Total(), PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (p == MAP_FAILED) throw std::bad_alloc();
    mprotect(p, Page(), PROT_NONE);  // guard page at the low end: overflow faults
    return p;
  }
  void Give(void* p) {
    std::lock_guard lock(mu_);
    if (free_.size() < kKeep) {
      free_.push_back(p);
      return;
    }
    munmap(p, Total());
  }
  static size_t Page() {
    static const size_t page = static_cast<size_t>(sysconf(_SC_PAGESIZE));
    return page;
  }
  static size_t Total() { return Fiber::kStackSize + Page(); }

 private:
  static constexpr size_t kKeep = 64;
  std::mutex mu_;
  std::vector<void*> free_;
};

struct PooledStack {
  void** bottom = nullptr;  // tells the fiber where its stack is (for the address sanitizer)
  ctx::stack_context allocate() {
    void* base = StackPool::Get().Take();
    ctx::stack_context sc;
    sc.size = StackPool::Total() - StackPool::Page();
    sc.sp = static_cast<char*>(base) + StackPool::Total();
    if (bottom) *bottom = static_cast<char*>(base) + StackPool::Page();
    return sc;
  }
  void deallocate(ctx::stack_context& sc) noexcept {
    void* base = static_cast<char*>(sc.sp) - StackPool::Total();
    StackPool::Get().Give(base);
  }
};

// The C++ runtime keeps the exceptions being handled per thread. A handler may
// wait inside a catch block, so every fiber carries its own copy.
struct EhGlobals {
  void* caught = nullptr;
  unsigned int uncaught = 0;
};
static_assert(sizeof(EhGlobals) <= 16);

void SwapEh(EhGlobals& mine) {
  void* g = abi::__cxa_get_globals();
  EhGlobals cur;
  std::memcpy(&cur, g, sizeof cur);
  std::memcpy(g, &mine, sizeof mine);
  mine = cur;
}

thread_local Fiber* t_current = nullptr;

}  // namespace

// Stack switches announced to the address sanitizer, when built with it.
#ifdef VEL_ASAN
inline void StartSwitch(void** fake, const void* bottom, size_t size) { __sanitizer_start_switch_fiber(fake, bottom, size); }
inline void FinishSwitch(void* fake, const void** bottom, size_t* size) {
  __sanitizer_finish_switch_fiber(fake, bottom, size);
}
#else
inline void StartSwitch(void**, const void*, size_t) {}
inline void FinishSwitch(void*, const void**, size_t*) {}
#endif

// And to the thread sanitizer: each fiber is a context of its own, and a switch
// orders what came before it (a fiber resumed on another worker sees what the
// previous one did).
#ifdef VEL_TSAN
inline void* TsanCreate() { return __tsan_create_fiber(0); }
inline void TsanDestroy(void* f) { __tsan_destroy_fiber(f); }
inline void* TsanCurrent() { return __tsan_get_current_fiber(); }
inline void TsanSwitch(void* f) { __tsan_switch_to_fiber(f, 0); }
#else
inline void* TsanCreate() { return nullptr; }
inline void TsanDestroy(void*) {}
inline void* TsanCurrent() { return nullptr; }
inline void TsanSwitch(void*) {}
#endif

struct Fiber::Impl {
  std::function<void()> body;
  Wrap wrap = nullptr;
  void* context = nullptr;
  void* stack_bottom = nullptr;
  const void* caller_bottom = nullptr;
  size_t caller_size = 0;
  ctx::fiber self;    // the suspended fiber, while it is not running
  ctx::fiber caller;  // whoever resumed it, while it runs
  EhGlobals eh;
  void* tsan = nullptr;         // this fiber, for the thread sanitizer
  void* tsan_caller = nullptr;  // whoever resumed it
  bool finished = false;
  bool started = false;
};

Fiber::Fiber(std::function<void()> body, Wrap wrap, void* context) {
  static_assert(sizeof(Impl) <= kImplSize && alignof(Impl) <= 16);
  impl_ = new (storage_) Impl;
  impl_->body = std::move(body);
  impl_->wrap = wrap;
  impl_->context = context;
  impl_->tsan = TsanCreate();
  Impl* im = impl_;
  PooledStack stack;
  stack.bottom = &impl_->stack_bottom;
  try {
    impl_->self = ctx::fiber(std::allocator_arg, stack, [im](ctx::fiber&& caller) {
      FinishSwitch(nullptr, &im->caller_bottom, &im->caller_size);
      im->caller = std::move(caller);
      // Callers catch everything but the forced unwind of a dropped fiber.
      if (im->wrap) im->wrap(im->context, im->body);
      else im->body();
      im->finished = true;
      StartSwitch(nullptr, im->caller_bottom, im->caller_size);
      TsanSwitch(im->tsan_caller);
      return std::move(im->caller);
    });
  } catch (...) {
    if (impl_->tsan) TsanDestroy(impl_->tsan);
    impl_->~Impl();
    throw;
  }
}

// A fiber dropped while suspended is unwound by the library, on its own stack.
Fiber::~Fiber() {
  if (impl_->self) {
    void* me = TsanCurrent();
    impl_->tsan_caller = me;
    TsanSwitch(impl_->tsan);
    impl_->self = ctx::fiber();
    TsanSwitch(me);
  }
  if (impl_->tsan) TsanDestroy(impl_->tsan);
  impl_->~Impl();
}

bool Fiber::Resume() {
  if (impl_->finished) return true;
  Fiber* prev = t_current;
  t_current = this;
  SwapEh(impl_->eh);
  void* fake = nullptr;
  StartSwitch(&fake, impl_->stack_bottom, Fiber::kStackSize);
  impl_->tsan_caller = TsanCurrent();
  TsanSwitch(impl_->tsan);
  impl_->self = std::move(impl_->self).resume();
  FinishSwitch(fake, nullptr, nullptr);
  SwapEh(impl_->eh);
  t_current = prev;
  return impl_->finished;
}

bool Fiber::Finished() const { return impl_->finished; }

void Fiber::Suspend() {
  void* fake = nullptr;
  StartSwitch(&fake, impl_->caller_bottom, impl_->caller_size);
  TsanSwitch(impl_->tsan_caller);
  impl_->caller = std::move(impl_->caller).resume();
  FinishSwitch(fake, &impl_->caller_bottom, &impl_->caller_size);
}

Fiber* Fiber::Current() { return t_current; }

}  // namespace vel
