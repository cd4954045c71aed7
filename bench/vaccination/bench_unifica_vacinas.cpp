// The merge of two vaccines over a vaccination record of 2,000,000 doses of 66
// vaccines: the register's statements (doses, doses given, lots, movements, then
// the removed vaccine) in one transaction, moving about 30,000 doses, undone after
// each timed run (and its versions collected, untimed) so every iteration moves
// the same rows; beside it the same
// statements through the plain client loop, in the same run.
#include <benchmark/benchmark.h>

#include <chrono>

#include "platform/db/connection.h"
#include "support/laco_simples.h"
#include "support/numeros.h"
#include "support/test_databases.h"
#include "vaccination/f_vacina.h"
#include "support/pequeno.h"

using namespace vel;

namespace {

constexpr int kRemovida = 100, kFica = 101, kVacinas = 66;

struct Base {
  test::Databases dbs = test::FreshDatabases(true);
  TSQLConnection con;
  Base() {
    con.DatabaseName = dbs.main;
    bench::CriaNumeros(con);
    con.ExecuteScript(
        "SET TERM ^ ;"
        "EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN "
        "  WHILE (I < 66) DO BEGIN "
        "    INSERT INTO CADVACINA (CD_VACINA, DE_VACINA, QTD_DOSES) VALUES (:I + 100, 'VACINA ' || :I, 3); "
        "    INSERT INTO CADVACINA_DOSES (CD_VACINA, DOSE, ROTULO, ATIVO) VALUES (:I + 100, 1, '1ª DOSE', 'S'); "
        "    INSERT INTO CADVACINA_DOSES (CD_VACINA, DOSE, ROTULO, ATIVO) VALUES (:I + 100, 2, '2ª DOSE', 'S'); "
        "    INSERT INTO CADVACINA_LOTE (CD_UNIDADE, CD_VACINA, LOTE, QENTRADA) VALUES (2, :I + 100, '00000000' || (1000 + :I), 10); "
        "    INSERT INTO PNI_MOVIMENTO (CD_MOVIMENTO, CD_VACINA, CD_UNIDADE, LOTE, MES, ANO) "
        "      VALUES (:I + 1000, :I + 100, 2, '00000000' || (1000 + :I), 1, 2026); "
        "    I = I + 1; END "
        "END^"
        "SET TERM ; ^");
    // The doses' control numbers from 10,000, above the demo's own.
    for (int parte = 0; parte < 2; ++parte)
      con.ExecuteDirect(
          "INSERT INTO VACINA (CONTROLE, NMATRICULA, CD_UNIDADE, DATA, CD_VACINA, DOSE, FLG_OK) "
          "SELECT " +
          std::to_string(parte * 1000000 + 10000) +
          " + A.N * 1000 + B.N, MOD(A.N * 1000 + B.N, 100000) + 1000, 2, DATE '2025-01-01' + MOD(B.N, 365), "
          "100 + MOD(A.N * 1000 + B.N + " +
          std::to_string(parte) + ", " + std::to_string(kVacinas) + "), 1 + MOD(B.N, 3), 'S' FROM " + bench::Milhao());
    con.ExecuteDirect("SET STATISTICS INDEX IX_VACINA_VACINA");
    Varre();
  }
  // The versions an undone run left are collected before the next one (a real
  // merge commits: it finds none of them).
  void Varre() { con.ExecuteDirect("EXECUTE BLOCK AS DECLARE N INTEGER; BEGIN SELECT COUNT(*) FROM VACINA INTO :N; END"); }
};

Base& Dados() {
  static Base b;
  return b;
}

// Vaccine 100 (about 30,000 doses given, its doses, a lot and a movement) into 101.
void BM_UnificaVacinas(benchmark::State& st) {
  Base& b = Dados();
  const std::vector<TComandoCadastro> cmds = TfrmVacina::Unificacao(kRemovida, kFica);
  auto unifica = [&] {
    b.con.StartTransaction();
    for (const TComandoCadastro& c : cmds) b.con.Execute(c.SQL, c.Params);
  };
  bench::Comparacao cmp(b.dbs.main, bench::Captura(
                                        [&] {
                                          unifica();
                                          b.con.Rollback();
                                        },
                                        true));
  b.Varre();
  for (auto _ : st) {
    const auto t0 = std::chrono::steady_clock::now();
    unifica();
    cmp.Nosso(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
    st.PauseTiming();
    b.con.Rollback();
    b.Varre();
    cmp.Laco();
    b.Varre();
    st.ResumeTiming();
  }
  cmp.Conta(st);
  st.SetLabel("target: under 1 s a merge of 30,000 of 2,000,000 doses, razao at most 1.2");
}

}  // namespace

BENCHMARK(BM_UnificaVacinas)->Unit(benchmark::kMillisecond)->Iterations(vel::bench::Vezes(5))->UseRealTime();
VEL_BENCH_MAIN();
