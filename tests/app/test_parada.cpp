// The velantrio program as people run it: sessions of the start link taking and
// switching units together, then SIGTERM. It must end with exit code 0 after
// every session wrote its logout row.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <thread>

#include <gtest/gtest.h>

#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "app/programa.h"
#include "platform/ui/pagina.h"
#include "support/test_databases.h"
#include "support/expressao.h"

extern char** environ;

namespace vel::test {
namespace {

namespace fs = std::filesystem;

int Conta(const std::string& db, const std::string& sql) {
  TSQLConnection c;
  c.DatabaseName = db;
  TSQLQuery q(nullptr, "q");
  q.SQLConnection = &c;
  q.SetSQL(sql);
  q.Open();
  int n = q.Field(0).AsInteger();
  q.Close();
  c.Close();
  return n;
}

// The program on its own copies of the databases; its output is read on a thread.
class Programa {
 public:
  Programa() {
    Databases dbs = FreshDatabases(true);
    dir_ = fs::path(::testing::TempDir()) / ("vel_programa_" + std::to_string(getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    fs::copy_file(dbs.main, dir_ / "PXR.FDB");
    fs::copy_file(dbs.log, dir_ / "SYSTEM.DAT");
    fs::copy_file(dbs.fotos, dir_ / "PXR_FOTOS.FDB");
  }
  ~Programa() {
    if (pid_ > 0) {
      kill(pid_, SIGKILL);
      Espera();
    }
    if (leitor_.joinable()) leitor_.join();
    if (out_ >= 0) close(out_);
    TSQLConnection::ClosePool();
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }

  // Starts it and returns the query of the start link of user 2 ("?user=..."); the port it bound in `port`.
  std::string Inicia(int& port) {
    int p[2];
    if (pipe2(p, O_CLOEXEC) != 0) throw std::runtime_error("pipe");
    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    posix_spawn_file_actions_adddup2(&fa, p[1], 1);
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) env.emplace_back(*e);
    env.push_back("VEL_BANCO_PASTA=" + dir_.string());
    env.push_back("VEL_SERVIDOR_PORTA=0");
    env.push_back("VEL_SERVIDOR_PASTATEMP=" + (dir_ / "temp").string());
    std::vector<char*> envp;
    for (auto& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    const char* programa = test::ProgramaVelantrio();
    char* argv[] = {const_cast<char*>(programa), nullptr};
    int rc = posix_spawn(&pid_, programa, &fa, nullptr, argv, envp.data());
    posix_spawn_file_actions_destroy(&fa);
    close(p[1]);
    out_ = p[0];
    if (rc != 0) throw std::runtime_error("posix_spawn");
    std::string texto;
    const test::Expressao link("Início \\(usuário 2\\): http://127\\.0\\.0\\.1:([0-9]+)/(\\?\\S+)\n");
    test::Achado m;
    while (!(m = link.Procura(texto))) {
      pollfd pf{out_, POLLIN, 0};
      if (poll(&pf, 1, 120000) <= 0) throw std::runtime_error("o programa não iniciou:\n" + texto);
      char buf[4096];
      ssize_t n = read(out_, buf, sizeof buf);
      if (n <= 0) throw std::runtime_error("o programa terminou:\n" + texto);
      texto.append(buf, static_cast<size_t>(n));
    }
    port = std::stoi(m[1]);
    std::string r = m[2];
    // The rest of its output is read to the end, so it never waits on a full pipe.
    leitor_ = std::thread([fd = out_] {
      char buf[4096];
      while (read(fd, buf, sizeof buf) > 0) {
      }
    });
    return r;
  }

  // SIGTERM, then the exit status (-1: ended by a signal).
  int Para() {
    kill(pid_, SIGTERM);
    return Espera();
  }
  int Espera() {
    int st = 0;
    while (waitpid(pid_, &st, 0) < 0 && errno == EINTR) {
    }
    pid_ = -1;
    return WIFEXITED(st) ? WEXITSTATUS(st) : -WTERMSIG(st);
  }
  std::string Log() const { return (dir_ / "SYSTEM.DAT").string(); }

 private:
  fs::path dir_;
  pid_t pid_ = -1;
  int out_ = -1;
  std::thread leitor_;
};

// Each session takes its unit (Enter on the list), and switches a number of
// times, alternating the two units of the user; then the program is stopped
// with the sessions open.
TEST(Programa, StopsCleanlyWithSessionsOpenAndEverySessionWritesItsLogout) {
  Programa prog;
  int port = 0;
  std::string link = prog.Inicia(port);
  constexpr int kSessoes = 4, kTrocas = 25;
  std::vector<std::unique_ptr<Pagina>> paginas;
  std::vector<std::string> erros(kSessoes);
  std::vector<std::thread> ts;
  for (int i = 0; i < kSessoes; ++i) paginas.push_back(std::make_unique<Pagina>(port));
  for (int i = 0; i < kSessoes; ++i)
    ts.emplace_back([&, i] {
      try {
        Pagina& p = *paginas[static_cast<size_t>(i)];
        p.Abrir(link);
        p.Evento("dbgUnidades", "keydown", {{"k", 13}, {"s", 0}});
        for (int n = 1; n <= kTrocas; ++n) {
          p.Evento("btnMudanca_Unidade", "click");
          p.Evento("dbgUnidades", "select", {{"row", n % 2}});
          Json ops = p.Evento("dbgUnidades", "keydown", {{"k", 13}, {"s", 0}});
          if (p.Texto(ops, "lblUnidade_Atual").empty())
            throw std::runtime_error("troca " + std::to_string(n) + " sem unidade");
        }
      } catch (const std::exception& e) {
        erros[static_cast<size_t>(i)] = e.what();
      }
    });
  for (auto& t : ts) t.join();
  for (int i = 0; i < kSessoes; ++i) EXPECT_EQ(erros[static_cast<size_t>(i)], "") << "sessão " << i;
  // The channels stay open: the sessions are live when the signal comes.
  EXPECT_EQ(prog.Para(), 0);
  paginas.clear();
  int entrou = Conta(prog.Log(), "SELECT COUNT(*) FROM LOG WHERE LOG STARTING WITH 'ENTROU NO MÓDULO'");
  int saiu = Conta(prog.Log(), "SELECT COUNT(*) FROM LOG WHERE LOG STARTING WITH 'SAIU DO MÓDULO'");
  EXPECT_GE(entrou, kSessoes * (kTrocas + 1));
  EXPECT_EQ(saiu, entrou) << "every unit entered was left, the last ones at the stop";
}

}  // namespace
}  // namespace vel::test
