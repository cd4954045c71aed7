// Opening the dental consultation on a sheet of a patient with 60 earlier sheets
// and 400 dental procedures, in a real session of the demo's dentist. Two figures:
// the whole event that shows the screen, with the page sent to the test client and
// read there (ida_e_volta_ms, held to the 60 ms of server time: the test client's
// reading is counted in, so it is an upper bound), and its show event alone, the
// screen reading its sheet (the sheet, its e-SUS row, the earlier sheet, the
// procedures by place, the patient's dental history, the documents and the
// professional's defaults) and filling itself (nosso_ms), beside the statements it
// read run through the plain client loop (laco_ms, support/laco_simples.h).
#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>
#include <string>

#include "consultation/dental/f_consulta_odonto.h"
#include "consultation/dental/u_aba_odontograma.h"
#include "consultation/dental/u_figura_odontograma.h"
#include "platform/ui/dbgrid.h"
#include "platform/ui/protocol.h"
#include "frame/sessao_main.h"
#include "frame/u_registro_telas.h"
#include "platform/core/clock.h"
#include "platform/core/datetime.h"
#include "support/laco_simples.h"
#include "support_sessao/sessao.h"
#include "support/pequeno.h"

using namespace vel;

namespace {

struct Consultorio {
  test::Modulo m;
  std::unique_ptr<TestClient> c;
  TestClock relogio{EncodeDate(2030, 6, 3) + EncodeTime(10, 0, 0)};
  Consultorio() {
    // Cecília's 60 earlier concluded dental sheets, 400 procedures among them.
    test::Executa(m.dbs.main,
                  "EXECUTE BLOCK AS DECLARE I INTEGER = 0; DECLARE P INTEGER = 0; BEGIN WHILE (I < 60) DO BEGIN "
                  "INSERT INTO FICHAATENDIMENTO (CD_UNIDADE, NFICHA, DATA, HORA, NMATRICULA, IDADE, CD_TIPOFICHA, "
                  "CD_TIPO_ATEND, CD_CARATER_ATEND, CD_ESPEC, CD_MEDICO, CD_USUARIO, DESCEXCLI, CONDUTA, POSCONSULTA, "
                  "FLG_CONSULTORIO) VALUES (1, 200000 + :I, DATEADD(-:I * 20 DAY TO DATE '2030-06-01'), '09:00', 12, 27, "
                  "'020', '003', '01', '005', '0000006', 23, 'Avaliação ' || :I, 'Plano ' || :I, 'S', 'S'); "
                  "I = I + 1; END "
                  "WHILE (P < 400) DO BEGIN "
                  "INSERT INTO PROCEDFICHA (CD_UNIDADE, NFICHA, CODIGO, CD_PROCED, CD_DENTE, VALOR) VALUES (1, "
                  "200000 + MOD(:P, 60), 900000 + :P, '0307010031', 11 + MOD(:P, 8), 0); P = P + 1; END END");
    test::Executa(m.dbs.main, "SET STATISTICS INDEX PK_PROCEDFICHA");
    c = m.Abre(23);
    if (c->IsShown("frmEscolhe_Unidade")) c->Click("btnok");
  }
  // The show event's time, added to *mostra while it points somewhere.
  double* mostra = nullptr;
  struct MedeShow {
    std::function<void(TForm&)> show;
    double** mostra;
    void operator()(TForm& t) const {
      const auto t0 = std::chrono::steady_clock::now();
      show(t);
      if (*mostra) **mostra += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    }
  };
  void Abre() {
    c->Run([this] {
      TfrmConsulta_Odonto& f = frmConsulta_Odonto();
      if (!f.OnShow.target<MedeShow>()) f.OnShow = MedeShow{f.OnShow, &mostra};
      TPedidoTela p{"", "frmConsulta_Odonto", 0};
      AbreTela(p.Com("NFICHA", Variant(3402)));
    });
  }
  // Left without saving: the next opening finds the sheet as it was.
  void Fecha() {
    c->Run([] { frmConsulta_Odonto().Close(); });
  }
};

void BM_AbreConsultaOdonto(benchmark::State& st) {
  Consultorio f;
  bench::Comparacao cmp(f.m.dbs.main, bench::Captura([&] { f.Abre(); }));
  f.Fecha();
  double ida_e_volta = 0;
  for (auto _ : st) {
    double mostra = 0;
    f.mostra = &mostra;
    const auto t0 = std::chrono::steady_clock::now();
    f.Abre();
    ida_e_volta += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    f.mostra = nullptr;
    cmp.Nosso(mostra);
    st.PauseTiming();
    if (f.c->TopForm() != "frmConsulta_Odonto") {
      st.SkipWithError(("the dental screen did not open: " + f.c->TopForm()).c_str());
      break;
    }
    f.Fecha();
    cmp.Laco();
    st.ResumeTiming();
  }
  cmp.Conta(st);
  st.counters["ida_e_volta_ms"] = ida_e_volta / static_cast<double>(st.iterations());
  st.SetLabel("60 earlier sheets, 400 procedures: target ida_e_volta_ms under 60 ms, razao <= 1.3");
}

// The patient chart of the first screen redrawn, as after every characteristic
// chosen: Cecília with 300 dental procedures on her teeth, sextants and arches and
// 20 characteristics; the chart's two reads (her characteristics by tooth and her
// procedures spread over the teeth) and the 52 tooth cells drawn anew, each a PNG
// (grafico_ms, held to 30 ms of server time); the reads and what is made of them
// (nosso_ms) beside the same statements run through the plain client loop (laco_ms,
// razao held to 1.3).
void BM_OdontogramaPaciente(benchmark::State& st) {
  Consultorio f;
  // Her 300 procedures in place of the opening's 400.
  test::Executa(f.m.dbs.main, "DELETE FROM PROCEDFICHA WHERE CODIGO BETWEEN 900000 AND 900399");
  test::Executa(f.m.dbs.main,
                "EXECUTE BLOCK AS DECLARE P INTEGER = 0; BEGIN WHILE (P < 300) DO BEGIN "
                "INSERT INTO PROCEDFICHA (CD_UNIDADE, NFICHA, CODIGO, CD_PROCED, CD_DENTE, CD_SEXTANTE, CD_ARCADA, VALOR) "
                "VALUES (1, 200000 + MOD(:P, 60), 950000 + :P, '0307010031', "
                "CASE WHEN MOD(:P, 10) < 8 THEN (1 + MOD(:P, 4)) * 10 + 1 + MOD(:P / 4, 8) END, "
                "CASE WHEN MOD(:P, 10) = 8 THEN 1 + MOD(:P, 6) END, CASE WHEN MOD(:P, 10) = 9 THEN 1 + MOD(:P, 2) END, 0); "
                "P = P + 1; END "
                "P = 0; WHILE (P < 20) DO BEGIN UPDATE OR INSERT INTO CADSOCIAL_ODONTOGRAMA (NMATRICULA, CD_DENTE, "
                "CD_CARACTERISTICA) VALUES (12, (1 + MOD(:P, 4)) * 10 + 1 + MOD(:P, 8), 3 + MOD(:P, 4)) "
                "MATCHING (NMATRICULA, CD_DENTE); P = P + 1; END END");
  f.Abre();
  if (f.c->TopForm() != "frmConsulta_Odonto") {
    st.SkipWithError(("the dental screen did not open: " + f.c->TopForm()).c_str());
    return;
  }
  auto monta = [&] { f.c->Run([] { frmConsulta_Odonto().Odontograma().MontaOdontograma(); }); };
  bench::Comparacao cmp(f.m.dbs.main, bench::Captura(monta));
  double grafico = 0, desenho = 0;
  int celulas = 0;
  for (auto _ : st) {
    double nosso = 0, celulasMs = 0;
    f.c->Run([&] {
      TfrmConsulta_Odonto& t = frmConsulta_Odonto();
      EsqueceCelulasDente();
      const auto t0 = std::chrono::steady_clock::now();
      t.Odontograma().MontaOdontograma();
      const auto t1 = std::chrono::steady_clock::now();
      Json linhas = t.Find<TDBGrid>("dbgOdontograma")->Rows(0, 4);
      const auto t2 = std::chrono::steady_clock::now();
      nosso = std::chrono::duration<double, std::milli>(t1 - t0).count();
      celulasMs = std::chrono::duration<double, std::milli>(t2 - t1).count();
      celulas = 0;
      for (const Json& l : linhas)
        for (const Json& c : l) celulas += c.is_object() && !c.value("t", "").empty();
    });
    cmp.Nosso(nosso);
    grafico += nosso + celulasMs;
    desenho += celulasMs;
    st.PauseTiming();
    cmp.Laco();
    st.ResumeTiming();
  }
  cmp.Conta(st);
  const double n = static_cast<double>(st.iterations());
  st.counters["grafico_ms"] = grafico / n;
  st.counters["desenho_ms"] = desenho / n;
  st.counters["celulas"] = celulas;
  st.SetLabel("300 procedures, 52 cells drawn: target grafico_ms under 30 ms, razao <= 1.3");
}

}  // namespace

BENCHMARK(BM_AbreConsultaOdonto)->Unit(benchmark::kMillisecond)->Iterations(vel::bench::Vezes(40))->UseRealTime();
BENCHMARK(BM_OdontogramaPaciente)->Unit(benchmark::kMillisecond)->Iterations(vel::bench::Vezes(40))->UseRealTime();
VEL_BENCH_MAIN();
