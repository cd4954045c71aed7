// The epidemic statistics over a year of 20,000 surveillance records (2025, two units,
// two types in three, six diagnoses, a district on two records in three, the patients
// of the generated year): each statistic's consultation through the session's read road
// beside the same statement through the plain client loop (support/laco_simples.h).
// The age band by sex walks the records in the form and fills its tables and lines.
//
//   targets: each statistic under 2 s, at most 1.3x the plain loop; the age band under 0.5 s.
#include "compara_rel.h"
#include "reports/care/f_rel_estatistica_epidemia.h"
#include "support/pequeno.h"

using namespace vel;

namespace {

const int kRegistrosVig = vel::bench::Tamanho(20000);

bench::AnoRel& AnoVigilancia() {
  static bench::AnoRel& a = []() -> bench::AnoRel& {
    bench::AnoRel& ano = bench::SessaoAno();
    test::Executa(ano.m.dbs.main,
                  std::string("INSERT INTO VIG_EPIDEMIOLOGICA (ID_VIG_EPIDEMIOLOGICA, CD_UNIDADE, NMATRICULA, DATA_LANCTO, "
                              "CD_CID, CD_MEDICO, CD_VIG_TIPO, FLG_RESULTADO, CD_BAIRRO, DT_INICIO_ISOLAMENTO, "
                              "DT_FIM_ISOLAMENTO) SELECT 900000 + X.I, 1 + MOD(X.I, 2), 100000 + MOD(X.I * 7, ") +
                      std::to_string(bench::kPacientesAno) +
                      "), DATE '2025-01-01' + MOD(X.I, 365), DECODE(MOD(X.I, 6), 0, 'A90', 1, 'A91.', 2, 'J06.9', 3, "
                      "'B33.8', 4, 'A51.0', 'I10'), IIF(MOD(X.I, 2) = 0, '0000001', '0000002'), "
                      "DECODE(MOD(X.I, 3), 0, '01', 1, '02', '04'), DECODE(MOD(X.I, 4), 0, 'PS', 1, 'NG', 2, 'IC', 'NR'), "
                      "IIF(MOD(X.I, 3) = 0, NULL, LPAD(1 + MOD(X.I, 18), 5, '0')), "
                      "IIF(MOD(X.I, 5) = 0, DATE '2025-01-01' + MOD(X.I, 365), NULL), "
                      "IIF(MOD(X.I, 5) = 0, DATE '2025-01-08' + MOD(X.I, 365), NULL) FROM " +
                      bench::kNumerosAno + " WHERE X.I < " + std::to_string(kRegistrosVig));
    test::Executa(ano.m.dbs.main, "SET STATISTICS INDEX IX_VIG_EPIDEMIOLOGICA_DATA");
    return ano;
  }();
  return a;
}

void EstatisticaEpidemia(benchmark::State& state) {
  using Clock = std::chrono::steady_clock;
  const auto e = static_cast<TfrmRel_Estatistica_Epidemia::TEstatistica>(state.range(0));
  bench::AnoRel& a = AnoVigilancia();
  a.c->Run([&] { AbreTela({"", "frmRel_Estatistica_Epidemia", 0}); });
  TfrmRel_Estatistica_Epidemia* f = nullptr;
  a.c->Run([&] {
    f = &frmRel_Estatistica_Epidemia();
    f->cbRelatorio.SetItemIndex(e);
    f->cbRelatorioChange();
    f->edData1.SetDate(EncodeDate(2025, 1, 1));
    f->edData2.SetDate(EncodeDate(2025, 12, 31));
    f->edTipos.SetText("01,02");
  });
  long linhas = 0;
  auto roda = [&] {
    double ms = 0;
    a.c->Run([&] {
      const auto t0 = Clock::now();
      f->Conta();
      ms = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
      linhas = f->Dados(e).RecordCount();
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
  a.c->Run([&] { f->Close(); });
  state.counters["linhas"] = static_cast<double>(linhas);
  cmp.Conta(state);
  static const char* const nomes[] = {"CID", "Bairro", "Tipo de Notificação", "Faixa Etária por Sexo"};
  state.SetLabel(std::string(nomes[e]) + ", two types, the year: target razao <= 1.3, under " +
                 (e == TfrmRel_Estatistica_Epidemia::eFaixa ? "0.5 s" : "2 s"));
}
BENCHMARK(EstatisticaEpidemia)->DenseRange(0, 3)->Unit(benchmark::kMillisecond)->Iterations(vel::bench::Vezes(3));

}  // namespace

VEL_BENCH_MAIN();
