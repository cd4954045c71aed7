// The vaccination reports over a municipality's year with its vaccinations (100,000 of
// the control, 15,000 on e-SUS sheets, 60,000 patients): the annual summary of 2025 at
// every unit, and the active search of the band "1 A 4 ANOS" (about 2,600 children)
// with its four statements and the comparison in memory, each beside its statements
// through the plain client loop.
//
//   targets: the summary under 3 s, the active search under 8 s, each at most 1.3x
//            the plain loop.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

#include "ano_municipio.h"
#include "frame/sessao_main.h"
#include "frame/u_registro_telas.h"
#include "platform/core/clock.h"
#include "platform/core/datetime.h"
#include "reports/care/f_rel_busca_ativa_vacinacao.h"
#include "reports/care/f_rel_vacinacao_anual.h"
#include "support/laco_simples.h"
#include "support_sessao/sessao.h"

using namespace vel;
using Clock = std::chrono::steady_clock;

namespace {

struct Ano {
  TestClock relogio{EncodeDate(2026, 1, 15) + EncodeTime(10, 0, 0)};
  test::Modulo m{bench::AnoMunicipio()};
  std::unique_ptr<TestClient> c = test::SessaoNaUnidade(m, "1");
};

Ano& Sessao() {
  static Ano a;
  return a;
}

template <typename F>
void Compara(benchmark::State& state, const char* tela, F& (*form)(), void (*prepara)(F&), const char* rotulo) {
  Ano& a = Sessao();
  a.c->Run([&] { AbreTela({"", tela, 0}); });
  long linhas = 0;
  auto roda = [&] {
    double ms = 0;
    a.c->Run([&] {
      F& f = form();
      prepara(f);
      f.cdsRel.Tag = 1;
      const auto t0 = Clock::now();
      f.btnImprimirClick();
      ms = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
      f.cdsRel.Tag = 0;
      linhas = f.cdsRel.Active() ? f.cdsRel.RecordCount() : 0;
      f.cdsRel.Close();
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
  a.c->Run([&] { form().Close(); });
  state.counters["linhas"] = static_cast<double>(linhas);
  cmp.Conta(state);
  state.SetLabel(rotulo);
}

void BM_VacinacaoAnual(benchmark::State& state) {
  Compara<TfrmRel_Vacinacao_Anual>(
      state, "frmRel_Vacinacao_Anual", &frmRel_Vacinacao_Anual,
      [](TfrmRel_Vacinacao_Anual& f) {
        f.edAno.SetText("2025");
        f.cbUnidade.SetItemIndex(0);
      },
      "2025 at every unit, both sources: target razao <= 1.3, under 3 s");
}
BENCHMARK(BM_VacinacaoAnual)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_BuscaAtivaFaixaAnos(benchmark::State& state) {
  Compara<TfrmRel_Vacinacao_Busca_Ativa>(
      state, "frmRel_Vacinacao_Busca_Ativa", &frmRel_Vacinacao_Busca_Ativa,
      [](TfrmRel_Vacinacao_Busca_Ativa& f) {
        const auto& itens = f.cmbFaixa.Items();
        for (size_t i = 0; i < itens.size(); ++i)
          if (itens[i] == "1 A 4 ANOS") f.cmbFaixa.SetItemIndex(static_cast<int>(i));
        f.cmbFaixaCloseUp();
      },
      "the band of 1 to 4 years among 60,000 patients: target razao <= 1.3, under 8 s");
}
BENCHMARK(BM_BuscaAtivaFaixaAnos)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
