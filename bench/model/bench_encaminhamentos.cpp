// The referral list (TEncaminhamento variant 10) filtered to one unit's month: 800
// guides and requests among 1,000,000 of 100 units over a year and a week, through
// the session's read road (cdsGet_Data and OpenSetDataTo), beside the same statement
// through the plain client loop (support/laco_simples.h).
#include <benchmark/benchmark.h>

#include <string>

#include "data/u_uniclientdataset.h"
#include "model/u_classe_encaminhamento.h"
#include "platform/core/datetime.h"
#include "support/laco_simples.h"
#include "support/guias_milhao.h"
#include "support/leitura.h"
#include "support/test_databases.h"
#include "support/pequeno.h"

using namespace vel;

namespace {

constexpr double kAlvoMs = 30;

// One unit's month (unit 37, June 2025) as the referral list asks for it.
void BM_ListaDoMes(benchmark::State& state) {
  const test::Databases& dbs = bench::BancosGuiasMilhao();
  test::Leitura dm(dbs.main);
  TClientDataSet cds(&dm, "cdsLista");
  const std::string sql = TEncaminhamento.Get_SQL(10) +
                          "WHERE (E.CD_UNIDADE = :CD_UNIDADE) AND (E.DT_GUIA_ENCA BETWEEN :DATA1 AND :DATA2) "
                          "ORDER BY E.DT_GUIA_ENCA DESC, E.ID_GUIA_ENCA DESC";
  auto abre = [&] {
    dm.cdsGet_Data.SetCommandText(sql);
    dm.cdsGet_Data.Params.ParamByName("CD_UNIDADE").SetAsInteger(37);
    dm.cdsGet_Data.Params.ParamByName("DATA1").SetAsDate(EncodeDate(2025, 6, 1));
    dm.cdsGet_Data.Params.ParamByName("DATA2").SetAsDate(EncodeDate(2025, 6, 30));
    dm.cdsGet_Data.OpenSetDataTo(cds);
  };
  bench::Comparacao cmp(dbs.main, bench::Captura(abre));
  cds.Close();
  long linhas = 0;
  for (auto _ : state) {
    cmp.Vez(state, [&] {
      abre();
      linhas = cds.RecordCount();
      cds.Close();
    });
  }
  state.counters["linhas"] = static_cast<double>(linhas);
  cmp.Conta(state);
  state.SetLabel("one unit's month of 1,000,000 referrals, target < " + std::to_string(static_cast<int>(kAlvoMs)) +
                 " ms and razao <= 1.3");
}
BENCHMARK(BM_ListaDoMes)->Unit(benchmark::kMillisecond)->Apply(vel::bench::TempoMinimo<2000>);

}  // namespace

VEL_BENCH_MAIN();
