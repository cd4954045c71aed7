// The attendance statistics of the attendance-count procedure over a municipality's
// year (300,000 sheets of 2025 at two units), each of the nine groupings with "Todas":
// the count into its dataset through the session's read road beside the same
// statement through the plain client loop (support/laco_simples.h), and the print of
// that count, which must query nothing ("consultas_impressao").
//
//   targets: each grouping under 3 s, at most 1.3x the plain loop; the print 0 queries.
#include "compara_rel.h"
#include "reports/care/f_rel_estatistica_atendimento.h"
#include "support/pequeno.h"

using namespace vel;

namespace {

void Estatistica(benchmark::State& state) {
  using Clock = std::chrono::steady_clock;
  const int g = static_cast<int>(state.range(0));
  bench::AnoRel& a = bench::SessaoAno();
  a.c->Run([&] { AbreTela({"", "frmRel_Estatistica_Atendimento", 0}); });
  TfrmRel_Estatistica_Atendimento* f = nullptr;
  a.c->Run([&] {
    f = &frmRel_Estatistica_Atendimento();
    f->cbRelatorio.SetItemIndex(g - 1);
    f->cbUnidade.SetItemIndex(1);
    f->edData1.SetDate(EncodeDate(2025, 1, 1));
    f->edData2.SetDate(EncodeDate(2025, 12, 31));
  });
  long linhas = 0;
  auto roda = [&] {
    double ms = 0;
    a.c->Run([&] {
      const auto t0 = Clock::now();
      f->Conta();
      ms = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
      linhas = f->Dados(g)->RecordCount();
    });
    return ms;
  };
  bench::Comparacao cmp(a.m.dbs.main, bench::Captura([&] { roda(); }));
  for (auto _ : state) {
    cmp.Nosso(roda());
    state.PauseTiming();
    cmp.Laco();
    state.ResumeTiming();
  }
  // The print of the last count: no statement of its own.
  a.c->Run([&] { f->btnImprimir.SetEnabled(true); });
  const auto impressao = bench::Captura([&] { a.c->Run([&] { f->btnImprimirClick(); }); });
  size_t consultas = 0;
  for (const auto& i : impressao)
    if (i.sql.find("REL_ATENDIMENTOS") != std::string::npos) ++consultas;
  a.c->Run([&] { f->Close(); });
  state.counters["linhas"] = static_cast<double>(linhas);
  state.counters["consultas_impressao"] = static_cast<double>(consultas);
  cmp.Conta(state);
  state.SetLabel("grouping " + std::to_string(g) + ", every unit, the year: target razao <= 1.3, under 3 s");
}
BENCHMARK(Estatistica)
    ->Arg(1)
    ->Arg(2)
    ->Arg(3)
    ->Arg(4)
    ->Arg(7)
    ->Arg(8)
    ->Arg(11)
    ->Arg(13)
    ->Arg(14)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(vel::bench::Vezes(3));

}  // namespace

VEL_BENCH_MAIN();
