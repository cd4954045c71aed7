// Real sessions of the module through the real server, as browsers open them: the
// start link (the page), the WebSocket, the first screen (the unit choice), then
// the unit chosen; every session keeps its WebSocket open and stays idle.
//
//   memory: the server's resident memory with 1,000 such sessions, beyond the
//           process after its start (target: under 256 KiB a session)
//   start:  server CPU time of one more start (page, upgrade, first screen) with
//           the 1,000 open (target: under 2 ms); beside it, as information, the
//           same with the user's unit choice that follows it (the first screen's
//           answer, a save of the audit row among it), and the start as the
//           client sees it
//   attachments: those the idle sessions hold (target: none)
//   heap:   the server's heap in use per session (malloc's own count), which a
//           busy machine does not disturb, beside the resident figure
//
// The server runs in a child process, so the clients' sockets and buffers are not
// counted in its memory. Usage: bench_sessao [sessions] (1000 unless given; 10 in the
// small run, VEL_BENCH_PEQUENO=1, with 4 timed starts).
// VEL_BENCH_PREFIXO runs the server under a profiler, e.g.
//   VEL_BENCH_PREFIXO="heaptrack -o /tmp/ht" bench_sessao 200
// and VEL_BENCH_PERFIL=/tmp/p.data records a perf profile of the timed starts only
// (VEL_BENCH_INICIOS of them, 400 unless set; VEL_BENCH_SEM_ESCOLHA leaves the unit
// choice out of them, so that the profile holds the start alone). Instructions of
// the timed starts alone: VEL_BENCH_CONTAGEM=1 with the server under
//   valgrind --tool=callgrind --instr-atstart=no
// (the bench turns counting on for the timed starts and off after them).
#include <malloc.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/db/connection.h"
#include "platform/ui/server.h"
#include "frame/u_server_module.h"
#include "platform/ui/server_settings.h"
#include "support/soquete.h"
#include "support/pequeno.h"
#include "support_sessao/sessao.h"

using Clock = std::chrono::steady_clock;
using Json = nlohmann::json;

namespace {

size_t ResidentBytes(pid_t pid) {
  std::ifstream f("/proc/" + std::to_string(pid) + "/statm");
  size_t pages = 0, resident = 0;
  f >> pages >> resident;
  return resident * static_cast<size_t>(sysconf(_SC_PAGESIZE));
}

// User and system CPU time of a process, in milliseconds (sistema: the system
// part alone).
double CpuMillis(pid_t pid, bool sistema = false) {
  std::ifstream f("/proc/" + std::to_string(pid) + "/stat");
  std::string all((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
  std::istringstream rest(all.substr(all.rfind(')') + 2));
  std::string field;
  unsigned long long utime = 0, stime = 0;
  for (int i = 3; i <= 15 && rest >> field; ++i) {
    if (i == 14) utime = std::stoull(field);
    if (i == 15) stime = std::stoull(field);
  }
  return static_cast<double>(sistema ? stime : utime + stime) * 1000.0 / static_cast<double>(sysconf(_SC_CLK_TCK));
}

// CPU time of all the threads of a process, in milliseconds, to the nanosecond
// (the scheduler's own count, /proc/<pid>/task/<tid>/schedstat), so that each start
// can be timed alone. Threads that ended in between are missed. Each thread seen
// goes into `vistas` when given (the threads a start made).
double CpuMillisFino(pid_t pid, std::set<std::string>* vistas = nullptr) {
  double ns = 0;
  std::error_code ec;
  for (const auto& t : std::filesystem::directory_iterator("/proc/" + std::to_string(pid) + "/task", ec)) {
    if (vistas) vistas->insert(t.path().filename().string());
    std::ifstream f(t.path() / "schedstat");
    double run = 0;
    if (f >> run) ns += run;
  }
  return ns / 1e6;
}

// Bytes in use in every malloc arena (mallinfo2 counts the main arena only, and
// handlers run on worker threads with arenas of their own): what the arenas hold
// from the system less their free chunks, from malloc_info's totals.
size_t HeapInUse() {
  char* buf = nullptr;
  size_t len = 0;
  FILE* f = open_memstream(&buf, &len);
  if (!f) return 0;
  malloc_info(0, f);
  std::fclose(f);
  std::string x(buf, len);
  std::free(buf);
  // The totals of all arenas follow the last </heap>.
  std::string tail = x.substr(x.rfind("</heap>") == std::string::npos ? 0 : x.rfind("</heap>"));
  auto value = [&](const std::string& tag) -> size_t {
    size_t p = tail.find(tag);
    if (p == std::string::npos) return 0;
    p = tail.find("size=\"", p);
    return p == std::string::npos ? 0 : std::stoull(tail.substr(p + 6));
  };
  size_t current = value("<system type=\"current\"");
  size_t free = value("<total type=\"fast\"") + value("<total type=\"rest\"");
  return current - std::min(current, free) + value("<total type=\"mmap\"");
}

// The server side: the module set up as the program sets it up, on a free port.
// Writes "port pid param" at its start, then "attachments-in-use heap-bytes" for each
// byte it reads; ends on end of input.
[[noreturn]] void Servidor(int in, int out) {
  int rc = 0;
  {
    vel::test::Modulo m;
    vel::ServerSettings st;
    st.Port = 0;
    st.StaticFolder = vel::UniServerModule().PastaEstatica;
    vel::Server server(m.app, st);
    server.Start();
    std::string param = m.ParametroUser(2);
    vel::TSQLConnection::ClosePool();
    char c;
    std::string hello = std::to_string(server.Port()) + " " + std::to_string(getpid()) + " " + param + "\n";
    if (write(out, hello.data(), hello.size()) < 0) rc = 1;
    while (rc == 0 && read(in, &c, 1) == 1) {
      std::string line = std::to_string(vel::TSQLConnection::AttachmentsInUse()) + " " + std::to_string(HeapInUse()) + "\n";
      if (write(out, line.data(), line.size()) < 0) rc = 1;
    }
    server.Stop();
  }
  std::fflush(stdout);
  _exit(rc);
}

const Json* Procura(const Json& j, const std::string& nome) {
  if (j.is_object()) {
    // {"id":35,"op":"new","props":{"n":"dbgUnidades",...}}
    auto p = j.find("props");
    if (p != j.end() && p->is_object() && p->value("n", "") == nome && j.contains("id")) return &j;
    for (const auto& [k, v] : j.items())
      if (const Json* r = Procura(v, nome)) return r;
  } else if (j.is_array()) {
    for (const auto& v : j)
      if (const Json* r = Procura(v, nome)) return r;
  }
  return nullptr;
}

struct Cliente {
  int port;
  vel::test::CanalWs ws;
  uint32_t grade = 0;

  std::string Host() const { return "127.0.0.1:" + std::to_string(port); }

  std::string Le() {
    std::optional<std::string> m = ws.Recebe(60000);
    if (!m) throw std::runtime_error("o canal fechou ou o servidor não respondeu");
    return std::move(*m);
  }

  // The start link: the page, its cookie and tag; then the channel and the first screen.
  void Inicia(const std::string& param) {
    const auto porta = static_cast<unsigned short>(port);
    vel::test::MensagemHttp res = vel::test::PedeHttp(porta, "/?user=" + param);
    const std::string cookie = vel::test::HexDepois(res.Cabecalho("Set-Cookie"), "VELSID=");
    const std::string tag = vel::test::HexDepois(res.corpo, "vel-tag\" content=\"");
    if (cookie.empty() || tag.empty()) throw std::runtime_error("a página não iniciou a sessão");
    ws = vel::test::CanalWs::Conecta(porta, "/ws?tag=" + tag + "&cid=b",
                                     "Cookie: VELSID=" + cookie + "\r\nOrigin: http://" + Host() + "\r\n");
    // The first screen: the unit choice with its grid.
    while (!grade) {
      std::string msg = Le();
      if (msg.find("dbgUnidades") == std::string::npos) continue;
      Json j = Json::parse(msg);
      if (const Json* g = Procura(j, "dbgUnidades")) grade = (*g)["id"].get<uint32_t>();
    }
  }

  // The highlighted unit confirmed by a double click; waits for the answer.
  void EscolheUnidade() {
    ws.Envia(Json({{"t", "ev"}, {"seq", 1}, {"c", grade}, {"e", "dblclick"}, {"a", Json::object()}}).dump());
    while (Le().find("\"ack\":1") == std::string::npos) {
    }
  }
};

double Percentil(std::vector<double> v, double p) {
  std::sort(v.begin(), v.end());
  return v[std::min(v.size() - 1, static_cast<size_t>(static_cast<double>(v.size()) * p))];
}

void Linha(const char* nome, double valor, const char* unidade, const char* alvo, bool ok) {
  std::printf("%-52s %10.1f %-4s target %-14s %s\n", nome, valor, unidade, alvo, ok ? "ok" : "MISSED");
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 4 && std::string(argv[1]) == "--servidor") Servidor(std::atoi(argv[2]), std::atoi(argv[3]));
  const int n = argc > 1 ? std::max(1, std::atoi(argv[1])) : vel::bench::Tamanho(1000);
  // The timed starts: the kernel counts CPU time in ticks, so enough of them.
  const char* inicios = std::getenv("VEL_BENCH_INICIOS");
  const int extra = inicios && std::atoi(inicios) > 0 ? std::atoi(inicios) : vel::bench::Tamanho(400);
  const bool escolhe = !std::getenv("VEL_BENCH_SEM_ESCOLHA");
  int to_child[2], from_child[2];
  if (pipe(to_child) != 0 || pipe(from_child) != 0) return 1;
  pid_t pid = fork();
  if (pid == 0) {
    close(to_child[1]);
    close(from_child[0]);
    const char* prefixo = std::getenv("VEL_BENCH_PREFIXO");
    if (!prefixo || !*prefixo) Servidor(to_child[0], from_child[1]);
    // The server as a program of its own under the profiler (the pipes stay open
    // across exec).
    std::string cmd = std::string(prefixo) + " /proc/" + std::to_string(getppid()) + "/exe --servidor " +
                      std::to_string(to_child[0]) + " " + std::to_string(from_child[1]);
    execl("/bin/sh", "sh", "-c", cmd.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  close(to_child[0]);
  close(from_child[1]);
  FILE* fromServer = fdopen(from_child[0], "r");
  int port = 0, servidor = 0;
  char buf[8192];
  if (std::fscanf(fromServer, "%d %d %8191s", &port, &servidor, buf) != 3) {
    std::fprintf(stderr, "bench_sessao: the server did not start\n");
    return 1;
  }
  std::string param = buf;
  // The server's own process (under a profiler, the child is its shell).
  const pid_t srv = servidor;
  // The attachments in use and the heap in use of the server.
  auto estado = [&] {
    std::pair<int, double> r{-1, 0};
    if (write(to_child[1], "?", 1) != 1) return r;
    int a = -1;
    double h = 0;
    if (std::fscanf(fromServer, "%d %lf", &a, &h) == 2) r = {a, h};
    return r;
  };

  int rc = 0;
  try {
    std::vector<std::unique_ptr<Cliente>> clientes;
    size_t inicio = ResidentBytes(srv);
    double heapInicio = estado().second;
    // The first session loads what the process keeps for all (database caches, the
    // shared tables); it is counted with the others.
    size_t depoisDe100 = 0;
    for (int i = 0; i < n; ++i) {
      auto c = std::make_unique<Cliente>(Cliente{port, {}, 0});
      c->Inicia(param);
      c->EscolheUnidade();
      clientes.push_back(std::move(c));
      if (i + 1 == std::min(100, n)) depoisDe100 = ResidentBytes(srv);
    }
    size_t com_n = ResidentBytes(srv);
    auto [presas, heapCom] = estado();

    // More starts with the n open: server CPU of the start and of the unit choice
    // that follows it (summed over the starts: the kernel counts in ticks), and the
    // client's wall time of the start.
    std::vector<double> parede, porInicio, porInicioEscolha;
    double cpuInicio = 0, cpuEscolha = 0;
    const double sistema0 = CpuMillis(srv, true);
    // VEL_BENCH_PERFIL=file records a profile of these starts alone (perf record).
    pid_t perfil = 0;
    if (const char* f = std::getenv("VEL_BENCH_PERFIL"); f && *f) {
      perfil = fork();
      if (perfil == 0) {
        std::string alvo = std::to_string(srv);
        // DWARF stacks: the database engine's library has no frame pointers.
        execlp("perf", "perf", "record", "--call-graph", "dwarf,32768", "-F", "2000", "-o", f, "-p", alvo.c_str(),
               static_cast<char*>(nullptr));
        _exit(127);
      }
      usleep(1500000);  // perf attaches
    }
    // VEL_BENCH_CONTAGEM=1, with the server under callgrind started with
    // --instr-atstart=no: instructions are counted during these starts alone.
    const bool contagem = std::getenv("VEL_BENCH_CONTAGEM") != nullptr;
    auto callgrind = [&](const char* instr) {
      std::string cmd = "callgrind_control -i " + std::string(instr) + " " + std::to_string(srv) + " >/dev/null 2>&1";
      if (std::system(cmd.c_str()) != 0) std::fprintf(stderr, "bench_sessao: callgrind_control failed\n");
    };
    // The server's threads before the timed starts: those seen later were started
    // during them (a worker pool replacing a worker costs a thread's start).
    std::set<std::string> antes, vistas;
    CpuMillisFino(srv, &antes);
    if (contagem) callgrind("on");
    for (int i = 0; i < extra; ++i) {
      auto c = std::make_unique<Cliente>(Cliente{port, {}, 0});
      double cpu0 = CpuMillis(srv), fino0 = CpuMillisFino(srv, &vistas);
      auto t = Clock::now();
      c->Inicia(param);
      parede.push_back(std::chrono::duration<double, std::milli>(Clock::now() - t).count());
      double cpu1 = CpuMillis(srv), fino1 = CpuMillisFino(srv, &vistas);
      porInicio.push_back(fino1 - fino0);
      if (escolhe) c->EscolheUnidade();
      cpuEscolha += CpuMillis(srv) - cpu1;
      if (escolhe) porInicioEscolha.push_back(CpuMillisFino(srv, &vistas) - fino0);
      cpuInicio += cpu1 - cpu0;
      clientes.push_back(std::move(c));
    }
    if (contagem) callgrind("off");
    const double sistema = (CpuMillis(srv, true) - sistema0) / extra;
    cpuInicio /= extra;
    cpuEscolha /= extra;
    if (perfil > 0) {
      kill(perfil, SIGINT);
      waitpid(perfil, nullptr, 0);
    }

    double kib = static_cast<double>(com_n - inicio) / 1024.0 / n;
    std::printf("%d real sessions after the unit choice, each holding its WebSocket\n", n);
    std::printf("%-52s %10.1f %-4s\n", "server resident at its start", static_cast<double>(inicio) / 1048576.0, "MiB");
    std::printf("%-52s %10.1f %-4s\n", "server resident with the sessions", static_cast<double>(com_n) / 1048576.0, "MiB");
    Linha("resident beyond the start, all sessions", static_cast<double>(com_n - inicio) / 1048576.0, "MiB", "< 256 MiB",
          kib * 1000 / 1024 < 256);
    Linha("resident per session", kib, "KiB", "< 256 KiB", kib < 256);
    if (n > 100)
      std::printf("%-52s %10.1f %-4s\n", "resident per session after the first 100",
                  static_cast<double>(com_n - depoisDe100) / 1024.0 / (n - 100), "KiB");
    double heapKib = (heapCom - heapInicio) / 1024.0 / n;
    Linha("heap per session (all malloc arenas, load-independent)", heapKib, "KiB", "< 256 KiB", heapKib < 256);
    Linha("attachments held by the idle sessions", presas, "", "0", presas == 0);
    Linha("session start, server CPU (sessions open)", cpuInicio, "ms", "< 2 ms", cpuInicio < 2);
    if (escolhe)
      std::printf("%-52s %10.1f %-4s (information: the user's choice after the start)\n",
                  "session start and unit choice, server CPU", cpuInicio + cpuEscolha, "ms");
    std::printf("%-52s %10.1f %-4s\n", escolhe ? "  of it in the kernel (start and unit choice)" : "  of it in the kernel",
                sistema, "ms");
    // Each start timed alone: the middle one is what a start costs when nothing else
    // on the machine disturbs it.
    std::printf("%-52s %10.2f %-4s\n", "session start, server CPU, p50 of the starts", Percentil(porInicio, 0.5), "ms");
    if (escolhe)
      std::printf("%-52s %10.2f %-4s\n", "session start and unit choice, server CPU, p50", Percentil(porInicioEscolha, 0.5),
                  "ms");
    size_t novas = 0;
    for (const auto& t : vistas) novas += antes.count(t) == 0;
    std::printf("%-52s %10.2f\n", "server threads started a start (those seen)", static_cast<double>(novas) / extra);
    std::printf("%-52s %10.1f %-4s\n", "session start seen by the client, p50", Percentil(parede, 0.5), "ms");
    std::printf("%-52s %10.1f %-4s\n", "session start seen by the client, p99", Percentil(parede, 0.99), "ms");
    for (auto& c : clientes) c->ws.Socket().Fecha();
  } catch (const std::exception& e) {
    std::fprintf(stderr, "bench_sessao: %s\n", e.what());
    rc = 1;
  }
  close(to_child[1]);
  int status = 0;
  waitpid(pid, &status, 0);
  return rc;
}
