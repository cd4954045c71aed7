#include "platform/ui/worker_pool.h"

#include <fcntl.h>
#include <pthread.h>
#include <sched.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <cstdlib>
#include <utility>
#include <vector>

namespace vel {

namespace {
// Workers run at the niceness of the thread that made the pool (the socket
// threads), as batch threads while no job is long: a worker woken for a job
// waits for the socket thread on its core to sleep, or for the tick, instead of
// preempting it, so a socket thread that reads and sends for many sessions is
// not stopped for each job handed to a worker (a woken socket thread still takes
// its core from a worker). With 200 sessions in a closed loop on 2 cores that
// took the round trip's p99 from 5.3 to 3.6 ms and the server's CPU an event
// from 22 to 19 us (workers a step below the socket threads, 5 nicer, waited for
// the cores instead). While a long job runs, the workers are ordinary threads:
// a batch worker would wait for the tick (milliseconds) behind the long job's
// thread instead of preempting it.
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

// A free worker's policy: batch, or ordinary while a long job runs; the
// niceness stays (an ordinary user could not take back a higher one).
void Place(int tid, bool batch) {
  sched_param none{};
  sched_setscheduler(tid, batch ? SCHED_BATCH : SCHED_OTHER, &none);
}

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

// Whether a thread is asleep (on a lock, a socket, the disk) rather than running
// or ready to run, from its /proc stat: "pid (name) S ...".
bool Sleeping(int fd) {
  if (fd < 0) return false;
  char buf[512];
  ssize_t n = pread(fd, buf, sizeof buf - 1, 0);
  if (n <= 0) return false;
  buf[n] = 0;
  const char* paren = std::strrchr(buf, ')');
  if (!paren || paren[1] != ' ') return false;
  char state = paren[2];
  return state == 'S' || state == 'D';
}

int64_t CpuNs(clockid_t clock) {
  timespec ts;
  if (clock == -1 || clock_gettime(clock, &ts) != 0) return -1;
  return static_cast<int64_t>(ts.tv_sec) * 1'000'000'000 + ts.tv_nsec;
}
}  // namespace

WorkerPool::Slot::~Slot() {
  if (stat_fd >= 0) close(stat_fd);
}

WorkerPool::Clock::duration WorkerPool::HeldOver(Clock::duration between, std::chrono::nanoseconds cpu, bool asleepBefore,
                                                 bool asleepNow) {
  if ((asleepBefore && asleepNow) || cpu.count() < 0) return between;
  return std::clamp(std::chrono::duration_cast<Clock::duration>(cpu), Clock::duration::zero(), between);
}

WorkerPool::Clock::duration WorkerPool::Held(Slot& s, const Look& l, Clock::time_point now) {
  if (s.seen_job != s.job) {
    // First seen now: what it did before is not known and counts as not held,
    // so a job kept from a core all along is never taken for it.
    s.seen_job = s.job;
    s.held = l.cpu < 0 ? now - s.since : Clock::duration::zero();
  } else {
    std::chrono::nanoseconds used(l.cpu < 0 || s.seen_cpu < 0 ? -1 : l.cpu - s.seen_cpu);
    s.held += HeldOver(now - s.seen_at, used, s.seen_asleep, l.asleep);
  }
  s.seen_at = now;
  s.seen_cpu = l.cpu;
  s.seen_asleep = l.asleep;
  return s.held;
}

size_t WorkerPool::Ready() const {
  size_t ready = 0;
  for (const Slot& s : slots_)
    if (!s.busy && !s.taken && !s.done) ++ready;
  return ready;
}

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
  int policy = sched_getscheduler(0);
  ordinary_ = policy == SCHED_OTHER || policy == SCHED_BATCH;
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

void WorkerPool::Batch(bool batch) {
  if (!ordinary_ || batch == batch_) return;
  batch_ = batch;
  for (Slot& s : slots_)
    if (!s.taken && !s.done && s.tid != 0) Place(s.tid, batch);
}

void WorkerPool::Take(Slot& s) {
  s.taken = true;
  --free_;
  StepBack(s.tid);
  Batch(false);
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
  int fd = open("/proc/thread-self/stat", O_RDONLY | O_CLOEXEC);
  clockid_t clock = -1;
  if (pthread_getcpuclockid(pthread_self(), &clock) != 0) clock = -1;
  std::unique_lock lock(mu_);
  slot->tid = static_cast<int>(gettid());
  if (ordinary_ && batch_) Place(slot->tid, true);
  slot->stat_fd = fd;
  slot->cpu_clock = clock;
  for (;;) {
    if (!queue_.empty()) {
      Job job = std::move(queue_.front());
      queue_.pop_front();
      slot->busy = true;
      slot->since = Clock::now();
      ++slot->job;
      if (watcher_idle_) watch_cv_.notify_one();
      slot->running = true;
      lock.unlock();
      job();
      job = Job();
      slot->running = false;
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
  // The long jobs have ended: the workers go back to batch.
  if (std::none_of(slots_.begin(), slots_.end(), [](const Slot& s) { return s.taken; })) Batch(true);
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
    // have held them longest past kQueued are taken, one for each such job, and
    // the fresh threads that replace them run the waiting jobs.
    if (queue_.size() > Ready()) {
      // What the busy workers' threads are doing is read without the lock (a
      // worker whose job ends meanwhile waits for it, and would look asleep).
      std::vector<Look> looks;
      for (Slot& s : slots_)
        if (s.busy && !s.taken && !s.done) looks.push_back({&s, s.job});
      lock.unlock();
      for (Look& l : looks) {
        l.cpu = CpuNs(l.slot->cpu_clock);
        l.asleep = Sleeping(l.slot->stat_fd) && l.slot->running.load();
      }
      lock.lock();
      now = Clock::now();
      std::vector<std::pair<Clock::duration, Slot*>> held;
      for (Look& l : looks) {
        Slot& s = *l.slot;
        if (s.job != l.job || !s.busy || s.taken || s.done) continue;
        held.emplace_back(Held(s, l, now), &s);
      }
      std::sort(held.begin(), held.end(), [](auto& x, auto& y) { return x.first > y.first; });
      const auto queued = std::chrono::duration_cast<Clock::duration>(kQueued);
      size_t ready = Ready();
      for (auto& [h, s] : held) {
        if (queue_.size() <= ready || slots_.size() >= max_threads_) break;
        if (h < queued) {
          next = std::min(next, now + (queued - h));
          break;
        }
        Take(*s);
        ++ready;
      }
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
