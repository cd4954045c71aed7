// The same statements that a list (or a screen's event) runs through the data layer,
// run again through the plain Firebird client loop with no data layer: prepare once,
// then per run a read-only transaction, the cursor and every row fetched into the
// message buffer, nothing decoded. Its time beside the data layer's, in the same run,
// is the figure the lists are held to (their ratio).
//
//   bench::Comparacao cmp(banco, bench::Captura([&] { AbreLista(); }), 100);
//   for (auto _ : state) cmp.Vez(state, [&] { AbreLista(); });
//   cmp.Conta(state);
//
// A save is replayed whole: captured with its writes (Captura(trabalho, true)), its
// statements run in their order in one writing transaction that is rolled back, so
// every run finds the database as the save found it (the rows it inserted must not
// be stored when the replay runs: the benchmark removes them after the capture).
// Work that commits as it goes marks the statements it commits after (`confirma`):
// the replay commits there too, and the benchmark removes what a run stored.
#pragma once

#include <benchmark/benchmark.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/variant.h"

namespace vel::bench {

// A statement as the engine gets it: the text with '?' and the values in order, and
// the database it ran on.
struct Instrucao {
  std::string banco;
  std::string sql;
  std::vector<Variant> valores;
  bool escreve = false;  // run without a cursor (an INSERT, UPDATE, DELETE, a procedure)
  // The work commits after it (a screen that saves row by row): the replay commits
  // there and goes on in a new transaction, and commits its last one too instead of
  // rolling the run back.
  bool confirma = false;
};

// The cursors the data layer opens while `trabalho` runs (run once, here), and with
// `escritas` the statements it runs without one, all in their order.
std::vector<Instrucao> Captura(const std::function<void()>& trabalho, bool escritas = false);

class LacoSimples {
 public:
  // Attaches to the database and prepares every statement that ran on it (those of
  // other databases, such as the session's log, are left out). With writes among
  // them, a run is one writing transaction rolled back at its end. `juntos`: the
  // databases a save's transaction spans beside it (the log, the photos), attached
  // too, their statements prepared on them, each transaction of a run over all of
  // them and each commit a two-phase one, as the data layer saves.
  LacoSimples(const std::string& banco, const std::vector<Instrucao>& instrucoes,
              const std::vector<std::string>& juntos = {});
  ~LacoSimples();
  LacoSimples(const LacoSimples&) = delete;
  LacoSimples& operator=(const LacoSimples&) = delete;

  struct Tempo {
    double ms = 0;
    double primeiras_ms = -1;  // until the first statement's first `primeiras` rows (or its end)
    long linhas = 0;
  };
  // With `corta` the first statement's cursor is closed after its `primeiras` rows (a
  // list read by packets: its first packet only), the others read whole.
  Tempo Executa(int primeiras = 0, bool corta = false);

 private:
  struct Estado;
  std::unique_ptr<Estado> e_;
  void ExecutaDesfeita(Tempo& t);
};

// The data layer's run of a benchmark beside the plain loop's, one after the other in
// each iteration (the plain loop with the benchmark's clock paused), so that both see
// the same machine.
class Comparacao {
 public:
  Comparacao(const std::string& banco, const std::vector<Instrucao>& instrucoes, int primeiras = 0,
             const std::vector<std::string>& juntos = {});
  // One iteration: `nosso` timed, then the plain loop.
  void Vez(benchmark::State& st, const std::function<void()>& nosso);
  // Or apart: the data layer's time of an iteration measured by the caller, and the
  // plain loop's run (call it with the benchmark's clock paused).
  void Nosso(double ms) { nosso_ms_ += ms, ++nossas_; }
  void Laco();
  // Counters: nosso_ms, laco_ms, razao (nosso / laco); with `primeiras`, laco_1os_ms
  // (the plain loop until its first rows) and, when given, nosso_1os_ms and razao_1os.
  void Conta(benchmark::State& st, double nosso_primeiras_ms = -1) const;
  long Linhas() const { return linhas_; }
  // The plain loop reads only the first statement's `primeiras` rows, then the others
  // whole: the same work as a list opened by packets beside its other statements.
  void SoPrimeiras() { corta_ = true; }

 private:
  LacoSimples laco_;
  int primeiras_;
  bool corta_ = false;
  double nosso_ms_ = 0, laco_ms_ = 0, laco_primeiras_ms_ = 0;
  int nossas_ = 0, lacos_ = 0;
  long linhas_ = 0;
};

}  // namespace vel::bench
