// What the e-SUS export benchmarks share: the driven run of an exporter window
// timed as the server spends it (the request that shows the window runs the whole
// export before it answers), the records put back to unsent before each run and the
// window closed by its timer after it.
#pragma once

#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>

#include "platform/ui/testclient.h"

namespace vel::esus {

// Returns the downloads offered by the last run.
inline size_t ExecucoesExportadorESUS(benchmark::State& st, TestClient& c, const std::function<void()>& desmarca,
                                      const std::function<void()>& mostra) {
  size_t downloads = 0;
  for (auto _ : st) {
    st.PauseTiming();
    desmarca();
    const size_t antes = c.Downloads().size();  // the session keeps every earlier run's
    st.ResumeTiming();
    const auto t0 = std::chrono::steady_clock::now();
    c.Run(mostra);
    st.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
    st.PauseTiming();
    downloads = c.Downloads().size() - antes;
    c.Post("tmFechar", "timer", Json::object());
    st.ResumeTiming();
  }
  return downloads;
}

}  // namespace vel::esus
