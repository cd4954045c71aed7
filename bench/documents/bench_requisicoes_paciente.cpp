// A patient's results list (laboratory requisitions newest first, with the exams
// done elsewhere) read through the session's query dataset as the consultation's
// history reads it: one patient with 300 requisitions among 100,000, whose items
// carry 1,000,000 result rows.
#include <benchmark/benchmark.h>

#include <string>

#include "model/model_teste.h"
#include "model/u_classe_ex_requisicao.h"
#include "support/pequeno.h"

using namespace vel;

namespace {

struct Base {
  test::Databases dbs = test::FreshDatabases(true);
  std::unique_ptr<test::Leitura> dm;
  Base() {
    dm = std::make_unique<test::Leitura>(dbs.main);
    dm->Executar(
        "SET TERM ^ ;"
        "EXECUTE BLOCK AS DECLARE I INTEGER = 0; DECLARE N VARCHAR(12); DECLARE T INTEGER; DECLARE R INTEGER; BEGIN "
        "  WHILE (I < " +
        std::to_string(vel::bench::Tamanho(100000)) +
        ") DO BEGIN "
        "    N = LPAD(I, 12, '0');"
        "    INSERT INTO EX_REQUISICAO (CD_UNIDADE, NR_REQUI, DT_REQUER, NMATRICULA, FLAG_SITUACAO) VALUES (1, :N, "
        "      DATEADD(-MOD(:I, 900) DAY TO DATE '2025-03-10'), CASE WHEN :I < 300 THEN 1 ELSE 1000 + MOD(:I, 5000) END, 'P');"
        "    T = 1; WHILE (T <= 2) DO BEGIN "
        "      INSERT INTO EX_REQ_ITENS (CD_UNIDADE, NR_REQUI, CD_ITEM, CD_EXAME, FLAG_SITUACAO, FLG_LIBERADO) "
        "        VALUES (1, :N, :T, :T, 'P', 'S');"
        "      INSERT INTO EX_REQ_EXAMES (CD_UNIDADE, NR_REQUI, CD_ITEM, CD_EXAME) VALUES (1, :N, :T, :T);"
        "      R = 1; WHILE (R <= 5) DO BEGIN "
        "        INSERT INTO EX_REQ_RESUL (CD_UNIDADE, NR_REQUI, CD_ITEM, CD_EXAME, CD_RESUL, DE_RESULTADO) "
        "          VALUES (1, :N, :T, :T, :R, :R * 10); R = R + 1; END "
        "      T = T + 1; END "
        "    I = I + 1; END "
        "END^"
        "SET TERM ; ^");
    // The indexes were made on empty tables: their selectivity is brought up to
    // date as a restored database has it.
    for (const char* ix : {"IX_EX_REQUISICAO_NMATRICULA", "PK_EX_REQUISICAO", "PK_EX_REQ_ITENS", "IX_EX_REQ_ITENS_EXAME",
                           "PK_EX_REQ_EXAMES", "PK_EX_REQ_RESUL"})
      dm->Executar(std::string("SET STATISTICS INDEX ") + ix + ";");
  }
};

Base& Dados() {
  static Base b;
  return b;
}

void BM_ResultadosDoPaciente(benchmark::State& st) {
  Base& b = Dados();
  const test::Parametros ps{{"NMATRICULA", Variant(1)}};
  size_t linhas = 0;
  for (auto _ : st) {
    auto cds = test::Abrir(*b.dm, TEx_requisicao.Get_SQL(24), ps);
    linhas = static_cast<size_t>(cds->RecordCount());
  }
  st.counters["linhas"] = static_cast<double>(linhas);
  st.SetLabel("target: under 30 ms (300 requisitions of the patient among 100,000; 1,000,000 results)");
}

}  // namespace

BENCHMARK(BM_ResultadosDoPaciente)->Unit(benchmark::kMillisecond)->Iterations(vel::bench::Vezes(20))->UseRealTime();
VEL_BENCH_MAIN();
