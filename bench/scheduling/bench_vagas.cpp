// A year of consultation vacancies posted through the posting screen of a real
// session: 15-minute slots from 08:00 for three vacancy types, Monday to Friday,
// 16 slots a type a day (about 12,500 rows), built and saved by one "Salvar".
// Each iteration posts another year, so no request meets the rows of the last.
#include <benchmark/benchmark.h>

#include <string>

#include "frame/f_main.h"
#include "frame/sessao_main.h"
#include "platform/ui/actions.h"
#include "support_sessao/sessao.h"
#include "support/pequeno.h"

using namespace vel;

namespace {

void Quantidade(TestClient& c, const std::string& tipo, const std::string& qtd) {
  for (int r = 0; r < c.RowCount("dbgTipo"); ++r)
    if (c.Cell("dbgTipo", r, "DE_TIPO_VAGA") == tipo) {
      c.SelectRow("dbgTipo", r);
      c.Type("edQTD_Grid", qtd);
    }
}

void BM_AnoDeVagas(benchmark::State& st) {
  test::Modulo m;
  auto c = test::SessaoNaUnidade(m);
  c->Run([] { MainForm().aclMenu.Find("Age_Lancamento_Vagas")->Execute(); });
  int ano = 2031, linhas = 0;
  for (auto _ : st) {
    st.PauseTiming();
    c->Click("btnIncluir");
    c->Type("meCD_UNIDADE", "2");
    c->Type("meCD_MEDICO", "0000001");
    c->Type("meCD_ESPEC", "001");
    c->Type("meDT_INICIO", "01/01/" + std::to_string(ano));
    c->Type("meDT_FIM", "31/12/" + std::to_string(ano));
    c->Type("meHR_INICIO", "08:00");
    c->Type("meHR_FIM", "12:00");
    for (const char* d : {"cbSeg", "cbTer", "cbQua", "cbQui", "cbSex"}) c->Check(d, true);
    c->Check("chIntervalo", true);
    c->Type("meIntervalo", "00:15");
    for (const char* t : {"CONSULTA", "RETORNO", "PRIMEIRO RETORNO"}) Quantidade(*c, t, "16");
    st.ResumeTiming();
    c->Click("btnSalvar");  // the request's checks, the rows built, the save
    st.PauseTiming();
    if (c->MessageText() != "Registro salvo com sucesso!") st.SkipWithError(c->MessageText().c_str());
    test::FechaMensagens(*c);
    linhas = std::stoi(
        test::Um(m.dbs, "SELECT COUNT(*) FROM AGENDA_VAGAS WHERE EXTRACT(YEAR FROM DATA) = " + std::to_string(ano)));
    ++ano;
    st.ResumeTiming();
  }
  st.counters["linhas"] = linhas;
  st.SetLabel("target: under 2 s of server time for the year (~12,500 rows)");
}

}  // namespace

BENCHMARK(BM_AnoDeVagas)->Unit(benchmark::kMillisecond)->Iterations(vel::bench::Vezes(3))->UseRealTime();
VEL_BENCH_MAIN();
