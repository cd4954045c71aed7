// A month of a municipality for the e-SUS attendance statistics (March 2025, five
// units): 50,000 encounter sheets with completed complements of every kind (individual
// in its variants, dental, home visit, home care, food markers, procedures,
// eligibility, vaccination), places, times, CIAP codes, flags and a requested exam on
// every tenth, 2,000 collective activities and 2,000 territorial visits. The counting
// of every unit (batches and flag passes into cdsRel) beside the same statements
// through the plain client loop, and the synthetic print's whole PDF while another
// session is answered.
//
//   targets: counted and printed under 20 s; the statements at most 1.3x the plain loop.
#include <string>
#include <benchmark/benchmark.h>

#include <memory>

#include "billing/f_rel_estatisticas_esus_atendimento.h"
#include "frame/sessao_main.h"
#include "frame/u_registro_telas.h"
#include "platform/core/clock.h"
#include "platform/core/datetime.h"
#include "support/dados_rel.h"
#include "support/laco_simples.h"
#include "support/outra_sessao.h"
#include "support_sessao/sessao.h"
#include "support/pequeno.h"

using namespace vel;

namespace {

// Fills the test database with a March spread evenly over five units, then measures one report
// form two ways: its counting against a replay of the captured statements, and its full print
// while a second session keeps reading. Both benchmarks share one fixture, built on first use,
// whose form stays open with its filters set. The array holds one statement per element, run in
// order, and a row's values derive from its number by MOD: sheet 20 goes to unit 1, type S92, 21
// March at 00:32:20, and gets a requested exam that is also marked as evaluated.
const std::string kMes[] = {
    "INSERT INTO TIPOFICHA (CD_TIPOFICHA, TIPOFICHA, FLG_FICHA_ESUS) VALUES ('S90', 'INDIVIDUAL S', 'AI')",
    "INSERT INTO TIPOFICHA (CD_TIPOFICHA, TIPOFICHA, FLG_FICHA_ESUS) VALUES ('S91', 'INDIVIDUAL SS', 'AIS')",
    "INSERT INTO TIPOFICHA (CD_TIPOFICHA, TIPOFICHA, FLG_FICHA_ESUS) VALUES ('S92', 'ODONTO S', 'AOI')",
    "INSERT INTO TIPOFICHA (CD_TIPOFICHA, TIPOFICHA, FLG_FICHA_ESUS) VALUES ('S93', 'VISITA S', 'VD')",
    "INSERT INTO TIPOFICHA (CD_TIPOFICHA, TIPOFICHA, FLG_FICHA_ESUS) VALUES ('S94', 'DOMICILIAR S', 'AD')",
    "INSERT INTO TIPOFICHA (CD_TIPOFICHA, TIPOFICHA, FLG_FICHA_ESUS) VALUES ('S95', 'ALIMENTAR S', 'MCA')",
    "INSERT INTO TIPOFICHA (CD_TIPOFICHA, TIPOFICHA, FLG_FICHA_ESUS) VALUES ('S96', 'PROCED S', 'PRC')",
    "INSERT INTO TIPOFICHA (CD_TIPOFICHA, TIPOFICHA, FLG_FICHA_ESUS) VALUES ('S97', 'ELEGIB S', 'AEA')",
    "INSERT INTO TIPOFICHA (CD_TIPOFICHA, TIPOFICHA, FLG_FICHA_ESUS) VALUES ('S98', 'VACINA S', 'V')",
    "INSERT INTO CADUNI (CD_UNIDADE, NOMEFANTASIA, CNES) VALUES (3, 'UNIDADE 3', 3000003)",
    "INSERT INTO CADUNI (CD_UNIDADE, NOMEFANTASIA, CNES) VALUES (4, 'UNIDADE 4', 3000004)",
    "INSERT INTO CADUNI (CD_UNIDADE, NOMEFANTASIA, CNES) VALUES (5, 'UNIDADE 5', 3000005)",
    "EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN "
    "WHILE (I < " +
        std::to_string(vel::bench::Tamanho(5000)) +
        ") DO BEGIN "
        "INSERT INTO CADSOCIAL (NMATRICULA, NOME, NOME_FONETICO, SEXO, DATANASCIMENTO) VALUES "
        "(500000 + :I, 'PACIENTE ESUS ' || :I, 'PASIENTEESUS' || :I, IIF(MOD(:I, 2) = 0, 'F', 'M'), "
        "DATEADD(-(:I * 5) DAY TO DATE '2020-01-01')); "
        "I = I + 1; END END",
    "EXECUTE BLOCK AS DECLARE I INTEGER = 0; DECLARE U INTEGER; DECLARE T VARCHAR(3); BEGIN "
    "WHILE (I < " +
        std::to_string(vel::bench::Tamanho(50000)) +
        ") DO BEGIN "
        "U = 1 + MOD(:I, 5); T = 'S9' || MOD(:I, 9); "
        "INSERT INTO FICHAATENDIMENTO (CD_UNIDADE, NFICHA, DATA, HORA, NMATRICULA, CD_MEDICO, CD_ESPEC, CD_TIPOFICHA, "
        "FLG_ESUS) VALUES (:U, 600000 + :I, DATE '2025-03-01' + MOD(:I, 31), TIME '00:00:00' + MOD(:I * 97, 86400), "
        "500000 + MOD(:I, 5000), '0000001', '001', :T, 'S'); "
        "INSERT INTO FICHAATENDIMENTO_ESUS (CD_UNIDADE, NFICHA, ESUS_LOCAL, CD_CIAP1, CD_CIAP2, FLG_PROB_HIPERTENSAO, "
        "FLG_PROB_DIABETES, ESUS_S_GLICEMIA, ESUS_PAC_GESTANTE, FAE_FLG_SOCIAL, FLG_VD_TIPO_IMOVEL, ESUS_VD_DESFECHO, "
        "ESUS_MODALIDADE_AD) VALUES (:U, 600000 + :I, 1 + MOD(:I, 15), 1 + MOD(:I, 3), IIF(MOD(:I, 4) = 0, 2, NULL), "
        "IIF(MOD(:I, 3) = 0, 'S', 'N'), IIF(MOD(:I, 5) = 0, 'S', NULL), IIF(MOD(:I, 7) = 0, 'S', NULL), "
        "IIF(MOD(:I, 6) = 0, 'S', NULL), IIF(MOD(:I, 8) = 0, 'S', NULL), '0' || (1 + MOD(:I, 9)), 1 + MOD(:I, 3), "
        "'0' || (1 + MOD(:I, 3))); "
        "IF (MOD(:I, 10) = 0) THEN INSERT INTO PROCEDESUS (CD_UNIDADE, NFICHA, CD_PROCED, QTD_PROCED, FLG_SOLICITADO, "
        "FLG_AVALIADO) VALUES (:U, 600000 + :I, '0214010015', 1, 'S', IIF(MOD(:I, 20) = 0, 'S', NULL)); "
        "I = I + 1; END END",
    "EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN "
    "WHILE (I < " +
        std::to_string(vel::bench::Tamanho(2000)) +
        ") DO BEGIN "
        "INSERT INTO COLETIVA (CD_UNIDADE, NCOLETIVA, DATA, CD_MEDICO, FLG_ATIVIDADE, FLG_PA_GESTANTE, FLG_PA_IDOSO) "
        "VALUES (1 + MOD(:I, 5), 800000 + :I, DATE '2025-03-01' + MOD(:I, 31), '0000001', '0' || (1 + MOD(:I, 7)), "
        "IIF(MOD(:I, 2) = 0, 'S', NULL), IIF(MOD(:I, 3) = 0, 'S', NULL)); "
        "INSERT INTO VISITA_ESUS (CD_UNIDADE, NFICHA, DATA, CD_MEDICO, CD_ESPEC, FLG_DESFECHO, FLG_TIPO_IMOVEL, "
        "FLG_PERIODICA) VALUES (1 + MOD(:I, 5), 800000 + :I, DATE '2025-03-01' + MOD(:I, 31), '0000001', '001', "
        "IIF(MOD(:I, 10) = 0, NULL, 1 + MOD(:I, 3)), '0' || (1 + MOD(:I, 9)), IIF(MOD(:I, 2) = 0, 'S', NULL)); "
        "I = I + 1; END END",
    "SET STATISTICS INDEX IX_FICHAATENDIMENTO_UNID_DATA",
    "SET STATISTICS INDEX IX_FICHAATENDIMENTO_DATA",
};

// Members are built in declaration order and destroyed in reverse: the clock is in place before
// the databases and sessions exist, and both sessions go before the databases they use. The
// clock's date, 2 May 2025, falls after the month being reported.
struct Mes {
  TestClock relogio{EncodeDate(2025, 5, 2) + EncodeTime(10, 0, 0)};
  test::Modulo m;
  std::unique_ptr<TestClient> c, outra;
  Mes() {
    // Loaded before either session opens, in array order: types, units and patients come before
    // the sheets that carry their codes, and the two SET STATISTICS come last because Firebird
    // computes an index's selectivity from the rows present at that moment.
    for (const std::string& sql : kMes) test::Executa(m.dbs.main, sql);
    c = test::SessaoNaUnidade(m, "1");
    outra = test::SessaoNaUnidade(m, "2");
    // The form is opened in one run and filtered in the next, once for the whole program. Neither
    // benchmark closes it or changes its filters, so both depend on this state being left as it
    // is.
    c->Run([] { AbreTela({"", "frmRel_ESUS_Estatisticas_Atendimentos", 0}); });
    c->Run([] {
      TfrmRel_ESUS_Estatisticas_Atendimentos& f = frmRel_ESUS_Estatisticas_Atendimentos();
      // Sheet dates are 1 March plus MOD(:I, 31), an offset of 0 to 30, so these two bounds hold
      // the whole set: sheet 30 falls on 31 March and sheet 31 is back on the 1st.
      f.edDATA_DE.SetDate(EncodeDate(2025, 3, 1));
      f.edDATA_ATE.SetDate(EncodeDate(2025, 3, 31));
      // The session belongs to unit 1, which has a fifth of the sheets; with the box cleared the
      // counting takes in all five units.
      f.cbUnidadeAtual.SetChecked(false);
    });
  }
};

// Built at the first call and kept until the program ends, so the load is paid once. Both
// benchmarks call it before their loop, which keeps that load out of the timing whichever of them
// runs first or alone.
Mes& Sessao() {
  static Mes m;
  return m;
}

void BM_EstatisticasESUSMes(benchmark::State& state) {
  Mes& m = Sessao();
  long linhas = 0;
  // Writes linhas through the captured reference, so the counter set after the loop shows what the
  // last run left there.
  auto dados = [&] { return bench::DadosRel(*m.c, &frmRel_ESUS_Estatisticas_Atendimentos, linhas); };
  // One untimed run records the statements, and each iteration replays that same list. It also
  // means the first timed run does not meet the report cold.
  bench::Comparacao cmp(m.m.dbs.main, bench::Captura([&] { dados(); }));
  for (auto _ : state) {
    cmp.Nosso(dados());
    // The replay stays off the benchmark's clock, so the time shown is the report's alone. The
    // ratio needs both sides, hence one Nosso and one Laco per iteration.
    state.PauseTiming();
    cmp.Laco();
    state.ResumeTiming();
  }
  state.counters["linhas"] = static_cast<double>(linhas);
  cmp.Conta(state);
  state.SetLabel("the month's statistics of every unit counted: target razao <= 1.3");
}
BENCHMARK(BM_EstatisticasESUSMes)->Unit(benchmark::kMillisecond)->Iterations(vel::bench::Vezes(2));

void BM_EstatisticasESUSPdf(benchmark::State& state) {
  // The two sessions of the fixture are used apart: c prints, while the one opened at unit 2 does
  // the reading.
  Mes& m = Sessao();
  // Another user works meanwhile: every 10 ms a read through that session.
  bench::OutraSessao outra(*m.outra, std::chrono::milliseconds(10));
  for (auto _ : state) {
    m.c->Click("frmRel_ESUS_Estatisticas_Atendimentos.btnImprimir");
    // Closing the preview is not part of the print, so it is left out of the time; it is still
    // done in each iteration so that the next click starts from the report form.
    state.PauseTiming();
    m.c->Click("frmImpressao.btnSair");
    state.ResumeTiming();
  }
  outra.Conta(state);
  state.SetLabel("the month's statistics counted and printed (synthetic, by unit): target under 20 s");
}
BENCHMARK(BM_EstatisticasESUSPdf)->Unit(benchmark::kMillisecond)->Iterations(vel::bench::Vezes(1));

}  // namespace

VEL_BENCH_MAIN();
