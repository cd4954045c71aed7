// The regulation queue's default search (the month's waiting referrals of the types
// shown in regulation) as the screen runs it in a session, over a month that holds
// 1,000 waiting referrals among 1,000,000 (every other one regulated); and the repair
// of a month's 1,000 referrals booked without the scheduled status, read and
// corrected in one save; and the read the queue runs on closing. Beside each, the
// same statements through the plain client loop (support/laco_simples.h); the
// repair's replayed whole in one transaction rolled back.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>

#include "frame/f_main.h"
#include "frame/sessao_main.h"
#include "platform/core/clock.h"
#include "platform/core/datetime.h"
#include "platform/db/connection.h"
#include "platform/ui/actions.h"
#include "referrals/f_regulacao.h"
#include "referrals/u_regulacao.h"
#include "support/guias_milhao.h"
#include "support/laco_simples.h"
#include "support_sessao/sessao.h"
#include "support/pequeno.h"

using namespace vel;

namespace {

constexpr double kAlvoFilaMs = 30;
constexpr double kAlvoReparoMs = 2000;

struct Regulacao {
  test::Modulo m;
  std::unique_ptr<TestClient> c;
  TestClock relogio{EncodeDate(2025, 6, 30) + EncodeTime(10, 0, 0)};
  Regulacao() {
    {
      TSQLConnection con;
      con.DatabaseName = m.dbs.main;
      bench::CriaGuiasMilhao(con);
      // June 2025: one referral in 80 waits (about 1,000); every other one is regulated.
      con.ExecuteDirect(
          "UPDATE ENCAMINHAMENTO SET FLG_REGULADO = 'S', DT_REGULADO = DT_GUIA_ENCA WHERE ID_GUIA_ENCA >= 1000000 "
          "AND NOT (DT_GUIA_ENCA BETWEEN DATE '2025-06-01' AND DATE '2025-06-30' AND MOD(ID_GUIA_ENCA, 80) = 0)");
      con.ExecuteDirect("UPDATE TIPOENCA SET FLAG_MOSTRAR_REGULACAO = 'S' WHERE CD_ENCAM IN (160, 161, 162)");
      // December 2025: 1,000 referrals booked by the agenda, still waiting in status.
      con.ExecuteDirect(
          "INSERT INTO AGENDA (CD_AGENDA, CD_UNIDADE, CD_MEDICO, CD_ESPEC, NMATRICULA, DATAAGEND, DATARETORNO, HORA, "
          "CD_TIPO_VAGA, ID_GUIA_ENCA) SELECT FIRST 1000 ID_GUIA_ENCA, CD_UNIDADE, '0000001', '001', NMATRICULA, "
          "DT_GUIA_ENCA, DT_GUIA_ENCA + 10, '08:00', 1, ID_GUIA_ENCA FROM ENCAMINHAMENTO WHERE DT_GUIA_ENCA BETWEEN "
          "DATE '2025-12-01' AND DATE '2025-12-31' AND MOD(ID_GUIA_ENCA, 20) = 1");
      for (const char* ix : {"IX_ENCAMINHAMENTO_REGULADO", "IX_ENCAMINHAMENTO_DATA", "IX_AGENDA_GUIA"})
        con.ExecuteDirect(std::string("SET STATISTICS INDEX ") + ix);
    }
    c = test::SessaoNaUnidade(m);
    c->Run([] { MainForm().aclMenu.Find("Cad_Regulacao")->Execute(); });
  }
  void Desfaz() {
    test::Executa(m.dbs.main,
                  "UPDATE ENCAMINHAMENTO E SET ID_ENCA_STATUS = 1, DATA_AGENDADA = NULL WHERE EXISTS (SELECT 1 FROM "
                  "AGENDA A WHERE A.ID_GUIA_ENCA = E.ID_GUIA_ENCA AND A.CD_AGENDA >= 1000000)");
  }
  double Tempo(const std::function<void()>& fn) {
    double ms = 0;
    c->Run([&] {
      const auto t0 = std::chrono::steady_clock::now();
      fn();
      ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    });
    return ms;
  }
};

Regulacao& Banco() {
  static Regulacao r;
  return r;
}

void BM_FilaDoMes(benchmark::State& st) {
  Regulacao& r = Banco();
  long linhas = 0;
  // The screen's event reads the first packet of the list; the rest comes as it scrolls.
  auto abre = [] { frmRegulacao().btnPesquisaClick(); };
  auto resto = [&] { linhas = frmRegulacao().cdsLista.RecordCount(); };
  bench::Comparacao cmp(r.m.dbs.main, bench::Captura([&] {
                          r.c->Run([&] {
                            abre();
                            resto();
                          });
                        }),
                        100);
  double evento_ms = 0;
  for (auto _ : st) {
    double inteira = 0;
    r.c->Run([&] {
      const auto t0 = std::chrono::steady_clock::now();
      abre();
      const auto t1 = std::chrono::steady_clock::now();
      resto();
      evento_ms += std::chrono::duration<double, std::milli>(t1 - t0).count();
      inteira = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    });
    cmp.Nosso(inteira);
    st.PauseTiming();
    cmp.Laco();
    st.ResumeTiming();
  }
  cmp.Conta(st, evento_ms / static_cast<double>(st.iterations()));
  st.counters["linhas"] = static_cast<double>(linhas);
  st.SetLabel(
      "the default queue of June 2025, 1,000 waiting among 1,000,000: the opening event (nosso_1os_ms) "
      "target < " +
      std::to_string(static_cast<int>(kAlvoFilaMs)) + " ms; razao and razao_1os <= 1.3");
}
BENCHMARK(BM_FilaDoMes)->Unit(benchmark::kMillisecond)->Apply(vel::bench::TempoMinimo<2000>);

void BM_ReparoDoMes(benchmark::State& st) {
  Regulacao& r = Banco();
  long corrigidas = 0;
  auto repara = [&] {
    const std::vector<TProblemaRegulacao> p = ProblemasRegulacao(EncodeDate(2025, 11, 30), 2, false);
    corrigidas = static_cast<long>(p.size());
    CorrigeRegulacao(p, 2);
  };
  r.Desfaz();
  std::vector<bench::Instrucao> instrucoes = bench::Captura([&] { r.c->Run(repara); }, true);
  r.Desfaz();
  bench::Comparacao cmp(r.m.dbs.main, instrucoes);
  for (auto _ : st) {
    cmp.Nosso(r.Tempo(repara));
    st.PauseTiming();
    r.Desfaz();
    cmp.Laco();
    st.ResumeTiming();
  }
  cmp.Conta(st);
  st.counters["guias"] = static_cast<double>(corrigidas);
  st.SetLabel("the repair of December 2025's 1,000 booked referrals among 1,000,000, one save: target < " +
              std::to_string(static_cast<int>(kAlvoReparoMs)) + " ms and razao <= 1.3");
}
BENCHMARK(BM_ReparoDoMes)->Unit(benchmark::kMillisecond)->Apply(vel::bench::TempoMinimo<2000>);

// The read the queue runs when it closes (every referral since 2017, those without a
// status too), with nothing left to repair: what each closing costs.
void BM_ConsultaAoFechar(benchmark::State& st) {
  Regulacao& r = Banco();
  size_t achadas = 0;
  auto le = [&] { achadas = ProblemasRegulacao(EncodeDate(2017, 1, 1), 2, true).size(); };
  r.c->Run([&] { CorrigeRegulacao(ProblemasRegulacao(EncodeDate(2017, 1, 1), 2, true), 2); });
  bench::Comparacao cmp(r.m.dbs.main, bench::Captura([&] { r.c->Run(le); }));
  for (auto _ : st) {
    cmp.Nosso(r.Tempo(le));
    st.PauseTiming();
    cmp.Laco();
    st.ResumeTiming();
  }
  cmp.Conta(st);
  st.counters["guias"] = static_cast<double>(achadas);
  st.SetLabel("the closing's read over 1,000,000 referrals, nothing to repair: razao <= 1.3");
}
BENCHMARK(BM_ConsultaAoFechar)->Unit(benchmark::kMillisecond)->Apply(vel::bench::TempoMinimo<2000>);

}  // namespace

VEL_BENCH_MAIN();
