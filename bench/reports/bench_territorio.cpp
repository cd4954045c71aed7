// The territory reports over a municipality's year (60,000 patients, 20,000 households):
// every household with its members, and the patients counted per micro-area and age
// band, each beside its statement through the plain client loop.
//
//   targets: the families with members under 10 s, the band count under 5 s, each at
//            most 1.3x the plain loop.
#include "compara_rel.h"
#include "reports/care/f_rel_familias.h"
#include "reports/care/f_rel_paciente_microarea_faixa.h"
#include "support/pequeno.h"

using namespace vel;
using bench::ComparaRel;

namespace {

void BM_FamiliasComMembros(benchmark::State& state) {
  ComparaRel(
      state, "frmRel_Familias", &frmRel_Familias, [](TfrmRel_Familias& f) { f.cbMODELO.SetItemIndex(1); },
      "every household with its members: target razao <= 1.3, under 10 s");
}
BENCHMARK(BM_FamiliasComMembros)->Unit(benchmark::kMillisecond)->Iterations(vel::bench::Vezes(3));

void BM_FaixaMicroarea(benchmark::State& state) {
  ComparaRel(
      state, "frmRel_Faixa_Microarea", &frmRel_Faixa_Microarea,
      [](TfrmRel_Faixa_Microarea& f) { f.chSexo.SetChecked(true); },
      "60,000 patients counted by micro-area, sex and band: target razao <= 1.3, under 5 s");
}
BENCHMARK(BM_FaixaMicroarea)->Unit(benchmark::kMillisecond)->Iterations(vel::bench::Vezes(3));

}  // namespace

VEL_BENCH_MAIN();
