/*
 * A thread started by the constructor queries through the session until the destructor stops it,
 * leaving its figures in atomics that Conta can read meanwhile.
 */
#include "support/outra_sessao.h"

#include "frame/u_dm.h"

namespace vel::bench {

OutraSessao::OutraSessao(TestClient& c, std::chrono::milliseconds intervalo, bool ligada)
    : c_(c), intervalo_(intervalo), ligada_(ligada) {
  t_ = std::thread([this] {
    while (!fim_) {
      // While off, even a zero interval sleeps 1 ms a turn, so the loop does not spin.
      if (intervalo_.count() > 0 || !ligada_)
        std::this_thread::sleep_for(std::max(intervalo_, std::chrono::milliseconds(1)));
      // Both flags may have changed during the sleep.
      if (!ligada_ || fim_) continue;
      const auto t0 = std::chrono::steady_clock::now();
      c_.Run([] {
        TClientDataSet& g = dm().cdsGet_Data;
        g.Close();
        g.SetCommandText("SELECT COUNT(*) FROM CADUNI");
        g.Open();
        g.Close();
      });
      const long long us =
          std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - t0).count();
      long long m = maior_us_;
      // A failed exchange reloads m, so the loop ends once the stored maximum is no longer
      // smaller.
      while (us > m && !maior_us_.compare_exchange_weak(m, us)) {
      }
      ++respostas_;
    }
  });
}

OutraSessao::~OutraSessao() {
  // Set before the join, which otherwise would never return; it may still wait out one sleep or
  // query.
  fim_ = true;
  t_.join();
}

void OutraSessao::Conta(benchmark::State& st) const {
  st.counters["outra_respostas"] = respostas_.load();
  st.counters["outra_maior_ms"] = static_cast<double>(maior_us_.load()) / 1000.0;
}

}  // namespace vel::bench
