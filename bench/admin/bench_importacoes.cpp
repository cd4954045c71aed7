// The services register's imports in a real session: 2,000 diagnostic procedures
// (with "Usar Código SUS") and 1,000 laboratory exams of four components each, a
// first run (every service and its items created; removed again before the next
// iteration) and a second run (every service found and updated), the whole "Iniciar"
// timed with its "( n de m )" counter pushed at every row. Beside each, the run's
// statements, reads and writes in their order, through the plain client loop
// (support/laco_simples.h), committed row by row as the import commits, each row's
// transaction over the three databases a save spans and its audit rows written to the
// log database, committed in two phases as the data layer commits.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "admin/f_importa_exames_lab.h"
#include "admin/f_importa_fatura.h"
#include "frame/sessao_main.h"
#include "support/laco_simples.h"
#include "support/outra_sessao.h"
#include "support_sessao/sessao.h"
#include "support/pequeno.h"

using namespace vel;

namespace {

constexpr double kAlvoMs = 30000, kAlvoRazao = 1.5;

// Procedures 0209000000 + i; exams 300000 + i, each made of 310000 + 4i ... + 3.
struct Importacao {
  test::Modulo m;
  std::unique_ptr<TestClient> c;
  std::unique_ptr<TestClient> outra;  // another user's session, answered meanwhile
  Importacao() {
    c = test::SessaoNaUnidade(m);
    outra = test::SessaoNaUnidade(m);
    test::Executa(m.dbs.main, "EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < " +
                                  std::to_string(vel::bench::Tamanho(2000)) +
                                  ") DO BEGIN "
                                  "INSERT INTO CADPROCED (CD_PROCED, NOME, VALOR) VALUES ('02' || (9000000 + :I) || '0', "
                                  "'PROCEDIMENTO DIAGNÓSTICO ' || :I, 1.5); I = I + 1; END END");
    test::Executa(
        m.dbs.main,
        "EXECUTE BLOCK AS DECLARE I INTEGER = 0; DECLARE J INTEGER; BEGIN WHILE (I < " +
            std::to_string(vel::bench::Tamanho(1000)) +
            ") DO BEGIN "
            "INSERT INTO EXAMES (CD_EXAME, EXAME, VALOR, DIAS_VIGENCIA, FLAG_ATIVO) VALUES (300000 + :I, "
            "'EXAME ' || :I, 2.5, 90, 'S'); J = 0; WHILE (J < 4) DO BEGIN "
            "INSERT INTO EXAMES (CD_EXAME, EXAME, FLAG_ATIVO) VALUES (310000 + 4 * :I + :J, 'item ' || :J, 'S'); "
            "INSERT INTO EX_ITENS (CD_EXAME, CD_ITEM_EXAME, FLAG_ORDIMP) VALUES (300000 + :I, 310000 + 4 * :I + :J, "
            ":J); J = J + 1; END I = I + 1; END END");
    // The services' counter in use already (its first use inserts its row, which a
    // replay would insert again).
    test::Executa(m.dbs.main, "UPDATE OR INSERT INTO PK (TABELA, ID) VALUES ('CADSERVICO', 1000) MATCHING (TABELA)");
    // Only these exams are listed.
    test::Executa(m.dbs.main, "UPDATE EXAMES SET FLAG_ATIVO = 'N' WHERE CD_EXAME < 300000");
    for (const char* ix : {"IX_EX_ITENS_ITEM", "IX_CADSERVICO_CD_LABO", "PK_EX_ITENS"})
      test::Executa(m.dbs.main, std::string("SET STATISTICS INDEX ") + ix);
  }
  // The services a first run makes, gone (not timed).
  void Limpa() {
    const std::string servicos =
        "SELECT CD_SERVICO FROM CADSERVICO WHERE CD_LABO >= 300000 OR CD_SERVICO IN (SELECT CAST(CD_PROCED AS INTEGER) "
        "FROM CADPROCED WHERE CHAR_LENGTH(CD_PROCED) = 10 AND CD_PROCED LIKE '02%')";
    test::Executa(m.dbs.main, "DELETE FROM CADSERVICO_ITENS WHERE CD_SERVICO IN (" + servicos + ")");
    test::Executa(m.dbs.main, "DELETE FROM CADSERVICO WHERE CD_SERVICO IN (" + servicos + ")");
  }
  // Opens the import (not timed); then "Iniciar", timed.
  double Roda(bool sus) {
    c->Run([sus] {
      if (sus) frmImporta_Fatura().ShowModal();
      else frmImporta_Exames_Lab().ShowModal();
    });
    if (sus) c->Check("chCodigo", true);
    const auto t0 = std::chrono::steady_clock::now();
    c->Click("btnIniciar");
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    const bool ok = c->HasMessage() && c->MessageText() == "Exames importados com sucesso!";
    test::FechaMensagens(*c);
    return ok ? ms : -1;
  }
};

Importacao& Dados() {
  static Importacao i;
  return i;
}

void Compara(benchmark::State& st, bool sus, bool segunda) {
  Importacao& d = Dados();
  d.Limpa();
  if (segunda) d.Roda(sus);
  std::vector<bench::Instrucao> capturadas = bench::Captura([&] { d.Roda(sus); }, true);
  // The import commits each row's save: the replay commits before each row's lookup
  // of its service, and at its end.
  int transacoes = 0;
  for (size_t i = 0; i < capturadas.size(); ++i) {
    const bool fim =
        i + 1 == capturadas.size() || (capturadas[i + 1].sql.find("FROM CADSERVICO S") != std::string::npos &&
                                       (capturadas[i + 1].sql.find("WHERE S.CD_SERVICO =") != std::string::npos ||
                                        capturadas[i + 1].sql.find("WHERE S.CD_LABO =") != std::string::npos));
    if (fim) capturadas[i].confirma = true, ++transacoes;
  }
  // The rows a captured first run wrote are removed, so that the replays write them again.
  if (!segunda) d.Limpa();
  bench::Comparacao cmp(d.m.dbs.main, capturadas, 0, {d.m.dbs.log, d.m.dbs.fotos});
  // Another session reads every 10 ms while the import runs, as a user working at the
  // same time.
  bench::OutraSessao outra(*d.outra, std::chrono::milliseconds(10), false);
  for (auto _ : st) {
    if (!segunda) d.Limpa();
    outra.Liga(true);
    const double ms = d.Roda(sus);
    outra.Liga(false);
    if (ms < 0) {
      st.SkipWithError("the import did not end well");
      return;
    }
    st.SetIterationTime(ms / 1000);
    cmp.Nosso(ms);
    // The replay of a first run finds the services gone too.
    if (!segunda) d.Limpa();
    cmp.Laco();
  }
  cmp.Conta(st);
  st.counters["transacoes"] = transacoes;
  outra.Conta(st);
  st.SetLabel(std::string(sus ? "2,000 procedures" : "1,000 exams of 4 components") +
              (segunda ? ", second run (updates)" : ", first run (creates)") + "; target: under " +
              std::to_string(static_cast<int>(kAlvoMs / 1000)) + " s and razao at most " +
              std::to_string(kAlvoRazao).substr(0, 3));
}

void BM_ImportaProcedimentos(benchmark::State& st) { Compara(st, true, st.range(0) == 1); }
void BM_ImportaExamesLaboratorio(benchmark::State& st) { Compara(st, false, st.range(0) == 1); }

}  // namespace

BENCHMARK(BM_ImportaProcedimentos)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(vel::bench::Vezes(2))
    ->UseManualTime();
BENCHMARK(BM_ImportaExamesLaboratorio)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(vel::bench::Vezes(2))
    ->UseManualTime();
VEL_BENCH_MAIN();
