// The referral list screen's search with its default filters (the unit and the
// request dates of the current month, every other filter empty): the conditions the
// screen builds, the answer copied into the list through the session's read road
// and sorted by the patient's name through the list's own indexes, over one unit's
// month of 800 records among 1,000,000; beside the same statement through the plain
// client loop (support/laco_simples.h).
#include <benchmark/benchmark.h>

#include <string>

#include "data/u_rotinas_dataset.h"
#include "data/u_uniclientdataset.h"
#include "referrals/u_pesquisa_solicitacoes.h"
#include "support/guias_milhao.h"
#include "support/laco_simples.h"
#include "support/leitura.h"
#include "support/test_databases.h"
#include "support/pequeno.h"

using namespace vel;

namespace {

constexpr double kAlvoMs = 30;

// Unit 37, June 2025, as the screen's filters hold them after the show.
void BM_PesquisaDoMes(benchmark::State& state) {
  const test::Databases& dbs = bench::BancosGuiasMilhao();
  test::Leitura dm(dbs.main);
  TClientDataSet cds(&dm, "cdsLista");
  TFiltroSolicitacoes f;
  f.Unidade = "37";
  f.SolicitacaoDe = "01/06/2025";
  f.SolicitacaoAte = "30/06/2025";
  const TPesquisaSolicitacoes p = PesquisaSolicitacoes(f);
  if (!p.Valida) {
    state.SkipWithError(p.Mensagem.c_str());
    return;
  }
  long linhas = 0;
  auto abre = [&] {
    cds.Close();
    dm.cdsGet_Data.OpenSetDataTo(p.Consulta.SQL, p.Consulta.Parametros, cds);
    CriaIndicesOrdenacao(cds);
    OrdenaColuna(cds, "NOME", true);
    linhas = cds.RecordCount();
  };
  bench::Comparacao cmp(dbs.main, bench::Captura(abre));
  for (auto _ : state) cmp.Vez(state, abre);
  cds.Close();
  state.counters["linhas"] = static_cast<double>(linhas);
  cmp.Conta(state);
  state.SetLabel("the list screen's search of one unit's month of 1,000,000, sorted by name, target < " +
                 std::to_string(static_cast<int>(kAlvoMs)) + " ms and razao <= 1.3");
}
BENCHMARK(BM_PesquisaDoMes)->Unit(benchmark::kMillisecond)->Apply(vel::bench::TempoMinimo<2000>);

}  // namespace

VEL_BENCH_MAIN();
