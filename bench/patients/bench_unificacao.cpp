// The district and street merges of the address registers over 1,000,000
// patients and 100,000 households: the screens' own statements in one
// transaction, as the merge runs them, each merge undone after it is timed so
// every iteration moves the same rows.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "patients/address/f_bairros.h"
#include "patients/address/f_logradouros.h"
#include "platform/db/connection.h"
#include "support/test_databases.h"
#include "support/pequeno.h"

using namespace vel;

namespace {

// The patients' codes from 2,000,000, above the demo's floating patients (1,000,001 on).
const int kPacientes = vel::bench::Tamanho(1000000), kDomicilios = vel::bench::Tamanho(100000);

struct Base {
  test::Databases dbs = test::FreshDatabases(true);
  TSQLConnection con;
  Base() {
    con.DatabaseName = dbs.main;
    // 40 districts and 400 streets share the patients and households evenly.
    con.ExecuteScript(
        "SET TERM ^ ;"
        "EXECUTE BLOCK AS DECLARE I INTEGER = 100; BEGIN "
        "  WHILE (I < 140) DO BEGIN INSERT INTO REGIAO (CD_BAIRRO, DESCRICAO, CD_MUNICIPIO) "
        "    VALUES (LPAD(:I, 5, '0'), 'BAIRRO ' || :I, '3199999'); I = I + 1; END "
        "  I = 1000; WHILE (I < 1400) DO BEGIN INSERT INTO RUAS (CD_LOGRADOURO, NOME, CD_TIPOLOGR, CD_BAIRRO, CD_MUNICIPIO, CEP) "
        "    VALUES (:I, 'RUA ' || :I, 81, LPAD(100 + MOD(:I, 40), 5, '0'), '3199999', '39990-100'); I = I + 1; END "
        "END^"
        "EXECUTE BLOCK AS DECLARE I INTEGER = 2000000; BEGIN "
        "  WHILE (I < " +
        std::to_string(2000000 + kPacientes) +
        ") DO BEGIN "
        "    INSERT INTO CADSOCIAL (NMATRICULA, NOME, CD_BAIRRO, CD_LOGRADOURO, ENDERECO) "
        "    VALUES (:I, 'PACIENTE ' || :I, LPAD(100 + MOD(:I, 40), 5, '0'), 1000 + MOD(:I, 400), 'RUA'); I = I + 1; END "
        "END^"
        "EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN "
        "  WHILE (I < " +
        std::to_string(kDomicilios) +
        ") DO BEGIN "
        "    INSERT INTO DOMICILIO (SEGMENTO, AREA, MICROAREA, FAMILIA, CD_BAIRRO, CD_LOGRADOURO, ENDERECO) "
        "    VALUES (LPAD(MOD(:I, 100), 2, '0'), LPAD(MOD(:I / 100, 10000), 4, '0'), '99', LPAD(:I / 100, 4, '0'), "
        "            LPAD(100 + MOD(:I, 40), 5, '0'), 1000 + MOD(:I, 400), 'RUA'); I = I + 1; END "
        "END^"
        "SET TERM ; ^");
  }
  // Runs the statements in one transaction, timed, and undoes them untimed (the
  // undo is what lets every iteration move the same rows; a real merge commits).
  void Executa(benchmark::State& st, const std::vector<TComandoCadastro>& cmds) {
    con.StartTransaction();
    for (const TComandoCadastro& c : cmds) con.Execute(c.SQL, c.Params);
    st.PauseTiming();
    con.Rollback();
    st.ResumeTiming();
  }
};

Base& Dados() {
  static Base b;
  return b;
}

// 25,000 patients and 2,500 households of district 00101 go into 00102.
void BM_UnificaBairro(benchmark::State& st) {
  Base& b = Dados();
  const auto cmds = TfrmBairros::ComandosUnificacao("00101", "00102");
  for (auto _ : st) b.Executa(st, cmds);
  st.SetLabel("target: under 1 s a merge (1,000,000 patients, 100,000 households)");
}

// 2,500 patients and 250 households of street 1001 go into 1002.
void BM_UnificaLogradouro(benchmark::State& st) {
  Base& b = Dados();
  const auto cmds = TfrmLogradouros::ComandosUnificacao(1001, 1002, "RUA 1002", "39990-100", "00102", "3199999");
  for (auto _ : st) b.Executa(st, cmds);
  st.SetLabel("target: under 1 s a merge (1,000,000 patients, 100,000 households)");
}

}  // namespace

BENCHMARK(BM_UnificaBairro)->Unit(benchmark::kMillisecond)->Iterations(vel::bench::Vezes(3))->UseRealTime();
BENCHMARK(BM_UnificaLogradouro)->Unit(benchmark::kMillisecond)->Iterations(vel::bench::Vezes(3))->UseRealTime();
VEL_BENCH_MAIN();
