// The reception desk and the triage queue of a unit with 10,000 sheets on one
// day, in a real session: opening each screen (preferences, settings, shifts and
// the lists) and refreshing it ("Atualizar": the list with its counters, and the
// desk's appointments), each measured as the server's time for the event.
#include <benchmark/benchmark.h>

#include <string>

#include "frame/f_main.h"
#include "frame/u_dm.h"
#include "frame/sessao_main.h"
#include "platform/core/clock.h"
#include "platform/core/datetime.h"
#include "platform/ui/actions.h"
#include "support_sessao/sessao.h"

using namespace vel;

namespace {

constexpr int kFichas = 10000;

struct Fila {
  test::Modulo m;
  std::unique_ptr<TestClient> c;
  TestClock relogio{EncodeDate(2030, 6, 3) + EncodeTime(10, 0, 0)};
  Fila() {
    c = test::SessaoNaUnidade(m);
    int unidade = 0;
    c->Run([&] { unidade = dm().cdsUA.FieldByName("CD_UNIDADE").AsInteger(); });
    test::Executa(m.dbs.main,
                  "EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < " + std::to_string(kFichas) +
                      ") DO BEGIN "
                      "INSERT INTO FICHAATENDIMENTO (CD_UNIDADE, NFICHA, DATA, HORA, NMATRICULA, IDADE, CD_TIPOFICHA, "
                      "CD_TIPO_ATEND, CD_MEDICO, CD_USUARIO, CD_RISCO, POSCONSULTA, FLG_TRIAGEM) VALUES (" +
                      std::to_string(unidade) +
                      ", 100000 + :I, '2030-06-03', DATEADD(MOD(:I, 32400) SECOND TO TIME '07:00'), MOD(:I, 17) + 1, "
                      "MOD(:I, 90), '001', '001', '0000001', 1, MOD(:I, 5) + 1, IIF(MOD(:I, 3) = 0, 'S', 'N'), "
                      "IIF(MOD(:I, 2) = 0, 'S', 'N')); I = I + 1; END END");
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

bool ConfereFila(benchmark::State& st, TestClient& c) {
  if (c.Text("pnPacientes") == "Pacientes: " + std::to_string(kFichas)) return true;
  st.SkipWithError(("triage queue: " + c.Text("cbTurno") + " " + c.Text("pnPacientes")).c_str());
  return false;
}

void BM_AbreAcolhimento(benchmark::State& st) {
  Fila f;
  f.MostraTudo();
  for (auto _ : st) {
    f.AbreFila();
    st.PauseTiming();
    if (!ConfereFila(st, *f.c)) break;
    f.c->Click("btnSair");
    st.ResumeTiming();
  }
  st.counters["fichas"] = kFichas;
  st.SetLabel("target: under 20 ms of server time");
}

void BM_AtualizaAcolhimento(benchmark::State& st) {
  Fila f;
  f.MostraTudo();
  f.AbreFila();
  for (auto _ : st) {
    f.c->Click("btnAtualizar");
    st.PauseTiming();
    if (!ConfereFila(st, *f.c)) break;
    st.ResumeTiming();
  }
  st.counters["fichas"] = kFichas;
  st.SetLabel("target: under 20 ms of server time");
}

// False (and the benchmark marked failed) when the waiting room is not the day's queue.
bool Confere(benchmark::State& st, TestClient& c) {
  if (c.Text("lblPacientes") == "Pacientes: " + std::to_string(kFichas)) return true;
  st.SkipWithError(("waiting room: " + c.Text("mcData") + " " + c.Text("cbTurno") + " " + c.Text("lblPacientes")).c_str());
  return false;
}

void BM_AbreRecepcao(benchmark::State& st) {
  Fila f;
  for (auto _ : st) {
    f.Abre();
    st.PauseTiming();
    if (!Confere(st, *f.c)) break;
    f.c->Click("btnSair");
    st.ResumeTiming();
  }
  st.counters["fichas"] = kFichas;
  st.SetLabel("target: under 20 ms of server time");
}

void BM_AtualizaRecepcao(benchmark::State& st) {
  Fila f;
  f.Abre();
  for (auto _ : st) {
    f.c->Click("btnAtualizar");
    st.PauseTiming();
    if (!Confere(st, *f.c)) break;
    st.ResumeTiming();
  }
  st.counters["fichas"] = kFichas;
  st.SetLabel("target: under 20 ms of server time");
}

}  // namespace

BENCHMARK(BM_AbreRecepcao)->Unit(benchmark::kMillisecond)->Iterations(10)->UseRealTime();
BENCHMARK(BM_AtualizaRecepcao)->Unit(benchmark::kMillisecond)->Iterations(20)->UseRealTime();
BENCHMARK(BM_AbreAcolhimento)->Unit(benchmark::kMillisecond)->Iterations(10)->UseRealTime();
BENCHMARK(BM_AtualizaAcolhimento)->Unit(benchmark::kMillisecond)->Iterations(20)->UseRealTime();
BENCHMARK_MAIN();
