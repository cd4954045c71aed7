// Many sessions at once over real sockets: modal dialogs resumed on whichever
// worker runs the session's next event, long handlers beside short ones.
#include <sched.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <utility>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "fixture.h"
#include "platform/ui/pagina.h"
#include "platform/ui/server.h"
#include "platform/ui/worker_pool.h"

namespace vel::test {
namespace {

// The unit choice in small: a button opens a modal list; Enter on the list
// takes the row and closes it; the handler goes on after ShowModal.
class TfrmLista : public TForm {
 public:
  explicit TfrmLista(TComponent* owner) : TForm(owner, "frmLista") {
    SetCaption("Escolha");
    SetBorderStyle(bsDialog);
    cdsItens.FieldDefs = {FieldDef("CODIGO", ftInteger), FieldDef("NOME", ftString, 40)};
    cdsItens.CreateDataSet();
    for (int i = 1; i <= 5; ++i) {
      cdsItens.Append();
      cdsItens.FieldByName("CODIGO").SetAsInteger(i);
      cdsItens.FieldByName("NOME").SetAsString("UNIDADE " + std::to_string(i));
      cdsItens.Post();
    }
    cdsItens.First();
    dsItens.SetDataSet(&cdsItens);
    dbgItens.SetParent(this);
    dbgItens.SetAlign(alClient);
    dbgItens.SetDataSource(&dsItens);
    dbgItens.AddColumn("NOME", "Nome", 200);
    dbgItens.OnKeyDown = [this](TComponent&, int& Key, TShiftState) {
      if (Key == 13) {
        Key = 0;
        btnOk.Click();
      }
    };
    btnOk.SetParent(this);
    btnOk.SetModalResult(mrOk);
    btnOk.SetScreenMask("Aguarde...");
    btnOk.OnClick = [this](TComponent&) { escolhida = cdsItens.FieldByName("CODIGO").AsInteger(); };
  }
  TClientDataSet cdsItens{this, "cdsItens"};
  TDataSource dsItens{this, "dsItens"};
  TDBGrid dbgItens{this, "dbgItens"};
  TButton btnOk{this, "btnOk", "Ok"};
  int escolhida = 0;
};
TfrmLista& frmLista() { return SessionInstance<TfrmLista>(); }

// A lock the test opens: a handler waiting on it stands for a long report.
struct Portao {
  std::mutex mu;
  std::condition_variable cv;
  bool aberto = false, esperando = false;
  void Esperar() {
    std::unique_lock lock(mu);
    esperando = true;
    cv.notify_all();
    cv.wait(lock, [this] { return aberto; });
  }
  void AguardarQuemEspera() {
    std::unique_lock lock(mu);
    cv.wait(lock, [this] { return esperando; });
  }
  void Abrir() {
    std::lock_guard lock(mu);
    aberto = true;
    cv.notify_all();
  }
};
// Set by the test before the event that reads it arrives over a socket, which
// orders nothing a race detector can see: hence atomic.
std::atomic<Portao*> g_portao{nullptr};

class TfrmTroca : public TForm {
 public:
  explicit TfrmTroca(TComponent* owner) : TForm(owner, "frmTroca") {
    SetCaption("Principal");
    btnMudanca.SetParent(this);
    btnMudanca.OnClick = [this](TComponent&) {
      TfrmLista& f = frmLista();
      f.escolhida = 0;
      f.ShowModal();
      ++trocas;
      lblUnidade.SetCaption("Troca " + std::to_string(trocas) + " unidade " + std::to_string(f.escolhida));
    };
    lblUnidade.SetParent(this);
    btnDemorado.SetParent(this);
    btnDemorado.OnClick = [this](TComponent&) {
      if (Portao* p = g_portao.load()) p->Esperar();
      lblUnidade.SetCaption("demorado feito");
    };
    edTexto.SetParent(this);
  }
  TButton btnMudanca{this, "btnMudanca", "Mudar"};
  TButton btnDemorado{this, "btnDemorado", "Demorado"};
  TLabel lblUnidade{this, "lblUnidade"};
  TEdit edTexto{this, "edTexto"};
  int trocas = 0;
};

TApplication& TrocaApp() {
  static TApplication app = [] {
    TApplication a;
    a.MainForm = [](Session&) -> TForm& { return SessionInstance<TfrmTroca>(); };
    return a;
  }();
  return app;
}

class ConcurrencyTest : public ::testing::Test {
 protected:
  void Start(int threads) {
    ServerSettings st;
    st.Port = 0;
    st.Threads = threads;
    server_ = std::make_unique<Server>(TrocaApp(), st);
    server_->Start();
  }
  void TearDown() override { server_.reset(); }
  std::unique_ptr<Server> server_;
};

// Eight sessions switching units through the modal list at once: each handler's
// fiber parks in ShowModal and is resumed by the session's next event, on
// whatever worker runs it; nothing of a session is touched by two threads.
TEST_F(ConcurrencyTest, SessionsSwitchingThroughAModalTogetherNeverCrossEachOther) {
  Start(4);
  constexpr int kSessoes = 8, kTrocas = 1000;
  std::atomic<int> feitas{0};
  std::vector<std::string> erros(kSessoes);
  std::vector<std::thread> ts;
  for (int i = 0; i < kSessoes; ++i)
    ts.emplace_back([&, i] {
      try {
        Pagina p(server_->Port());
        p.Abrir("?user=U" + std::to_string(i));
        for (int n = 1; n <= kTrocas; ++n) {
          p.Evento("btnMudanca", "click");
          Json ops = p.Evento("dbgItens", "keydown", {{"k", 13}, {"s", 0}});
          std::string esperado = "Troca " + std::to_string(n) + " unidade 1";
          if (p.Texto(ops, "lblUnidade") != esperado)
            throw std::runtime_error("troca " + std::to_string(n) + ": \"" + p.Texto(ops, "lblUnidade") + "\"");
          ++feitas;
        }
      } catch (const std::exception& e) {
        erros[static_cast<size_t>(i)] = e.what();
      }
    });
  for (auto& t : ts) t.join();
  for (int i = 0; i < kSessoes; ++i) EXPECT_EQ(erros[static_cast<size_t>(i)], "") << "sessão " << i;
  EXPECT_EQ(feitas.load(), kSessoes * kTrocas);
  EXPECT_EQ(server_->SessionCount(), static_cast<size_t>(kSessoes));
}

// A handler that does not return (a long report) holds its own session only:
// another session's events are answered meanwhile, even with one worker.
TEST_F(ConcurrencyTest, ALongHandlerDoesNotDelayAnotherSession) {
  Start(1);
  Portao portao;
  g_portao = &portao;
  Pagina lenta(server_->Port()), outra(server_->Port());
  lenta.Abrir("?user=A");
  outra.Abrir("?user=B");
  std::string lentaFim;
  std::thread t([&] {
    try {
      lentaFim = lenta.Texto(lenta.Evento("btnDemorado", "click"), "lblUnidade");
    } catch (const std::exception& e) {
      lentaFim = e.what();
    }
  });
  portao.AguardarQuemEspera();
  try {
    for (int i = 0; i < 20; ++i) {
      Json ops = outra.Evento("edTexto", "change", {{"v", "texto " + std::to_string(i)}});
      EXPECT_EQ(outra.Texto(ops, "edTexto"), "texto " + std::to_string(i));
    }
    Json ops = outra.Evento("btnMudanca", "click");
    EXPECT_NE(ops.dump().find("frmLista"), std::string::npos);
  } catch (const std::exception& e) {
    ADD_FAILURE() << e.what();
  }
  portao.Abrir();
  t.join();
  g_portao = nullptr;
  EXPECT_EQ(lentaFim, "demorado feito");
}

// Every thread at the ceiling runs a long job; when one of them ends and leaves,
// a fresh worker takes its place, so a short job does not wait for the others.
TEST(WorkerPoolTest, LongJobsAtTheCeilingLeaveThePoolAThreadForTheNextJob) {
  WorkerPool pool(1, 2);
  std::mutex mu;
  std::condition_variable cv;
  bool soltaA = false, soltaB = false, curtoFeito = false;
  auto longo = [&](bool& solta) {
    return [&] {
      std::unique_lock lock(mu);
      cv.wait(lock, [&] { return solta; });
    };
  };
  auto aguarda = [&](auto pronto) {
    auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!pronto() && std::chrono::steady_clock::now() < limite) std::this_thread::yield();
    return pronto();
  };
  pool.Push(WorkerPool::Job(longo(soltaA)));
  ASSERT_TRUE(aguarda([&] { return pool.Taken() == 1 && pool.Threads() == 2; }));
  pool.Push(WorkerPool::Job(longo(soltaB)));
  ASSERT_TRUE(aguarda([&] { return pool.Taken() == 2; }));
  EXPECT_EQ(pool.Threads(), 2u);  // the ceiling: no third thread
  {
    std::lock_guard lock(mu);
    soltaA = true;
  }
  cv.notify_all();
  pool.Push(WorkerPool::Job([&] {
    std::lock_guard lock(mu);
    curtoFeito = true;
    cv.notify_all();
  }));
  {
    std::unique_lock lock(mu);
    EXPECT_TRUE(cv.wait_for(lock, std::chrono::seconds(20), [&] { return curtoFeito; }))
        << "the short job waited for the long one still running";
    soltaB = true;
  }
  cv.notify_all();
  pool.Stop();
}

// Two long jobs hold both workers and a third job waits: the pool does not wait
// for them to count as long by their own time (here never), the one waiting makes
// the longest-running of them step aside, and it runs while both still run.
TEST(WorkerPoolTest, AJobWaitingBehindBusyWorkersRunsWithoutWaitingForThem) {
  WorkerPool pool(2, 8, std::chrono::hours(1));
  std::mutex mu;
  std::condition_variable cv;
  bool solta = false, curtoFeito = false;
  int rodando = 0;
  for (int i = 0; i < 2; ++i)
    pool.Push(WorkerPool::Job([&] {
      std::unique_lock lock(mu);
      ++rodando;
      cv.notify_all();
      cv.wait(lock, [&] { return solta; });
    }));
  {
    std::unique_lock lock(mu);
    ASSERT_TRUE(cv.wait_for(lock, std::chrono::seconds(20), [&] { return rodando == 2; }));
  }
  EXPECT_EQ(pool.Taken(), 0u) << "nothing waits yet: the long jobs keep their workers";
  pool.Push(WorkerPool::Job([&] {
    std::lock_guard lock(mu);
    curtoFeito = true;
    cv.notify_all();
  }));
  {
    std::unique_lock lock(mu);
    EXPECT_TRUE(cv.wait_for(lock, std::chrono::seconds(20), [&] { return curtoFeito; }))
        << "the waiting job waited for the long ones";
    EXPECT_EQ(pool.Taken(), 1u) << "one worker stepped aside for the one job that waited";
    solta = true;
  }
  cv.notify_all();
  pool.Stop();
}

// What counts as a job holding its worker between two looks of the watcher: the
// CPU time it used, or all of the time when it slept at both looks (a lock, a
// condition, the database); a job kept from a core by other busy threads does
// not hold it (a fresh worker would wait for a core the same), nor does one
// caught once waiting for a lock whose holder is kept from a core.
TEST(WorkerPoolTest, AJobHoldsItsWorkerWhileItRunsOrWaitsNotWhileKeptFromACore) {
  using std::chrono::microseconds;
  using std::chrono::nanoseconds;
  struct Case {
    const char* what;
    microseconds between;
    nanoseconds cpu;
    bool asleepBefore, asleepNow;
    microseconds held;
  } cases[] = {
      {"running all along", microseconds(2000), microseconds(2000), false, false, microseconds(2000)},
      {"running half the time", microseconds(2000), microseconds(1000), false, false, microseconds(1000)},
      {"kept from a core", microseconds(2000), microseconds(10), false, false, microseconds(10)},
      {"asleep at both looks", microseconds(2000), microseconds(10), true, true, microseconds(2000)},
      {"asleep at one look only", microseconds(2000), microseconds(10), true, false, microseconds(10)},
      {"just fallen asleep", microseconds(2000), microseconds(10), false, true, microseconds(10)},
      {"CPU time not known", microseconds(2000), nanoseconds(-1), false, false, microseconds(2000)},
      {"clocks apart", microseconds(2000), microseconds(2100), false, false, microseconds(2000)},
  };
  for (const Case& c : cases)
    EXPECT_EQ(WorkerPool::HeldOver(c.between, c.cpu, c.asleepBefore, c.asleepNow), c.held) << c.what;
}

// The niceness and the time slice (0 where the kernel keeps none of its own for
// ordinary threads) of the calling thread.
std::pair<int, uint64_t> OwnPriority() {
  struct {
    uint32_t size, policy;
    uint64_t flags;
    int32_t nice;
    uint32_t priority;
    uint64_t runtime, deadline, period;
  } a{};
  uint64_t slice = syscall(SYS_sched_getattr, 0, &a, sizeof a, 0u) == 0 ? a.runtime : 0;
  return {getpriority(PRIO_PROCESS, static_cast<id_t>(gettid())), slice};
}

// A thread taken by a long job steps back: lower priority, and a short slice, so an
// event waking on its core does not wait out a slice of milliseconds.
TEST(WorkerPoolTest, ALongJobsThreadStepsBackWithAShortSlice) {
  WorkerPool pool(1, 4);
  std::mutex mu;
  std::condition_variable cv;
  bool solta = false, lido = false;
  std::pair<int, uint64_t> antes, depois;
  pool.Push(WorkerPool::Job([&] {
    antes = OwnPriority();
    std::unique_lock lock(mu);
    cv.wait(lock, [&] { return solta; });
    depois = OwnPriority();
    lido = true;
    cv.notify_all();
  }));
  auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (pool.Taken() != 1 && std::chrono::steady_clock::now() < limite) std::this_thread::yield();
  EXPECT_EQ(pool.Taken(), 1u);
  {
    std::unique_lock lock(mu);
    solta = true;
    cv.notify_all();
    ASSERT_TRUE(cv.wait_for(lock, std::chrono::seconds(20), [&] { return lido; }));
  }
  EXPECT_GE(depois.first, std::max(antes.first, 10));
  if (antes.second != 0) {
    EXPECT_EQ(depois.second, 100'000u) << "slice before: " << antes.second;
  }
  pool.Stop();
}

// The policy and niceness of the thread that runs a job pushed now.
std::pair<int, int> PolicyOfAJob(WorkerPool& pool) {
  std::mutex mu;
  std::condition_variable cv;
  std::pair<int, int> seen{-1, 0};
  bool ran = false;
  pool.Push(WorkerPool::Job([&] {
    std::pair<int, int> p{sched_getscheduler(0), getpriority(PRIO_PROCESS, static_cast<id_t>(gettid()))};
    std::lock_guard lock(mu);
    seen = p;
    ran = true;
    cv.notify_all();
  }));
  std::unique_lock lock(mu);
  cv.wait(lock, [&] { return ran; });
  return seen;
}

// Free workers run as batch threads at the maker's niceness, so that one woken for
// a job does not preempt a socket thread; while a long job runs they are ordinary
// threads (a batch thread would wait for the tick behind the long job's thread),
// and batch again once it has ended.
TEST(WorkerPoolTest, FreeWorkersRunAsBatchThreadsUnlessAJobIsLong) {
  const int own = sched_getscheduler(0);
  if (own != SCHED_OTHER && own != SCHED_BATCH) GTEST_SKIP() << "run under a real-time policy: the pool keeps it";
  const int nice = getpriority(PRIO_PROCESS, static_cast<id_t>(gettid()));
  WorkerPool pool(1, 4);
  EXPECT_EQ(PolicyOfAJob(pool), std::make_pair(int{SCHED_BATCH}, nice));

  std::mutex mu;
  std::condition_variable cv;
  bool solta = false;
  pool.Push(WorkerPool::Job([&] {
    std::unique_lock lock(mu);
    cv.wait(lock, [&] { return solta; });
  }));
  auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (pool.Taken() != 1 && std::chrono::steady_clock::now() < limite) std::this_thread::yield();
  ASSERT_EQ(pool.Taken(), 1u);
  EXPECT_EQ(PolicyOfAJob(pool), std::make_pair(int{SCHED_OTHER}, nice));
  {
    std::lock_guard lock(mu);
    solta = true;
    cv.notify_all();
  }
  // The long job's thread leaves, then the workers go back (the pool's watcher does it).
  std::pair<int, int> depois;
  do depois = PolicyOfAJob(pool);
  while (depois.first != SCHED_BATCH && std::chrono::steady_clock::now() < limite + std::chrono::seconds(20));
  EXPECT_EQ(depois, std::make_pair(int{SCHED_BATCH}, nice));
  pool.Stop();
}

}  // namespace
}  // namespace vel::test
