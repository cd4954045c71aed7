// The vaccination and administration reports over a municipality's year with its
// vaccinations (100,000 of the control, 15,000 on e-SUS sheets, 60,000 patients): the
// annual summary of 2025 at every unit, the active search of the band "1 A 4 ANOS"
// (about 2,600 children) with its four statements and the comparison in memory, the
// applications of 2025 at every unit line by line, each beside its statements through
// the plain client loop; the synthetic print of the applications to PDF; and a month of
// one unit's 20,000 administrations.
//
//   targets: the summary and the applications under 3 s, the active search under 8 s,
//            each at most 1.3x the plain loop; the synthetic PDF under 3 s; the month
//            of administrations under 2 s.
#include "compara_rel.h"
#include "reports/care/f_rel_busca_ativa_vacinacao.h"
#include "reports/care/f_rel_prescricoes.h"
#include "reports/care/f_rel_vacinacao.h"
#include "reports/care/f_rel_vacinacao_anual.h"
#include "support/pequeno.h"

using namespace vel;
using bench::ComparaRel;

namespace {

void BM_VacinacaoAnual(benchmark::State& state) {
  ComparaRel(
      state, "frmRel_Vacinacao_Anual", &frmRel_Vacinacao_Anual,
      [](TfrmRel_Vacinacao_Anual& f) {
        f.edAno.SetText("2025");
        f.cbUnidade.SetItemIndex(0);
      },
      "2025 at every unit, both sources: target razao <= 1.3, under 3 s");
}
BENCHMARK(BM_VacinacaoAnual)->Unit(benchmark::kMillisecond)->Iterations(vel::bench::Vezes(3));

void BM_BuscaAtivaFaixaAnos(benchmark::State& state) {
  ComparaRel(
      state, "frmRel_Vacinacao_Busca_Ativa", &frmRel_Vacinacao_Busca_Ativa,
      [](TfrmRel_Vacinacao_Busca_Ativa& f) {
        const auto& itens = f.cmbFaixa.Items();
        for (size_t i = 0; i < itens.size(); ++i)
          if (itens[i] == "1 A 4 ANOS") f.cmbFaixa.SetItemIndex(static_cast<int>(i));
        f.cmbFaixaCloseUp();
      },
      "the band of 1 to 4 years among 60,000 patients: target razao <= 1.3, under 8 s");
}
BENCHMARK(BM_BuscaAtivaFaixaAnos)->Unit(benchmark::kMillisecond)->Iterations(vel::bench::Vezes(3));

void Ano2025Vacinas(TfrmRel_Vacinacao& f) {
  f.edData1.SetDate(EncodeDate(2025, 1, 1));
  f.edData2.SetDate(EncodeDate(2025, 12, 31));
  f.cbUnidade.SetItemIndex(0);
}

void BM_VacinasAplicadasAnalitico(benchmark::State& state) {
  ComparaRel(
      state, "frmRel_Vacinacao", &frmRel_Vacinacao,
      [](TfrmRel_Vacinacao& f) {
        Ano2025Vacinas(f);
        f.cbModelo.SetItemIndex(1);
      },
      "2025 at every unit, both sources, analytic: target razao <= 1.3, under 3 s");
}
BENCHMARK(BM_VacinasAplicadasAnalitico)->Unit(benchmark::kMillisecond)->Iterations(vel::bench::Vezes(3));

// The whole synthetic print: query, layout, a group per vaccine, the viewer.
void BM_VacinasAplicadasSinteticoPdf(benchmark::State& state) {
  bench::AnoRel& a = bench::SessaoAno();
  a.c->Run([] { AbreTela({"", "frmRel_Vacinacao", 0}); });
  for (auto _ : state) {
    a.c->Run([] {
      TfrmRel_Vacinacao& f = frmRel_Vacinacao();
      Ano2025Vacinas(f);
      f.cbModelo.SetItemIndex(0);
    });
    a.c->Click("frmRel_Vacinacao.btnImprimir");
    state.PauseTiming();
    a.c->Click("frmImpressao.btnSair");
    state.ResumeTiming();
  }
  a.c->Run([] { frmRel_Vacinacao().Close(); });
  state.SetLabel("2025 at every unit to PDF, synthetic: target under 3 s");
}
BENCHMARK(BM_VacinasAplicadasSinteticoPdf)->Unit(benchmark::kMillisecond)->Iterations(vel::bench::Vezes(1));

void BM_PrescricoesMes(benchmark::State& state) {
  ComparaRel(
      state, "frmRel_Prescricoes", &frmRel_Prescricoes,
      [](TfrmRel_Prescricoes& f) {
        f.edData1.SetDate(EncodeDate(2025, 3, 1));
        f.edData2.SetDate(EncodeDate(2025, 3, 31));
      },
      "March 2025 at unit 1, 20,000 administrations: target under 2 s");
}
BENCHMARK(BM_PrescricoesMes)->Unit(benchmark::kMillisecond)->Iterations(vel::bench::Vezes(3));

}  // namespace

VEL_BENCH_MAIN();
