// The follow-up reports over a municipality's year (300,000 sheets of 2025 at two
// units): the blood-pressure follow-up of the current unit's year with pressure
// ticked (about 40,000 sheets), read into cdsRel beside the same statement through
// the plain client loop and printed whole to PDF, a page per patient; and the
// pregnant women of the e-SUS complement over the year with every criterion ticked.
//
//   targets: the follow-up's statement at most 1.3x the plain loop, its PDF under
//            8 s; the pregnant women under 2 s.
#include "compara_rel.h"
#include "reports/care/f_rel_acomp_pressao_arterial.h"
#include "reports/care/f_rel_esus_gestante.h"
#include "support/pequeno.h"

using namespace vel;
using bench::ComparaRel;

namespace {

void Ano2025(TDateEdit& de, TDateEdit& ate) {
  de.SetDate(EncodeDate(2025, 1, 1));
  ate.SetDate(EncodeDate(2025, 12, 31));
}

void BM_AcompanhamentoPressaoAno(benchmark::State& state) {
  ComparaRel(
      state, "frmRel_Acomp_Pressao", &frmRel_Acomp_Pressao, [](TfrmRel_Acomp_Pressao& f) { Ano2025(f.edData1, f.edData2); },
      "the current unit's year, pressure ticked: target razao <= 1.3");
}
BENCHMARK(BM_AcompanhamentoPressaoAno)->Unit(benchmark::kMillisecond)->Iterations(vel::bench::Vezes(3));

// The whole print: checks, query, layout, a page per patient, the viewer.
void BM_AcompanhamentoPressaoPdf(benchmark::State& state) {
  bench::AnoRel& a = bench::SessaoAno();
  a.c->Run([] { AbreTela({"", "frmRel_Acomp_Pressao", 0}); });
  for (auto _ : state) {
    a.c->Run([] {
      TfrmRel_Acomp_Pressao& f = frmRel_Acomp_Pressao();
      Ano2025(f.edData1, f.edData2);
    });
    a.c->Click("frmRel_Acomp_Pressao.btnImprimir");
    state.PauseTiming();
    a.c->Click("frmImpressao.btnSair");
    state.ResumeTiming();
  }
  a.c->Run([] { frmRel_Acomp_Pressao().Close(); });
  state.SetLabel("the current unit's year to PDF: target under 8 s");
}
BENCHMARK(BM_AcompanhamentoPressaoPdf)->Unit(benchmark::kMillisecond)->Iterations(vel::bench::Vezes(1));

void BM_GestantesAno(benchmark::State& state) {
  ComparaRel(
      state, "frmRel_ESUS_Gestantes", &frmRel_ESUS_Gestantes,
      [](TfrmRel_ESUS_Gestantes& f) {
        Ano2025(f.edDataDe, f.edDataAte);
        for (TCheckBox* b : {&f.chDUM, &f.chPrenatal, &f.chPuerperio, &f.chCIAP, &f.chCID}) b->SetChecked(true);
      },
      "the year, every criterion: target under 2 s");
}
BENCHMARK(BM_GestantesAno)->Unit(benchmark::kMillisecond)->Iterations(vel::bench::Vezes(3));

}  // namespace

VEL_BENCH_MAIN();
