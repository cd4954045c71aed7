// The day list of the scheduled consultations with 2,000 appointments of one unit
// on the day, and the month of the service agenda of a unit with 20,000 bookings,
// each through a real session of the module (the test client, in process: the
// time is the server's); beside the day list the statements its event read, run
// through the plain client loop (support/laco_simples.h). The list counts its rows
// and vacancies, so it reads them whole: no first rows.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <vector>

#include "frame/f_main.h"
#include "frame/sessao_main.h"
#include "platform/core/clock.h"
#include "platform/ui/actions.h"
#include "support/laco_simples.h"
#include "support_sessao/sessao.h"
#include "support/pequeno.h"

using namespace vel;

namespace {

void Digita(TestClient& c, const char* edit, const std::string& texto) {
  c.Type(edit, texto);
  c.Post(edit, "exit", Json::object());
}

void BM_ListaDoDia2000(benchmark::State& st) {
  TestClock relogio(EncodeDate(2027, 2, 1) + EncodeTime(9, 0, 0));
  test::Modulo m;
  // 2,000 appointments of 100 patients on the 15th, in four blocks.
  test::Executa(m.dbs.main,
                "EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < " + std::to_string(vel::bench::Tamanho(2000)) +
                    ") DO BEGIN "
                    "INSERT INTO AGENDA (CD_AGENDA, CD_UNIDADE, CD_MEDICO, CD_ESPEC, CD_TIPO_VAGA, NMATRICULA, DATARETORNO, "
                    "HORA, FONE, CD_USUARIO_INC) VALUES (100000 + :I, 2, '0000001', '001', 1, 1 + MOD(:I, 100), "
                    "'2027-02-15', DATEADD(MOD(:I, 480) MINUTE TO TIME '07:00'), '(38)3521-7788', 1); I = I + 1; END END");
  for (const char* b : {"'07:00', '09:00'", "'09:00', '11:00'", "'11:00', '13:00'", "'13:00', '15:00'"})
    test::Executa(m.dbs.main,
                  std::string("INSERT INTO AGENDA_VAGAS (CD_UNIDADE, CD_MEDICO, CD_ESPEC, CD_TIPO_VAGA, DATA, HR_INI, "
                              "HR_FIM, QTD_VAGAS, QTD_AGENDADA) VALUES (2, '0000001', '001', 1, '2027-02-15', ") +
                      b + ", 600, 500)");
  auto c = test::SessaoNaUnidade(m);
  c->Run([] { MainForm().aclMenu.Find("Age_Agenda_Consulta")->Execute(); });
  Digita(*c, "meCD_UNIDADE", "2");
  Digita(*c, "meCD_MEDICO", "0000001");
  Digita(*c, "meCD_ESPEC", "001");
  Digita(*c, "meCD_TIPO_VAGA", "1");
  c->Click("btnAgenda");
  c->Post("cdpAgenda", "day", {{"v", "2027-02-15"}});
  if (c->TopForm() != "frmConsultas_Agendadas") st.SkipWithError("the day did not open");
  // Each choice of the hour block reads the day list again: the plain loop runs the
  // statements of both choices, as the benchmark alternates them.
  std::vector<bench::Instrucao> lidas = bench::Captura([&] { c->Choose("cbHora", "07:00-09:00"); });
  for (auto& i : bench::Captura([&] { c->Choose("cbHora", "Todos"); })) lidas.push_back(std::move(i));
  bench::Comparacao cmp(m.dbs.main, lidas);
  bool todos = false;
  for (auto _ : st) {
    const auto t0 = std::chrono::steady_clock::now();
    c->Choose("cbHora", todos ? "Todos" : "07:00-09:00");
    todos = !todos;
    benchmark::DoNotOptimize(c->RowCount("dbgLista"));
    cmp.Nosso(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count() * 2);
    st.PauseTiming();
    if (!todos) cmp.Laco();  // both choices, once every two
    st.ResumeTiming();
  }
  c->Choose("cbHora", "Todos");
  st.counters["linhas"] = c->RowCount("dbgLista");
  cmp.Conta(st);
  st.SetLabel(
      "target: the day list of one unit with 2,000 appointments under 30 ms of server time, razao <= 1.3 "
      "(nosso_ms and laco_ms: both choices)");
}

void BM_MesDeServicos20000(benchmark::State& st) {
  TestClock relogio(EncodeDate(2027, 3, 1) + EncodeTime(9, 0, 0));
  test::Modulo m;
  // March 2027: two professionals and four services a weekday, 20,000 bookings in all.
  test::Executa(m.dbs.main,
                "EXECUTE BLOCK AS DECLARE D DATE = '2027-03-01'; DECLARE S INTEGER; BEGIN WHILE (D <= '2027-03-31') DO "
                "BEGIN IF (EXTRACT(WEEKDAY FROM D) BETWEEN 1 AND 5) THEN BEGIN S = 1; WHILE (S <= 4) DO BEGIN "
                "INSERT INTO AGENDASERV_VAGAS (CD_UNIDADE, CD_MEDICO, CD_SERVICO, DATA, HR_INI, HR_FIM, QTD_VAGAS, "
                "QTD_AGENDADA) VALUES (2, '0000002', :S, :D, '07:00', '17:00', 200, 0); "
                "INSERT INTO AGENDASERV_VAGAS (CD_UNIDADE, CD_MEDICO, CD_SERVICO, DATA, HR_INI, HR_FIM, QTD_VAGAS, "
                "QTD_AGENDADA) VALUES (2, '0000003', :S, :D, '07:00', '17:00', 200, 0); S = S + 1; END END "
                "D = D + 1; END END");
  test::Executa(m.dbs.main,
                "EXECUTE BLOCK AS DECLARE I INTEGER = 0; DECLARE N INTEGER = 0; DECLARE D DATE; BEGIN WHILE (N < " +
                    std::to_string(vel::bench::Tamanho(20000)) +
                    ") DO "
                    "BEGIN D = DATEADD(MOD(:I, 31) DAY TO DATE '2027-03-01'); "
                    "IF (EXTRACT(WEEKDAY FROM D) BETWEEN 1 AND 5) THEN BEGIN "
                    "INSERT INTO AGENDASERV (CD_AGENDA, CD_UNIDADE, DATAEXAME, HORA, NMATRICULA, CD_SERVICO, CD_MEDICO, "
                    "FLG_REALIZOU) VALUES (200000 + :N, 2, :D, DATEADD(MOD(:N, 600) MINUTE TO TIME '07:00'), "
                    "1 + MOD(:N, 100), 1 + MOD(:N, 4), IIF(MOD(:N, 2) = 0, '0000002', '0000003'), 'N'); N = N + 1; END "
                    "I = I + 1; END END");
  test::Executa(m.dbs.main,
                "UPDATE AGENDASERV_VAGAS V SET QTD_AGENDADA = (SELECT COUNT(*) FROM AGENDASERV A WHERE A.CD_UNIDADE = "
                "V.CD_UNIDADE AND A.CD_MEDICO = V.CD_MEDICO AND A.CD_SERVICO = V.CD_SERVICO AND A.DATAEXAME = V.DATA) "
                "WHERE V.DATA BETWEEN '2027-03-01' AND '2027-03-31'");
  auto c = test::SessaoNaUnidade(m);
  c->Run([] { MainForm().aclMenu.Find("Age_Agenda_Exame")->Execute(); });
  Digita(*c, "meCD_UNIDADE", "2");
  for (auto _ : st) {
    c->Click("btnAgenda");  // the month's totals, holidays and events
    benchmark::DoNotOptimize(c->Get("cdpAgenda").props["events"].size());
  }
  st.counters["agendados"] = std::stoi(
      test::Um(m.dbs, "SELECT SUM(QTD_AGENDADA) FROM AGENDASERV_VAGAS WHERE DATA BETWEEN '2027-03-01' AND '2027-03-31'"));
  st.SetLabel("target: a month's service agenda of one unit with 20,000 bookings under 50 ms of server time");
}

}  // namespace

BENCHMARK(BM_ListaDoDia2000)->Unit(benchmark::kMillisecond)->Apply(vel::bench::TempoMinimo<1000>);
BENCHMARK(BM_MesDeServicos20000)->Unit(benchmark::kMillisecond)->Apply(vel::bench::TempoMinimo<1000>);
VEL_BENCH_MAIN();
