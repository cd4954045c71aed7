// The trip list of a municipality's year: 3,000 trips with 40,000 passengers and
// 10,000 entries, searched from the trip screen with the whole year's period, its
// totals per trip read with the rows; beside it the statements the search read, run
// through the plain client loop (support/laco_simples.h).
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <vector>

#include "frame/f_main.h"
#include "frame/sessao_main.h"
#include "platform/core/clock.h"
#include "platform/ui/actions.h"
#include "support/laco_simples.h"
#include "support_sessao/sessao.h"
#include "support/pequeno.h"

using namespace vel;

namespace {

// The fixture and the session are built anew on each call, before the timing loop. The library may
// call the function several times while it looks for an iteration count that fills the minimum
// time.
void BM_ListaViagensAno(benchmark::State& st) {
  TestClock relogio(EncodeDate(2027, 12, 31) + EncodeTime(9, 0, 0));
  test::Modulo m;
  // MOD 365 keeps every departure inside 2027: trip 100364 leaves on 31 December and trip 100365
  // on 1 January again. Times run from 05:00 to 07:30 in half hours.
  test::Executa(m.dbs.main,
                "EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < " + std::to_string(vel::bench::Tamanho(3000)) +
                    ") DO BEGIN "
                    "INSERT INTO VIAGEM (CD_VIAGEM, CD_UNIDADE, DT_SAIDA, HR_SAIDA, DESTINO_PRINCIPAL, CD_VEICULO, "
                    "CD_MOTORISTA, CD_USUARIO) VALUES (100000 + :I, 1, DATEADD(MOD(:I, 365) DAY TO DATE '2027-01-01'), "
                    "DATEADD(MOD(:I, 6) * 30 MINUTE TO TIME '05:00'), IIF(MOD(:I, 2) = 0, 'BELO HORIZONTE', "
                    "'MONTES CLAROS'), IIF(MOD(:I, 3) = 0, '101', '102'), '1', 1); I = I + 1; END END");
  // 13 or 14 passengers a trip (40,000 in all), some absent, some with a companion.
  test::Executa(m.dbs.main,
                "EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < " + std::to_string(vel::bench::Tamanho(40000)) +
                    ") DO BEGIN "
                    "INSERT INTO VIAGEM_PASSAGEIROS (CD_VIAGEM, NMATRICULA, QTD_ACOM, FLG_IDA, FLG_VOLTA, FLG_FALTOU) "
                    "VALUES (100000 + MOD(:I, 3000), 1000 + :I / 3000, MOD(:I, 3) / 2, 'S', 'S', IIF(MOD(:I, 17) = 0, 'S', "
                    "'N')); I = I + 1; END END");
  // The integer division numbers the items within a trip: entry 0 is item 1 of trip 100000 and
  // entry 3000 its item 2. In the full run trips 100000 to 100999 get four entries and the others
  // three.
  test::Executa(m.dbs.main,
                "EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < " + std::to_string(vel::bench::Tamanho(10000)) +
                    ") DO BEGIN "
                    "INSERT INTO VIAGEM_LANCTOS (CD_VIAGEM, CD_ITEM, CD_VIAGEM_TP_LANCTO, VLR_TOTAL) VALUES "
                    "(100000 + MOD(:I, 3000), 1 + :I / 3000, 1 + MOD(:I, 4), 10 + MOD(:I, 300)); I = I + 1; END END");
  auto c = test::SessaoNaUnidade(m);
  c->Run([] { MainForm().aclMenu.Find("Cad_Viagens")->Execute(); });
  if (c->TopForm() != "frmViagens") st.SkipWithError("the screen did not open");
  c->Type("edDataIni", "01/01/2027");
  c->Type("edDataFim", "31/12/2027");
  // The period must be typed before this click: the replay uses the statements and values captured
  // here. This first search is not timed.
  std::vector<bench::Instrucao> lidas = bench::Captura([&] { c->Click("btnPesquisa"); });
  bench::Comparacao cmp(m.dbs.main, lidas);
  for (auto _ : st) {
    const auto t0 = std::chrono::steady_clock::now();
    c->Click("btnPesquisa");
    // This call and the row count fall inside the measured span, so nosso_ms includes them as well
    // as the click.
    c->Run([] {});
    benchmark::DoNotOptimize(c->RowCount("dbgLista"));
    cmp.Nosso(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
    st.PauseTiming();
    cmp.Laco();
    st.ResumeTiming();
  }
  st.counters["viagens"] = c->RowCount("dbgLista");
  cmp.Conta(st);
  // The label is only text; a missed target does not fail the run.
  st.SetLabel("target: a year's 3,000 trips listed with their totals under 1 s, razao <= 1.3");
}

}  // namespace

// Registered before main runs, so the small run's variable must already be set when the program
// starts. The 1000 is in milliseconds, a minimum of 1.0 s.
BENCHMARK(BM_ListaViagensAno)->Unit(benchmark::kMillisecond)->Apply(vel::bench::TempoMinimo<1000>);
VEL_BENCH_MAIN();
