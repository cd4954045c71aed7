// The referral list (TEncaminhamento variant 10) filtered to one unit's month: 800
// guides and requests among 1,000,000 of 100 units over a year and a week, through
// the session's read road (cdsGet_Data and OpenSetDataTo), beside the same statement
// through the plain client loop (support/laco_simples.h).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "data/u_uniclientdataset.h"
#include "model/u_classe_encaminhamento.h"
#include "platform/core/datetime.h"
#include "platform/db/connection.h"
#include "support/laco_simples.h"
#include "support/numeros.h"
#include "support/leitura.h"
#include "support/test_databases.h"

using namespace vel;

namespace {

constexpr int kGuias = 1000000;
constexpr int kUnidades = 100;
constexpr double kAlvoMs = 30;

struct Env {
  test::Databases dbs;
  Env() {
    dbs = test::FreshDatabases(true);
    TSQLConnection c;
    c.DatabaseName = dbs.main;
    bench::CriaNumeros(c);
    // Unit 1 + i mod 100; the k-th request of a unit (k = i / 100, 10,000 a unit)
    // dated over 375 days from 2025-01-01: about 800 a unit and month. Types,
    // statuses, vacancy types and patients of the demo in turn; one in ten
    // attended, one in twenty with an attachment.
    c.ExecuteDirect(
        "INSERT INTO ENCAMINHAMENTO (ID_GUIA_ENCA, CD_UNIDADE, DT_GUIA_ENCA, CD_ENCAM, ID_ENCA_STATUS, "
        "CD_ENCA_TIPO_VAGA, NMATRICULA, CD_MEDICO, CD_DESTINO, CD_CBO, HIPOTESE) "
        "SELECT 1000000 + X.I, 1 + MOD(X.I, 100), DATE '2025-01-01' + (X.I / 100) * 375 / 10000, "
        "160 + MOD(X.I, 3), 1 + MOD(X.I, 3), '0' || (1 + MOD(X.I, 3)), 101 + MOD(X.I, 40), '0000001', 2, '225120', "
        "'HIPERTENSÃO ARTERIAL DE DIFÍCIL CONTROLE' "
        "FROM (SELECT A.N * 1000 + B.N AS I FROM BENCH_NUM A CROSS JOIN BENCH_NUM B) X");
    c.ExecuteDirect(
        "INSERT INTO SADT (CD_UNIDADE, NFICHA, DATA, ID_GUIA_ENCA) SELECT CD_UNIDADE, ID_GUIA_ENCA, DT_GUIA_ENCA + 5, "
        "ID_GUIA_ENCA FROM ENCAMINHAMENTO WHERE ID_GUIA_ENCA >= 1000000 AND MOD(ID_GUIA_ENCA, 10) = 3");
    c.ExecuteDirect(
        "INSERT INTO DOCUMENTO_ANEXO (ID_ANEXO, NMATRICULA, ID_GUIA_ENCA) SELECT ID_GUIA_ENCA, NMATRICULA, "
        "ID_GUIA_ENCA FROM ENCAMINHAMENTO WHERE ID_GUIA_ENCA >= 1000000 AND MOD(ID_GUIA_ENCA, 20) = 7");
    for (const char* ix : {"IX_ENCAMINHAMENTO_UNIDADE_DATA", "IX_SADT_GUIA", "IX_DOCUMENTO_ANEXO_GUIA", "IX_AGENDA_GUIA",
                           "IX_AGENDATRANSP_ID_GUIA_ENCA"})
      c.ExecuteDirect(std::string("SET STATISTICS INDEX ") + ix);
    static_assert(kGuias == 1000 * 1000 && kGuias / kUnidades == 10000);
  }
};
std::unique_ptr<Env> g_env;
Env& E() {
  if (!g_env) g_env = std::make_unique<Env>();
  return *g_env;
}

// One unit's month (unit 37, June 2025) as the referral list asks for it.
void BM_ListaDoMes(benchmark::State& state) {
  Env& env = E();
  test::Leitura dm(env.dbs.main);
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
  bench::Comparacao cmp(env.dbs.main, bench::Captura(abre));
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
BENCHMARK(BM_ListaDoMes)->Unit(benchmark::kMillisecond)->MinTime(2);

}  // namespace

BENCHMARK_MAIN();
