// A month of a municipality for the e-SUS reports (March 2025, five units): 20,000
// encounter sheets with their completed complements (procedure slots, flags, dental
// quantities, a procedure-table row on every tenth), 2,000 consolidated sheets, and the
// export marks of April (every sheet's attendance record, half their procedure records,
// the consolidated sheets). The procedures report over every unit and the exported
// records report, each print's query into cdsRel beside the same statement through the
// plain client loop, and the procedures report's whole PDF.
//
//   targets: the procedures report printed under 5 s, the exported records under 2 s;
//            each statement at most 1.3x the plain loop.
#include <string>
#include <benchmark/benchmark.h>

#include <memory>

#include "billing/f_rel_esus_fichas.h"
#include "billing/f_rel_esus_procedimentos.h"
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

// Loads a March over five units with its April export marks, then measures two report forms, each
// by its query against a replay and by its whole print. One session serves both forms:
// Procedimentos() and Fichas() bring the wanted one up with its filters, and a benchmark has to
// call one of them before it runs or clicks anything. Rows derive from their number: sheet 12 goes
// to unit 3 as type B91, dated 13 March, with a second procedure, a procedure-table row because 12
// mod 10 is 2, and export dates of 13 and 14 April.
const std::string kMes[] = {
    "INSERT INTO TIPOFICHA (CD_TIPOFICHA, TIPOFICHA, FLG_FICHA_ESUS) VALUES ('B91', 'INDIVIDUAL B', 'AI')",
    "INSERT INTO TIPOFICHA (CD_TIPOFICHA, TIPOFICHA, FLG_FICHA_ESUS) VALUES ('B92', 'ODONTO B', 'AOI')",
    "INSERT INTO TIPOFICHA (CD_TIPOFICHA, TIPOFICHA, FLG_FICHA_ESUS) VALUES ('B93', 'PROCEDIMENTOS B', 'PRC')",
    "INSERT INTO CADUNI (CD_UNIDADE, NOMEFANTASIA, CNES) VALUES (3, 'UNIDADE 3', 3000003)",
    "INSERT INTO CADUNI (CD_UNIDADE, NOMEFANTASIA, CNES) VALUES (4, 'UNIDADE 4', 3000004)",
    "INSERT INTO CADUNI (CD_UNIDADE, NOMEFANTASIA, CNES) VALUES (5, 'UNIDADE 5', 3000005)",
    "EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN "
    "WHILE (I < " +
        std::to_string(vel::bench::Tamanho(3000)) +
        ") DO BEGIN "
        "INSERT INTO CADSOCIAL (NMATRICULA, NOME, NOME_FONETICO, SEXO, DATANASCIMENTO) VALUES "
        "(500000 + :I, 'PACIENTE ESUS ' || :I, 'PASIENTEESUS' || :I, IIF(MOD(:I, 2) = 0, 'F', 'M'), "
        "DATEADD(-(:I * 7) DAY TO DATE '2020-01-01')); "
        "I = I + 1; END END",
    "EXECUTE BLOCK AS DECLARE I INTEGER = 0; DECLARE U INTEGER; DECLARE T VARCHAR(3); BEGIN "
    "WHILE (I < " +
        std::to_string(vel::bench::Tamanho(20000)) +
        ") DO BEGIN "
        "U = 1 + MOD(:I, 5); T = IIF(MOD(:I, 3) = 0, 'B91', IIF(MOD(:I, 3) = 1, 'B92', 'B93')); "
        "INSERT INTO FICHAATENDIMENTO (CD_UNIDADE, NFICHA, DATA, NMATRICULA, CD_MEDICO, CD_MEDICO_POS, CD_ESPEC, "
        "CD_TIPOFICHA) VALUES (:U, 600000 + :I, DATE '2025-03-01' + MOD(:I, 31), 500000 + MOD(:I, 3000), '0000001', "
        "IIF(:T = 'B91', '0000002', NULL), '001', :T); "
        "INSERT INTO FICHAATENDIMENTO_ESUS (CD_UNIDADE, NFICHA, CD_PROCED1, CD_PROCED2, FLG_FP_ESCUTA, FAI_P_CURAESPE, "
        "FAI_P_TRGRAVID, FAO_Q_FLUOR, FAO_Q_RESTPOST, FLG_AD_PROC_COLETA) VALUES (:U, 600000 + :I, '0301100039', "
        "IIF(MOD(:I, 2) = 0, '0214010015', NULL), IIF(MOD(:I, 4) = 0, 'S', 'N'), IIF(MOD(:I, 7) = 0, 'S', NULL), "
        "IIF(MOD(:I, 11) = 0, 'S', 'N'), IIF(:T = 'B92', 1 + MOD(:I, 3), 0), IIF(:T = 'B92', MOD(:I, 2), NULL), "
        "IIF(MOD(:I, 13) = 0, 'S', NULL)); "
        "IF (MOD(:I, 10) = 2) THEN INSERT INTO PROCEDESUS (CD_UNIDADE, NFICHA, CD_PROCED, QTD_PROCED) "
        "VALUES (:U, 600000 + :I, '0101040024', 1); "
        "INSERT INTO HISTORICO_ESUS (CD_UNIDADE, NFICHA, DATA1, DATA2) VALUES (:U, 600000 + :I, DATE '2025-04-01' + "
        "MOD(:I, 20), IIF(MOD(:I, 2) = 0, DATE '2025-04-02' + MOD(:I, 20), NULL)); "
        "I = I + 1; END END",
    "EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN "
    "WHILE (I < " +
        std::to_string(vel::bench::Tamanho(2000)) +
        ") DO BEGIN "
        "INSERT INTO PRODUCAO_ESUS (CD_UNIDADE, NPRODUCAO, DATA, CD_MEDICO, CD_ESPEC, FP_Q_AFPA, FP_Q_AFPESO, FP_Q_GLICEMIA, "
        "DATA_ENVIO) VALUES (1 + MOD(:I, 5), 700000 + :I, DATE '2025-03-01' + MOD(:I, 31), '0000002', '002', 1 + MOD(:I, 9), "
        "MOD(:I, 4), MOD(:I, 3), DATE '2025-04-05' + MOD(:I, 10)); "
        "I = I + 1; END END",
    "SET STATISTICS INDEX IX_FICHAATENDIMENTO_UNID_DATA",
};

// The session is declared last, so it is destroyed first, before the databases it works on and the
// clock. Its date, 2 May 2025, lies after both the attendance month and the export month.
struct Mes {
  TestClock relogio{EncodeDate(2025, 5, 2) + EncodeTime(10, 0, 0)};
  test::Modulo m;
  std::unique_ptr<TestClient> c;
  Mes() {
    // Runs in array order before the session opens: the sheets follow the types, units and
    // patients they refer to, and SET STATISTICS is last so that the index's selectivity is
    // computed over the filled table. No form is opened here; that is left to the two methods
    // below.
    for (const std::string& sql : kMes) test::Executa(m.dbs.main, sql);
    c = test::SessaoNaUnidade(m, "1");
  }
  // The report form alone on the screen, with the month's filters.
  void Procedimentos() {
    c->Run([] {
      // The other report is closed before the check on this one, so it goes away even when this
      // form is already open and the next line returns.
      if (frmRel_ESUS_Fichas().Visible()) frmRel_ESUS_Fichas().Close();
      // Leaves only the lambda, not the method: an open form is not opened twice, but the filters
      // below are still set again on each call.
      if (frmRel_ESUS_Procedimentos().Visible()) return;
      AbreTela({"", "frmRel_ESUS_Procedimentos", 0});
    });
    c->Run([] {
      TfrmRel_ESUS_Procedimentos& p = frmRel_ESUS_Procedimentos();
      p.edData1.SetDate(EncodeDate(2025, 3, 1));
      p.edData2.SetDate(EncodeDate(2025, 3, 31));
      // With the box cleared the report covers all five units, not just unit 1, where the session
      // was opened.
      p.cbUnidadeAtual.SetChecked(false);
    });
  }
  // The mirror of Procedimentos(), with the same order of close, check, open and filter. A third
  // report added to this fixture would have to be closed in both methods.
  void Fichas() {
    c->Run([] {
      if (frmRel_ESUS_Procedimentos().Visible()) frmRel_ESUS_Procedimentos().Close();
      if (frmRel_ESUS_Fichas().Visible()) return;
      AbreTela({"", "frmRel_ESUS_Fichas", 0});
    });
    c->Run([] {
      TfrmRel_ESUS_Fichas& f = frmRel_ESUS_Fichas();
      // These bounds are export dates, not attendance dates. The sheets' marks run from 1 to 20
      // April for DATA1 and from 2 to 21 April for DATA2, which is null on odd sheets, and the
      // consolidated sheets' DATA_ENVIO from 5 to 14 April, so the whole load falls inside.
      f.edDataExp1.SetDate(EncodeDate(2025, 4, 1));
      f.edDataExp2.SetDate(EncodeDate(2025, 4, 30));
      f.chUnidadeAtual.SetChecked(false);
    });
  }
};

// One fixture for the four benchmarks, built at the first call. The data is shared unchanged
// between them, but so is the screen, which is why each benchmark chooses its form again.
Mes& Sessao() {
  static Mes m;
  return m;
}

// A print's run with cdsRel.Tag 1 (its query into cdsRel), timed.
template <typename F>
double Dados(Mes& m, F& (*form)(), long& linhas) {
  // The form comes as its accessor function, from which F is deduced, so one body serves both
  // reports. No filters are passed here: those set by the fixture's methods apply.
  return bench::DadosRel(*m.c, form, linhas);
}

// Expects the form to be open and filtered already, since its first act is to run the report for
// the capture. That run is not timed; its statements are then replayed once per iteration beside a
// fresh run of the report.
template <typename F>
void Compara(benchmark::State& state, F& (*form)(), const char* rotulo) {
  Mes& m = Sessao();
  long linhas = 0;
  bench::Comparacao cmp(m.m.dbs.main, bench::Captura([&] { Dados(m, form, linhas); }));
  for (auto _ : state) {
    cmp.Nosso(Dados(m, form, linhas));
    // Keeps the plain loop out of the reported time, which would otherwise be the sum of the two
    // sides being compared.
    state.PauseTiming();
    cmp.Laco();
    state.ResumeTiming();
  }
  state.counters["linhas"] = static_cast<double>(linhas);
  cmp.Conta(state);
  state.SetLabel(rotulo);
}

void BM_ProcedimentosESUSMes(benchmark::State& state) {
  // Has to come before Compara, whose capture would otherwise run on whatever form and filters the
  // previous benchmark left.
  Sessao().Procedimentos();
  Compara(state, &frmRel_ESUS_Procedimentos, "the month's procedures of every unit: target razao <= 1.3");
}
BENCHMARK(BM_ProcedimentosESUSMes)->Unit(benchmark::kMillisecond)->Iterations(vel::bench::Vezes(3));

void BM_ProcedimentosESUSPdf(benchmark::State& state) {
  Mes& m = Sessao();
  m.Procedimentos();
  for (auto _ : state) {
    m.c->Click("frmRel_ESUS_Procedimentos.btnImprimir");
    // The click is timed whole; dismissing the preview is not, but it is needed before the
    // report's button can be clicked again.
    state.PauseTiming();
    m.c->Click("frmImpressao.btnSair");
    state.ResumeTiming();
  }
  state.SetLabel("the procedures report of the month printed (synthetic, by procedure): target under 5 s");
}
BENCHMARK(BM_ProcedimentosESUSPdf)->Unit(benchmark::kMillisecond)->Iterations(vel::bench::Vezes(1));

void BM_FichasExportadasMes(benchmark::State& state) {
  // Closes the procedures form if an earlier benchmark left it open, as none of them closes its
  // own.
  Sessao().Fichas();
  Compara(state, &frmRel_ESUS_Fichas, "April's exported records of every unit: target razao <= 1.3");
}
BENCHMARK(BM_FichasExportadasMes)->Unit(benchmark::kMillisecond)->Iterations(vel::bench::Vezes(3));

void BM_FichasExportadasPdf(benchmark::State& state) {
  Mes& m = Sessao();
  // Repeated here although the benchmark before it leaves this form open, so that this one also
  // works when a filter selects it alone.
  m.Fichas();
  for (auto _ : state) {
    m.c->Click("frmRel_ESUS_Fichas.btnImprimir");
    state.PauseTiming();
    m.c->Click("frmImpressao.btnSair");
    state.ResumeTiming();
  }
  state.SetLabel("the exported records report printed: target under 2 s");
}
BENCHMARK(BM_FichasExportadasPdf)->Unit(benchmark::kMillisecond)->Iterations(vel::bench::Vezes(1));

}  // namespace

VEL_BENCH_MAIN();
