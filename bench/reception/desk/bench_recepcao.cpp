// The reception desk and the triage queue of a unit with 10,000 sheets on one
// day (and with a realistic day, 600 sheets: the first argument), in a real session:
// opening each screen (preferences, settings, shifts and the lists) and refreshing it
// ("Atualizar": the list with its counters, and the desk's appointments), each measured
// as the server's time for the event; beside it the statements the event read, run
// through the plain client loop (support/laco_simples.h). The screens count the whole
// list, so they read it whole: no first rows.
#include <benchmark/benchmark.h>

#include <string>

#include "frame/f_main.h"
#include "frame/u_dm.h"
#include "frame/sessao_main.h"
#include "platform/core/clock.h"
#include "platform/core/datetime.h"
#include "platform/ui/actions.h"
#include "support/laco_simples.h"
#include "support_sessao/sessao.h"
#include "support/pequeno.h"

using namespace vel;

namespace {

const int kFichas = vel::bench::Tamanho(10000);

struct Fila {
  int fichas;
  test::Modulo m;
  std::unique_ptr<TestClient> c;
  TestClock relogio{EncodeDate(2030, 6, 3) + EncodeTime(10, 0, 0)};
  explicit Fila(int n) : fichas(n) {
    c = test::SessaoNaUnidade(m);
    int unidade = 0;
    c->Run([&] { unidade = dm().cdsUA.FieldByName("CD_UNIDADE").AsInteger(); });
    test::Executa(m.dbs.main,
                  "EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < " + std::to_string(fichas) +
                      ") DO BEGIN "
                      "INSERT INTO FICHAATENDIMENTO (CD_UNIDADE, NFICHA, DATA, HORA, NMATRICULA, IDADE, CD_TIPOFICHA, "
                      "CD_TIPO_ATEND, CD_MEDICO, CD_USUARIO, CD_RISCO, POSCONSULTA, FLG_TRIAGEM) VALUES (" +
                      std::to_string(unidade) +
                      ", 100000 + :I, '2030-06-03', DATEADD(MOD(:I, 32400) SECOND TO TIME '07:00'), MOD(:I, 17) + 1, "
                      "MOD(:I, 90), '001', '001', '0000001', 1, MOD(:I, 5) + 1, IIF(MOD(:I, 3) = 0, 'S', 'N'), "
                      "IIF(MOD(:I, 2) = 0, 'S', 'N')); I = I + 1; END END");
    // The indexes' statistics as a database in use has them.
    for (const char* ix : {"IX_FICHAATENDIMENTO_UNID_DATA", "IX_FICHAATENDIMENTO_DATA"})
      test::Executa(m.dbs.main, std::string("SET STATISTICS INDEX ") + ix);
  }
  void Abre() {
    c->Run([] { MainForm().aclMenu.Find("Ate_Recepcao")->Execute(); });
  }
  // The queue with nothing hidden (kept as the user's settings for the next opening).
  void AbreFila() {
    c->Run([] { MainForm().aclMenu.Find("Ate_Acolhimento")->Execute(); });
  }
  void MostraTudo() {
    AbreFila();
    const auto itens = c->Get("pmnFiltros").props["items"];  // a copy: each click redraws the menu
    for (size_t i = 0; i < 4 && i < itens.size(); ++i)
      if (itens[i].value("t", "").rfind("✓", 0) == 0) c->Post("pmnFiltros", "item", {{"i", static_cast<int>(i)}});
    c->Click("btnSair");
  }
};

std::string Rotulo(int fichas) {
  return fichas == kFichas ? "10,000 sheets: target razao <= 1.3"
                           : "a realistic day, 600 sheets: target under 20 ms of server time, razao <= 1.3";
}

bool ConfereFila(benchmark::State& st, TestClient& c, int fichas) {
  if (c.Text("pnPacientes") == "Pacientes: " + std::to_string(fichas)) return true;
  st.SkipWithError(("triage queue: " + c.Text("cbTurno") + " " + c.Text("pnPacientes")).c_str());
  return false;
}

void BM_AbreAcolhimento(benchmark::State& st) {
  Fila f(static_cast<int>(st.range(0)));
  f.MostraTudo();
  bench::Comparacao cmp(f.m.dbs.main, bench::Captura([&] { f.AbreFila(); }));
  f.c->Click("btnSair");
  for (auto _ : st) {
    cmp.Vez(st, [&] { f.AbreFila(); });
    st.PauseTiming();
    if (!ConfereFila(st, *f.c, f.fichas)) break;
    f.c->Click("btnSair");
    st.ResumeTiming();
  }
  st.counters["fichas"] = f.fichas;
  cmp.Conta(st);
  st.SetLabel(Rotulo(f.fichas));
}

void BM_AtualizaAcolhimento(benchmark::State& st) {
  Fila f(static_cast<int>(st.range(0)));
  f.MostraTudo();
  f.AbreFila();
  bench::Comparacao cmp(f.m.dbs.main, bench::Captura([&] { f.c->Click("btnAtualizar"); }));
  for (auto _ : st) {
    cmp.Vez(st, [&] { f.c->Click("btnAtualizar"); });
    st.PauseTiming();
    if (!ConfereFila(st, *f.c, f.fichas)) break;
    st.ResumeTiming();
  }
  st.counters["fichas"] = f.fichas;
  cmp.Conta(st);
  st.SetLabel(Rotulo(f.fichas));
}

// False (and the benchmark marked failed) when the waiting room is not the day's queue.
bool Confere(benchmark::State& st, TestClient& c, int fichas) {
  if (c.Text("lblPacientes") == "Pacientes: " + std::to_string(fichas)) return true;
  st.SkipWithError(("waiting room: " + c.Text("mcData") + " " + c.Text("cbTurno") + " " + c.Text("lblPacientes")).c_str());
  return false;
}

void BM_AbreRecepcao(benchmark::State& st) {
  Fila f(static_cast<int>(st.range(0)));
  bench::Comparacao cmp(f.m.dbs.main, bench::Captura([&] { f.Abre(); }));
  f.c->Click("btnSair");
  for (auto _ : st) {
    cmp.Vez(st, [&] { f.Abre(); });
    st.PauseTiming();
    if (!Confere(st, *f.c, f.fichas)) break;
    f.c->Click("btnSair");
    st.ResumeTiming();
  }
  st.counters["fichas"] = f.fichas;
  cmp.Conta(st);
  st.SetLabel(Rotulo(f.fichas));
}

void BM_AtualizaRecepcao(benchmark::State& st) {
  Fila f(static_cast<int>(st.range(0)));
  f.Abre();
  bench::Comparacao cmp(f.m.dbs.main, bench::Captura([&] { f.c->Click("btnAtualizar"); }));
  for (auto _ : st) {
    cmp.Vez(st, [&] { f.c->Click("btnAtualizar"); });
    st.PauseTiming();
    if (!Confere(st, *f.c, f.fichas)) break;
    st.ResumeTiming();
  }
  st.counters["fichas"] = f.fichas;
  cmp.Conta(st);
  st.SetLabel(Rotulo(f.fichas));
}

// Each line over the whole list and a realistic day of 600 sheets: ten openings, or
// twenty refreshes.
template <int Vezes>
void Linhas(benchmark::internal::Benchmark* b) {
  b->Arg(kFichas)->Arg(600)->Unit(benchmark::kMillisecond)->Iterations(vel::bench::Vezes(Vezes))->UseRealTime();
}

}  // namespace

BENCHMARK(BM_AbreRecepcao)->Apply(Linhas<10>);
BENCHMARK(BM_AtualizaRecepcao)->Apply(Linhas<20>);
BENCHMARK(BM_AbreAcolhimento)->Apply(Linhas<10>);
BENCHMARK(BM_AtualizaAcolhimento)->Apply(Linhas<20>);
VEL_BENCH_MAIN();
