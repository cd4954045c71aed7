// The transmission of vaccination sheets to the national health-data network over
// 1,000,000 sheets with 2,000,000 vaccine rows (two units, 500 months): the
// search of one unit's month of 1,000 sheets (1,500 vaccine rows) through the screen
// beside the same statements through the plain client loop (support/laco_simples.h),
// and the run that writes the month's 1,500 documents under its counting mask.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "frame/f_main.h"
#include "frame/sessao_main.h"
#include "platform/core/clock.h"
#include "platform/ui/actions.h"
#include "support/laco_simples.h"
#include "support_sessao/sessao.h"
#include "vaccination/f_esus_fa_rnds_vacinacao.h"
#include "support/pequeno.h"

using namespace vel;

namespace {

struct Base {
  test::Modulo m;
  std::unique_ptr<TestClient> c;
  TestClock relogio{EncodeDate(2024, 3, 20) + EncodeTime(9, 0, 0)};

  Base() {
    test::Executa(m.dbs.main, "UPDATE DADOSMUNICIPIOS SET FLG_ESUS_VACINACAO = 'R'");
    test::Executa(m.dbs.main,
                  "EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < " + std::to_string(vel::bench::Tamanho(5000)) +
                      ") DO BEGIN "
                      "INSERT INTO CADSOCIAL (NMATRICULA, NOME, SEXO, DATANASCIMENTO, NCARTAO, SEGMENTO, AREA, MICROAREA, "
                      "FAMILIA) VALUES (800000 + :I, 'PACIENTE ' || :I, 'F', DATE '2000-01-01' + MOD(:I, 9000), "
                      "'7000000' || LPAD(:I, 8, '0'), '01', '0001', LPAD(1 + MOD(:I, 10), 2, '0'), LPAD(:I / 4, 4, '0')); "
                      "I = I + 1; END END");
    // Sheet I: unit 1 + MOD(I, 2), month I / 2,000 back from March 2024; the unit 1
    // sheets of March 2024 are 1,000 of the first 2,000, half with two routine vaccines.
    test::Executa(
        m.dbs.main,
        "EXECUTE BLOCK AS DECLARE I INTEGER = 0; DECLARE U INTEGER; DECLARE D DATE; BEGIN "
        "WHILE (I < " +
            std::to_string(vel::bench::Tamanho(1000000)) +
            ") DO BEGIN U = 1 + MOD(:I, 2); "
            "D = DATEADD(-(:I / 2000) MONTH TO DATE '2024-03-01') + MOD(:I / 2, 28); "
            "INSERT INTO FICHAATENDIMENTO (CD_UNIDADE, NFICHA, CD_TIPOFICHA, DATA, HORA, NMATRICULA, CD_MEDICO, "
            "CD_ESPEC, FLG_ESUS) VALUES (:U, 900000 + :I, '011', :D, '08:00', 800000 + MOD(:I, 5000), '0000001', "
            "'002', 'S'); "
            "INSERT INTO FICHAATENDIMENTO_ESUS (CD_UNIDADE, NFICHA, ESUS_LOCAL) VALUES (:U, 900000 + :I, '1'); "
            "INSERT INTO FICHAATENDIMENTO_VACINA (CD_UNIDADE, NFICHA, CD_VACINA, CD_ESTRATEGIA, CD_DOSE, CD_GRUPO, "
            "CD_VIA, CD_LOCAL, CD_FABRICANTE, DE_LOTE, DT_VACINA) VALUES (:U, 900000 + :I, 22, 1, 1, 1, 3, 1, 3, "
            "'0000VIP24102', :D); "
            "IF (MOD(:I / 2, 2) = 0) THEN INSERT INTO FICHAATENDIMENTO_VACINA (CD_UNIDADE, NFICHA, CD_VACINA, "
            "CD_ESTRATEGIA, CD_DOSE, CD_GRUPO, CD_VIA, CD_LOCAL, CD_FABRICANTE, DE_LOTE, DT_VACINA) VALUES (:U, "
            "900000 + :I, 9, 1, 2, 1, 2, 1, 1, '00000HB23117', :D); "
            "ELSE INSERT INTO FICHAATENDIMENTO_VACINA (CD_UNIDADE, NFICHA, CD_VACINA, CD_ESTRATEGIA, CD_DOSE, "
            "CD_GRUPO, CD_VIA, CD_LOCAL, CD_FABRICANTE, DE_LOTE, DT_VACINA) VALUES (:U, 900000 + :I, 42, 5, 1, 1, "
            "2, 1, 2, 'L', :D); "
            "I = I + 1; END END");
    // The indexes' statistics as a database in use keeps them (made on the empty tables, they say nothing).
    test::Executa(m.dbs.main,
                  "EXECUTE BLOCK AS DECLARE N VARCHAR(63); BEGIN FOR SELECT TRIM(RDB$INDEX_NAME) FROM RDB$INDICES "
                  "WHERE RDB$RELATION_NAME IN ('FICHAATENDIMENTO', 'FICHAATENDIMENTO_ESUS', 'FICHAATENDIMENTO_VACINA', "
                  "'CADSOCIAL', 'HISTORICO_ESUS') INTO :N DO EXECUTE STATEMENT 'SET STATISTICS INDEX ' || :N; END");
    c = test::SessaoNaUnidade(m, "1");
    c->Run([] { MainForm().aclMenu.Find("Exp_RNDS_Vacinas")->Execute(); });
    c->Run([] { frmESUS_RNDS_FA_Vacinacao().edIdentificacao.SetText("98765"); });
  }
};

Base& Dados() {
  static Base b;
  return b;
}

// The search through the screen, beside the plain loop.
void BM_PesquisaRNDS(benchmark::State& st) {
  Base& b = Dados();
  auto trabalho = [&] { b.c->Run([] { frmESUS_RNDS_FA_Vacinacao().btnPesquisaClick(); }); };
  bench::Comparacao cmp(b.m.dbs.main, bench::Captura(trabalho));
  for (auto _ : st) cmp.Vez(st, trabalho);
  cmp.Conta(st);
  st.counters["linhas"] = b.c->RowCount("dbgLista");
  st.SetLabel("a unit's month of 1,000 sheets among 1,000,000 (2,000,000 vaccine rows): under 30 ms, razao <= 1.3");
}
BENCHMARK(BM_PesquisaRNDS)->Unit(benchmark::kMillisecond)->Iterations(vel::bench::Vezes(10));

// The month's documents written, each under the mask "  ( n de m )".
void BM_DocumentosRNDS(benchmark::State& st) {
  Base& b = Dados();
  size_t arquivos = 0;
  for (auto _ : st) {
    st.PauseTiming();
    b.c->Run([] { frmESUS_RNDS_FA_Vacinacao().btnPesquisaClick(); });
    st.ResumeTiming();
    const auto t0 = std::chrono::steady_clock::now();
    b.c->Run([&] {
      TfrmESUS_RNDS_FA_Vacinacao& f = frmESUS_RNDS_FA_Vacinacao();
      f.GeraArquivos();
      arquivos = f.Lista_Arquivos.size();
    });
    st.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
  }
  st.counters["arquivos"] = static_cast<double>(arquivos);
  st.SetLabel("1,500 documents of a unit's month: under 1.5 s");
}
BENCHMARK(BM_DocumentosRNDS)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(vel::bench::Vezes(3));

}  // namespace

VEL_BENCH_MAIN();
