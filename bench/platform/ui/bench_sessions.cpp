// Sessions: resident memory of idle sessions holding a form of 200 components;
// round trips of events through the real server and WebSocket with 200 sessions,
// alone and while two other sessions print a 177-page report.
#include <benchmark/benchmark.h>
#include <sched.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <utility>
#include <algorithm>
#include <atomic>
#include <boost/asio.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <future>
#include <iterator>
#include <map>
#include <memory>
#include <mutex>
#include <sstream>
#include <thread>
#include <vector>

#include "platform/ui/application.h"
#include "platform/ui/button.h"
#include "platform/ui/checkbox.h"
#include "platform/ui/combobox.h"
#include "platform/ui/edit.h"
#include "platform/ui/form.h"
#include "platform/ui/label.h"
#include "platform/ui/panel.h"
#include "platform/ui/protocol.h"
#include "platform/ui/server.h"
#include "platform/ui/session.h"
#include "platform/report/report_bench_data.h"
#include "support/pequeno.h"

using namespace vel;

namespace {

// A register screen of 200 components: panels of labelled edits, checks, combos and buttons.
class TfrmCadastro : public TForm {
 public:
  explicit TfrmCadastro(TComponent* owner) : TForm(owner, "frmCadastro") {
    SetCaption("Cadastro");
    for (int p = 0; p < 20; ++p) {
      auto& pn = Create<TPanel>("pn" + std::to_string(p));
      pn.SetParent(this);
      pn.SetAlign(alTop);
      pn.SetHeight(60);
      for (int i = 0; i < 3; ++i) {
        int n = p * 3 + i;
        auto& l = pn.Create<TLabel>("lbl" + std::to_string(n), "Campo " + std::to_string(n));
        l.SetParent(&pn);
        l.SetBounds(8 + i * 200, 4, 120, 17);
        auto& e = pn.Create<TEdit>("ed" + std::to_string(n));
        e.SetParent(&pn);
        e.SetBounds(8 + i * 200, 22, 180, 22);
        e.SetMaxLength(60);
        e.OnChange = [this](TComponent& s) {
          lblStatus->SetCaption("Alterado: " + static_cast<TEdit&>(s).Text());
          btnGravar->SetEnabled(true);
        };
        if (n == 0) first = &e;
      }
      auto& b = pn.Create<TButton>("btn" + std::to_string(p), "Ação");
      b.SetParent(&pn);
      b.SetBounds(620, 22, 75, 25);
      b.OnClick = [this](TComponent&) { lblStatus->SetCaption("Clicado"); };
      auto& b2 = pn.Create<TButton>("btnB" + std::to_string(p), "Outra");
      b2.SetParent(&pn);
      b2.SetBounds(700, 22, 75, 25);
      if (p < 10) {
        auto& c = pn.Create<TCheckBox>("chk" + std::to_string(p), "Ativo");
        c.SetParent(&pn);
        c.SetBounds(780, 22, 60, 17);
      } else {
        auto& c = pn.Create<TComboBox>("cb" + std::to_string(p));
        c.SetParent(&pn);
        c.SetBounds(780, 22, 100, 22);
        c.SetItems({"Sim", "Não"});
      }
    }
    // 20 panels x 9 = 180; 20 more labels below.
    for (int i = 0; i < 19; ++i) {
      auto& l = Create<TLabel>("lblRodape" + std::to_string(i), "Rodapé");
      l.SetParent(this);
      l.SetAlign(alBottom);
    }
    lblStatus = &Create<TLabel>("lblStatus");
    lblStatus->SetParent(this);
    btnGravar = &Create<TButton>("btnGravar", "Gravar");
    btnGravar->SetParent(this);
  }
  TEdit* first = nullptr;
  TLabel* lblStatus = nullptr;
  TButton* btnGravar = nullptr;
};

TApplication& App() {
  static TApplication app = [] {
    TApplication a;
    a.MainForm = [](Session&) -> TForm& { return SessionInstance<TfrmCadastro>(); };
    return a;
  }();
  return app;
}

size_t ResidentBytes() {
  std::ifstream f("/proc/self/statm");
  size_t pages = 0, resident = 0;
  f >> pages >> resident;
  return resident * static_cast<size_t>(sysconf(_SC_PAGESIZE));
}

void BM_IdleSessionMemory(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  for (auto _ : state) {
    std::vector<std::unique_ptr<Session>> sessions;
    sessions.reserve(static_cast<size_t>(n));
    size_t before = ResidentBytes();
    for (int i = 0; i < n; ++i) {
      auto s = std::make_unique<Session>(App(), "s" + std::to_string(i), Session::UrlParamMap{{"user", "X"}});
      s->Attach([](std::string) {});  // drawn once, as for a browser
      s->Detach();                    // then idle
      sessions.push_back(std::move(s));
    }
    size_t after = ResidentBytes();
    state.counters["KiB_per_session"] = static_cast<double>(after - before) / 1024.0 / n;
    state.counters["components"] = static_cast<double>(sessions[0]->ControlCount());
    sessions.clear();
  }
}
BENCHMARK(BM_IdleSessionMemory)
    ->Arg(vel::bench::Tamanho(1000))
    ->Iterations(vel::bench::Vezes(1))
    ->Unit(benchmark::kMillisecond);

// ---------------------------------------------------------------- round trips through the server

// The server runs in a child process on two cores (the first two this process may
// use, or those named by VEL_BENCH_SERVIDOR, e.g. "6,7" or "6"), the clients in
// this one on the others, so the figures are the server's: a client sends an event
// over the real WebSocket on 127.0.0.1 and times it until the answer (its ack)
// arrives.
struct Cores {
  cpu_set_t all{}, server{}, clients{};
  Cores() {
    sched_getaffinity(0, sizeof all, &all);
    CPU_ZERO(&server);
    CPU_ZERO(&clients);
    if (const char* named = std::getenv("VEL_BENCH_SERVIDOR"); named && *named) {
      for (const char* p = named; *p;) {
        char* end = nullptr;
        long c = std::strtol(p, &end, 10);
        if (end == p) break;
        if (c >= 0 && c < CPU_SETSIZE && CPU_ISSET(c, &all)) CPU_SET(static_cast<int>(c), &server);
        p = *end ? end + 1 : end;
      }
      for (int c = 0; c < CPU_SETSIZE; ++c)
        if (CPU_ISSET(c, &all) && !CPU_ISSET(c, &server)) CPU_SET(c, &clients);
    }
    if (CPU_COUNT(&server) == 0) {
      int n = 0;
      for (int c = 0; c < CPU_SETSIZE; ++c)
        if (CPU_ISSET(c, &all)) (n++ < 2 ? CPU_SET(c, &server) : CPU_SET(c, &clients));
    }
    if (CPU_COUNT(&clients) == 0) clients = all;
    std::printf("server on %d cores, clients on %d%s\n", CPU_COUNT(&server), CPU_COUNT(&clients),
                CPU_EQUAL(&clients, &all) ? " (the same)" : " others");
  }
};

// Pages of the last report printed, shown beside the figures.
std::atomic<int> gPaginas{0};

// Prints the 177-page list of the report benchmark, for the sessions that load the server.
class TfrmRelatorio : public TForm {
 public:
  explicit TfrmRelatorio(TComponent* owner) : TForm(owner, "frmRelatorio") {
    btnImprimir.SetParent(this);
    btnImprimir.OnClick = [this](TComponent&) {
      if (!dados) dados = std::make_unique<vel::bench::Data>(vel::bench::Tamanho(10000));
      report::Report rep;
      rep.LoadTemplate(vel::bench::kTemplate);
      report::DataSetPipeline pl("Lista", dados->lista), pu("CabUnidade", dados->unidade);
      rep.AddPipeline(pl);
      rep.AddPipeline(pu);
      std::string out = Session::Current().CacheFolder() + "lista.pdf";
      paginas = rep.ExportPdf(out).pages;
      gPaginas = paginas;
      std::filesystem::remove(out);
    };
  }
  TButton btnImprimir{this, "btnImprimir", "Imprimir"};
  std::unique_ptr<vel::bench::Data> dados;
  int paginas = 0;
};

TApplication& ServerApp() {
  static TApplication app = [] {
    TApplication a;
    a.TempFolder = (std::filesystem::temp_directory_path() / ("vel_bench_ui_" + std::to_string(getpid()))).string();
    a.MainForm = [](Session& s) -> TForm& {
      if (s.UrlParam("tela") == "relatorio") return SessionInstance<TfrmRelatorio>();
      return SessionInstance<TfrmCadastro>();
    };
    return a;
  }();
  return app;
}

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
namespace websocket = beast::websocket;
using tcp = asio::ip::tcp;
using Clock = std::chrono::steady_clock;

// One browser page: opened synchronously, then driven by asio on the clients' threads.
struct Page {
  Page(asio::io_context& io, int port) : ws(io), timer(ws.get_executor()), port(port) {}
  websocket::stream<beast::tcp_stream> ws;
  asio::steady_timer timer;
  int port;
  beast::flat_buffer buf;
  std::string out;
  std::map<std::string, uint32_t> ids;
  uint64_t seq = 0;
  Clock::time_point t0;
  std::vector<double> micros;  // round trips, for the measured pages
  int left = 0;                // events still to send (-1: until told to stop)
  std::chrono::milliseconds pause{0};
  std::function<std::string(Page&)> event;
  std::function<void(Page&)> done;

  void Open(const std::string& query) {
    tcp::endpoint ep(asio::ip::make_address("127.0.0.1"), static_cast<unsigned short>(port));
    std::string host = "127.0.0.1:" + std::to_string(port), cookie, tag;
    {
      asio::io_context io;
      beast::tcp_stream s(io);
      s.connect(ep);
      http::request<http::empty_body> req{http::verb::get, "/" + query, 11};
      req.set(http::field::host, host);
      http::write(s, req);
      beast::flat_buffer b;
      http::response<http::string_body> res;
      http::read(s, b, res);
      std::string sc(res[http::field::set_cookie]);
      cookie = sc.substr(sc.find('=') + 1, 32);
      size_t at = res.body().find("vel-tag\" content=\"") + 18;
      tag = res.body().substr(at, res.body().find('"', at) - at);
    }
    beast::get_lowest_layer(ws).connect(ep);
    beast::get_lowest_layer(ws).socket().set_option(tcp::no_delay(true));
    ws.set_option(websocket::stream_base::decorator([&](websocket::request_type& req) {
      req.set(http::field::cookie, "VELSID=" + cookie);
      req.set(http::field::origin, "http://" + host);
    }));
    ws.handshake(host, "/ws?tag=" + tag + "&cid=b");
    for (;;) {
      beast::flat_buffer b;
      ws.read(b);
      Json m = Json::parse(beast::buffers_to_string(b.data()));
      for (auto& op : m["ops"])
        if (op.value("op", "") == "new" && op["props"].contains("n")) ids[op["props"]["n"]] = op["id"];
      if (m.contains("ack")) break;
    }
  }

  void Send() {
    out = event(*this);
    t0 = Clock::now();
    ws.async_write(asio::buffer(out), [this](beast::error_code ec, size_t) {
      if (!ec) Read();
    });
  }
  void Read() {
    ws.async_read(buf, [this](beast::error_code ec, size_t) {
      if (ec) return;
      std::string text = beast::buffers_to_string(buf.data());
      buf.consume(buf.size());
      // The answer carries "ack":seq; masks and updates sent mid-handler do not.
      if (text.find("\"ack\":" + std::to_string(seq) + ",") == std::string::npos &&
          text.find("\"ack\":" + std::to_string(seq) + "}") == std::string::npos)
        return Read();
      micros.push_back(std::chrono::duration<double, std::micro>(Clock::now() - t0).count());
      if (left > 0 && --left == 0) return done(*this);
      if (left == 0 || stopping) return done(*this);
      if (pause.count() == 0) return Send();
      timer.expires_after(pause);
      timer.async_wait([this](beast::error_code) { Send(); });
    });
  }
  bool stopping = false;
};

std::string ChangeEvent(Page& p) {
  ++p.seq;
  return R"({"t":"ev","seq":)" + std::to_string(p.seq) + R"(,"c":)" + std::to_string(p.ids.at("ed0")) +
         R"(,"e":"change","a":{"v":"texto )" + std::to_string(p.seq) + R"("}})";
}

std::string PrintEvent(Page& p) {
  ++p.seq;
  return R"({"t":"ev","seq":)" + std::to_string(p.seq) + R"(,"c":)" + std::to_string(p.ids.at("btnImprimir")) +
         R"(,"e":"click","a":{}})";
}

struct Figures {
  double p50 = 0, p99 = 0, max = 0;
  size_t events = 0;
  double cpuMicros = 0;  // the server's CPU time an event, reports included
};

// User and system CPU time of a process, in microseconds.
double CpuMicros(pid_t pid) {
  std::ifstream f("/proc/" + std::to_string(pid) + "/stat");
  std::string all((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
  std::istringstream rest(all.substr(all.rfind(')') + 2));
  std::string field;
  unsigned long long ticks = 0;
  for (int i = 3; i <= 15 && rest >> field; ++i)
    if (i == 14 || i == 15) ticks += std::stoull(field);
  return static_cast<double>(ticks) * 1e6 / static_cast<double>(sysconf(_SC_CLK_TCK));
}

Figures Percentiles(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  Figures f;
  if (v.empty()) return f;
  f.p50 = v[v.size() / 2] / 1000.0;
  f.p99 = v[std::min(v.size() - 1, v.size() * 99 / 100)] / 1000.0;
  f.max = v.back() / 1000.0;
  f.events = v.size();
  return f;
}

// `sessions` pages send `perSession` events each, `pause` apart (0: the next as
// soon as the answer is in, a closed loop); `printers` more pages print the
// report over and over meanwhile. Returns the figures of the measured pages.
// The server in a process of its own on its cores, so that the clients' threads,
// sockets and heap are not the server's: it writes its port, then runs until its
// input ends, then writes the page count of the last report it printed.
struct ServerProcess {
  pid_t pid = -1;
  int to = -1, from = -1;
  int port = 0;
  ServerProcess(const cpu_set_t& cores) {
    int down[2], up[2];
    if (pipe(down) != 0 || pipe(up) != 0) throw std::runtime_error("pipe");
    std::fflush(stdout);
    pid = fork();
    if (pid == 0) {
      close(down[1]);
      close(up[0]);
      sched_setaffinity(0, sizeof cores, &cores);  // its threads inherit them
      // The clients may run at a real-time priority (chrt), so that other work on
      // their cores does not count as the server's time; the server runs as
      // servers do.
      sched_param normal{};
      sched_setscheduler(0, SCHED_OTHER, &normal);
      setpriority(PRIO_PROCESS, 0, 0);
      int rc = 0;
      {
        ServerSettings st;
        st.Port = 0;
        st.MaxConnections = 5000;
        st.MaxRequests = 5000;
        st.MaxPagesPerAddress = 0;  // every simulated browser comes from 127.0.0.1
        Server server(ServerApp(), st);
        server.Start();
        std::string hello = std::to_string(server.Port()) + "\n";
        if (write(up[1], hello.data(), hello.size()) < 0) rc = 1;
        char c;
        while (read(down[0], &c, 1) == 1) {
        }
        server.Stop();
        std::string bye = std::to_string(gPaginas.load()) + "\n";
        if (write(up[1], bye.data(), bye.size()) < 0) rc = 1;
        std::filesystem::remove_all(ServerApp().TempFolder);
      }
      std::fflush(stdout);
      _exit(rc);
    }
    close(down[0]);
    close(up[1]);
    to = down[1];
    from = up[0];
    port = std::stoi(ReadLine());
  }
  std::string ReadLine() const {
    std::string line;
    char c;
    while (read(from, &c, 1) == 1 && c != '\n') line += c;
    if (line.empty()) throw std::runtime_error("the server process did not answer");
    return line;
  }
  // Stops the server; returns the pages of its last report.
  int Stop() {
    close(to);
    int pages = std::stoi(ReadLine());
    close(from);
    waitpid(pid, nullptr, 0);
    return pages;
  }
};

const Cores& TheCores() {
  static Cores cores;
  return cores;
}

// ", server on N cores", for the figures' lines.
std::string OnCores() {
  int n = CPU_COUNT(&TheCores().server);
  return ", server on " + std::to_string(n) + (n == 1 ? " core" : " cores");
}

Figures RoundTrips(int sessions, int perSession, std::chrono::milliseconds pause, int printers, Figures* reports = nullptr) {
  const Cores& cores = TheCores();
  ServerProcess server(cores.server);
  sched_setaffinity(0, sizeof cores.clients, &cores.clients);
  // One client thread a client core, each with the pages of its own context: the
  // clients' own wait for a thread is part of the figure, so it stays small
  // beside the server's.
  const int clientThreads = std::clamp(CPU_COUNT(&cores.clients), 1, 8);
  std::vector<std::unique_ptr<asio::io_context>> ios;
  for (int i = 0; i < clientThreads; ++i) ios.push_back(std::make_unique<asio::io_context>(1));
  size_t nextIo = 0;
  auto io = [&]() -> asio::io_context& { return *ios[nextIo++ % ios.size()]; };
  std::vector<std::unique_ptr<Page>> pages, printing;
  for (int i = 0; i < sessions; ++i) {
    pages.push_back(std::make_unique<Page>(io(), server.port));
    pages.back()->Open("?user=B" + std::to_string(i));
  }
  for (int i = 0; i < printers; ++i) {
    printing.push_back(std::make_unique<Page>(io(), server.port));
    printing.back()->Open("?tela=relatorio&user=R" + std::to_string(i));
  }
  std::atomic<int> finished{0};
  std::promise<void> all;
  std::atomic<int> printed{0};
  std::promise<void> allPrinted;
  for (auto& p : printing) {
    p->event = PrintEvent;
    p->left = -1;
    p->done = [&printed, &allPrinted, printers](Page&) {
      if (++printed == printers) allPrinted.set_value();
    };
  }
  for (auto& p : pages) {
    p->event = ChangeEvent;
    p->left = perSession;
    p->pause = pause;
    p->done = [&finished, &all, sessions](Page&) {
      if (++finished == sessions) all.set_value();
    };
  }
  std::vector<asio::executor_work_guard<asio::io_context::executor_type>> work;
  std::vector<std::thread> threads;
  for (auto& c : ios) {
    work.push_back(asio::make_work_guard(*c));
    threads.emplace_back([&c = *c] { c.run(); });
  }
  // The reports start first; the measured pages start spread over one pause.
  for (auto& p : printing) asio::post(p->ws.get_executor(), [pp = p.get()] { pp->Send(); });
  if (printers > 0) std::this_thread::sleep_for(std::chrono::milliseconds(300));
  double cpu0 = CpuMicros(server.pid);
  for (size_t i = 0; i < pages.size(); ++i) {
    Page* pp = pages[i].get();
    pp->timer.expires_after(pause * static_cast<int>(i) / sessions);
    pp->timer.async_wait([pp](beast::error_code) { pp->Send(); });
  }
  all.get_future().wait();
  double cpu = CpuMicros(server.pid) - cpu0;
  for (auto& p : printing) asio::post(p->ws.get_executor(), [pp = p.get()] { pp->stopping = true; });
  // The printers finish the report they are in, so that it is counted.
  if (printers > 0) allPrinted.get_future().wait();
  std::vector<double> micros;
  for (auto& p : pages) micros.insert(micros.end(), p->micros.begin(), p->micros.end());
  work.clear();
  for (auto& p : pages) {
    beast::error_code ec;
    beast::get_lowest_layer(p->ws).socket().close(ec);
  }
  for (auto& c : ios) c->stop();
  for (auto& t : threads) t.join();
  gPaginas = server.Stop();
  if (reports) {
    std::vector<double> r;
    for (auto& p : printing) r.insert(r.end(), p->micros.begin(), p->micros.end());
    *reports = Percentiles(std::move(r));
  }
  pages.clear();
  printing.clear();
  sched_setaffinity(0, sizeof cores.all, &cores.all);
  Figures f = Percentiles(std::move(micros));
  if (f.events) f.cpuMicros = cpu / static_cast<double>(f.events);
  return f;
}

void Report(benchmark::State& state, const char* what, const Figures& f) {
  state.counters["p50_ms"] = f.p50;
  state.counters["p99_ms"] = f.p99;
  state.counters["events"] = static_cast<double>(f.events);
  state.counters["server_cpu_us"] = f.cpuMicros;
  std::printf("%s: p50 %.2f ms, p99 %.2f ms (target p99 < 5 ms), max %.2f ms, %zu events, server CPU %.0f us an event\n",
              what, f.p50, f.p99, f.max, f.events, f.cpuMicros);
}

// Events each session sends: `usual`, or VEL_BENCH_EVENTOS (a longer run to profile).
int EventsPerSession(int usual) {
  const char* n = std::getenv("VEL_BENCH_EVENTOS");
  return n && std::atoi(n) > 0 ? std::atoi(n) : usual;
}

// 200 sessions, each sending an event and waiting for its answer: range(1) ms
// between events (50: 4,000 events a second, far busier than people typing; 0:
// a closed loop, each answer followed at once by the next event).
void BM_EventRoundTrip(benchmark::State& state) {
  const int sessions = static_cast<int>(state.range(0));
  const auto pause = std::chrono::milliseconds(state.range(1));
  for (auto _ : state) {
    Figures f = RoundTrips(sessions, EventsPerSession(vel::bench::Tamanho(50)), pause, 0);
    std::string what =
        std::to_string(sessions) + " sessions, " +
        (pause.count() ? "an event every " + std::to_string(pause.count()) + " ms" : std::string("closed loop")) + OnCores();
    Report(state, what.c_str(), f);
  }
}
BENCHMARK(BM_EventRoundTrip)
    ->Args({vel::bench::Tamanho(200), 50})
    ->Args({vel::bench::Tamanho(200), 0})
    ->Iterations(vel::bench::Vezes(1))
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// The same 200 sessions (an event every 50 ms) while two other sessions print the
// 177-page report in a loop: a report must not delay anyone else's events.
void BM_MixedLoad(benchmark::State& state) {
  for (auto _ : state) {
    Figures alone = RoundTrips(vel::bench::Tamanho(200), vel::bench::Tamanho(160), std::chrono::milliseconds(50), 0);
    Report(state, ("200 sessions without reports" + OnCores()).c_str(), alone);
    Figures reports;
    Figures mixed =
        RoundTrips(vel::bench::Tamanho(200), vel::bench::Tamanho(160), std::chrono::milliseconds(50), 2, &reports);
    Report(state, ("200 sessions while 2 sessions print the report" + OnCores()).c_str(), mixed);
    std::printf("reports printed meanwhile: %zu of %d pages, %.0f ms each (median)\n", reports.events, gPaginas.load(),
                reports.p50);
    state.counters["alone_p99_ms"] = alone.p99;
    state.counters["reports"] = static_cast<double>(reports.events);
  }
}
BENCHMARK(BM_MixedLoad)->Iterations(vel::bench::Vezes(1))->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

VEL_BENCH_MAIN();
