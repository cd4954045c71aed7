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
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <random>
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
  // A line the child has printed, without waiting for one; false when none is there.
  // `acabou` turns true when its output ended (the child is gone).
  bool LinhaPronta(std::string& linha, bool& acabou, int esperaMs = 0) {
    for (;;) {
      size_t nl = resto.find('\n');
      if (nl != std::string::npos) {
        linha = resto.substr(0, nl);
        resto.erase(0, nl + 1);
        return true;
      }
      if (acabou) return false;
      pollfd pf{saida, POLLIN, 0};
      if (poll(&pf, 1, esperaMs) <= 0) return false;
      char buf[4096];
      ssize_t n = read(saida, buf, sizeof buf);
      if (n <= 0) {
        acabou = true;
        return false;
      }
      resto.append(buf, static_cast<size_t>(n));
    }
  }
  // Waits for the child to end (its output ended); its status.
  int Espera() {
    if (entrada >= 0) close(entrada);
    entrada = -1;
    if (saida >= 0) close(saida);
    saida = -1;
    int status = 0;
    waitpid(pid, &status, 0);
    pid = 0;
    return status;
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

// What the checks after each kill read of UBS CENTRO from the first test day: the
// bookings and their sheets, the audit rows of appointments, the blocks whose count
// differs from their bookings and the keys past their counters.
struct Estado {
  int agendas = 0, fichas = 0, log = 0, blocosErrados = 0, acimaAgenda = 0, acimaFicha = 0;
};

constexpr const char* kDesdeInicio = "CD_UNIDADE = 1 AND DATARETORNO >= DATE '2032-01-05'";

Estado Le(TSQLConnection& c, TSQLConnection& l) {
  Estado e;
  auto n = [](TSQLConnection& x, const std::string& sql) { return std::stoi(Um(x, sql)); };
  e.agendas = n(c, std::string("SELECT COUNT(*) FROM AGENDA WHERE ") + kDesdeInicio);
  e.fichas = n(c, std::string("SELECT COUNT(*) FROM FICHAATENDIMENTO F JOIN AGENDA A ON A.CD_AGENDA = F.AGENDA "
                              "WHERE A.") +
                      kDesdeInicio);
  e.log = n(l, "SELECT COUNT(*) FROM LOG WHERE TABELA = 'AGENDA'");
  e.blocosErrados = n(c,
                      "SELECT COUNT(*) FROM AGENDA_VAGAS V WHERE V.CD_UNIDADE = 1 AND V.DATA >= DATE '2032-01-05' AND "
                      "V.QTD_AGENDADA <> (SELECT COUNT(*) FROM AGENDA A WHERE A.CD_UNIDADE = 1 AND "
                      "A.DATARETORNO = V.DATA)");
  e.acimaAgenda = n(c, "SELECT COUNT(*) FROM AGENDA WHERE CD_AGENDA > (SELECT ID FROM PK WHERE TABELA = 'AGENDA')");
  e.acimaFicha = n(c,
                   "SELECT COUNT(*) FROM FICHAATENDIMENTO WHERE CD_UNIDADE = 1 AND "
                   "NFICHA > (SELECT ID FROM PK WHERE TABELA = 'FA-0000001')");
  return e;
}

// The lines of the server log that say what was resolved, from line `desde` on.
std::vector<std::string> Resolvidas(const std::string& arquivo, size_t& desde) {
  std::vector<std::string> r;
  std::FILE* f = std::fopen(arquivo.c_str(), "r");
  if (!f) return r;
  char buf[4096];
  size_t i = 0;
  while (std::fgets(buf, sizeof buf, f))
    if (i++ >= desde && std::strstr(buf, "Gravações interrompidas resolvidas")) r.push_back(buf);
  std::fclose(f);
  desde = i;
  return r;
}

// Two processes over the server book at UBS CENTRO, and one of them is killed in the
// middle of its bookings, round after round: at its last commit (the coordinator's
// done: the log's part is left in limbo, to commit), at its coordinator's commit
// (both parts left in limbo, to roll back), or by the parent after a drawn number of
// bookings. The other process, alive all along, goes on booking: at most its booking
// in flight at the kill fails; what the killed one left it resolves as it meets it
// (its log naming each transaction), so that nothing is left in limbo; every booking
// reported is there with its sheet and audit row, the rest absent; every block counts
// its bookings and the counters stand past their keys. At the end the engine's
// validation finds the three databases sound.
void UmProcessoMorto(int rodadas) {
  if (!test::HaveServer()) GTEST_SKIP() << "no Firebird server here (scripts/fbserver)";
  unsigned semente = 20261230;
  if (const char* s = std::getenv("VEL_SEMENTE_MORTE")) semente = static_cast<unsigned>(std::strtoul(s, nullptr, 10));
  SCOPED_TRACE("seed " + std::to_string(semente) + " (VEL_SEMENTE_MORTE)");
  std::mt19937 gerador(semente);
  auto sorteia = [&](int a, int b) { return std::uniform_int_distribution<int>(a, b)(gerador); };
  test::GravacaoForcada forcada;
  test::Databases dbs = test::FreshDatabases();
  // Days of each round: the killed process's, then the other's; four places a day.
  constexpr int kDiasMorto = 8, kDiasOutro = 14, kDepois = 3, kDiasRodada = kDiasMorto + kDiasOutro;
  const TDateTime inicio = StrToDate("05/01/2032");
  {
    TSQLConnection c;
    c.DatabaseName = dbs.main;
    for (int d = 0; d < rodadas * kDiasRodada; ++d)
      c.ExecuteDirect(
          "INSERT INTO AGENDA_VAGAS (CD_UNIDADE, CD_MEDICO, CD_ESPEC, CD_TIPO_VAGA, DATA, HR_INI, HR_FIM, QTD_VAGAS, "
          "QTD_AGENDADA) VALUES (1, '0000001', '001', 1, DATEADD(" +
          std::to_string(d) + " DAY TO DATE '2032-01-05'), '08:00', '12:00', 4, 0)");
    c.Close();
  }
  TSQLConnection::ClosePool();  // the server opens the files from here on
  const std::string principal = test::ServerLocation(dbs.main), log = test::ServerLocation(dbs.log),
                    fotos = test::ServerLocation(dbs.fotos), senha = test::ServerPassword();
  const std::string prog = (std::filesystem::read_symlink("/proc/self/exe").parent_path() / "agenda_filho").string();
  const std::string logOutro = (dbs.dir / "outro.log").string();
  TSQLConnection c(nullptr, "Conexao"), l(nullptr, "CnxLog"), f(nullptr, "CnxFoto");
  c.DatabaseName = principal;
  l.DatabaseName = log;
  f.DatabaseName = fotos;
  for (TSQLConnection* x : {&c, &l, &f}) x->Password = senha;
  const int logAntes = Le(c, l).log;
  Processo outro;
  ASSERT_TRUE(outro.Inicia({prog, principal, log, fotos, senha, "4", "1", logOutro})) << "the child did not start";
  size_t linhaLog = 0;
  int resolvidas = 0, esperadas = 0;
  for (int r = 0; r < rodadas; ++r) {
    SCOPED_TRACE("round " + std::to_string(r));
    const TDateTime dia = inicio + r * kDiasRodada;
    const int modo = r % 3;  // 0: at its last commit, 1: at its coordinator's, 2: by the parent
    const int j = sorteia(3, 6), matarApos = modo == 2 ? sorteia(1, 5) : 0;
    std::string comando = "l " + DateToStr(dia) + " " + std::to_string(kDiasMorto);
    if (modo < 2) comando += std::string(modo == 0 ? " commit " : " decisao ") + std::to_string(j);
    Processo morto;
    ASSERT_TRUE(morto.Inicia({prog, principal, log, fotos, senha, "3", "1"})) << "the child did not start";
    morto.Escreve(comando);
    int oks = 0, falhasOutro = 0, gravadasOutro = 0, diaOutro = 0;
    bool acabou = false, matou = false;
    auto reservaOutro = [&]() -> std::string {
      outro.Escreve("r " + DateToStr(dia + kDiasMorto + diaOutro++));
      EXPECT_EQ(outro.LeLinha(), "pronto");
      outro.Escreve("vai");
      const std::string l = outro.LeLinha();
      if (l.rfind("r Gravada ", 0) == 0) ++gravadasOutro;
      return l;
    };
    // The other books while the killed one runs; when its days before the kill are
    // used up, the parent waits for the end of the killed one.
    while (!acabou) {
      std::string linha;
      while (morto.LinhaPronta(linha, acabou, diaOutro < kDiasOutro - kDepois ? 0 : 60000)) {
        if (linha.rfind("ok ", 0) == 0) ++oks;
        if (matarApos > 0 && oks >= matarApos && !matou) {
          kill(morto.pid, SIGKILL);
          matou = true;
        }
      }
      if (!acabou && diaOutro < kDiasOutro - kDepois && reservaOutro().rfind("r Gravada ", 0) != 0) ++falhasOutro;
    }
    const int status = morto.Espera();
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "status " << status;
    EXPECT_LE(falhasOutro, 1) << "the other's bookings failed while the killed one ran";
    // Its bookings go on.
    for (int k = 0; k < kDepois; ++k) EXPECT_EQ(reservaOutro().rfind("r Gravada ", 0), 0u) << "after the kill";
    // Its session reads the audit rows, those of the killed one's last booking too.
    outro.Escreve("c");
    const std::string contados = outro.LeLinha();
    // Nothing is left in limbo for a later look.
    EXPECT_EQ(TSQLConnection::ResolveLimbo({&c, &l, &f}), 0);
    const Estado e = Le(c, l);
    EXPECT_EQ(contados, "c " + std::to_string(e.log));
    const std::string diasMorto = "CD_UNIDADE = 1 AND DATARETORNO BETWEEN DATE '" + FormatDateTime("yyyy-mm-dd", dia) +
                                  "' AND DATE '" + FormatDateTime("yyyy-mm-dd", dia + kDiasMorto - 1) + "'";
    const int doMorto = std::stoi(Um(c, "SELECT COUNT(*) FROM AGENDA WHERE " + diasMorto));
    const int doOutro = std::stoi(Um(c, "SELECT COUNT(*) FROM AGENDA WHERE CD_UNIDADE = 1 AND DATARETORNO BETWEEN DATE '" +
                                            FormatDateTime("yyyy-mm-dd", dia + kDiasMorto) + "' AND DATE '" +
                                            FormatDateTime("yyyy-mm-dd", dia + kDiasRodada - 1) + "'"));
    EXPECT_EQ(doOutro, gravadasOutro);
    if (modo < 2) {
      EXPECT_EQ(oks, j - 1);
      // Killed after its coordinator committed: the booking stands, its audit row with it.
      EXPECT_EQ(doMorto, modo == 0 ? oks + 1 : oks) << "mode " << modo;
    } else {
      EXPECT_GE(doMorto, oks);
      EXPECT_LE(doMorto, oks + 1);
    }
    EXPECT_EQ(e.fichas, e.agendas);
    EXPECT_EQ(e.log - logAntes, e.agendas);
    EXPECT_EQ(e.blocosErrados, 0);
    EXPECT_EQ(e.acimaAgenda, 0);
    EXPECT_EQ(e.acimaFicha, 0);
    // What the other resolved, in its log: the log's part committed, or both parts rolled back.
    std::string ditas;
    for (const std::string& linha : Resolvidas(logOutro, linhaLog)) {
      ditas += linha;
      resolvidas += std::atoi(linha.c_str() + linha.find("resolvidas: ") + 12);
    }
    if (modo == 0) {
      EXPECT_NE(ditas.find("CnxLog "), std::string::npos) << ditas;
      EXPECT_NE(ditas.find(" confirmada em "), std::string::npos) << ditas;
    } else if (modo == 1) {
      EXPECT_NE(ditas.find("Conexao "), std::string::npos) << ditas;
      EXPECT_NE(ditas.find("CnxLog "), std::string::npos) << ditas;
      EXPECT_EQ(ditas.find(" confirmada "), std::string::npos) << ditas;
    }
    esperadas += modo == 0 ? 1 : modo == 1 ? 2 : 0;
  }
  EXPECT_GE(resolvidas, esperadas);
  std::printf("[ limbo    ] %d rounds, %d transactions resolved by the live process\n", rodadas, resolvidas);
  EXPECT_EQ(outro.Fim(), 0);
  for (TSQLConnection* x : {&c, &l, &f}) x->Close();
  TSQLConnection::ClosePool();
  for (const std::string* b : {&principal, &log, &fotos}) EXPECT_EQ(test::ErrosDeValidacao(*b, senha), "") << *b;
}

}  // namespace

TEST(DoisProcessos, BookingTheLastPlaceTogetherNeverOverbooks) { DuasReservas(12); }

TEST(DoisProcessos, BookingTheLastPlaceTogetherNeverOverbooks_Longo) { DuasReservas(300); }

TEST(DoisProcessos, AKilledProcessNeverBlocksTheOthersBookings) { UmProcessoMorto(3); }

TEST(DoisProcessos, AKilledProcessNeverBlocksTheOthersBookings_Longo) { UmProcessoMorto(20); }
