// The referral list and the appointments report over a municipality's year: the
// generated year's 30,000 guides doubled to 60,000 with 90,000 requested services, read
// in the first list kind and in the count by type and procedure; and March's 25,000
// consultation bookings of the current unit on the professional tab. Each is read into
// cdsRel through the session's read road beside the same statement through the plain
// client loop (support/laco_simples.h).
//
//   targets: the year's list under 5 s, the year's count under 2 s, the month's bookings
//            under 2 s, each at most 1.3x the plain loop.
#include "compara_rel.h"
#include "reports/care/f_rel_agendamento_consulta.h"
#include "reports/care/f_rel_encaminhamentos_solicitacoes.h"
#include "support/leitura.h"
#include "support/pequeno.h"

using namespace vel;
using bench::ComparaRel;

namespace {

// The year's second half of guides and the month's bookings, added once to the
// program's year (BENCH_NUM is the year's numbers table).
void Acrescenta() {
  static const bool feito = [] {
    test::Leitura l(bench::SessaoAno().m.dbs.main);
    const std::string numeros = bench::kNumerosAno;
    l.Executa(
        "INSERT INTO ENCAMINHAMENTO (ID_GUIA_ENCA, NMATRICULA, CD_ENCAM, DT_GUIA_ENCA, ID_ENCA_STATUS, CD_UNIDADE, "
        "CD_MEDICO, CD_ENCA_TIPO_VAGA, CD_DESTINO, DATA_AGENDADA, MEDICO_AGENDADO) "
        "SELECT 2000000 + X.I, 100000 + MOD(X.I * 17, 60000), 160 + MOD(X.I, 3), DATE '2025-01-01' + MOD(X.I, 365), "
        "IIF(MOD(X.I, 9) = 0, NULL, 1 + MOD(X.I, 3)), 1 + MOD(X.I, 2), IIF(MOD(X.I, 3) = 0, '0000001', '0000002'), "
        "IIF(MOD(X.I, 4) = 0, NULL, '02'), 1 + MOD(X.I, 2), IIF(MOD(X.I, 2) = 0, DATE '2025-01-15' + MOD(X.I, 350), "
        "NULL), IIF(MOD(X.I, 2) = 0, 'RICARDO TAVARES LOPES', NULL) FROM " +
        numeros + " WHERE X.I < " + std::to_string(vel::bench::Tamanho(30000)));
    l.Executa("INSERT INTO ENCA_PROCED (ID_GUIA_ENCA, ID_ITEM, CD_SERVICO) SELECT 2000000 + X.I, 1, 1 + MOD(X.I, 3) FROM " +
              numeros + " WHERE X.I < " + std::to_string(vel::bench::Tamanho(30000)));
    l.Executa(
        "INSERT INTO ENCA_PROCED (ID_GUIA_ENCA, ID_ITEM, CD_SERVICO) SELECT 2000000 + X.I, 2, 1 + MOD(X.I + 1, 3) "
        "FROM " +
        numeros + " WHERE X.I < " + std::to_string(vel::bench::Tamanho(30000)) + " AND MOD(X.I, 4) < 3");
    l.Executa(
        "INSERT INTO AGENDA (CD_AGENDA, CD_UNIDADE, NMATRICULA, CD_MEDICO, CD_ESPEC, CD_TIPO_VAGA, DATAAGEND, "
        "DATARETORNO, HORA, FLG_REALIZOU, FLG_SMS, ENTREGA_SMS, FONE, OBS) "
        "SELECT 3000000 + X.I, 1, 100000 + MOD(X.I * 11, 60000), IIF(MOD(X.I, 2) = 0, '0000001', '0000002'), '001', "
        "1 + MOD(X.I, 2), DATE '2025-02-15' + MOD(X.I, 30), DATE '2025-03-01' + MOD(X.I, 31), TIME '07:00' + "
        "MOD(X.I / 31, 40) * 900, IIF(MOD(X.I, 5) = 0, 'N', 'S'), IIF(MOD(X.I, 3) = 0, NULL, 'S'), "
        "IIF(MOD(X.I, 3) = 0, NULL, 'ENTREGUE'), '(38)99999-' || LPAD(MOD(X.I, 10000), 4, '0'), "
        "IIF(MOD(X.I, 7) = 0, 'RETORNO COM EXAMES', NULL) FROM " +
        numeros + " WHERE X.I < " + std::to_string(vel::bench::Tamanho(25000)));
    l.Executar(
        "SET STATISTICS INDEX IX_ENCAMINHAMENTO_DATA; SET STATISTICS INDEX PK_ENCA_PROCED; "
        "SET STATISTICS INDEX IX_AGENDA_UNID_DATA; SET STATISTICS INDEX IX_AGENDA_GUIA; "
        "SET STATISTICS INDEX IX_ENCA_HISTORICO_GUIA; SET STATISTICS INDEX IX_SADT_GUIA;");
    return true;
  }();
  (void)feito;
}

void AnoGuias(TfrmRel_Encaminhamentos_Solicitacoes& f, int modelo) {
  f.edDATA_DE.SetDate(EncodeDate(2025, 1, 1));
  f.edDATA_ATE.SetDate(EncodeDate(2025, 12, 31));
  f.cbNatureza.SetItemIndex(2);
  f.cbMODELO.SetItemIndex(modelo);
}

void BM_GuiasAnoLista(benchmark::State& state) {
  Acrescenta();
  ComparaRel(
      state, "frmRel_Encaminhamentos_Solicitacoes", &frmRel_Encaminhamentos_Solicitacoes,
      [](TfrmRel_Encaminhamentos_Solicitacoes& f) { AnoGuias(f, 0); },
      "60,000 guides of 2025, a row per service: target razao <= 1.3, under 5 s");
}
BENCHMARK(BM_GuiasAnoLista)->Unit(benchmark::kMillisecond)->Iterations(vel::bench::Vezes(3));

void BM_GuiasAnoResumo(benchmark::State& state) {
  Acrescenta();
  ComparaRel(
      state, "frmRel_Encaminhamentos_Solicitacoes", &frmRel_Encaminhamentos_Solicitacoes,
      [](TfrmRel_Encaminhamentos_Solicitacoes& f) { AnoGuias(f, 8); },
      "the count of 2025 by type and procedure: target razao <= 1.3, under 2 s");
}
BENCHMARK(BM_GuiasAnoResumo)->Unit(benchmark::kMillisecond)->Iterations(vel::bench::Vezes(3));

void BM_AgendamentosMesProfissional(benchmark::State& state) {
  Acrescenta();
  ComparaRel(
      state, "frmRel_Agendamento_Consulta", &frmRel_Agendamento_Consulta,
      [](TfrmRel_Agendamento_Consulta& f) {
        f.edData1.SetDate(EncodeDate(2025, 3, 1));
        f.edData2.SetDate(EncodeDate(2025, 3, 31));
        f.pgcFiltro.SetActivePageIndex(2);
      },
      "March's 25,000 bookings of the unit by professional: target razao <= 1.3, under 2 s");
}
BENCHMARK(BM_AgendamentosMesProfissional)->Unit(benchmark::kMillisecond)->Iterations(vel::bench::Vezes(3));

}  // namespace

VEL_BENCH_MAIN();
