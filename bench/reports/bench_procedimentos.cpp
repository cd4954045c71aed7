// The report procedures of the database over a municipality's year (300,000 sheets of
// 2025 at two units): the attendance count of every unit summed by sheet type, the
// year's diagnosis ranking (one diagnosis for every sheet, written here) and the
// production analysis per day with its five counts (the sheets spread over 40
// professionals and 100,000 bookings of theirs, written here). Each through
// cdsGet_Data beside the same statements through the plain client loop
// (support/laco_simples.h).
//
//   targets: the count under 3 s, the ranking under 3 s, the analysis under 5 s; each
//   at most 1.3x the plain loop.
#include "compara_rel.h"
#include "frame/u_dm.h"
#include "reports/care/f_rel_analise_atendimento_profissional.h"
#include "reports/care/f_rel_ranking_atendimentos.h"
#include "support/pequeno.h"

using namespace vel;

namespace {

void AtendimentosPorTipo(benchmark::State& state) {
  bench::AnoRel& a = bench::SessaoAno();
  long linhas = 0;
  auto roda = [&] {
    double ms = 0;
    a.c->Run([&] {
      TClientDataSet& d = dm().cdsGet_Data;
      const auto t0 = std::chrono::steady_clock::now();
      d.Close();
      d.SetCommandText(
          "SELECT TIPOFICHA, CAST(SUM(QTD) AS INTEGER) AS QTD "
          "FROM REL_ATENDIMENTOS(:UNIDADES, :DATA1, :DATA2, :TIPO) GROUP BY 1");
      d.Params.ParamByName("UNIDADES").SetAsString("0");
      d.Params.ParamByName("DATA1").SetAsDate(EncodeDate(2025, 1, 1));
      d.Params.ParamByName("DATA2").SetAsDate(EncodeDate(2025, 12, 31));
      d.Params.ParamByName("TIPO").SetAsString("X");
      d.Open();
      linhas = d.RecordCount();
      d.Close();
      ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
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
  state.SetLabel("REL_ATENDIMENTOS '0' by sheet type, the year: target under 3 s, razao <= 1.3");
}
BENCHMARK(AtendimentosPorTipo)->Unit(benchmark::kMillisecond)->Iterations(vel::bench::Vezes(3));

void RankingCid(benchmark::State& state) {
  test::Executa(bench::SessaoAno().m.dbs.main,
                "INSERT INTO CIDFICHA (CD_UNIDADE, NFICHA, CD_CID) SELECT F.CD_UNIDADE, F.NFICHA, "
                "DECODE(MOD(F.NFICHA, 6), 0, 'I10', 1, 'J06.9', 2, 'E11.9', 3, 'F41', 4, 'K02.1', 'Z00.0') "
                "FROM FICHAATENDIMENTO F WHERE F.DATA BETWEEN '2025-01-01' AND '2025-12-31' "
                "AND NOT EXISTS (SELECT 1 FROM CIDFICHA C WHERE C.CD_UNIDADE = F.CD_UNIDADE AND C.NFICHA = F.NFICHA)");
  bench::ComparaRel(
      state, "frmRel_Ranking_Velantrio", &frmRel_Ranking_Velantrio,
      [](TfrmRel_Ranking_Velantrio& f) {
        f.cbRelatorio.SetItemIndex(3);
        f.cbUnidade.SetItemIndex(1);
        f.edQTD.SetText("0");
        f.edData1.SetDate(EncodeDate(2025, 1, 1));
        f.edData2.SetDate(EncodeDate(2025, 12, 31));
      },
      "the diagnoses of the year, every unit, 300,000 diagnoses: target under 3 s, razao <= 1.3");
}
BENCHMARK(RankingCid)->Unit(benchmark::kMillisecond)->Iterations(vel::bench::Vezes(3));

void AnalisePorDia(benchmark::State& state) {
  bench::AnoRel& a = bench::SessaoAno();
  test::Executa(a.m.dbs.main,
                "UPDATE FICHAATENDIMENTO SET CD_MEDICO = LPAD(CAST(1 + MOD(NFICHA, 40) AS VARCHAR(7)), 7, '0'), "
                "POSCONSULTA = IIF(MOD(NFICHA, 9) = 0, NULL, 'S'), CD_TIPO_ATEND = IIF(MOD(NFICHA, 4) = 0, '003', '002') "
                "WHERE DATA BETWEEN '2025-01-01' AND '2025-12-31'");
  test::Executa(a.m.dbs.main,
                "INSERT INTO AGENDA (CD_AGENDA, CD_UNIDADE, DATARETORNO, HORA, NMATRICULA, CD_MEDICO, CD_ESPEC) "
                "SELECT 3000000 + X.I, 1 + MOD(X.I, 2), DATE '2025-01-01' + MOD(X.I, 365), TIME '07:00', "
                "100000 + X.I, LPAD(CAST(1 + MOD(X.I * 7, 40) AS VARCHAR(7)), 7, '0'), '001' FROM " +
                    std::string(bench::kNumerosAno) + " WHERE X.I < " + std::to_string(vel::bench::Tamanho(100000)));
  test::Executa(a.m.dbs.main, "SET STATISTICS INDEX IX_FICHAATENDIMENTO_MEDICO_DATA");
  bench::ComparaRel(
      state, "frmRel_Analise_Atendimento_Profissional", &frmRel_Analise_Atendimento_Profissional,
      [](TfrmRel_Analise_Atendimento_Profissional& f) {
        f.chDia.SetChecked(true);
        f.edProfissional.SetText({});  // every professional, not the user's own
        f.chUnidadeAtual.SetChecked(false);
        f.edData1.SetDate(EncodeDate(2025, 1, 1));
        f.edData2.SetDate(EncodeDate(2025, 12, 31));
      },
      "R_PROF_DIAS_TRAB_2 with its five counts, 40 professionals, every unit, the year: target under 5 s, razao <= 1.3");
}
BENCHMARK(AnalisePorDia)->Unit(benchmark::kMillisecond)->Iterations(vel::bench::Vezes(3));

}  // namespace

VEL_BENCH_MAIN();
