// The day sheets over a municipality's year (300,000 sheets of 2025 at two units):
// the attendance spreadsheet of March at the current unit (12,500 sheets) read into
// cdsRel beside the same statement through the plain client loop, and printed to PDF
// whole; the consulting room's analysis of the same month (every column of the sheet,
// its e-SUS complement and its eye record a row), its sheets marked as concluded in
// the consulting room with times of their own.
//
//   targets: the spreadsheet's month at most 1.3x the plain loop and under 10 s to
//            PDF; the analysis' month at most 1.3x the plain loop.
#include "compara_rel.h"
#include "reports/care/f_rel_atendimentos_consultorio.h"
#include "reports/care/f_rel_planilha_atendimento.h"
#include "support_sessao/sessao.h"
#include "support/pequeno.h"

using namespace vel;
using bench::ComparaRel;

namespace {

void MarcoPlanilha(TfrmRel_Planilha_Atendimento& f) {
  f.edData1.SetDate(EncodeDate(2025, 3, 1));
  f.edData2.SetDate(EncodeDate(2025, 3, 31));
  f.edHora1.SetText("00:00");
  f.edHora2.SetText("23:59");
}

void BM_PlanilhaAtendimentoMes(benchmark::State& state) {
  ComparaRel(state, "frmRel_Planilha_Atendimento", &frmRel_Planilha_Atendimento, MarcoPlanilha,
             "March of the current unit: target razao <= 1.3");
}
BENCHMARK(BM_PlanilhaAtendimentoMes)->Unit(benchmark::kMillisecond)->Iterations(vel::bench::Vezes(3));

// The whole print: checks, query, ages, the patients' count, layout, the viewer.
void BM_PlanilhaAtendimentoPdf(benchmark::State& state) {
  bench::AnoRel& a = bench::SessaoAno();
  a.c->Run([] { AbreTela({"", "frmRel_Planilha_Atendimento", 0}); });
  for (auto _ : state) {
    a.c->Run([] { MarcoPlanilha(frmRel_Planilha_Atendimento()); });
    a.c->Click("frmRel_Planilha_Atendimento.btnImprimir");
    state.PauseTiming();
    a.c->Click("frmImpressao.btnSair");
    state.ResumeTiming();
  }
  a.c->Run([] { frmRel_Planilha_Atendimento().Close(); });
  state.SetLabel("March of the current unit to PDF: target under 10 s");
}
BENCHMARK(BM_PlanilhaAtendimentoPdf)->Unit(benchmark::kMillisecond)->Iterations(vel::bench::Vezes(1));

void BM_ConsultorioMes(benchmark::State& state) {
  bench::AnoRel& a = bench::SessaoAno();
  static const bool marcadas = [&] {
    // March's sheets concluded in the consulting room, 5 to 40 minutes each.
    test::Executa(a.m.dbs.main,
                  "UPDATE FICHAATENDIMENTO SET FLG_CONSULTORIO = 'S', HR_ABRIU_TRIAGEM = HORA, "
                  "HR_ABRIU_CONSULTA = CAST(DATA AS TIMESTAMP) + (HORA - TIME '00:00') / 86400.0, "
                  "HR_CONCLUIU_CONSULTA = CAST(DATA AS TIMESTAMP) + ((HORA - TIME '00:00') + 300 + MOD(NFICHA, 36) * "
                  "60) / 86400.0 WHERE DATA BETWEEN '2025-03-01' AND '2025-03-31'");
    return true;
  }();
  (void)marcadas;
  ComparaRel(
      state, "frmRel_Atendimentos_Consultorio", &frmRel_Atendimentos_Consultorio,
      [](TfrmRel_Atendimentos_Consultorio& f) {
        f.edData1.SetDate(EncodeDate(2025, 3, 1));
        f.edData2.SetDate(EncodeDate(2025, 3, 31));
        f.chUnidadeAtual.SetChecked(true);
      },
      "March of the current unit, three tables' columns a row: target razao <= 1.3");
}
BENCHMARK(BM_ConsultorioMes)->Unit(benchmark::kMillisecond)->Iterations(vel::bench::Vezes(3));

}  // namespace

VEL_BENCH_MAIN();
