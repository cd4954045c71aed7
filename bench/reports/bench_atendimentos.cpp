// Two attendance reports over a municipality's year (300,000 sheets of 2025 at two
// units): the patients by reason of encounter for the whole year at every unit, and
// the count by health plan and specialty of the current unit's year, each read into
// cdsRel through the session's read road beside the same statement through the plain
// client loop (support/laco_simples.h).
//
// Then a month of it: the summary by municipality and district of every unit with
// production and other attendances, and the current unit's grid by hour; the referral
// guides' summary by status of the year (30,000 guides) and March's roster; one
// professional's lines of half a month (sheets, production, other attendances: about
// 9,000) with its PDF, and the analytic listing of a month of the current unit (12,500
// sheets, 4,000 production entries, 1,200 other attendances).
//
//   targets: the reason report under 6 s, the plan-and-specialty count under 2 s, the
//            municipality and district month under 5 s, the hour grid under 2 s, the
//            guides' summary of the year under 5 s, the roster of a month under 2 s,
//            the analytic month under 3 s, each at most 1.3x the plain loop; the
//            professional's PDF under 10 s.
#include "compara_rel.h"
#include "reports/care/f_rel_atendimentos_analitico.h"
#include "reports/care/f_rel_paciente_ciap.h"
#include "reports/care/f_rel_pacientes_profissional.h"
#include "reports/care/f_rel_escala_medica_agendada.h"
#include "reports/care/f_rel_resumo_atendimento_bairro.h"
#include "reports/care/f_rel_resumo_mensal_hora.h"
#include "reports/care/f_rel_resumo_solicitacoes.h"
#include "reports/care/f_rel_resumo_convenio_especialidade.h"
#include "support/pequeno.h"

using namespace vel;
using bench::ComparaRel;

namespace {

// The year of 2025 in the two dates of the form.
template <typename F>
void Ano2025(F& f) {
  f.edData1.SetDate(EncodeDate(2025, 1, 1));
  f.edData2.SetDate(EncodeDate(2025, 12, 31));
}

void BM_PacientesPorMotivoAno(benchmark::State& state) {
  ComparaRel(
      state, "frmRel_Paciente_CIAP", &frmRel_Paciente_CIAP,
      [](TfrmRel_Paciente_CIAP& f) {
        Ano2025(f);
        f.cbUnidade.SetItemIndex(0);
      },
      "the year at every unit: target razao <= 1.3, under 6 s");
}
BENCHMARK(BM_PacientesPorMotivoAno)->Unit(benchmark::kMillisecond)->Iterations(vel::bench::Vezes(3));

void BM_ResumoConvenioEspecialidadeAno(benchmark::State& state) {
  ComparaRel(
      state, "frmRel_Resumo_Convenio_Especialidade", &frmRel_Resumo_Convenio_Especialidade,
      [](TfrmRel_Resumo_Convenio_Especialidade& f) { Ano2025(f); },
      "the current unit's year: target razao <= 1.3, under 2 s");
}
BENCHMARK(BM_ResumoConvenioEspecialidadeAno)->Unit(benchmark::kMillisecond)->Iterations(vel::bench::Vezes(3));

void BM_MunicipioBairroMes(benchmark::State& state) {
  ComparaRel(
      state, "frmRel_Resumo_Atendimento_Bairro", &frmRel_Resumo_Atendimento_Bairro,
      [](TfrmRel_Resumo_Atendimento_Bairro& f) {
        f.edData1.SetDate(EncodeDate(2025, 3, 1));
        f.edData2.SetDate(EncodeDate(2025, 3, 31));
        f.cbUnidade.SetItemIndex(1);
        f.cbOpcoes.SetItemIndex(0);
      },
      "a month at every unit, sheets, production and SADT: target razao <= 1.3, under 5 s");
}
BENCHMARK(BM_MunicipioBairroMes)->Unit(benchmark::kMillisecond)->Iterations(vel::bench::Vezes(3));

void BM_MensalHora(benchmark::State& state) {
  ComparaRel(
      state, "frmRel_Resumo_Mensal_Hora", &frmRel_Resumo_Mensal_Hora,
      [](TfrmRel_Resumo_Mensal_Hora& f) {
        f.edAno.SetText("2025");
        f.cbMes.SetItemIndex(2);
      },
      "the current unit's month by hour: target razao <= 1.3, under 2 s");
}
BENCHMARK(BM_MensalHora)->Unit(benchmark::kMillisecond)->Iterations(vel::bench::Vezes(3));

void BM_ResumoSolicitacoesAno(benchmark::State& state) {
  ComparaRel(
      state, "frmRel_Resumo_Solicitacoes", &frmRel_Resumo_Solicitacoes,
      [](TfrmRel_Resumo_Solicitacoes& f) {
        f.edDATA_DE.SetDate(EncodeDate(2025, 1, 1));
        f.edDATA_ATE.SetDate(EncodeDate(2025, 12, 31));
      },
      "the guides of 2025 by status: target razao <= 1.3, under 5 s");
}
BENCHMARK(BM_ResumoSolicitacoesAno)->Unit(benchmark::kMillisecond)->Iterations(vel::bench::Vezes(3));

void BM_EscalaMes(benchmark::State& state) {
  ComparaRel(
      state, "frmRel_Escala_Medica_Agendada", &frmRel_Escala_Medica_Agendada,
      [](TfrmRel_Escala_Medica_Agendada& f) {
        f.edAno.SetText("2025");
        f.cbMes.SetItemIndex(2);
        f.cbUnidade.SetItemIndex(0);
      },
      "March's vacancies at both units: target razao <= 1.3, under 2 s");
}
BENCHMARK(BM_EscalaMes)->Unit(benchmark::kMillisecond)->Iterations(vel::bench::Vezes(3));

void QuinzenaProfissional(TfrmRel_Pacientes_Profissional& f) {
  f.edData1.SetDate(EncodeDate(2025, 3, 1));
  f.edData2.SetDate(EncodeDate(2025, 3, 15));
  f.edProfissional.SetText("0000001");
  f.cbTudo.SetItemIndex(0);
}

void BM_PacientesProfissionalQuinzena(benchmark::State& state) {
  ComparaRel(state, "frmRel_Pacientes_Profissional", &frmRel_Pacientes_Profissional, QuinzenaProfissional,
             "one professional's half month, every line: target razao <= 1.3");
}
BENCHMARK(BM_PacientesProfissionalQuinzena)->Unit(benchmark::kMillisecond)->Iterations(vel::bench::Vezes(3));

// The whole print: checks, query, layout, the persons, the viewer.
void BM_PacientesProfissionalPdf(benchmark::State& state) {
  bench::AnoRel& a = bench::SessaoAno();
  a.c->Run([] { AbreTela({"", "frmRel_Pacientes_Profissional", 0}); });
  for (auto _ : state) {
    a.c->Run([] { QuinzenaProfissional(frmRel_Pacientes_Profissional()); });
    a.c->Click("frmRel_Pacientes_Profissional.btnImprimir");
    state.PauseTiming();
    a.c->Click("frmImpressao.btnSair");
    state.ResumeTiming();
  }
  a.c->Run([] { frmRel_Pacientes_Profissional().Close(); });
  state.SetLabel("one professional's half month to PDF: target under 10 s");
}
BENCHMARK(BM_PacientesProfissionalPdf)->Unit(benchmark::kMillisecond)->Iterations(vel::bench::Vezes(1));

void BM_AtendimentosAnaliticoMes(benchmark::State& state) {
  ComparaRel(
      state, "frmRel_Atendimentos_Analitico", &frmRel_Atendimentos_Analitico,
      [](TfrmRel_Atendimentos_Analitico& f) {
        f.edData1.SetDate(EncodeDate(2025, 3, 1));
        f.edData2.SetDate(EncodeDate(2025, 3, 31));
      },
      "March of the current unit, the three sources: target razao <= 1.3, under 3 s");
}
BENCHMARK(BM_AtendimentosAnaliticoMes)->Unit(benchmark::kMillisecond)->Iterations(vel::bench::Vezes(3));

}  // namespace

VEL_BENCH_MAIN();
