// Another user's session answered while a benchmark's work runs: a thread reads the
// units' count through the session, at every `intervalo` (zero: over and over), while
// it is on; the answers are counted and the slowest one kept (counters
// outra_respostas and outra_maior_ms).
#pragma once

#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "platform/ui/testclient.h"

namespace vel::bench {

class OutraSessao {
 public:
  OutraSessao(TestClient& c, std::chrono::milliseconds intervalo, bool ligada = true);
  ~OutraSessao();
  OutraSessao(const OutraSessao&) = delete;
  OutraSessao& operator=(const OutraSessao&) = delete;

  // On while the measured work runs (off: the plain loop's turn).
  void Liga(bool ligada) { ligada_ = ligada; }
  void Conta(benchmark::State& st) const;

 private:
  TestClient& c_;
  std::chrono::milliseconds intervalo_;
  std::atomic<bool> ligada_, fim_{false};
  std::atomic<int> respostas_{0};
  std::atomic<long long> maior_us_{0};
  std::thread t_;
};

}  // namespace vel::bench
