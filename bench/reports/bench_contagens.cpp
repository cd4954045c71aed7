// The counts made in the form over a municipality's year (300,000 sheets, 100,000
// production rows without a sheet, 30,000 other attendances of 2025): the age band
// and sex of the statistics (grouping 9, "Todas", the walk counting its rows on the
// mask) and the outpatient morbidity of the current unit by chapter, sex and band
// (one diagnosis for every sheet of unit 1, written here). Each beside its
// statements through the plain client loop (support/laco_simples.h).
//
//   targets: grouping 9 under 5 s, its query at most 1.3x the plain loop; the
//   morbidity under 5 s.
#include "compara_rel.h"
#include "reports/care/f_rel_estatistica_atendimento.h"
#include "reports/care/f_rel_morbidade_sexo_fxeta.h"

using namespace vel;

namespace {

using Clock = std::chrono::steady_clock;

template <typename F>
void Mede(benchmark::State& state, bench::AnoRel& a, F conta) {
  long linhas = 0;
  auto roda = [&] {
    double ms = 0;
    a.c->Run([&] {
      const auto t0 = Clock::now();
      linhas = conta();
      ms = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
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
  state.counters["linhas"] = static_cast<double>(linhas);
  cmp.Conta(state);
}

void FaixaSexo(benchmark::State& state) {
  bench::AnoRel& a = bench::SessaoAno();
  a.c->Run([&] { AbreTela({"", "frmRel_Estatistica_Atendimento", 0}); });
  TfrmRel_Estatistica_Atendimento* f = nullptr;
  a.c->Run([&] {
    f = &frmRel_Estatistica_Atendimento();
    f->cbRelatorio.SetItemIndex(8);
    f->cbUnidade.SetItemIndex(1);
    f->edData1.SetDate(EncodeDate(2025, 1, 1));
    f->edData2.SetDate(EncodeDate(2025, 12, 31));
  });
  Mede(state, a, [&] {
    f->Conta();
    return static_cast<long>(f->cdsFxEta.RecordCount());
  });
  a.c->Run([&] { f->Close(); });
  state.SetLabel("grouping 9, every unit, the year: target under 5 s, razao <= 1.3 for the query");
}
BENCHMARK(FaixaSexo)->Unit(benchmark::kMillisecond)->Iterations(3);

void Morbidade(benchmark::State& state) {
  bench::AnoRel& a = bench::SessaoAno();
  // One diagnosis per sheet of the current unit, spread over the chapters.
  test::Executa(a.m.dbs.main,
                "INSERT INTO CIDFICHA (CD_UNIDADE, NFICHA, CD_CID) SELECT F.CD_UNIDADE, F.NFICHA, "
                "DECODE(MOD(F.NFICHA, 6), 0, 'I10', 1, 'J06.9', 2, 'E11.9', 3, 'F41', 4, 'K02.1', 'Z00.0') "
                "FROM FICHAATENDIMENTO F WHERE F.CD_UNIDADE = 1 AND F.DATA BETWEEN '2025-01-01' AND '2025-12-31' "
                "AND NOT EXISTS (SELECT 1 FROM CIDFICHA C WHERE C.CD_UNIDADE = F.CD_UNIDADE AND C.NFICHA = F.NFICHA)");
  a.c->Run([&] { AbreTela({"", "frmRel_Morbidade_Sexo_FxEta", 0}); });
  TfrmRel_Morbidade_Sexo_FxEta* f = nullptr;
  a.c->Run([&] {
    f = &frmRel_Morbidade_Sexo_FxEta();
    f->edData1.SetDate(EncodeDate(2025, 1, 1));
    f->edData2.SetDate(EncodeDate(2025, 12, 31));
  });
  Mede(state, a, [&] {
    f->Conta();
    return static_cast<long>(f->cdsFxEta.RecordCount());
  });
  a.c->Run([&] { f->Close(); });
  state.SetLabel("the current unit's year, 150,000 diagnoses: target under 5 s");
}
BENCHMARK(Morbidade)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
