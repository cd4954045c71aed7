// The triage list of one unit with 10,000 sheets on the day, ordered by risk level,
// through the session's read road (cdsGet_Data and OpenSetDataTo into the screen's
// list), with other units' sheets and other days in the same table.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <string>

#include "data/u_uniclientdataset.h"
#include "platform/core/datetime.h"
#include "reception/triage/u_pesquisa_triagem.h"
#include "support/leitura.h"
#include "support/test_databases.h"

using namespace vel;

namespace {

constexpr int kFichas = 10000;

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
    return d;
  }();
  return dbs;
}

void BM_ListaTriagemPorRisco(benchmark::State& state) {
  test::Leitura l(Bancos().main);
  TFiltrosTriagem f;
  f.unidade = 1;
  f.periodo = {{EncodeDate(2031, 5, 20), EncodeDate(2031, 5, 20)}};
  f.ordem = TOrdemTriagem::Risco;
  TConsultaTriagem q = MontaPesquisaTriagem(f);
  int linhas = 0;
  for (auto _ : state) {
    l.cdsGet_Data.Close();
    l.cdsGet_Data.SetCommandText(q.sql);
    for (const auto& [n, v] : q.params) l.cdsGet_Data.Params.ParamByName(n).SetValue(v);
    TClientDataSet lista(&l, "cdsLista");
    l.cdsGet_Data.OpenSetDataTo(lista);
    linhas = lista.RecordCount();
    benchmark::DoNotOptimize(linhas);
  }
  state.counters["fichas"] = linhas;
  state.SetLabel("target: under 20 ms a list of 10,000 sheets");
}
BENCHMARK(BM_ListaTriagemPorRisco)->Unit(benchmark::kMillisecond)->MinTime(2.0);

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
BENCHMARK(BM_SoConsulta)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->MinTime(1.0);

}  // namespace

BENCHMARK_MAIN();
