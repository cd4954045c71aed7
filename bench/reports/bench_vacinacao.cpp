// The vaccination reports over a municipality's year with its vaccinations (100,000 of
// the control, 15,000 on e-SUS sheets, 60,000 patients): the annual summary of 2025 at
// every unit, and the active search of the band "1 A 4 ANOS" (about 2,600 children)
// with its four statements and the comparison in memory, each beside its statements
// through the plain client loop.
//
//   targets: the summary under 3 s, the active search under 8 s, each at most 1.3x
//            the plain loop.
#include "compara_rel.h"
#include "reports/care/f_rel_busca_ativa_vacinacao.h"
#include "reports/care/f_rel_vacinacao_anual.h"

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
BENCHMARK(BM_VacinacaoAnual)->Unit(benchmark::kMillisecond)->Iterations(3);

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
BENCHMARK(BM_BuscaAtivaFaixaAnos)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
