// A grouped list of 10,000 records to PDF, the size of a month's attendances
// of a large unit: time per print, and the process's peak memory.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <filesystem>

#include "report_bench_data.h"
#include "support/pequeno.h"

using namespace vel;
using namespace vel::report;
using vel::bench::Data;
using vel::bench::kTemplate;

namespace {

double PeakMiB() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return u.ru_maxrss / 1024.0;
}

void BM_GroupedListToPdf(benchmark::State& state) {
  Data d(static_cast<int>(state.range(0)));
  Report rep;
  rep.LoadTemplate(kTemplate);
  DataSetPipeline pl("Lista", d.lista), pu("CabUnidade", d.unidade);
  rep.AddPipeline(pl);
  rep.AddPipeline(pu);
  std::string out = (std::filesystem::temp_directory_path() / "vel_bench_report.pdf").string();
  int pages = 0;
  for (auto _ : state) pages = rep.ExportPdf(out).pages;
  state.counters["pages"] = pages;
  state.counters["pdf_KiB"] = std::filesystem::file_size(out) / 1024.0;
  state.counters["peak_MiB"] = PeakMiB();
  std::filesystem::remove(out);
}
BENCHMARK(BM_GroupedListToPdf)->Arg(10000)->Unit(benchmark::kMillisecond)->Apply(vel::bench::TempoMinimo<5000>);

// The pagination alone, without writing the PDF.
void BM_GroupedListLayout(benchmark::State& state) {
  Data d(static_cast<int>(state.range(0)));
  Report rep;
  rep.LoadTemplate(kTemplate);
  DataSetPipeline pl("Lista", d.lista), pu("CabUnidade", d.unidade);
  rep.AddPipeline(pl);
  rep.AddPipeline(pu);
  for (auto _ : state) benchmark::DoNotOptimize(rep.Render());
  state.counters["peak_MiB"] = PeakMiB();
}
BENCHMARK(BM_GroupedListLayout)->Arg(10000)->Unit(benchmark::kMillisecond)->Apply(vel::bench::TempoMinimo<3000>);

}  // namespace

VEL_BENCH_MAIN();
