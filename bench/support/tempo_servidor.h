// An event of a real session timed as the server's work, beside the plain client
// loop: nosso_ms is the server's handling of the event, from its dispatch to the
// answer written (TestClient::ServerMs), without the test client's own reading of
// the answer (its JSON parsed and applied), which a browser does, not the server;
// ida_e_volta_ms (information) is the whole call with that reading.
//
//   bench::Comparacao cmp(banco, bench::Captura(clique));
//   bench::VezesDoServidor(st, cmp, cliente, clique);
#pragma once

#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>

#include "platform/ui/testclient.h"
#include "support/laco_simples.h"

namespace vel::bench {

inline void VezesDoServidor(benchmark::State& st, Comparacao& cmp, TestClient& c, const std::function<void()>& evento) {
  double ida_e_volta = 0;
  long vezes = 0;
  for (auto _ : st) {
    const auto t0 = std::chrono::steady_clock::now();
    evento();
    ida_e_volta += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    ++vezes;
    cmp.Nosso(c.ServerMs());
    st.PauseTiming();
    cmp.Laco();
    st.ResumeTiming();
  }
  cmp.Conta(st);
  if (vezes) st.counters["ida_e_volta_ms"] = ida_e_volta / static_cast<double>(vezes);
}

}  // namespace vel::bench
