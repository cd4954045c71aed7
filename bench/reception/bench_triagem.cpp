// The triage list of one unit with 10,000 sheets on the day (and of one with a
// realistic day, 600 sheets), ordered by risk level, through the session's read road
// (cdsGet_Data and OpenSetDataTo into the screen's list), with other units' sheets and
// other days in the same table; beside it the same statement through the plain client
// loop (support/laco_simples.h).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <string>

#include "data/u_uniclientdataset.h"
#include "platform/core/datetime.h"
#include "reception/triage/u_pesquisa_triagem.h"
#include "support/laco_simples.h"
#include "support/leitura.h"
#include "support/test_databases.h"
#include "support/pequeno.h"

using namespace vel;

namespace {

const int kFichas = vel::bench::Tamanho(10000);

test::Databases& Bancos() {
  static test::Databases dbs = [] {
    test::Databases d = test::FreshDatabases();
    test::Leitura l(d.main);
    // Unit 1 on 2031-05-20: 10,000 sheets across the five levels and none; unit 2 and
    // the days around with as many again.
    l.Executa(
        "EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN "
        "WHILE (I < " +
        std::to_string(3 * kFichas) +
        ") DO BEGIN "
        "INSERT INTO FICHAATENDIMENTO (CD_UNIDADE, NFICHA, DATA, HORA, NMATRICULA, CD_MEDICO, CD_ESPEC, CD_TIPOFICHA,"
        " CD_CARATER_ATEND, CD_RISCO, FLG_TRIAGEM, POSCONSULTA) VALUES ("
        " IIF(:I < 20000, 1, 2), 100000 + :I, IIF(:I < 10000, DATE '2031-05-20', IIF(:I < 20000, DATE '2031-05-19', DATE '2031-05-20')),"
        " DATEADD(MOD(:I, 600) MINUTE TO TIME '07:00'), 1 + MOD(:I, 17), IIF(MOD(:I, 2) = 0, '0000001', '0000002'), '001', '001', '01',"
        " IIF(MOD(:I, 6) = 0, NULL, 1 + MOD(:I, 5)), IIF(MOD(:I, 3) = 0, 'S', NULL), NULL);"
        " I = I + 1; END END");
    // Unit 3: a realistic day, 600 sheets.
    l.Executa("UPDATE OR INSERT INTO CADUNI (CD_UNIDADE, NOMEFANTASIA) VALUES (3, 'UNIDADE 3') MATCHING (CD_UNIDADE)");
    l.Executa(
        "EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < 600) DO BEGIN "
        "INSERT INTO FICHAATENDIMENTO (CD_UNIDADE, NFICHA, DATA, HORA, NMATRICULA, CD_MEDICO, CD_ESPEC, CD_TIPOFICHA,"
        " CD_CARATER_ATEND, CD_RISCO, FLG_TRIAGEM, POSCONSULTA) VALUES (3, 200000 + :I, DATE '2031-05-20',"
        " DATEADD(MOD(:I, 600) MINUTE TO TIME '07:00'), 1 + MOD(:I, 17), IIF(MOD(:I, 2) = 0, '0000001', '0000002'), '001',"
        " '001', '01', IIF(MOD(:I, 6) = 0, NULL, 1 + MOD(:I, 5)), IIF(MOD(:I, 3) = 0, 'S', NULL), NULL);"
        " I = I + 1; END END");
    // The indexes' statistics as a database in use has them (made empty, they would
    // have the engine walk the whole day of every unit).
    l.Executar("SET STATISTICS INDEX IX_FICHAATENDIMENTO_UNID_DATA; SET STATISTICS INDEX IX_FICHAATENDIMENTO_DATA");
    return d;
  }();
  return dbs;
}

// The first argument is the day's size (10,000 or 600 sheets); the second the list's
// packet (-1: the whole answer at the open, as the screen reads it; 100: the time to the
// first 100 rows goes beside, as information).
void BM_ListaTriagemPorRisco(benchmark::State& state) {
  const int fichas = static_cast<int>(state.range(0)), pacote = static_cast<int>(state.range(1));
  test::Leitura l(Bancos().main);
  TFiltrosTriagem f;
  f.unidade = fichas == kFichas ? 1 : 3;
  f.periodo = {{EncodeDate(2031, 5, 20), EncodeDate(2031, 5, 20)}};
  f.ordem = TOrdemTriagem::Risco;
  TConsultaTriagem q = MontaPesquisaTriagem(f);
  int linhas = 0;
  double primeiras_ms = 0;
  auto lista = [&] {
    const auto t0 = std::chrono::steady_clock::now();
    l.cdsGet_Data.Close();
    l.cdsGet_Data.SetCommandText(q.sql);
    for (const auto& [n, v] : q.params) l.cdsGet_Data.Params.ParamByName(n).SetValue(v);
    TClientDataSet cds(&l, "cdsLista");
    cds.PacketRecords = pacote;
    l.cdsGet_Data.OpenSetDataTo(cds);
    primeiras_ms += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    linhas = cds.RecordCount();  // the rest of the answer, when read in packets
    benchmark::DoNotOptimize(linhas);
  };
  bench::Comparacao cmp(Bancos().main, bench::Captura(lista), pacote > 0 ? pacote : 0);
  primeiras_ms = 0;
  for (auto _ : state) cmp.Vez(state, lista);
  state.counters["fichas"] = linhas;
  cmp.Conta(state, pacote > 0 ? primeiras_ms / static_cast<double>(state.iterations()) : -1);
  state.SetLabel(fichas == kFichas ? "10,000 sheets: target razao <= 1.3" : "600 sheets: target under 20 ms, razao <= 1.3");
}
BENCHMARK(BM_ListaTriagemPorRisco)
    ->ArgsProduct({{kFichas, 600}, {-1, 100}})
    ->Unit(benchmark::kMillisecond)
    ->Apply(vel::bench::TempoMinimo<2000>);

// The same query read into the generic dataset alone, and counted by the server: what
// the fetch and the copy into the screen's list each take.
void BM_SoConsulta(benchmark::State& state) {
  test::Leitura l(Bancos().main);
  TFiltrosTriagem f;
  f.unidade = 1;
  f.periodo = {{EncodeDate(2031, 5, 20), EncodeDate(2031, 5, 20)}};
  f.ordem = TOrdemTriagem::Risco;
  TConsultaTriagem q = MontaPesquisaTriagem(f);
  for (auto _ : state) {
    l.cdsGet_Data.Close();
    l.cdsGet_Data.SetCommandText(state.range(0) ? "SELECT COUNT(*) FROM (" + q.sql + ")" : q.sql);
    for (const auto& [n, v] : q.params) l.cdsGet_Data.Params.ParamByName(n).SetValue(v);
    l.cdsGet_Data.Open();
    benchmark::DoNotOptimize(l.cdsGet_Data.RecordCount());
  }
  state.SetLabel(state.range(0) ? "counted by the server" : "fetched into cdsGet_Data");
}
BENCHMARK(BM_SoConsulta)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Apply(vel::bench::TempoMinimo<1000>);

}  // namespace

VEL_BENCH_MAIN();
