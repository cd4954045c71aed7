// The vaccination control list through a real session of the module (the test
// client, in process: the time is the server's), beside the same statements through
// the plain client loop in the same run. 1,000,000 doses of 20 units over 1,000
// days (about 1,500 a unit and month) and 250,000 sheets of 15 units with two
// vaccine lines each (500,000 lines, about 1,000 a unit and month, one of the two
// mapped to the module's vaccines): one unit's month, and one patient's whole record.
#include <benchmark/benchmark.h>

#include <string>

#include "frame/f_main.h"
#include "frame/sessao_main.h"
#include "platform/core/clock.h"
#include "platform/db/connection.h"
#include "platform/ui/actions.h"
#include "support/banco_guardado.h"
#include "support/laco_simples.h"
#include "support/tempo_servidor.h"
#include "support/numeros.h"
#include "support_sessao/sessao.h"
#include "support/pequeno.h"

using namespace vel;

namespace {

// The fixture, made once and kept between runs (support/banco_guardado.h).
void Cria(const std::string& banco) {
  TSQLConnection con;
  con.DatabaseName = banco;
  bench::CriaNumeros(con);
  con.ExecuteDirect(
      "INSERT INTO CADUNI (CD_UNIDADE, NOMEFANTASIA) SELECT N, 'UNIDADE ' || N FROM BENCH_NUM "
      "WHERE N BETWEEN 3 AND 20");
  con.ExecuteDirect(
      "INSERT INTO VACINA (CONTROLE, NMATRICULA, CD_UNIDADE, DATA, CD_VACINA, DOSE, LOTE, FLG_OK) "
      "SELECT 100000 + A.N * 1000 + B.N, 1000 + MOD(A.N * 1000 + B.N, 100000), 1 + MOD(B.N, 20), "
      "DATE '2023-01-01' + MOD((A.N * 1000 + B.N) / 20, 1000), 1 + MOD(A.N, 10), 1, 'L' || B.N, "
      "IIF(MOD(A.N, 10) = 0, 'N', 'S') FROM " +
      bench::Milhao());
  con.ExecuteDirect(
      "INSERT INTO FICHAATENDIMENTO (CD_UNIDADE, NFICHA, NMATRICULA, DATA) "
      "SELECT 1 + MOD(B.N, 15), 500000 + A.N * 1000 + B.N, 1000 + MOD(A.N * 1000 + B.N, 100000), "
      "DATE '2023-01-01' + MOD((A.N * 1000 + B.N) / 15, 1000) FROM " +
      bench::Milhao() + " WHERE A.N < 250");
  for (const char* vacina : {"42", "22"})
    con.ExecuteDirect(
        std::string("INSERT INTO FICHAATENDIMENTO_VACINA (CD_UNIDADE, NFICHA, CD_VACINA, CD_ESTRATEGIA, CD_DOSE, "
                    "DE_LOTE) SELECT CD_UNIDADE, NFICHA, ") +
        vacina + ", 1, 1, 'LOTE' FROM FICHAATENDIMENTO WHERE NFICHA >= 500000");
  for (const char* ix : {"IX_VACINA_UNIDADE_DATA", "IX_VACINA_NMATRICULA", "IX_VACINA_DATA", "IX_VACINA_FICHA",
                         "IX_FICHAATENDIMENTO_UNID_DATA", "IX_FICHAATENDIMENTO_NMATRICULA"})
    con.ExecuteDirect(std::string("SET STATISTICS INDEX ") + ix);
}

struct Base {
  TestClock relogio{EncodeDate(2025, 6, 30) + EncodeTime(10, 0, 0)};
  test::Modulo m{bench::BancoGuardado("controle_vacinacao", 1, Cria)};
  std::unique_ptr<TestClient> Sessao() {
    auto c = test::SessaoNaUnidade(m, "1");
    c->Run([] { MainForm().aclMenu.Find("Ate_Controle_Vacinacao")->Execute(); });
    return c;
  }
};

Base& Dados() {
  static Base b;
  return b;
}

void Mede(benchmark::State& st, TestClient& c, const char* alvo) {
  auto pesquisa = [&] { c.Click("btnPesquisa"); };
  bench::Comparacao cmp(Dados().m.dbs.main, bench::Captura(pesquisa));
  bench::VezesDoServidor(st, cmp, c, pesquisa);
  st.counters["linhas"] = c.RowCount("dbgLista");
  st.SetLabel(alvo);
}

void BM_MesDaUnidade(benchmark::State& st) {
  auto c = Dados().Sessao();
  c->Check("chUnidadeAtual", true);
  c->Type("edData1", "01/06/2025");
  c->Type("edData2", "30/06/2025");
  Mede(st, *c, "target: one unit's month (about 1,500 doses and 1,000 sheet lines) under 30 ms, razao at most 1.3");
}

void BM_UmPaciente(benchmark::State& st) {
  auto c = Dados().Sessao();
  c->Type("edData1", "");
  c->Type("edData2", "");
  c->Type("edPaciente", "4321");
  Mede(st, *c, "target: one patient's record under 10 ms, razao at most 1.3");
}

}  // namespace

BENCHMARK(BM_MesDaUnidade)->Unit(benchmark::kMillisecond)->Apply(vel::bench::TempoMinimo<1000>)->UseRealTime();
BENCHMARK(BM_UmPaciente)->Unit(benchmark::kMillisecond)->Apply(vel::bench::TempoMinimo<1000>)->UseRealTime();
VEL_BENCH_MAIN();
