// The race, attendance-type and service merges: 100,000 of 1,000,000 patients move
// from one race to another, 100,000 of 1,000,000 sheets (with their slot types and
// procedure links) from one attendance type to another, and 100,000 of 1,000,000
// referral items and of 1,000,000 prescriptions (the other twelve tables of the
// service's merge beside them) from one service to another, by the registers' own
// statements in one transaction as the screens run them, each undone after it is
// timed so every iteration moves the same rows. Beside each, the same statements
// through the plain client loop (support/laco_simples.h), rolled back too: the
// ratio is the merge's.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <vector>

#include "admin/f_racas_cores.h"
#include "admin/f_servicos.h"
#include "admin/f_tipos_atendimento.h"
#include "platform/db/connection.h"
#include "support/laco_simples.h"
#include "support/test_databases.h"
#include "support/pequeno.h"

using namespace vel;

namespace {

constexpr double kAlvoMs = 10000, kAlvoRazao = 1.2, kAlvoServicoMs = 5000;

struct Base {
  test::Databases dbs = test::FreshDatabases(true);
  TSQLConnection con;
  // With the races' and attendance types' rows, or bare (the services fill theirs).
  explicit Base(bool racas) {
    con.DatabaseName = dbs.main;
    if (!racas) return;
    // Ten races and ten attendance types share the patients and the sheets evenly.
    con.ExecuteScript(
        "SET TERM ^ ;"
        "EXECUTE BLOCK AS DECLARE I INTEGER = 80; BEGIN "
        "  WHILE (I < 90) DO BEGIN "
        "    INSERT INTO RACA (CD_RACA, RACA) VALUES (:I, 'RAÇA ' || :I); "
        "    INSERT INTO TU_TIPO_ATENDIMENTO (CD_TIPO_ATEND, DE_TIPO_ATEND) VALUES ('9' || :I, 'TIPO ' || :I); "
        "    INSERT INTO TIPO_VAGA (CD_TIPO_VAGA, DE_TIPO_VAGA, CD_TIPO_ATEND) VALUES (900 + :I, 'VAGA ' || :I, '9' || :I); "
        "    I = I + 1; END "
        "END^"
        "EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN "
        "  WHILE (I < 200) DO BEGIN "
        "    INSERT INTO PT (CD_PROCED, CD_TIPO_ATEND) VALUES ('B' || :I, '9' || (80 + MOD(:I, 10))); I = I + 1; END "
        "END^"
        "EXECUTE BLOCK AS DECLARE I INTEGER = 5000000; BEGIN "
        "  WHILE (I < " +
        std::to_string(5000000 + vel::bench::Tamanho(1000000)) +
        ") DO BEGIN "
        "    INSERT INTO CADSOCIAL (NMATRICULA, NOME, CD_RACA) VALUES (:I, 'PACIENTE ' || :I, 80 + MOD(:I, 10)); "
        "    I = I + 1; END "
        "END^"
        "EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN "
        "  WHILE (I < " +
        std::to_string(vel::bench::Tamanho(1000000)) +
        ") DO BEGIN "
        "    INSERT INTO FICHAATENDIMENTO (CD_UNIDADE, NFICHA, NMATRICULA, DATA, CD_TIPO_ATEND) "
        "    VALUES (1 + MOD(:I, 2), 5000000 + :I, 5000000 + :I, DATE '2025-01-01' + MOD(:I, 365), '9' || (80 + MOD(:I, 10))); "
        "    I = I + 1; END "
        "END^"
        "SET TERM ; ^");
    for (const char* ix : {"IX_CADSOCIAL_CD_RACA", "IX_FICHAATENDIMENTO_TIPO_ATEND", "IX_PT_TIPO_ATEND"})
      con.ExecuteDirect(std::string("SET STATISTICS INDEX ") + ix);
  }
  // The statements in one transaction, as the screens run them; the time until
  // the last ran (the rollback that lets the next iteration move the same rows is
  // not counted; a real merge commits).
  double Executa(const std::vector<TComandoCadastro>& cmds) {
    const auto t0 = std::chrono::steady_clock::now();
    con.StartTransaction();
    for (const TComandoCadastro& c : cmds) con.Execute(c.SQL, c.Params);
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    con.Rollback();
    return ms;
  }
};

Base& Dados() {
  static Base b(true);
  return b;
}

// Ten services share 1,000,000 referral items and 1,000,000 prescriptions evenly.
Base& DadosServicos() {
  static Base b(false);
  static const bool feito = [] {
    b.con.ExecuteScript(
        "SET TERM ^ ;"
        "EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN "
        "  WHILE (I < 10) DO BEGIN "
        "    INSERT INTO CADSERVICO (CD_SERVICO, DE_SERVICO, FLG_ATIVO) VALUES (9000 + :I, 'SERVIÇO ' || :I, 'S'); "
        "    I = I + 1; END "
        "END^"
        "EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN "
        "  WHILE (I < " +
        std::to_string(vel::bench::Tamanho(1000000)) +
        ") DO BEGIN "
        "    INSERT INTO ENCA_PROCED (ID_GUIA_ENCA, ID_ITEM, CD_SERVICO) VALUES (5000000 + :I / 4, MOD(:I, 4), 9000 + MOD(:I, 10)); "
        "    INSERT INTO FICHAATENDIMENTO_PRESCRICAO (ID_PRESCRICAO, CD_UNIDADE, NFICHA, CD_SERVICO) "
        "    VALUES (5000000 + :I, 1 + MOD(:I, 2), 5000000 + :I / 3, 9000 + MOD(:I, 10)); "
        "    I = I + 1; END "
        "END^"
        "SET TERM ; ^");
    for (const char* ix : {"IX_ENCA_PROCED_SERVICO", "IX_FA_PRESCRICAO_SERVICO"})
      b.con.ExecuteDirect(std::string("SET STATISTICS INDEX ") + ix);
    return true;
  }();
  (void)feito;
  return b;
}

void Compara(benchmark::State& st, const std::vector<TComandoCadastro>& cmds, const char* alvo, Base& b = Dados(),
             double alvoMs = kAlvoMs) {
  bench::Comparacao cmp(b.dbs.main, bench::Captura([&] { b.Executa(cmds); }, true));
  for (auto _ : st) {
    const double ms = b.Executa(cmds);
    st.SetIterationTime(ms / 1000);
    cmp.Nosso(ms);
    cmp.Laco();
  }
  cmp.Conta(st);
  st.SetLabel(std::string(alvo) + "; target: under " + std::to_string(static_cast<int>(alvoMs / 1000)) +
              " s and razao at most " + std::to_string(kAlvoRazao).substr(0, 3));
}

// Race 81 (100,000 patients) into 82.
void BM_UnificaRaca(benchmark::State& st) {
  Compara(st, TfrmRacas_Cores::ComandosUnificacao("81", "82"), "100,000 of 1,000,000 patients");
}

// Attendance type 981 (100,000 sheets, a slot type, 20 procedure links) into 982.
void BM_UnificaTipoAtendimento(benchmark::State& st) {
  Compara(st, TfrmTipos_Atendimento::ComandosUnificacao("981", "982"), "100,000 of 1,000,000 sheets");
}

// Service 9001 (100,000 referral items, 100,000 prescriptions) into 9002: fourteen
// updates by an index each, then the delete.
void BM_UnificaServico(benchmark::State& st) {
  Compara(st, TfrmServicos::ComandosUnificacao("9001", "9002"), "100,000 of 1,000,000 referral items and prescriptions",
          DadosServicos(), kAlvoServicoMs);
}

}  // namespace

BENCHMARK(BM_UnificaRaca)->Unit(benchmark::kMillisecond)->Iterations(vel::bench::Vezes(3))->UseManualTime();
BENCHMARK(BM_UnificaTipoAtendimento)->Unit(benchmark::kMillisecond)->Iterations(vel::bench::Vezes(3))->UseManualTime();
BENCHMARK(BM_UnificaServico)->Unit(benchmark::kMillisecond)->Iterations(vel::bench::Vezes(3))->UseManualTime();
VEL_BENCH_MAIN();
