// The counts made in the form over a municipality's year (300,000 sheets, 100,000
// production rows without a sheet, 30,000 other attendances of 2025): the age band
// and sex of the statistics (grouping 9, "Todas", the walk counting its rows on the
// mask, another user's session answered meanwhile) and the outpatient morbidity of the current unit by chapter, sex and band
// (one diagnosis for every sheet of unit 1, written here). Each beside its
// statements through the plain client loop (support/laco_simples.h). Then the year's
// "Profissional" indicators of every unit to PDF, the sheets spread over 40
// professionals here (365 lines by 40 columns and the total).
//
//   targets: grouping 9 under 5 s, its query at most 1.3x the plain loop; the
//   morbidity under 5 s; the indicators to PDF under 10 s.
#include "compara_rel.h"
#include "reports/care/f_rel_estatistica_atendimento.h"
#include "reports/care/f_rel_indicadores_atendimentos.h"
#include "reports/care/f_rel_morbidade_sexo_fxeta.h"
#include "support/outra_sessao.h"
#include "support/pequeno.h"

using namespace vel;

namespace {

using Clock = std::chrono::steady_clock;

// The form `tela` opened once on the year (`prepara` sets its other filters), its
// `conta` timed beside the statements it issues replayed through the plain loop.
// With `outra`, another user's session is answered during the form's turns.
template <typename F, typename P, typename C>
void Mede(benchmark::State& state, const char* tela, F& (*form)(), P prepara, C conta, bench::OutraSessao* outra = nullptr) {
  bench::AnoRel& a = bench::SessaoAno();
  a.c->Run([&] { AbreTela({"", tela, 0}); });
  F* f = nullptr;
  a.c->Run([&] {
    f = &form();
    f->edData1.SetDate(EncodeDate(2025, 1, 1));
    f->edData2.SetDate(EncodeDate(2025, 12, 31));
    prepara(*f);
  });
  long linhas = 0;
  auto roda = [&] {
    double ms = 0;
    a.c->Run([&] {
      const auto t0 = Clock::now();
      linhas = conta(*f);
      ms = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
    });
    return ms;
  };
  bench::Comparacao cmp(a.m.dbs.main, bench::Captura([&] { roda(); }));
  // A message means the work stopped: no figure to show.
  if (a.c->HasMessage()) {
    state.SkipWithError(a.c->MessageText().c_str());
    return;
  }
  for (auto _ : state) {
    if (outra) outra->Liga(true);
    const double ms = roda();
    if (outra) outra->Liga(false);
    cmp.Nosso(ms);
    state.PauseTiming();
    cmp.Laco();
    state.ResumeTiming();
  }
  if (outra) outra->Conta(state);
  a.c->Run([&] { f->Close(); });
  state.counters["linhas"] = static_cast<double>(linhas);
  cmp.Conta(state);
}

void FaixaSexo(benchmark::State& state) {
  // Another user at unit 2 reads every 50 ms while the year is counted.
  std::unique_ptr<TestClient> outro = test::SessaoNaUnidade(bench::SessaoAno().m, "2");
  bench::OutraSessao outra(*outro, std::chrono::milliseconds(50), false);
  Mede(
      state, "frmRel_Estatistica_Atendimento", &frmRel_Estatistica_Atendimento,
      [](TfrmRel_Estatistica_Atendimento& f) {
        f.cbRelatorio.SetItemIndex(8);
        f.cbUnidade.SetItemIndex(1);
      },
      [](TfrmRel_Estatistica_Atendimento& f) {
        f.Conta();
        return static_cast<long>(f.cdsFxEta.RecordCount());
      },
      &outra);
  state.SetLabel(
      "grouping 9, every unit, the year, another session answering: target under 5 s, razao <= 1.3 for the query");
}
BENCHMARK(FaixaSexo)->Unit(benchmark::kMillisecond)->Iterations(vel::bench::Vezes(3));

void Morbidade(benchmark::State& state) {
  // One diagnosis per sheet of the current unit, spread over the chapters.
  test::Executa(bench::SessaoAno().m.dbs.main,
                "INSERT INTO CIDFICHA (CD_UNIDADE, NFICHA, CD_CID) SELECT F.CD_UNIDADE, F.NFICHA, "
                "DECODE(MOD(F.NFICHA, 6), 0, 'I10', 1, 'J06.9', 2, 'E11.9', 3, 'F41', 4, 'K02.1', 'Z00.0') "
                "FROM FICHAATENDIMENTO F WHERE F.CD_UNIDADE = 1 AND F.DATA BETWEEN '2025-01-01' AND '2025-12-31' "
                "AND NOT EXISTS (SELECT 1 FROM CIDFICHA C WHERE C.CD_UNIDADE = F.CD_UNIDADE AND C.NFICHA = F.NFICHA)");
  Mede(
      state, "frmRel_Morbidade_Sexo_FxEta", &frmRel_Morbidade_Sexo_FxEta, [](TfrmRel_Morbidade_Sexo_FxEta&) {},
      [](TfrmRel_Morbidade_Sexo_FxEta& f) {
        f.Conta();
        return static_cast<long>(f.cdsFxEta.RecordCount());
      });
  state.SetLabel("the current unit's year, 150,000 diagnoses: target under 5 s");
}
BENCHMARK(Morbidade)->Unit(benchmark::kMillisecond)->Iterations(vel::bench::Vezes(3));

// The whole print: checks, query, the cross table's pages, the viewer.
void Indicadores(benchmark::State& state) {
  bench::AnoRel& a = bench::SessaoAno();
  test::Executa(a.m.dbs.main,
                "UPDATE FICHAATENDIMENTO SET CD_MEDICO = LPAD(CAST(1 + MOD(NFICHA, 40) AS VARCHAR(7)), 7, '0') "
                "WHERE DATA BETWEEN '2025-01-01' AND '2025-12-31'");
  a.c->Run([] { AbreTela({"", "frmRel_Indicadores_Atendimentos", 0}); });
  a.c->Run([] {
    TfrmRel_Indicadores_Atendimentos& f = frmRel_Indicadores_Atendimentos();
    f.cbTipo.SetItemIndex(2);
    f.cbUnidade.SetItemIndex(1);
    f.edData1.SetDate(EncodeDate(2025, 1, 1));
    f.edData2.SetDate(EncodeDate(2025, 12, 31));
  });
  for (auto _ : state) {
    a.c->Click("frmRel_Indicadores_Atendimentos.btnImprimir");
    state.PauseTiming();
    a.c->Click("frmImpressao.btnSair");
    state.ResumeTiming();
  }
  a.c->Run([] { frmRel_Indicadores_Atendimentos().Close(); });
  state.SetLabel("Profissional, every unit, the year (365 lines by 40 columns) to PDF: target under 10 s");
}
BENCHMARK(Indicadores)->Unit(benchmark::kMillisecond)->Iterations(vel::bench::Vezes(1));

}  // namespace

VEL_BENCH_MAIN();
