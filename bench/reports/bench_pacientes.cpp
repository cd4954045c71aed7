// The patient listing over a municipality's year (60,000 patients, the last
// attendance of each among 300,000 sheets): models 0 (the whole register with its
// joins and correlated last attendance) and 3 (the possible duplicates) read into
// cdsRel through the session's read road, beside the same statement through the plain
// client loop (support/laco_simples.h); model 0's PDF of the whole register, with the
// process's peak memory.
//
//   targets: each model into cdsRel at most 1.3x the plain loop and under 5 s;
//            model 0's PDF under 60 s.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <memory>

#include "ano_municipio.h"
#include "frame/sessao_main.h"
#include "frame/u_registro_telas.h"
#include "platform/core/clock.h"
#include "platform/core/datetime.h"
#include "reports/care/f_rel_pacientes.h"
#include "support/laco_simples.h"
#include "support_sessao/sessao.h"
#include "support/pequeno.h"

using namespace vel;
using Clock = std::chrono::steady_clock;

namespace {

struct Listagem {
  TestClock relogio{EncodeDate(2026, 1, 15) + EncodeTime(10, 0, 0)};
  test::Modulo m{bench::AnoMunicipio()};
  std::unique_ptr<TestClient> c = test::SessaoNaUnidade(m, "1");
  Listagem() {
    c->Run([] { AbreTela({"", "frmRel_Pacientes", 0}); });
  }
  // The model chosen, every patient; the data only (Tag 1); its time in ms.
  double Preenche(int modelo, long& linhas) {
    double ms = 0;
    c->Run([&] {
      TfrmRel_Pacientes& f = frmRel_Pacientes();
      f.cmbMODELO.SetItemIndex(modelo);
      f.cmbMODELOChange();
      f.cbTODOS.SetChecked(true);
      f.cbTODOSClick();
      f.cdsRel.Tag = 1;
      const auto t0 = Clock::now();
      f.btnImprimirClick();
      ms = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
      f.cdsRel.Tag = 0;
      linhas = f.cdsRel.RecordCount();
      f.cdsRel.Close();
    });
    return ms;
  }
};

Listagem& Sessao() {
  static Listagem l;
  return l;
}

double PicoMiB() {
  rusage r{};
  getrusage(RUSAGE_SELF, &r);
  return static_cast<double>(r.ru_maxrss) / 1024.0;
}

void BM_ListagemEmCdsRel(benchmark::State& state) {
  Listagem& l = Sessao();
  const int modelo = static_cast<int>(state.range(0));
  long linhas = 0;
  bench::Comparacao cmp(l.m.dbs.main, bench::Captura([&] { l.Preenche(modelo, linhas); }));
  for (auto _ : state) {
    cmp.Nosso(l.Preenche(modelo, linhas));
    state.PauseTiming();
    cmp.Laco();
    state.ResumeTiming();
  }
  state.counters["linhas"] = static_cast<double>(linhas);
  state.counters["pico_MiB"] = PicoMiB();
  cmp.Conta(state);
  state.SetLabel(modelo == 0 ? "model 0, the whole register: target razao <= 1.3, under 5 s"
                             : "model 3, possible duplicates: target razao <= 1.3, under 5 s");
}
BENCHMARK(BM_ListagemEmCdsRel)->Arg(0)->Arg(3)->Unit(benchmark::kMillisecond)->Iterations(vel::bench::Vezes(3));

// The whole print of model 0: question answered, query, layout, PDF, the viewer.
void BM_PdfModelo0(benchmark::State& state) {
  Listagem& l = Sessao();
  for (auto _ : state) {
    l.c->Run([] {
      TfrmRel_Pacientes& f = frmRel_Pacientes();
      f.cmbMODELO.SetItemIndex(0);
      f.cmbMODELOChange();
      f.cbTODOS.SetChecked(true);
      f.cbTODOSClick();
    });
    l.c->AnswerNext(mrYes);
    l.c->Click("frmRel_Pacientes.btnImprimir");
    state.PauseTiming();
    l.c->Click("frmImpressao.btnSair");
    state.ResumeTiming();
  }
  state.counters["pico_MiB"] = PicoMiB();
  state.SetLabel("model 0's PDF of 60,000 patients: target under 60 s");
}
BENCHMARK(BM_PdfModelo0)->Unit(benchmark::kMillisecond)->Iterations(vel::bench::Vezes(1));

}  // namespace

VEL_BENCH_MAIN();
