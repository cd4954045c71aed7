#include "platform/ui/worker_pool.h"

#include <sched.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>

namespace vel {

namespace {
// How far a thread running a long job steps back, so that short events of
// other sessions get a core first.
constexpr int kTakenNice = 10;
// The time slice of that thread: a short event waking on its core waits at most
// this long for it (the scheduler otherwise lets the running thread finish a slice
// of a few milliseconds before the woken one runs, however low its priority).
constexpr uint64_t kTakenSliceNs = 100'000;

// The kernel's scheduling attributes (sched_setattr), first version.
struct SchedAttr {
  uint32_t size, policy;
  uint64_t flags;
  int32_t nice;
  uint32_t priority;
  uint64_t runtime, deadline, period;
};

void StepBack(int tid) {
  // Never forward: a server started at a lower priority than this keeps it.
  errno = 0;
  int now = getpriority(PRIO_PROCESS, static_cast<id_t>(tid));
  int nice = errno == 0 ? std::max(now, kTakenNice) : kTakenNice;
  SchedAttr a{};
  a.size = sizeof a;
  a.policy = SCHED_OTHER;
  a.nice = nice;
  a.runtime = kTakenSliceNs;
  // Kernels without a slice of their own for ordinary threads refuse or ignore it:
  // then the niceness alone.
  if (syscall(SYS_sched_setattr, tid, &a, 0u) != 0) setpriority(PRIO_PROCESS, static_cast<id_t>(tid), nice);
}
}  // namespace

int WorkerPool::UsableCores() {
  cpu_set_t set;
  CPU_ZERO(&set);
  if (sched_getaffinity(0, sizeof set, &set) == 0) return std::max(1, CPU_COUNT(&set));
  return std::max(1u, std::thread::hardware_concurrency());
}

WorkerPool::WorkerPool(int workers, size_t max_threads, std::chrono::milliseconds long_after)
    : base_(workers > 0 ? workers : std::max(2, UsableCores())),
      max_threads_(std::max<size_t>(max_threads, 1)),
      long_(long_after) {
  std::lock_guard lock(mu_);
  for (int i = 0; i < base_; ++i) Spawn();
  watcher_ = std::thread([this] { Watch(); });
}

WorkerPool::~WorkerPool() {
  Stop();
  std::deque<Job> left;
  {
    std::lock_guard lock(mu_);
    left.swap(queue_);
  }
  left.clear();
  // The strands' service goes while the pool is whole.
  shutdown();
  destroy();
}

void WorkerPool::Spawn() {
  Slot& s = slots_.emplace_back();
  ++free_;
  s.thread = std::thread([this, &s] { Work(&s); });
}

void WorkerPool::Take(Slot& s) {
  s.taken = true;
  --free_;
  StepBack(s.tid);
  if (free_ < static_cast<size_t>(base_) && slots_.size() < max_threads_) Spawn();
}

size_t WorkerPool::Threads() const {
  std::lock_guard lock(mu_);
  return slots_.size();
}

size_t WorkerPool::Taken() const {
  std::lock_guard lock(mu_);
  return static_cast<size_t>(std::count_if(slots_.begin(), slots_.end(), [](const Slot& s) { return s.taken && !s.done; }));
}

void WorkerPool::Push(Job job) {
  std::unique_lock lock(mu_);
  if (stopped_) return;  // the job goes with `job`
  queue_.push_back(std::move(job));
  if (idle_ > 0) {
    work_cv_.notify_one();
    return;
  }
  // Every worker busy: the watcher looks again within kQueued, so a long job does
  // not keep this one waiting for kLong.
  if (watch_at_ > Clock::now() + kQueued) watch_cv_.notify_one();
}

void WorkerPool::Work(Slot* slot) {
  slot->tid = static_cast<int>(gettid());
  std::unique_lock lock(mu_);
  for (;;) {
    if (!queue_.empty()) {
      Job job = std::move(queue_.front());
      queue_.pop_front();
      slot->busy = true;
      slot->since = Clock::now();
      if (watcher_idle_) watch_cv_.notify_one();
      lock.unlock();
      job();
      job = Job();
      lock.lock();
      slot->busy = false;
      if (slot->taken) break;  // a fresh thread took its place
      continue;
    }
    if (stopping_) break;
    ++idle_;
    work_cv_.wait(lock);
    --idle_;
  }
  slot->done = true;
  watch_cv_.notify_one();
}

void WorkerPool::Reap() {
  for (auto it = slots_.begin(); it != slots_.end();) {
    if (!it->done) {
      ++it;
      continue;
    }
    leaving_.push_back(std::move(it->thread));
    it = slots_.erase(it);
  }
}

void WorkerPool::Watch() {
  std::unique_lock lock(mu_);
  while (!stopping_) {
    Reap();
    if (!leaving_.empty()) {
      std::list<std::thread> gone;
      gone.swap(leaving_);
      lock.unlock();
      for (auto& t : gone) t.join();
      lock.lock();
      continue;
    }
    // Taken threads that left make room again: with every thread taken at the
    // ceiling no new one could start, and once they leave the pool would have
    // no free worker for the next job.
    while (free_ < static_cast<size_t>(base_) && slots_.size() < max_threads_) Spawn();
    auto now = Clock::now();
    auto next = Clock::time_point::max();
    for (Slot& s : slots_) {
      if (!s.busy || s.taken || s.done) continue;
      if (now - s.since < long_) {
        next = std::min(next, s.since + long_);
        continue;
      }
      Take(s);
    }
    // Jobs waiting beyond the workers about to take them: the workers whose jobs
    // have run longest past kQueued are taken, one for each such job, and the
    // fresh threads that replace them run the waiting jobs.
    size_t ready = 0;
    for (const Slot& s : slots_)
      if (!s.busy && !s.taken && !s.done) ++ready;
    while (queue_.size() > ready && slots_.size() < max_threads_) {
      Slot* oldest = nullptr;
      for (Slot& s : slots_)
        if (s.busy && !s.taken && !s.done && (!oldest || s.since < oldest->since)) oldest = &s;
      if (!oldest) break;
      if (now - oldest->since < kQueued) {
        next = std::min(next, oldest->since + std::chrono::duration_cast<Clock::duration>(kQueued));
        break;
      }
      Take(*oldest);
      ++ready;
    }
    watch_at_ = next;
    if (next == Clock::time_point::max()) {
      watcher_idle_ = true;
      watch_cv_.wait(lock);
      watcher_idle_ = false;
    } else {
      watch_cv_.wait_until(lock, next);
    }
    watch_at_ = Clock::time_point::min();  // looking now
  }
}

void WorkerPool::Stop() {
  {
    std::lock_guard lock(mu_);
    if (stopping_) return;
    stopping_ = true;
  }
  watch_cv_.notify_all();
  if (watcher_.joinable()) watcher_.join();
  // Workers run what is queued (a session ending posts its last jobs), then leave.
  std::list<std::thread> threads;
  {
    std::lock_guard lock(mu_);
    for (Slot& s : slots_)
      if (s.thread.joinable()) threads.push_back(std::move(s.thread));
    threads.splice(threads.end(), leaving_);
  }
  work_cv_.notify_all();
  for (auto& t : threads) t.join();
  std::lock_guard lock(mu_);
  slots_.clear();
  stopped_ = true;
}

}  // namespace vel
