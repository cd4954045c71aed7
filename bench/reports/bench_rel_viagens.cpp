// The trip reports over a year of trips: 5,000 trips of 2025 on the demo's vans and
// drivers, 40,000 passengers (one in ten missed, a companion in two of three rows'
// counts), 10,000 companions and 15,000 entries (fuel, toll, refund); each of the nine
// reports for the year into its dataset, beside the same statements through the plain
// client loop (support/laco_simples.h). The SAMU list of the year's sheets as well.
//
//   target: each under 3 s, at most 1.3x the plain loop.
#include "compara_rel.h"
#include "reports/care/f_rel_pacientes_samu.h"
#include "reports/care/f_rel_viagens.h"
#include "support/leitura.h"
#include "support/pequeno.h"

using namespace vel;
using bench::ComparaRel;

namespace {

void Acrescenta() {
  static const bool feito = [] {
    test::Leitura l(bench::SessaoAno().m.dbs.main);
    const std::string numeros = bench::kNumerosAno;
    l.Executa(
        "INSERT INTO VIAGEM (CD_VIAGEM, CD_UNIDADE, DT_SAIDA, DT_CHEGADA, KM_SAIDA, KM_CHEGADA, DESTINO_PRINCIPAL, "
        "CD_VEICULO, CD_MOTORISTA) SELECT 6000000 + X.I, 1, DATE '2025-01-01' + MOD(X.I, 365), "
        "DATE '2025-01-01' + MOD(X.I, 365), 10000 + X.I * 300, 10000 + X.I * 300 + MOD(X.I * 37, 400) - 20, "
        "DECODE(MOD(X.I, 5), 0, 'BELO HORIZONTE', 1, 'MONTES CLAROS', 2, 'HOSPITAL REGIONAL DO VALE', 3, "
        "'DIAMANTINA', 'CURVELO'), DECODE(MOD(X.I, 3), 0, '101', 1, '102', '103'), IIF(MOD(X.I, 2) = 0, '1', '2') FROM " +
        numeros + " WHERE X.I < " + std::to_string(vel::bench::Tamanho(5000)));
    l.Executa(
        "INSERT INTO VIAGEM_PASSAGEIROS (CD_VIAGEM, NMATRICULA, CONT, QTD_ACOM, FLG_FALTOU, FLG_IDA, FLG_VOLTA) SELECT "
        "6000000 + X.I / 8, 100000 + MOD(X.I, 60000), DECODE(MOD(X.I, 3), 0, 2, 1, 31, 32), MOD(X.I, 3), "
        "IIF(MOD(X.I, 10) = 0, 'S', 'N'), 'S', 'S' FROM " +
        numeros + " WHERE X.I < " + std::to_string(vel::bench::Tamanho(40000)));
    l.Executa(
        "INSERT INTO VIAGEM_ACOMPANHANTES (CD_VIAGEM, NMATRICULA, NM_ACOMPANHANTE, NMATRICULA_ACOMP, DS_PARENTESCO) "
        "SELECT 6000000 + X.I / 8, 100000 + MOD(X.I, 60000), 'ACOMPANHANTE ' || X.I, 100000 + MOD(X.I * 11 + 7, 60000), "
        "'Filho(a)' FROM " +
        numeros + " WHERE X.I < " + std::to_string(vel::bench::Tamanho(40000)) + " AND MOD(X.I, 4) = 1");
    l.Executa(
        "INSERT INTO VIAGEM_LANCTOS (CD_VIAGEM, CD_ITEM, CD_VIAGEM_TP_LANCTO, VLR_TOTAL, QTD_LITROS, VLR_UNITARIO, "
        "CD_NOTA, DE_FORNECEDOR) SELECT 6000000 + X.I / 3, 1 + MOD(X.I, 3), DECODE(MOD(X.I, 3), 0, 1, 1, 2, 4), "
        "50 + MOD(X.I, 300), IIF(MOD(X.I, 3) = 0, 40, NULL), IIF(MOD(X.I, 3) = 0, 5.5, NULL), 'N' || X.I, "
        "'FORNECEDOR ' || MOD(X.I, 20) FROM " +
        numeros + " WHERE X.I < " + std::to_string(vel::bench::Tamanho(15000)));
    l.Executar("SET STATISTICS INDEX IX_VIAGEM_DT_SAIDA; SET STATISTICS INDEX IX_VIAGEM_PASSAGEIROS_NMAT;");
    return true;
  }();
  (void)feito;
}

void BM_ViagensAno(benchmark::State& state) {
  Acrescenta();
  const int item = static_cast<int>(state.range(0));
  ComparaRel(
      state, "frmRel_Viagens", &frmRel_Viagens,
      [item](TfrmRel_Viagens& f) {
        f.edDe.SetDate(EncodeDate(2025, 1, 1));
        f.edAte.SetDate(EncodeDate(2025, 12, 31));
        f.cbEscolha.SetItemIndex(item);
        f.cbIndicador.SetItemIndex(3);
      },
      "a report of the nine for 5,000 trips of 2025 (40,000 passengers, 15,000 entries): target razao <= 1.3, "
      "under 3 s");
}
BENCHMARK(BM_ViagensAno)->DenseRange(0, 8)->Unit(benchmark::kMillisecond)->Iterations(vel::bench::Vezes(3));

void BM_SamuAno(benchmark::State& state) {
  ComparaRel(
      state, "frmRel_Pacientes_SAMU", &frmRel_Pacientes_SAMU,
      [](TfrmRel_Pacientes_SAMU& f) {
        f.edData1.SetDate(EncodeDate(2025, 1, 1));
        f.edData2.SetDate(EncodeDate(2025, 12, 31));
        f.edCD_MEDICO.SetText("");
      },
      "the SAMU sheets of the year at unit 1: target razao <= 1.3, under 3 s");
}
BENCHMARK(BM_SamuAno)->Unit(benchmark::kMillisecond)->Iterations(vel::bench::Vezes(3));

}  // namespace

VEL_BENCH_MAIN();
