// The national vaccination card of one child through a real session of the module
// (the test client, in process: the time is the server's, the cells' pictures
// included), beside the same reads through the plain client loop in the same run:
// the demo's calendar (sixteen vaccines, about sixty cells), the child's forty
// doses (twenty on e-SUS sheets, twenty local rows mapped to the calendar) among
// 200,000 doses and 100,000 sheet lines of other patients.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "frame/f_main.h"
#include "frame/sessao_main.h"
#include "platform/core/clock.h"
#include "platform/db/connection.h"
#include "platform/ui/actions.h"
#include "support/laco_simples.h"
#include "support/tempo_servidor.h"
#include "support/numeros.h"
#include "support_sessao/sessao.h"
#include "vaccination/f_carteira_nacional.h"
#include "support/pequeno.h"

using namespace vel;

namespace {

struct Base {
  TestClock relogio{EncodeDate(2025, 6, 30) + EncodeTime(10, 0, 0)};
  test::Modulo m;
  Base() {
    TSQLConnection con;
    con.DatabaseName = m.dbs.main;
    bench::CriaNumeros(con);
    con.ExecuteDirect(
        "INSERT INTO VACINA (CONTROLE, NMATRICULA, CD_UNIDADE, DATA, CD_VACINA, DOSE, LOTE, FLG_OK) "
        "SELECT 100000 + A.N * 1000 + B.N, 10000 + MOD(A.N * 1000 + B.N, 50000), 1 + MOD(B.N, 2), "
        "DATE '2023-01-01' + MOD(A.N * 1000 + B.N, 900), 4 + MOD(A.N, 3), 1 + MOD(B.N, 3), 'L', 'S' "
        "FROM " +
        bench::Milhao() + " WHERE A.N < 200");
    con.ExecuteDirect(
        "INSERT INTO FICHAATENDIMENTO (CD_UNIDADE, NFICHA, NMATRICULA, DATA) SELECT 2, 500000 + A.N * 1000 + B.N, "
        "10000 + MOD(A.N * 1000 + B.N, 50000), DATE '2023-01-01' + MOD(A.N * 1000 + B.N, 900) "
        "FROM " +
        bench::Milhao() + " WHERE A.N < 100");
    con.ExecuteDirect(
        "INSERT INTO FICHAATENDIMENTO_VACINA (CD_UNIDADE, NFICHA, CD_VACINA, CD_ESTRATEGIA, CD_DOSE, DE_LOTE) "
        "SELECT CD_UNIDADE, NFICHA, 42, 1, 1, 'L' FROM FICHAATENDIMENTO WHERE NFICHA >= 500000");
    // The child's forty doses: twenty sheets of two lines, twenty local rows.
    con.ExecuteDirect(
        "INSERT INTO FICHAATENDIMENTO (CD_UNIDADE, NFICHA, NMATRICULA, DATA, CD_MEDICO) SELECT 2, 900000 + N, 6290, "
        "DATE '2024-01-01' + N * 10, '0000002' FROM BENCH_NUM WHERE N < 10");
    con.ExecuteDirect(
        "INSERT INTO FICHAATENDIMENTO_VACINA (CD_UNIDADE, NFICHA, CD_VACINA, CD_ESTRATEGIA, CD_DOSE, DE_LOTE) "
        "SELECT 2, NFICHA, C.CD_VACINA, 1, C.CD_DOSE, 'L' || C.CD_CARTEIRA FROM FICHAATENDIMENTO F "
        "JOIN PNI_CARTEIRA C ON C.CD_CARTEIRA BETWEEN (F.NFICHA - 900000) * 2 + 1 AND (F.NFICHA - 900000) * 2 + 2 "
        "WHERE F.NFICHA >= 900000");
    con.ExecuteDirect(
        "INSERT INTO VACINA (CONTROLE, NMATRICULA, CD_UNIDADE, DATA, CD_VACINA, DOSE, LOTE, FLG_OK, CD_MEDICO) "
        "SELECT 90000 + N, 6290, 2, DATE '2024-06-01' + N, 4 + MOD(N, 3), 1 + MOD(N, 2), 'L', 'S', '0000002' "
        "FROM BENCH_NUM WHERE N < 20");
    for (const char* ix : {"IX_VACINA_NMATRICULA", "IX_FICHAATENDIMENTO_NMATRICULA"})
      con.ExecuteDirect(std::string("SET STATISTICS INDEX ") + ix);
  }
};

Base& Dados() {
  static Base b;
  return b;
}

std::unique_ptr<TestClient> Carteira() {
  auto c = test::SessaoNaUnidade(Dados().m, "2");
  c->Run([] { MainForm().aclMenu.Find("Ate_Carteira_Vacina")->Execute(); });
  c->Type("edPaciente", "6290");
  return c;
}

// The card built: its reads, the cells placed, the grid's rows.
void BM_CarteiraNacional(benchmark::State& st) {
  auto c = Carteira();
  auto carrega = [&] { c->Post("edPaciente", "exit", Json::object()); };
  bench::Comparacao cmp(Dados().m.dbs.main, bench::Captura(carrega));
  bench::VezesDoServidor(st, cmp, *c, carrega);
  st.counters["linhas"] = c->RowCount("dbgCarteira");
  st.SetLabel("target: the card (about 60 cells, 40 doses) under 30 ms, razao of its reads at most 1.3");
}

// The card's reads alone (the calendar, the child's doses from both sources, the age
// bands and the other vaccines), as the event runs them in the session, beside the
// same statements through the plain client loop: the cells, the grid and the
// answer the event builds around them are left out.
void BM_LeiturasDaCarteira(benchmark::State& st) {
  auto c = Carteira();
  c->Post("edPaciente", "exit", Json::object());
  auto le = [&] { c->Run([] { benchmark::DoNotOptimize(LeCarteiraNacional(1, 6290, true)); }); };
  bench::Comparacao cmp(Dados().m.dbs.main, bench::Captura(le));
  for (auto _ : st) {
    double ms = 0;
    c->Run([&] {
      const auto t0 = std::chrono::steady_clock::now();
      benchmark::DoNotOptimize(LeCarteiraNacional(1, 6290, true));
      ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    });
    cmp.Nosso(ms);
    st.PauseTiming();
    cmp.Laco();
    st.ResumeTiming();
  }
  cmp.Conta(st);
  st.SetLabel("target: the card's reads at most 1.3x the plain loop");
}

// The card built and every cell drawn as the browser asks for them.
void BM_CarteiraDesenhada(benchmark::State& st) {
  auto c = Carteira();
  for (auto _ : st) {
    c->Post("edPaciente", "exit", Json::object());
    c->Post("dbgCarteira", "rows", {{"start", 0}, {"count", 20}});
  }
  st.SetLabel("the card with its 84 cells drawn (no target)");
}

}  // namespace

BENCHMARK(BM_CarteiraNacional)->Unit(benchmark::kMillisecond)->Apply(vel::bench::TempoMinimo<1000>)->UseRealTime();
BENCHMARK(BM_LeiturasDaCarteira)->Unit(benchmark::kMillisecond)->Apply(vel::bench::TempoMinimo<1000>)->UseRealTime();
BENCHMARK(BM_CarteiraDesenhada)->Unit(benchmark::kMillisecond)->Apply(vel::bench::TempoMinimo<1000>)->UseRealTime();
VEL_BENCH_MAIN();
