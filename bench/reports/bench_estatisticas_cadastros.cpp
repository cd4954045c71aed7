// The e-SUS registration statistics over a municipality's year (60,000 patients, 20,000
// households), every family-health area covered by both demo units and every
// micro-area with two professionals posted at each: both kinds counted for every unit
// (the answer UNION and the 39 yes-flag statements) beside the same statements through
// the plain client loop, and the synthetic print grouped by professional while another
// session is answered.
//
//   targets: "Ambos" synthetic over every unit under 15 s; the statements at most 1.3x
//            the plain loop; the other session answered meanwhile.
#include <chrono>
#include <string>

#include "compara_rel.h"
#include "reports/care/f_rel_estatisticas_esus_cadastro.h"
#include "support/outra_sessao.h"
#include "support/pequeno.h"

using namespace vel;
using bench::ComparaRel;

namespace {

// The year's territory: segments 01-04, areas 0001-0020, micro-areas 01-12.
void Postos() {
  static bool feito = false;
  if (feito) return;
  feito = true;
  const std::string& db = bench::SessaoAno().m.dbs.main;
  test::Executa(db,
                "INSERT INTO CADUNI_PSF (CD_UNIDADE, SEGMENTO, AREA) SELECT U.CD_UNIDADE, LPAD(1 + MOD(X.I, 4), 2, "
                "'0'), LPAD(1 + X.I / 4, 4, '0') FROM (SELECT A.N AS I FROM BENCH_NUM A WHERE A.N < 80) X CROSS JOIN "
                "(SELECT CD_UNIDADE FROM CADUNI WHERE CD_UNIDADE IN (1, 2)) U WHERE NOT EXISTS (SELECT 1 FROM "
                "CADUNI_PSF P WHERE P.CD_UNIDADE = U.CD_UNIDADE AND P.SEGMENTO = LPAD(1 + MOD(X.I, 4), 2, '0') AND "
                "P.AREA = LPAD(1 + X.I / 4, 4, '0'))");
  test::Executa(db,
                "INSERT INTO UNIDADE_PROF_ESPEC (CD_UNIDADE, CD_MEDICO, CD_ESPEC, MICROAREA) SELECT U.CD_UNIDADE, "
                "M.CD_MEDICO, 'B' || LPAD(1 + X.N, 2, '0'), LPAD(1 + X.N, 2, '0') FROM BENCH_NUM X CROSS JOIN "
                "(SELECT CD_UNIDADE FROM CADUNI WHERE CD_UNIDADE IN (1, 2)) U CROSS JOIN (SELECT CD_MEDICO FROM "
                "CADMEDICO WHERE CD_MEDICO IN ('0000001', '0000002')) M WHERE X.N < 12");
  test::Executa(db,
                "UPDATE DOMICILIO SET TP_LIXO = IIF(MOD(CAST(FAMILIA AS INTEGER), 3) = 0, 'Coleto', 'Coletado'), "
                "FLG_GATO = IIF(MOD(CAST(FAMILIA AS INTEGER), 5) = 0, 'S', 'N')");
}

void Todas(TfrmRel_ESUS_Estatisticas_Cadastros& f) {
  Postos();
  f.cbTipo.SetItemIndex(2);
  f.cbUnidadeAtual.SetChecked(false);
}

void BM_CadastrosAmbos(benchmark::State& state) {
  Postos();
  ComparaRel(state, "frmRel_ESUS_Estatisticas_Cadastros", &frmRel_ESUS_Estatisticas_Cadastros, Todas,
             "both kinds of every unit counted: target razao <= 1.3, under 15 s");
}
BENCHMARK(BM_CadastrosAmbos)->Unit(benchmark::kMillisecond)->Iterations(vel::bench::Vezes(2));

void BM_CadastrosProfissionalPdf(benchmark::State& state) {
  Postos();
  bench::AnoRel& a = bench::SessaoAno();
  static std::unique_ptr<TestClient> outra = test::SessaoNaUnidade(a.m, "2");
  a.c->Run([] {
    AbreTela({"", "frmRel_ESUS_Estatisticas_Cadastros", 0});
    TfrmRel_ESUS_Estatisticas_Cadastros& f = frmRel_ESUS_Estatisticas_Cadastros();
    Todas(f);
    f.cbAgrupar.SetChecked(true);
  });
  // Another user works meanwhile: every 10 ms a read through that session.
  bench::OutraSessao o(*outra, std::chrono::milliseconds(10));
  for (auto _ : state) {
    a.c->Click("frmRel_ESUS_Estatisticas_Cadastros.btnImprimir");
    state.PauseTiming();
    a.c->Click("frmImpressao.btnSair");
    state.ResumeTiming();
  }
  a.c->Run([] { frmRel_ESUS_Estatisticas_Cadastros().Close(); });
  o.Conta(state);
  state.SetLabel("both kinds of every unit by professional counted and printed: target under 15 s");
}
BENCHMARK(BM_CadastrosProfissionalPdf)->Unit(benchmark::kMillisecond)->Iterations(vel::bench::Vezes(1));

}  // namespace

VEL_BENCH_MAIN();
