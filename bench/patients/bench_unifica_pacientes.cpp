// The unification of two patients over a register of 1,000,000 encounter sheets
// and 2,000,000 production rows of 100,000 patients: the screen's statements (the
// 34 moves, the per-unit records with their history, both deletes) in one
// transaction, undone after each run so every iteration moves the same rows.
#include <benchmark/benchmark.h>

#include "patients/unification/u_unificacao.h"
#include "platform/db/connection.h"
#include "support/test_databases.h"
#include "support/pequeno.h"

using namespace vel;

namespace {

constexpr int kRemovido = 50001, kMantido = 50002;

struct Base {
  test::Databases dbs = test::FreshDatabases(true);
  TSQLConnection con;
  Base() {
    con.DatabaseName = dbs.main;
    con.ExecuteScript(
        "SET TERM ^ ;"
        "EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN "
        "  WHILE (I < " +
        std::to_string(vel::bench::Tamanho(100000)) +
        ") DO BEGIN "
        "    INSERT INTO CADSOCIAL (NMATRICULA, NOME, ATIVO) VALUES (:I + 1000, 'PACIENTE ' || :I, 'T'); "
        "    INSERT INTO CADSOCIAL_CADUNI (NMATRICULA, CD_UNIDADE, USOMUN) VALUES (:I + 1000, MOD(:I, 2) + 1, :I); "
        "    I = I + 1; END "
        "END^"
        // Ten sheets a patient, two production rows a sheet.
        "EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN "
        "  WHILE (I < " +
        std::to_string(vel::bench::Tamanho(1000000)) +
        ") DO BEGIN "
        "    INSERT INTO FICHAATENDIMENTO (CD_UNIDADE, NFICHA, NMATRICULA) VALUES (2, :I + 10000001, MOD(:I, 100000) + 1000); "
        "    INSERT INTO PRODUCAO (CD_UNIDADE, NPRODUCAO, NMATRICULA) VALUES (2, 2 * :I + 20000001, MOD(:I, 100000) + 1000); "
        "    INSERT INTO PRODUCAO (CD_UNIDADE, NPRODUCAO, NMATRICULA) VALUES (2, 2 * :I + 20000002, MOD(:I, 100000) + 1000); "
        "    I = I + 1; END "
        "END^"
        "SET TERM ; ^");
    con.ExecuteDirect("SET STATISTICS INDEX IX_FICHAATENDIMENTO_NMATRICULA");
    con.ExecuteDirect("SET STATISTICS INDEX IX_PRODUCAO_NMATRICULA");
  }
};

Base& Dados() {
  static Base b;
  return b;
}

// Patient 50001 (ten sheets, twenty production rows, records at both units) into 50002.
void BM_UnificaPacientes(benchmark::State& st) {
  Base& b = Dados();
  for (auto _ : st) {
    b.con.StartTransaction();
    ExecutaUnificacao(b.con, kMantido, kRemovido, {});
    b.con.Rollback();
  }
  st.SetLabel("target: under 1 s a unification (1,000,000 sheets, 2,000,000 production rows)");
}

}  // namespace

BENCHMARK(BM_UnificaPacientes)->Unit(benchmark::kMillisecond)->Iterations(vel::bench::Vezes(5))->UseRealTime();
VEL_BENCH_MAIN();
