// A process killed with SIGKILL in the middle of its saves loses nothing it saved:
// a child program saves notes with their items and audit rows (and patients with a
// photo) on the embedded databases and is killed (at its last commit, at its
// coordinator's commit, at its prepare, at a step drawn from a seeded generator, or
// by the parent after a seeded number of saves). Afterwards every note is whole,
// with its audit rows, or absent; every save the child reported is there; the
// engine's validation finds all three databases sound; and a session opens and
// saves again on the same databases.
#include <gtest/gtest.h>

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <random>
#include <set>

#include "platform/db/connection.h"
#include "platform/ui/session.h"
#include "support_sessao/sessao.h"
#include "data/gravacao_notas.h"
#include "data/u_grava_dados.h"
#include "data/u_sessao_dados.h"
#include "frame/u_dm.h"
#include "platform/core/errors.h"

extern char** environ;

using namespace vel;
using test::Conta;
using test::Linhas;

namespace {

constexpr int kGravacoes = 100;

struct Filho {
  int lidas = 0;      // saves the child reported done
  int passos = 0;     // steps of its last save (killed by itself), or of all its saves (by the parent)
  int sinal = 0;      // the signal that ended it (0: it exited)
  std::string saida;  // what it printed
};

// Runs the child; with `matarApos` > 0 the parent kills it once it has printed that
// many lines starting with `marca` ("ok": saves reported; "p": saves at their
// commit, where the kill lands while the child goes on; "inicio": at its start, in
// its recovery) (the child waits for its input to close after its last save, so
// that a parent that reads late still finds it alive).
Filho Roda(const test::Databases& dbs, const std::vector<std::string>& modo, int matarApos, int gravacoes,
           const std::string& marca = "ok") {
  TSQLConnection::ClosePool();  // the embedded engine opens a file in one process at a time
  std::filesystem::path prog = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "gravacao_filho";
  std::vector<std::string> args{prog.string(), dbs.main, dbs.log, dbs.fotos, std::to_string(gravacoes)};
  args.insert(args.end(), modo.begin(), modo.end());
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  int fd[2], entrada[2];
  EXPECT_EQ(pipe(fd), 0);
  EXPECT_EQ(pipe(entrada), 0);
  posix_spawn_file_actions_t acoes;
  posix_spawn_file_actions_init(&acoes);
  posix_spawn_file_actions_adddup2(&acoes, fd[1], 1);
  posix_spawn_file_actions_addclose(&acoes, fd[0]);
  posix_spawn_file_actions_adddup2(&acoes, entrada[0], 0);
  posix_spawn_file_actions_addclose(&acoes, entrada[1]);
  pid_t pid = 0;
  int e = posix_spawn(&pid, argv[0], &acoes, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&acoes);
  close(fd[1]);
  close(entrada[0]);
  Filho f;
  if (e != 0) {
    ADD_FAILURE() << "the child did not start: " << e;
    close(fd[0]);
    close(entrada[1]);
    return f;
  }
  std::string linha;
  char buf[4096];
  bool morto = false;
  int marcas = 0;  // lines that start with `marca`
  for (;;) {
    ssize_t n = read(fd[0], buf, sizeof buf);
    if (n <= 0) break;
    for (ssize_t i = 0; i < n; ++i) {
      f.saida += buf[i];
      if (buf[i] != '\n') {
        linha += buf[i];
        continue;
      }
      int a = 0, b = 0;
      if (std::sscanf(linha.c_str(), "ok %d %d", &a, &b) == 2) {
        f.lidas = a;
        f.passos = b;
      }
      if (linha.rfind(marca, 0) == 0) ++marcas;
      linha.clear();
      if (matarApos > 0 && !morto && marcas >= matarApos) {
        kill(pid, SIGKILL);
        morto = true;
      }
    }
  }
  close(fd[0]);
  close(entrada[1]);
  int status = 0;
  waitpid(pid, &status, 0);
  if (WIFSIGNALED(status)) f.sinal = WTERMSIG(status);
  return f;
}

Filho Roda(const test::Databases& dbs, const std::vector<std::string>& modo, int matarApos = 0) {
  return Roda(dbs, modo, matarApos, kGravacoes);
}

// The number after `marca` in the text, up to the line's end.
std::string Apos(const std::string& texto, const std::string& marca) {
  size_t p = texto.find(marca);
  if (p == std::string::npos) return {};
  p += marca.size();
  return texto.substr(p, texto.find('\r', p) - p);
}

// Every note has its two items and one audit row each, and nothing else is there.
// Returns the number of notes.
int ConfereInteiras(const test::Databases& dbs) {
  std::set<std::string> notas, itens, logNotas, logItens;
  auto cada = [](const std::string& linhas, auto&& fn) {
    size_t p = 0;
    while (p < linhas.size()) {
      size_t e = linhas.find('\n', p);
      fn(linhas.substr(p, e - p));
      p = e + 1;
    }
  };
  cada(Linhas(dbs.main, "SELECT ID FROM NOTA"), [&](const std::string& l) { notas.insert(l); });
  cada(Linhas(dbs.main, "SELECT ID, ITEM FROM NOTA_ITEM"),
       [&](const std::string& l) { itens.insert(l.substr(0, l.find('|')) + " ITEM=" + l.substr(l.find('|') + 1)); });
  int linhasNota = 0, linhasItem = 0;
  {
    TSQLConnection c;
    c.DatabaseName = dbs.log;
    TSQLQuery q(nullptr, "q");
    q.SQLConnection = &c;
    q.SetSQL("SELECT TABELA, LOG FROM LOG WHERE TABELA IN ('NOTA', 'NOTA_ITEM')");
    for (q.Open(); !q.Eof(); q.Next()) {
      std::string k = Apos(q.FieldByName("LOG").AsString(), "New PK: ID=");
      if (q.FieldByName("TABELA").AsString() == "NOTA") {
        logNotas.insert(k);
        ++linhasNota;
      } else {
        logItens.insert(k);
        ++linhasItem;
      }
    }
  }
  EXPECT_EQ(logNotas, notas);
  EXPECT_EQ(logItens, itens);
  EXPECT_EQ(linhasNota, static_cast<int>(notas.size()));
  EXPECT_EQ(linhasItem, static_cast<int>(itens.size()));
  EXPECT_EQ(itens.size(), 2 * notas.size());
  for (const std::string& n : notas) {
    EXPECT_TRUE(itens.count(n + " ITEM=1") && itens.count(n + " ITEM=2")) << "note " << n;
  }
  return static_cast<int>(notas.size());
}

// Every patient the child saved has its photo, and no photo of the child's lacks its
// patient. Returns the number of patients.
int ConferePacientes(const test::Databases& dbs) {
  std::set<std::string> pacientes, fotos;
  std::string l = Linhas(dbs.main, "SELECT NMATRICULA FROM CADSOCIAL WHERE NOME STARTING WITH 'FILHO '");
  for (size_t p = 0, e; (e = l.find('\n', p)) != std::string::npos; p = e + 1) pacientes.insert(l.substr(p, e - p));
  {
    TSQLConnection c;
    c.DatabaseName = dbs.fotos;
    TSQLQuery q(nullptr, "q");
    q.SQLConnection = &c;
    q.SetSQL("SELECT NMATRICULA, FOTO1 FROM FOTOS");
    for (q.Open(); !q.Eof(); q.Next())
      if (!q.Field(1).IsNull() && q.Field(1).AsString() == test::kFotoFilho) fotos.insert(q.Field(0).AsString());
  }
  EXPECT_EQ(fotos, pacientes);
  return static_cast<int>(pacientes.size());
}

// Prepared parts a crash left behind, resolved as a session resolves them.
int Resolve(const test::Databases& dbs) {
  TSQLConnection a(nullptr, "Conexao"), l(nullptr, "CnxLog"), f(nullptr, "CnxFoto");
  a.DatabaseName = dbs.main;
  l.DatabaseName = dbs.log;
  f.DatabaseName = dbs.fotos;
  return TSQLConnection::ResolveLimbo({&a, &l, &f});
}

// `n` rounds of a child killed at a step drawn at random (`passos` about a save's) or
// by the parent after a drawn number of saves, every third save a patient with a
// photo; after each, every save reported is there whole and the rest absent; after
// the last, the engine's validation finds nothing wrong in any of the three.
void Rodadas(const test::Databases& dbs, std::mt19937& gerador, int n, int passos, int& notas) {
  auto sorteia = [&](int a, int b) { return std::uniform_int_distribution<int>(a, b)(gerador); };
  int pacientes = ConferePacientes(dbs);
  for (int rodada = 0; rodada < n; ++rodada) {
    Filho f;
    switch (rodada % 4) {
      case 0: f = Roda(dbs, {"passo", std::to_string(sorteia(1, passos * (kGravacoes - 5))), "fotos"}); break;
      case 1: f = Roda(dbs, {"conta", "0", "fotos"}, sorteia(1, kGravacoes - 10), kGravacoes); break;
      case 2: f = Roda(dbs, {"conta", "0", "fotos"}, sorteia(1, kGravacoes / 2), kGravacoes, "p"); break;
      default: f = Roda(dbs, {"conta", "0", "fotos"}, 1, kGravacoes, "inicio"); break;
    }
    EXPECT_EQ(f.sinal, SIGKILL) << "round " << rodada << ": " << f.saida;
    Resolve(dbs);
    const int agora = ConfereInteiras(dbs), comFoto = ConferePacientes(dbs);
    const int salvas = agora - notas + comFoto - pacientes;
    EXPECT_GE(salvas, f.lidas) << "round " << rodada << ": a reported save is missing";
    EXPECT_LE(salvas, f.lidas + 1) << "round " << rodada;
    notas = agora;
    pacientes = comFoto;
  }
  for (const std::string* b : {&dbs.main, &dbs.log, &dbs.fotos}) EXPECT_EQ(test::ErrosDeValidacao(*b), "") << *b;
}

}  // namespace

TEST(GravacaoMorte, AKilledProcessLeavesEverySaveWholeOrAbsent) {
  unsigned semente = 20261217;
  if (const char* s = std::getenv("VEL_SEMENTE_MORTE")) semente = static_cast<unsigned>(std::strtoul(s, nullptr, 10));
  SCOPED_TRACE("seed " + std::to_string(semente) + " (VEL_SEMENTE_MORTE)");
  std::mt19937 gerador(semente);
  auto sorteia = [&](int a, int b) { return std::uniform_int_distribution<int>(a, b)(gerador); };

  test::GravacaoForcada forcada;
  test::Modulo m;
  {
    TSQLConnection a;
    a.DatabaseName = m.dbs.main;
    for (const char* t : test::kTabelasNotas) a.ExecuteDirect(t);
  }
  int notas = 0;

  // Killed at its last commit: the coordinator (the main database) committed, so
  // the first session that opens the databases (the first of this process) commits
  // the rest.
  int j = sorteia(3, kGravacoes);
  Filho f = Roda(m.dbs, {"commit", std::to_string(j)});
  EXPECT_EQ(f.sinal, SIGKILL) << f.saida;
  EXPECT_EQ(f.lidas, j - 1);
  {
    auto c = m.Abre(2);
    c->Run([] {});
  }
  EXPECT_EQ(Resolve(m.dbs), 0);  // nothing left
  notas = ConfereInteiras(m.dbs);
  EXPECT_EQ(notas, j);

  // Then through the resolver itself, killed at each step of the commit: at the last
  // commit the log's part is left prepared (a save of notes touches no photo, so the
  // photo database took no part) and commits; at the coordinator's commit both parts
  // are prepared and none committed, so both roll back; at the prepare nothing was
  // prepared. The save is there only in the first case.
  struct Fase {
    const char* modo;
    int resolvidas;
    bool fica;
  } fases[] = {{"commit", 1, true}, {"decisao", 2, false}, {"prepare", 0, false}};
  for (const Fase& k : fases) {
    j = sorteia(3, kGravacoes);
    f = Roda(m.dbs, {k.modo, std::to_string(j)});
    EXPECT_EQ(f.sinal, SIGKILL) << k.modo << ": " << f.saida;
    EXPECT_EQ(f.lidas, j - 1) << k.modo;
    EXPECT_EQ(Resolve(m.dbs), k.resolvidas) << k.modo;
    const int agora = ConfereInteiras(m.dbs);
    EXPECT_EQ(agora, notas + j - (k.fica ? 0 : 1)) << k.modo;
    notas = agora;
  }

  // At steps drawn at random over the saves (patients with photos among them), and
  // by the parent at a moment of its own; then the engine finds the three databases
  // sound.
  Rodadas(m.dbs, gerador, 2, std::max(1, f.passos), notas);

  // The databases open again and take a save.
  auto c = m.Abre(2);
  c->Run([&] {
    test::Notas n(&Session::Current().Root());
    n.Nova("depois", 2);
    EXPECT_EQ(n.Grava(), 0);
  });
  EXPECT_EQ(ConfereInteiras(m.dbs), notas + 1);
}

// The same rounds twenty times over, as a crash of the machine every few minutes
// would: run by hand (label longo).
TEST(GravacaoMorte, TwentyKillsLeaveTheThreeDatabasesSound_Longo) {
  unsigned semente = 20261229;
  if (const char* s = std::getenv("VEL_SEMENTE_MORTE")) semente = static_cast<unsigned>(std::strtoul(s, nullptr, 10));
  SCOPED_TRACE("seed " + std::to_string(semente) + " (VEL_SEMENTE_MORTE)");
  std::mt19937 gerador(semente);
  test::GravacaoForcada forcada;
  test::Modulo m;
  {
    TSQLConnection a;
    a.DatabaseName = m.dbs.main;
    for (const char* t : test::kTabelasNotas) a.ExecuteDirect(t);
  }
  int notas = 0;
  Rodadas(m.dbs, gerador, 20, 8, notas);
}

// The server resolves what a crash left before it takes a session: until then the
// audit rows of the interrupted save are stuck in limbo for every reader.
TEST(GravacaoMorte, TheServerResolvesWhatACrashLeftBeforeItTakesSessions) {
  test::GravacaoForcada forcada;
  test::Modulo m;
  {
    TSQLConnection a;
    a.DatabaseName = m.dbs.main;
    for (const char* t : test::kTabelasNotas) a.ExecuteDirect(t);
  }
  Filho f = Roda(m.dbs, {"commit", "4"});
  EXPECT_EQ(f.sinal, SIGKILL) << f.saida;
  EXPECT_THROW(Conta(m.dbs.log, "SELECT COUNT(*) FROM LOG WHERE TABELA = 'NOTA'"), EFirebirdError);
  EXPECT_EQ(RecuperaGravacoesNoInicio(), 1);
  EXPECT_EQ(Conta(m.dbs.log, "SELECT COUNT(*) FROM LOG WHERE TABELA = 'NOTA'"), 4);
  EXPECT_EQ(Resolve(m.dbs), 0);
  EXPECT_EQ(ConfereInteiras(m.dbs), 4);
}

// A live process that meets a save a killed one left in limbo resolves it at once,
// without a restart, as the start's recovery would: its own save goes through, and
// a read of the audit rows finds them.
TEST(GravacaoMorte, ALiveProcessResolvesWhatAKilledOneLeftAsItMeetsIt) {
  test::GravacaoForcada forcada;
  test::Modulo m;
  {
    TSQLConnection a;
    a.DatabaseName = m.dbs.main;
    for (const char* t : test::kTabelasNotas) a.ExecuteDirect(t);
  }
  auto c = m.Abre(2);
  c->Run([] {});  // its databases recovered, and watched from now on
  // At its coordinator's commit: both parts left in limbo, the notes' counter row among
  // their records.
  Filho f = Roda(m.dbs, {"decisao", "3"});
  EXPECT_EQ(f.sinal, SIGKILL) << f.saida;
  EXPECT_EQ(f.lidas, 2);
  c->Run([] {
    test::Notas n(&Session::Current().Root());
    n.Nova("viva", 2);
    EXPECT_EQ(n.Grava(), 0);
  });
  EXPECT_EQ(Resolve(m.dbs), 0);  // nothing left
  EXPECT_EQ(ConfereInteiras(m.dbs), 3);
  // At its last commit: the log's part left in limbo, committed when a read meets it.
  f = Roda(m.dbs, {"commit", "3"});
  EXPECT_EQ(f.sinal, SIGKILL) << f.saida;
  int linhas = 0;
  c->Run([&] {
    TSQLQuery q(nullptr, "q");
    q.SQLConnection = &SessaoDados().ConexaoLog();
    q.SetSQL("SELECT COUNT(*) FROM LOG WHERE TABELA = 'NOTA'");
    q.Open();
    linhas = q.Field(0).AsInteger();
  });
  EXPECT_EQ(linhas, 6);
  EXPECT_EQ(Resolve(m.dbs), 0);
  EXPECT_EQ(ConfereInteiras(m.dbs), 6);
}

// The recovery runs once for each set of locations the process opens, before its
// reads: a set that differs in one location from a set recovered before (on the same
// thread) is recovered in its turn.
TEST(GravacaoMorte, ASetNewInOneLocationIsRecoveredInItsTurn) {
  test::GravacaoForcada forcada;
  test::Modulo m;
  {
    TSQLConnection a;
    a.DatabaseName = m.dbs.main;
    for (const char* t : test::kTabelasNotas) a.ExecuteDirect(t);
  }
  test::Databases outra = test::FreshDatabases(false);
  auto recupera = [](const std::string& main, const std::string& log, const std::string& fotos) {
    TSQLConnection a(nullptr, "Conexao"), l(nullptr, "CnxLog"), f(nullptr, "CnxFoto");
    a.DatabaseName = main;
    l.DatabaseName = log;
    f.DatabaseName = fotos;
    RecuperaGravacoesInterrompidas({&a, &l, &f});
  };
  recupera(m.dbs.main, m.dbs.log, outra.fotos);
  recupera(outra.main, m.dbs.log, m.dbs.fotos);
  Filho f = Roda(m.dbs, {"commit", "5"});
  EXPECT_EQ(f.sinal, SIGKILL) << f.saida;
  EXPECT_EQ(f.lidas, 4);
  recupera(m.dbs.main, m.dbs.log, m.dbs.fotos);
  EXPECT_EQ(Resolve(m.dbs), 0);  // nothing left for a later look
  EXPECT_EQ(ConfereInteiras(m.dbs), 5);
}
