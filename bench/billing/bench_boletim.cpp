// A month of one unit (March 2025 at unit 1, 3,000 patients): 10,000 encounter
// sheets with 20,000 procedure rows, 2,500 other attendances with 5,000 lines and
// 5,000 production rows. The bulletin's query into cdsRel beside the same statement
// through the plain client loop (support/laco_simples.h), its whole PDF, and the unit
// summary's seven queries over the month; the general procedure report of the month's
// 30,000 source records (counted in the database) and the analytic report by
// professional (one line per record) with its PDF; the age-band report's query and fold.
//
//   targets: the bulletin into cdsRel at most 1.3x the plain loop; its PDF under
//            10 s; the summary's seven queries under 2 s together; the procedure
//            reports' queries at most 1.3x the plain loop, the general one under 3 s,
//            the analytic PDF by professional under 10 s; the age bands folded under 5 s.
#include <string>
#include <benchmark/benchmark.h>

#include <memory>

#include "billing/f_rel_bpa.h"
#include "billing/f_rel_procedimentos_faixa_etaria.h"
#include "billing/f_rel_procedimentos_geral.h"
#include "billing/f_rel_procedimentos_membros.h"
#include "billing/f_rel_resumo_unidade.h"
#include "frame/sessao_main.h"
#include "frame/u_registro_telas.h"
#include "platform/core/clock.h"
#include "platform/core/datetime.h"
#include "support/dados_rel.h"
#include "support/laco_simples.h"
#include "support_sessao/sessao.h"
#include "support/pequeno.h"

using namespace vel;

namespace {

// Row n of a range of n rows: the numbers of a sequence made by a recursive CTE
// would be slower than a loop in a block.
const std::string kMes[] = {
    "EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN "
    "WHILE (I < " +
        std::to_string(vel::bench::Tamanho(3000)) +
        ") DO BEGIN "
        "INSERT INTO CADSOCIAL (NMATRICULA, NOME, NOME_FONETICO, SEXO, DATANASCIMENTO, NCARTAO, CD_MUNICIPIO) VALUES "
        "(500000 + :I, 'PACIENTE BOLETIM ' || :I, 'PASIENTEBOLETIM' || :I, IIF(MOD(:I, 2) = 0, 'F', 'M'), "
        "DATEADD(-(:I * 7) DAY TO DATE '2020-01-01'), '898' || LPAD(:I, 12, '0'), IIF(MOD(:I, 3) = 0, '3106200', '3199999')); "
        "I = I + 1; END END",
    "EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN "
    "WHILE (I < " +
        std::to_string(vel::bench::Tamanho(10000)) +
        ") DO BEGIN "
        "INSERT INTO FICHAATENDIMENTO (CD_UNIDADE, NFICHA, DATA, HORA, NMATRICULA, CD_MEDICO, CD_ESPEC, CD_CONVENIO, IDADE, "
        "FLG_TRIAGEM, CD_ENCAM) VALUES (1, 600000 + :I, DATE '2025-03-01' + MOD(:I, 31), TIME '07:00:00' + MOD(:I, 720) * 60, "
        "500000 + MOD(:I, 3000), '0000001', '001', 1, 20 + MOD(:I, 50), IIF(MOD(:I, 4) = 0, 'S', NULL), IIF(MOD(:I, 9) = 0, 160, NULL)); "
        "INSERT INTO PROCEDFICHA (CD_UNIDADE, NFICHA, CODIGO, CD_PROCED, CD_CID) VALUES (1, 600000 + :I, 1, '0301010064', 'I10'); "
        "INSERT INTO PROCEDFICHA (CD_UNIDADE, NFICHA, CODIGO, CD_PROCED, CD_CID) VALUES (1, 600000 + :I, 2, "
        "IIF(MOD(:I, 2) = 0, '0301100039', '0214010015'), IIF(MOD(:I, 5) = 0, 'A90', 'I10')); "
        "I = I + 1; END END",
    "EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN "
    "WHILE (I < " +
        std::to_string(vel::bench::Tamanho(2500)) +
        ") DO BEGIN "
        "INSERT INTO SADT (CD_UNIDADE, NFICHA, DATA, HORA, NMATRICULA, CD_MEDICO, CD_ESPEC, CD_CONVENIO, IDADE) VALUES "
        "(1, 700000 + :I, DATE '2025-03-01' + MOD(:I, 31), TIME '08:00:00', 500000 + MOD(:I * 7, 3000), '0000001', '001', 1, 30); "
        "INSERT INTO PROCEDSADT (CODIGO, CD_UNIDADE, NFICHA, CD_PROCED, CD_CID, QTD) VALUES (800000 + 2 * :I, 1, 700000 + :I, "
        "'0202020380', 'I10', 1 + MOD(:I, 3)); "
        "INSERT INTO PROCEDSADT (CODIGO, CD_UNIDADE, NFICHA, CD_PROCED, CD_CID, QTD) VALUES (800001 + 2 * :I, 1, 700000 + :I, "
        "'0214010015', 'I10', 1); "
        "I = I + 1; END END",
    "EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN "
    "WHILE (I < " +
        std::to_string(vel::bench::Tamanho(5000)) +
        ") DO BEGIN "
        "INSERT INTO PRODUCAO (CD_UNIDADE, NPRODUCAO, DATA, NMATRICULA, CD_PROCED, QTD, IDADE, CD_ESPEC, CD_MEDICO, CD_CID, NFICHA) "
        "VALUES (1, 900000 + :I, DATE '2025-03-01' + MOD(:I, 31), 500000 + MOD(:I * 11, 3000), '0301100039', 1 + MOD(:I, 4), "
        "25, '001', '0000001', 'I10', IIF(MOD(:I, 2) = 0, 600000 + :I, NULL)); "
        "I = I + 1; END END",
};

struct Mes {
  TestClock relogio{EncodeDate(2025, 4, 2) + EncodeTime(10, 0, 0)};
  test::Modulo m;
  std::unique_ptr<TestClient> c;
  Mes() {
    for (const std::string& sql : kMes) test::Executa(m.dbs.main, sql);
    c = test::SessaoNaUnidade(m, "1");
    c->Run([] { AbreTela({"", "frmRel_BPA", 0}); });
    c->Type("frmRel_BPA.edData1", "2025-03-01");
    c->Type("frmRel_BPA.edData2", "2025-03-31");
  }
  double Boletim(long& linhas) { return bench::DadosRel(*c, &frmRel_BPA, linhas); }
};

Mes& Sessao() {
  static Mes m;
  return m;
}

void BM_BoletimEmCdsRel(benchmark::State& state) {
  Mes& m = Sessao();
  long linhas = 0;
  bench::Comparacao cmp(m.m.dbs.main, bench::Captura([&] { m.Boletim(linhas); }));
  for (auto _ : state) {
    cmp.Nosso(m.Boletim(linhas));
    state.PauseTiming();
    cmp.Laco();
    state.ResumeTiming();
  }
  state.counters["linhas"] = static_cast<double>(linhas);
  cmp.Conta(state);
  state.SetLabel("the bulletin's month into cdsRel: target razao <= 1.3");
}
BENCHMARK(BM_BoletimEmCdsRel)->Unit(benchmark::kMillisecond)->Iterations(vel::bench::Vezes(3));

void BM_BoletimPdf(benchmark::State& state) {
  Mes& m = Sessao();
  for (auto _ : state) {
    m.c->Click("frmRel_BPA.btnImprimir");
    state.PauseTiming();
    m.c->Click("frmImpressao.btnSair");
    state.ResumeTiming();
  }
  state.SetLabel("the bulletin's PDF of the month: target under 10 s");
}
BENCHMARK(BM_BoletimPdf)->Unit(benchmark::kMillisecond)->Iterations(vel::bench::Vezes(1));

void BM_ResumoSeteConsultas(benchmark::State& state) {
  Mes& m = Sessao();
  m.c->Run([] { AbreTela({"", "frmRel_Resumo_Unidade", 0}); });
  m.c->Choose("frmRel_Resumo_Unidade.cbOpcao", "Período");
  m.c->Type("frmRel_Resumo_Unidade.edPeriodo1", "2025-03-01");
  m.c->Type("frmRel_Resumo_Unidade.edPeriodo2", "2025-03-31");
  for (auto _ : state) {
    m.c->Run([] {
      TfrmRel_Resumo_Unidade& f = frmRel_Resumo_Unidade();
      f.cdsAteMun.Tag = 1;
      f.btnImprimirClick();
      f.cdsAteMun.Tag = 0;
    });
  }
  state.SetLabel("the summary's seven queries over the month: target under 2 s");
}
BENCHMARK(BM_ResumoSeteConsultas)->Unit(benchmark::kMillisecond)->Iterations(vel::bench::Vezes(3));

// A procedure report over March: its print run with cdsRel.Tag 1, timed.
template <typename F>
double DadosProcedimentos(Mes& m, F& (*form)(), long& linhas) {
  return bench::DadosRel(*m.c, form, linhas, [](F& f) {
    f.edData1.SetDate(EncodeDate(2025, 3, 1));
    f.edData2.SetDate(EncodeDate(2025, 3, 31));
  });
}

template <typename F>
void ComparaProcedimentos(benchmark::State& state, const char* tela, F& (*form)(), const char* rotulo) {
  Mes& m = Sessao();
  m.c->Run([tela] { AbreTela({"", tela, 0}); });
  long linhas = 0;
  bench::Comparacao cmp(m.m.dbs.main, bench::Captura([&] { DadosProcedimentos(m, form, linhas); }));
  for (auto _ : state) {
    cmp.Nosso(DadosProcedimentos(m, form, linhas));
    state.PauseTiming();
    cmp.Laco();
    state.ResumeTiming();
  }
  m.c->Run([&] { form().Close(); });
  state.counters["linhas"] = static_cast<double>(linhas);
  cmp.Conta(state);
  state.SetLabel(rotulo);
}

void BM_ProcedimentosGeralMes(benchmark::State& state) {
  ComparaProcedimentos(state, "frmRel_Procedimentos_Geral", &frmRel_Procedimentos_Geral,
                       "the month's 30,000 records counted: target razao <= 1.3, under 3 s");
}
BENCHMARK(BM_ProcedimentosGeralMes)->Unit(benchmark::kMillisecond)->Iterations(vel::bench::Vezes(3));

void BM_ProcedimentosProfissionalMes(benchmark::State& state) {
  ComparaProcedimentos(state, "frmRel_Procedimentos_Profissional", &frmRel_Procedimentos_Profissional,
                       "the month's records one per line by professional: target razao <= 1.3");
}
BENCHMARK(BM_ProcedimentosProfissionalMes)->Unit(benchmark::kMillisecond)->Iterations(vel::bench::Vezes(3));

void BM_ProcedimentosProfissionalPdf(benchmark::State& state) {
  Mes& m = Sessao();
  m.c->Run([] { AbreTela({"", "frmRel_Procedimentos_Profissional", 0}); });
  for (auto _ : state) {
    m.c->Run([] {
      TfrmRel_Procedimentos_Profissional& f = frmRel_Procedimentos_Profissional();
      f.edData1.SetDate(EncodeDate(2025, 3, 1));
      f.edData2.SetDate(EncodeDate(2025, 3, 31));
    });
    m.c->Click("frmRel_Procedimentos_Profissional.btnImprimir");
    state.PauseTiming();
    m.c->Click("frmImpressao.btnSair");
    state.ResumeTiming();
  }
  m.c->Run([] { frmRel_Procedimentos_Profissional().Close(); });
  state.SetLabel("the analytic month by professional to PDF: target under 10 s");
}
BENCHMARK(BM_ProcedimentosProfissionalPdf)->Unit(benchmark::kMillisecond)->Iterations(vel::bench::Vezes(1));

void BM_ProcedimentosFaixaMes(benchmark::State& state) {
  ComparaProcedimentos(state, "frmRel_Procedimentos_Faixa", &frmRel_Procedimentos_Faixa,
                       "the month's records read and folded into age bands: target razao <= 1.3, under 5 s");
}
BENCHMARK(BM_ProcedimentosFaixaMes)->Unit(benchmark::kMillisecond)->Iterations(vel::bench::Vezes(3));

}  // namespace

VEL_BENCH_MAIN();
