// Two processes of the module over one Firebird server, as an installation that
// outgrows one process runs them behind a proxy: a session of each (agenda_filho)
// books the last place of one block at the same instant, round after round. Never
// more bookings than places; every appointment and sheet key distinct across the
// two, each booking with its sheet, and the key counters above the keys given.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "platform/text/format.h"
#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "support/test_databases.h"

extern char** environ;

using namespace vel;

namespace {

// A child with its input and output.
struct Processo {
  pid_t pid = 0;
  int entrada = -1, saida = -1;
  std::string resto;

  bool Inicia(const std::vector<std::string>& args) {
    std::vector<std::string> a = args;
    std::vector<char*> argv;
    for (std::string& s : a) argv.push_back(s.data());
    argv.push_back(nullptr);
    // Not inherited by the other child: each child's input ends when the test closes it.
    int in[2], out[2];
    if (pipe2(in, O_CLOEXEC) != 0 || pipe2(out, O_CLOEXEC) != 0) return false;
    posix_spawn_file_actions_t acoes;
    posix_spawn_file_actions_init(&acoes);
    posix_spawn_file_actions_adddup2(&acoes, in[0], 0);
    posix_spawn_file_actions_adddup2(&acoes, out[1], 1);
    posix_spawn_file_actions_addclose(&acoes, in[1]);
    posix_spawn_file_actions_addclose(&acoes, out[0]);
    int e = posix_spawn(&pid, argv[0], &acoes, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&acoes);
    close(in[0]);
    close(out[1]);
    entrada = in[1];
    saida = out[0];
    return e == 0;
  }
  void Escreve(const std::string& linha) {
    std::string l = linha + "\n";
    (void)!write(entrada, l.data(), l.size());
  }
  // The next line; "" when the child ended or said nothing for a minute.
  std::string LeLinha() {
    for (;;) {
      size_t nl = resto.find('\n');
      if (nl != std::string::npos) {
        std::string l = resto.substr(0, nl);
        resto.erase(0, nl + 1);
        return l;
      }
      pollfd pf{saida, POLLIN, 0};
      if (poll(&pf, 1, 60000) <= 0) return {};
      char buf[4096];
      ssize_t n = read(saida, buf, sizeof buf);
      if (n <= 0) return {};
      resto.append(buf, static_cast<size_t>(n));
    }
  }
  ~Processo() {
    if (pid > 0 && saida >= 0) {
      kill(pid, SIGKILL);  // a test that stopped early: the child goes with it
      Fim();
    }
  }
  // Ends its input and waits for it.
  int Fim() {
    if (entrada >= 0) close(entrada);
    entrada = -1;
    while (!LeLinha().empty()) {
    }
    if (saida >= 0) close(saida);
    saida = -1;
    int status = 0;
    waitpid(pid, &status, 0);
    pid = 0;
    return status;
  }
};

std::string Um(TSQLConnection& c, const std::string& sql) {
  TSQLQuery q(nullptr, "q");
  q.SQLConnection = &c;
  q.SetSQL(sql);
  q.Open();
  return q.Eof() || q.Field(0).IsNull() ? std::string() : q.Field(0).AsString();
}

void DuasReservas(int rodadas) {
  if (!test::HaveServer()) GTEST_SKIP() << "no Firebird server here (scripts/fbserver)";
  test::Databases dbs = test::FreshDatabases();
  {
    // One place a day, for the rounds, from Monday 2 June 2031.
    TSQLConnection c;
    c.DatabaseName = dbs.main;
    for (int r = 0; r < rodadas; ++r)
      c.ExecuteDirect(
          "INSERT INTO AGENDA_VAGAS (CD_UNIDADE, CD_MEDICO, CD_ESPEC, CD_TIPO_VAGA, DATA, HR_INI, HR_FIM, QTD_VAGAS, "
          "QTD_AGENDADA) VALUES (2, '0000001', '001', 1, DATEADD(" +
          std::to_string(r) + " DAY TO DATE '2031-06-02'), '08:00', '12:00', 1, 0)");
    c.Close();
  }
  TSQLConnection::ClosePool();  // the server opens the files from here on
  const std::string principal = test::ServerLocation(dbs.main), log = test::ServerLocation(dbs.log),
                    fotos = test::ServerLocation(dbs.fotos), senha = test::ServerPassword();
  const std::string prog = (std::filesystem::read_symlink("/proc/self/exe").parent_path() / "agenda_filho").string();
  Processo p[2];
  for (int i = 0; i < 2; ++i)
    ASSERT_TRUE(p[i].Inicia({prog, principal, log, fotos, senha, std::to_string(3 + i)})) << "the child did not start";
  std::set<std::string> chaves;
  for (int r = 0; r < rodadas; ++r) {
    const std::string dia = DateToStr(StrToDate("02/06/2031") + r);
    for (Processo& x : p) x.Escreve("r " + dia);
    for (Processo& x : p) ASSERT_EQ(x.LeLinha(), "pronto") << "round " << r;
    // Both wait on their input: the word goes to them together.
    for (Processo& x : p) x.Escreve("vai");
    int gravadas = 0, semVagas = 0;
    for (Processo& x : p) {
      const std::string l = x.LeLinha();
      char nome[16] = {};
      long long chave = 0;
      ASSERT_EQ(std::sscanf(l.c_str(), "r %15s %lld", nome, &chave), 2) << "round " << r << ": " << l;
      if (std::string(nome) == "Gravada") {
        ++gravadas;
        EXPECT_TRUE(chaves.insert(std::to_string(chave)).second) << "round " << r << ": key " << chave << " twice";
      } else if (std::string(nome) == "SemVagas") {
        ++semVagas;
      }
    }
    EXPECT_EQ(gravadas, 1) << "round " << r;
    EXPECT_EQ(semVagas, 1) << "round " << r;
  }
  for (Processo& x : p) EXPECT_EQ(x.Fim(), 0);

  TSQLConnection c;
  c.DatabaseName = principal;
  c.Password = senha;
  const std::string dias = "DATE '2031-06-02' AND DATEADD(" + std::to_string(rodadas - 1) + " DAY TO DATE '2031-06-02')";
  EXPECT_EQ(Um(c, "SELECT COUNT(*) FROM AGENDA WHERE CD_UNIDADE = 2 AND DATARETORNO BETWEEN " + dias),
            std::to_string(rodadas));
  EXPECT_EQ(
      Um(c, "SELECT COUNT(*) FROM AGENDA_VAGAS WHERE CD_UNIDADE = 2 AND DATA BETWEEN " + dias + " AND QTD_AGENDADA <> 1"),
      "0");
  EXPECT_EQ(Um(c, "SELECT COUNT(DISTINCT CD_AGENDA) FROM AGENDA WHERE CD_UNIDADE = 2 AND DATARETORNO BETWEEN " + dias),
            std::to_string(rodadas));
  // Each booking with its own sheet.
  EXPECT_EQ(Um(c,
               "SELECT COUNT(DISTINCT F.NFICHA) FROM FICHAATENDIMENTO F JOIN AGENDA A ON A.CD_AGENDA = F.AGENDA "
               "WHERE F.CD_UNIDADE = 2 AND A.DATARETORNO BETWEEN " +
                   dias),
            std::to_string(rodadas));
  // The counters stand above every key they gave.
  EXPECT_NE(Um(c, "SELECT ID FROM PK WHERE TABELA = 'FA-0000002'"), "");
  EXPECT_EQ(Um(c, "SELECT COUNT(*) FROM AGENDA WHERE CD_AGENDA > (SELECT ID FROM PK WHERE TABELA = 'AGENDA')"), "0");
  EXPECT_EQ(Um(c,
               "SELECT COUNT(*) FROM FICHAATENDIMENTO F JOIN AGENDA A ON A.CD_AGENDA = F.AGENDA "
               "WHERE F.CD_UNIDADE = 2 AND A.DATARETORNO BETWEEN " +
                   dias + " AND F.NFICHA > (SELECT ID FROM PK WHERE TABELA = 'FA-0000002')"),
            "0");
  c.Close();
  TSQLConnection::ClosePool();
}

}  // namespace

TEST(DoisProcessos, BookingTheLastPlaceTogetherNeverOverbooks) { DuasReservas(12); }

TEST(DoisProcessos, BookingTheLastPlaceTogetherNeverOverbooks_Longo) { DuasReservas(300); }
