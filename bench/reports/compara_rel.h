// The report benchmarks' shared run: one session on the generated year (made once per
// program, the clock on 15/01/2026, the current unit 1) and the comparison of a report
// form's data (its print run with cdsRel.Tag 1, the statements it issues) with the same
// statements through the plain client loop (support/laco_simples.h).
//
//   ComparaRel<TfrmRel_X>(state, "frmRel_X", &frmRel_X, [](TfrmRel_X& f) { ... }, "rótulo");
#pragma once

#include <benchmark/benchmark.h>

#include <memory>

#include "ano_municipio.h"
#include "frame/sessao_main.h"
#include "frame/u_registro_telas.h"
#include "platform/core/clock.h"
#include "platform/core/datetime.h"
#include "support/dados_rel.h"
#include "support/laco_simples.h"
#include "support_sessao/sessao.h"

namespace vel::bench {

struct AnoRel {
  TestClock relogio{EncodeDate(2026, 1, 15) + EncodeTime(10, 0, 0)};
  test::Modulo m{AnoMunicipio()};
  std::unique_ptr<TestClient> c = test::SessaoNaUnidade(m, "1");
};

inline AnoRel& SessaoAno() {
  static AnoRel a;
  return a;
}

// The form opened once; each iteration sets the filters (`prepara`) and fills cdsRel,
// timed against the plain loop's replay; the rows and the times as counters.
template <typename F, typename P>
void ComparaRel(benchmark::State& state, const char* tela, F& (*form)(), P prepara, const char* rotulo) {
  AnoRel& a = SessaoAno();
  a.c->Run([&] { AbreTela({"", tela, 0}); });
  long linhas = 0;
  auto roda = [&] { return DadosRel(*a.c, form, linhas, prepara); };
  Comparacao cmp(a.m.dbs.main, Captura([&] { roda(); }));
  for (auto _ : state) {
    cmp.Nosso(roda());
    state.PauseTiming();
    cmp.Laco();
    state.ResumeTiming();
  }
  a.c->Run([&] { form().Close(); });
  state.counters["linhas"] = static_cast<double>(linhas);
  cmp.Conta(state);
  state.SetLabel(rotulo);
}

}  // namespace vel::bench
