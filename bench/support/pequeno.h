// The small run of a benchmark (VEL_BENCH_PEQUENO=1): its fixture about a hundredth
// of the size and each line run once, so that the whole program is run through in
// seconds and a benchmark that no longer runs (aborts, throws, reports an error)
// is seen at once; ctest runs every program so (label `bench`). Its figures mean
// nothing and no target is held against them.
//
//   const int fichas = bench::Tamanho(10000);        // 100 in the small run
//   BENCHMARK(BM_Lista)->Iterations(bench::Vezes(3)); // once in the small run
//   BENCHMARK(BM_Grava)->Apply(bench::TempoMinimo<2000>);  // MinTime(2.0), or once
//   VEL_BENCH_MAIN();                                 // in place of BENCHMARK_MAIN()
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <vector>

namespace vel::bench {

inline bool Pequeno() {
  const char* v = std::getenv("VEL_BENCH_PEQUENO");
  return v && *v && std::strcmp(v, "0") != 0;
}

// `n` in the full run, a hundredth of it (at least `minimo`) in the small one.
inline int Tamanho(int n, int minimo = 1) { return Pequeno() ? std::max(minimo, n / 100) : n; }
inline long Tamanho(long n, long minimo = 1) { return Pequeno() ? std::max(minimo, n / 100) : n; }

// An explicit iteration count, once in the small run.
inline int Vezes(int n) { return Pequeno() ? 1 : n; }

// A line's minimum time (milliseconds), or one iteration in the small run.
template <int ms>
void TempoMinimo(benchmark::internal::Benchmark* b) {
  if (Pequeno()) b->Iterations(1);
  else b->MinTime(ms / 1000.0);
}

// The console's report that remembers whether a line reported an error
// (SkipWithError), which the library itself does not turn into the exit status.
class RelatorioComErros : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const auto& r : runs)
      if (r.error_occurred) erros_ = true;
    ConsoleReporter::ReportRuns(runs);
  }
  bool Erros() const { return erros_; }

 private:
  bool erros_ = false;
};

// Initialize with, in the small run, every line without an explicit count run once.
inline void Inicializa(int* argc, char** argv) {
  static std::vector<char*> args;
  static char uma_vez[] = "--benchmark_min_time=0";
  args.assign(argv, argv + *argc);
  if (Pequeno()) args.insert(args.begin() + std::min<size_t>(1, args.size()), uma_vez);
  int n = static_cast<int>(args.size());
  args.push_back(nullptr);
  benchmark::Initialize(&n, args.data());
  *argc = n;
  std::copy(args.begin(), args.begin() + n, argv);
}

// Runs the lines registered; 1 when a line reported an error.
inline int Executa() {
  RelatorioComErros r;
  benchmark::RunSpecifiedBenchmarks(&r);
  benchmark::Shutdown();
  if (r.Erros()) std::cerr << "a benchmark line reported an error\n";
  return r.Erros() ? 1 : 0;
}

}  // namespace vel::bench

#define VEL_BENCH_MAIN()                                                \
  int main(int argc, char** argv) {                                     \
    ::vel::bench::Inicializa(&argc, argv);                              \
    if (::benchmark::ReportUnrecognizedArguments(argc, argv)) return 1; \
    return ::vel::bench::Executa();                                     \
  }                                                                     \
  int main(int, char**)
