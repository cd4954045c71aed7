// WorkerPool: the threads that run sessions' handlers, apart from the threads
// that read and write sockets. Only server.cpp includes it.
//
// Workers run beside the thread that made the pool (the socket threads), as
// batch threads while no job is long: woken for a job, they do not preempt it.
// It keeps one worker per core free for short events: a worker whose job has run
// longer than a few milliseconds (a report, a search) is counted as taken, a new
// worker starts in its place, and the taken one lowers its priority and leaves
// when its job ends. A job waiting while every worker is busy makes that happen
// sooner: the worker whose job has held it longest past kQueued is taken, so two
// long jobs starting together do not hold every event back for kLong. A job
// holds its worker while it runs or waits (on a lock, the database), not while
// other threads keep it from a core: on a busy machine a short job taken for
// that would only finish later, and the fresh thread would wait the same.
// Sessions put their strands on it (asio::strand over Executor), so each
// session's events still run one at a time.
#pragma once

#include <time.h>

#include <atomic>
#include <boost/asio/execution_context.hpp>
#include <chrono>
#include <cstdint>
#include <condition_variable>
#include <deque>
#include <list>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>

namespace vel {

class WorkerPool : public boost::asio::execution_context {
 public:
  // A move-only job.
  class Job {
   public:
    Job() = default;
    template <class F>
    explicit Job(F&& f) : p_(std::make_unique<Impl<std::decay_t<F>>>(std::forward<F>(f))) {}
    void operator()() { p_->Run(); }
    explicit operator bool() const { return static_cast<bool>(p_); }

   private:
    struct Base {
      virtual ~Base() = default;
      virtual void Run() = 0;
    };
    template <class F>
    struct Impl : Base {
      explicit Impl(F&& f) : f(std::move(f)) {}
      explicit Impl(const F& f) : f(f) {}
      void Run() override { f(); }
      F f;
    };
    std::unique_ptr<Base> p_;
  };

  // The executor asio's strands sit on.
  class Executor {
   public:
    explicit Executor(WorkerPool& p) : pool_(&p) {}
    WorkerPool& context() const noexcept { return *pool_; }
    void on_work_started() const noexcept {}
    void on_work_finished() const noexcept {}
    template <class F, class A>
    void dispatch(F&& f, const A&) const {
      pool_->Push(Job(std::forward<F>(f)));
    }
    template <class F, class A>
    void post(F&& f, const A&) const {
      pool_->Push(Job(std::forward<F>(f)));
    }
    template <class F, class A>
    void defer(F&& f, const A&) const {
      pool_->Push(Job(std::forward<F>(f)));
    }
    friend bool operator==(const Executor& a, const Executor& b) noexcept { return a.pool_ == b.pool_; }
    friend bool operator!=(const Executor& a, const Executor& b) noexcept { return a.pool_ != b.pool_; }

   private:
    WorkerPool* pool_;
  };

  // workers: how many are kept free for short jobs (0: one per usable core);
  // max_threads: the most threads running at once, taken ones included;
  // long_after: when a job counts as long though nothing waits behind it.
  explicit WorkerPool(int workers = 0, size_t max_threads = kMaxThreads, std::chrono::milliseconds long_after = kLong);
  ~WorkerPool();
  WorkerPool(const WorkerPool&) = delete;
  WorkerPool& operator=(const WorkerPool&) = delete;

  Executor get_executor() { return Executor(*this); }
  void Push(Job job);
  // Runs what is queued, then ends every thread. Jobs pushed later are dropped.
  void Stop();

  int Workers() const { return base_; }
  // Threads running now (free, busy and taken ones).
  size_t Threads() const;
  // Threads running a long job now.
  size_t Taken() const;
  // The cores this process may run on.
  static int UsableCores();

  // A job is counted as long after this, and the most threads ever started.
  static constexpr std::chrono::milliseconds kLong{20};
  // How long a job may keep others waiting in the queue before it counts as long.
  static constexpr std::chrono::microseconds kQueued{1000};
  static constexpr size_t kMaxThreads = 256;

 private:
  using Clock = std::chrono::steady_clock;
  struct Slot {
    Slot() = default;
    Slot(const Slot&) = delete;
    Slot& operator=(const Slot&) = delete;
    ~Slot();
    std::thread thread;
    Clock::time_point since;
    uint64_t job = 0;  // jobs started
    int tid = 0;
    clockid_t cpu_clock = -1;  // the thread's CPU time
    int stat_fd = -1;          // its /proc stat (its state), -1 without
    bool busy = false;
    std::atomic<bool> running{false};  // in its job (busy is cleared under the lock after it)
    bool taken = false;                // running a long job: leaves when it ends
    bool done = false;
    // The watcher's last look at the running job: when, the thread's CPU time
    // then (-1: not known), whether it slept; and how long the job has held
    // its worker since the first look.
    uint64_t seen_job = 0;
    Clock::time_point seen_at;
    int64_t seen_cpu = -1;
    bool seen_asleep = false;
    Clock::duration held{};
  };
  void Spawn();        // with mu_ held
  void Take(Slot& s);  // with mu_ held
  void Work(Slot* slot);
  void Watch();
  void Reap();             // with mu_ held: joins the threads that left
  void Batch(bool batch);  // with mu_ held: the free workers' policy (see Place)
  // What the watcher read of a busy worker's thread: its job, CPU time (-1: not
  // known) and whether it sleeps in its job.
  struct Look {
    Slot* slot;
    uint64_t job;
    int64_t cpu = -1;
    bool asleep = false;
  };
  // With mu_ held: how long the slot's running job has held its worker, as far
  // as the watcher has seen it.
  Clock::duration Held(Slot& s, const Look& l, Clock::time_point now);
  size_t Ready() const;  // with mu_ held: the workers free for a job

 public:
  // How long a job held its worker between two looks of the watcher: all of
  // the time when its thread slept at both (waiting on a lock, a condition, the
  // database) or when nothing is known of it, else the CPU time it used (`cpu`,
  // negative when not known). A job kept from a core by other threads does not
  // hold its worker, nor does one caught once waiting for a lock whose holder
  // is kept from a core.
  static Clock::duration HeldOver(Clock::duration between, std::chrono::nanoseconds cpu, bool asleepBefore, bool asleepNow);

 private:
  const int base_;
  const size_t max_threads_;
  const Clock::duration long_;
  mutable std::mutex mu_;
  std::condition_variable work_cv_, watch_cv_;
  std::deque<Job> queue_;
  std::list<Slot> slots_;
  std::list<std::thread> leaving_;
  size_t free_ = 0;  // threads not taken
  size_t idle_ = 0;
  bool stopping_ = false, stopped_ = false;
  bool batch_ = true;  // free workers run as batch threads (no job is long)
  // Made by an ordinary thread: a real-time one's workers keep its policy.
  bool ordinary_ = true;
  bool watcher_idle_ = false;
  // When the watcher looks again (max: only when told).
  Clock::time_point watch_at_ = Clock::time_point::max();
  std::thread watcher_;
};

}  // namespace vel
