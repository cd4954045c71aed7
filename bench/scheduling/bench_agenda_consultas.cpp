// The consultation agenda of one unit with 20,000 bookings in March 2027, through a
// real session of the module (the test client, in process: the time is the
// server's): the month's calendar ("Calendário": totals, holidays, events) and the
// free-vacancy list of the booking page ("Agendar": up to 200 vacancies).
//
// The unit's three professionals attend two blocks (07:00-11:00, 13:00-17:00) of
// two vacancy types every weekday for a year from March 2027. March's blocks hold
// 80 places each and are filled in the order of their days, 20,000 bookings in
// all, so only its last days have room left; the later months are open.
#include <benchmark/benchmark.h>

#include <string>

#include "frame/f_main.h"
#include "frame/sessao_main.h"
#include "platform/core/clock.h"
#include "platform/ui/actions.h"
#include "support_sessao/sessao.h"
#include "support/pequeno.h"

using namespace vel;

namespace {

void Digita(TestClient& c, const char* edit, const std::string& texto) {
  c.Type(edit, texto);
  c.Post(edit, "exit", Json::object());
}

struct Agenda {
  TestClock relogio{EncodeDate(2027, 3, 1) + EncodeTime(8, 0, 0)};
  test::Modulo m;
  int agendados = 0;

  Agenda() {
    test::Executa(m.dbs.main,
                  "EXECUTE BLOCK AS DECLARE D DATE = '2027-03-01'; DECLARE P INTEGER; DECLARE T INTEGER; "
                  "DECLARE Q INTEGER; BEGIN WHILE (D < '2028-03-01') DO BEGIN "
                  "IF (EXTRACT(WEEKDAY FROM D) BETWEEN 1 AND 5) THEN BEGIN "
                  "Q = IIF(D < '2027-04-01', 80, 20); P = 1; WHILE (P <= 3) DO BEGIN T = 1; WHILE (T <= 2) DO BEGIN "
                  "INSERT INTO AGENDA_VAGAS (CD_UNIDADE, CD_MEDICO, CD_ESPEC, CD_TIPO_VAGA, DATA, HR_INI, HR_FIM, "
                  "QTD_VAGAS, QTD_AGENDADA, CD_USUARIO_INC) VALUES (2, '000000' || :P, '00' || :P, :T, :D, '07:00', "
                  "'11:00', :Q, 0, 1); "
                  "INSERT INTO AGENDA_VAGAS (CD_UNIDADE, CD_MEDICO, CD_ESPEC, CD_TIPO_VAGA, DATA, HR_INI, HR_FIM, "
                  "QTD_VAGAS, QTD_AGENDADA, CD_USUARIO_INC) VALUES (2, '000000' || :P, '00' || :P, :T, :D, '13:00', "
                  "'17:00', :Q, 0, 1); T = T + 1; END P = P + 1; END END D = D + 1; END END");
    // March's blocks filled one after the other, 3 minutes apart inside a block.
    test::Executa(m.dbs.main,
                  "EXECUTE BLOCK AS DECLARE N INTEGER = 0; DECLARE K INTEGER; DECLARE MED VARCHAR(7); "
                  "DECLARE ESP VARCHAR(3); DECLARE T INTEGER; DECLARE D DATE; DECLARE H TIME; BEGIN "
                  "FOR SELECT CD_MEDICO, CD_ESPEC, CD_TIPO_VAGA, DATA, HR_INI FROM AGENDA_VAGAS WHERE CD_UNIDADE = 2 "
                  "AND DATA BETWEEN '2027-03-01' AND '2027-03-31' ORDER BY DATA, HR_INI, CD_MEDICO, CD_TIPO_VAGA "
                  "INTO :MED, :ESP, :T, :D, :H DO BEGIN K = 0; WHILE (K < 80 AND N < 20000) DO BEGIN "
                  "INSERT INTO AGENDA (CD_AGENDA, CD_UNIDADE, CD_MEDICO, CD_ESPEC, CD_TIPO_VAGA, NMATRICULA, "
                  "DATARETORNO, HORA, FONE, CD_USUARIO_INC) VALUES (300000 + :N, 2, :MED, :ESP, :T, 1 + MOD(:N, 100), "
                  ":D, DATEADD(3 * :K MINUTE TO :H), '(38)3521-7788', 1); K = K + 1; N = N + 1; END "
                  "UPDATE AGENDA_VAGAS SET QTD_AGENDADA = :K WHERE CD_UNIDADE = 2 AND CD_MEDICO = :MED "
                  "AND CD_ESPEC = :ESP AND CD_TIPO_VAGA = :T AND DATA = :D AND HR_INI = :H; END END");
    agendados = std::stoi(
        test::Um(m.dbs,
                 "SELECT SUM(QTD_AGENDADA) FROM AGENDA_VAGAS WHERE CD_UNIDADE = 2 AND DATA BETWEEN '2027-03-01' AND "
                 "'2027-03-31'"));
  }

  std::unique_ptr<TestClient> Sessao() {
    auto c = test::SessaoNaUnidade(m);
    c->Run([] { MainForm().aclMenu.Find("Age_Agenda_Consulta")->Execute(); });
    Digita(*c, "meCD_UNIDADE", "2");
    return c;
  }
};

void BM_MesDeConsultas20000(benchmark::State& st) {
  Agenda a;
  auto c = a.Sessao();
  for (auto _ : st) {
    c->Click("btnAgenda");  // the month's totals, holidays and events
    benchmark::DoNotOptimize(c->Get("cdpAgenda").props["events"].size());
  }
  st.counters["agendados"] = a.agendados;
  st.counters["eventos"] = static_cast<double>(c->Get("cdpAgenda").props["events"].size());
  st.SetLabel("target: a month's consultation agenda of one unit with 20,000 bookings under 50 ms of server time");
}

void BM_VagasLivres(benchmark::State& st) {
  Agenda a;
  auto c = a.Sessao();
  Digita(*c, "meCD_MEDICO", "0000001");
  Digita(*c, "meCD_ESPEC", "001");
  Digita(*c, "meCD_TIPO_VAGA", "1");
  std::string primeira;
  for (auto _ : st) {
    c->Click("btnMarcarConsulta");  // "Agendar" (F5): the checks and the list of free vacancies
    st.PauseTiming();
    if (c->RowCount("dbgVagas") != 200) st.SkipWithError("the list does not hold 200 vacancies");
    primeira = c->Cell("dbgVagas", 0, "DATA") + " " + c->Cell("dbgVagas", 0, "HR_INI");
    c->Click("btnCancelar");
    st.ResumeTiming();
  }
  st.counters["agendados"] = a.agendados;
  st.SetLabel("target: the free-vacancy list (200 of them, the first " + primeira +
              ") of that unit under 20 ms of server time");
}

}  // namespace

BENCHMARK(BM_MesDeConsultas20000)->Unit(benchmark::kMillisecond)->Apply(vel::bench::TempoMinimo<1000>);
BENCHMARK(BM_VagasLivres)->Unit(benchmark::kMillisecond)->Apply(vel::bench::TempoMinimo<1000>);
VEL_BENCH_MAIN();
