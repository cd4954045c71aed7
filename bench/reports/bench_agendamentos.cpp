// The waiting-list report over a municipality's year: 20,000 waiting entries of 2025 at
// the two units (one in four booked), every unit's entries by inclusion date, booked
// ones too, read into cdsRel through the session's read road beside the same statement
// through the plain client loop (support/laco_simples.h).
//
//   target: the year under 2 s, at most 1.3x the plain loop.
//
// The transport bookings' year: 40,000 bookings of 2025 with 15,000 companions, every
// unit's by departure date, read into cdsRel and counted (persons per row, pick-up
// address) beside the same statement through the plain loop.
//
//   target: under 3 s, at most 1.3x the plain loop.
#include "compara_rel.h"
#include "reports/care/f_rel_agendamento_transportes.h"
#include "reports/care/f_rel_lista_espera.h"
#include "support/leitura.h"
#include "support/pequeno.h"

using namespace vel;
using bench::ComparaRel;

namespace {

// The year's entries and their bookings, added once (BENCH_NUM is the year's numbers).
void Acrescenta() {
  static const bool feito = [] {
    test::Leitura l(bench::SessaoAno().m.dbs.main);
    const std::string numeros = bench::kNumerosAno;
    l.Executa(
        "INSERT INTO ESPERA (ID_ESPERA, NMATRICULA, CD_UNIDADE, CD_ESPEC, CD_MEDICO, CD_TIPO_VAGA, DT_LANCTO, "
        "FLG_PRIORIDADE, FLG_CONSULTA) SELECT 4000000 + X.I, 100000 + MOD(X.I * 7, 60000), 1 + MOD(X.I, 2), '001', "
        "IIF(MOD(X.I, 2) = 0, '0000001', '0000002'), 1 + MOD(X.I, 2), DATE '2025-01-01' + MOD(X.I, 365), "
        "DECODE(MOD(X.I, 5), 0, 'Urgente', 1, 'Alta', 2, 'Normal', 3, 'Baixa', 'Eletiva'), 'Primeira Consulta' FROM " +
        numeros + " WHERE X.I < " + std::to_string(vel::bench::Tamanho(20000)));
    l.Executa(
        "INSERT INTO AGENDA (CD_AGENDA, CD_UNIDADE, NMATRICULA, CD_MEDICO, CD_ESPEC, CD_TIPO_VAGA, DATAAGEND, "
        "DATARETORNO, HORA, ID_ESPERA) SELECT 4000000 + X.I, 1 + MOD(X.I, 2), 100000 + MOD(X.I * 7, 60000), "
        "IIF(MOD(X.I, 2) = 0, '0000001', '0000002'), '001', 1, DATE '2025-01-10' + MOD(X.I, 350), "
        "DATE '2025-01-20' + MOD(X.I, 340), TIME '08:00', 4000000 + X.I FROM " +
        numeros + " WHERE X.I < " + std::to_string(vel::bench::Tamanho(20000)) + " AND MOD(X.I, 4) = 0");
    l.Executar("SET STATISTICS INDEX IX_AGENDA_ESPERA; SET STATISTICS INDEX IX_ESPERA_UNIDADE_DATA;");
    return true;
  }();
  (void)feito;
}

void BM_ListaEsperaAno(benchmark::State& state) {
  Acrescenta();
  ComparaRel(
      state, "frmRel_Lista_Espera", &frmRel_Lista_Espera,
      [](TfrmRel_Lista_Espera& f) {
        f.edData1.SetDate(EncodeDate(2025, 1, 1));
        f.edData2.SetDate(EncodeDate(2025, 12, 31));
        f.chUnidadeAtual.SetChecked(false);
        f.chAgendados.SetChecked(true);
      },
      "20,000 waiting entries of 2025 at every unit: target razao <= 1.3, under 2 s");
}
BENCHMARK(BM_ListaEsperaAno)->Unit(benchmark::kMillisecond)->Iterations(vel::bench::Vezes(3));

// The year's bookings on the demo's drivers, vans and destinations; three in eight
// with a companion.
void AcrescentaTransportes() {
  static const bool feito = [] {
    test::Leitura l(bench::SessaoAno().m.dbs.main);
    const std::string numeros = bench::kNumerosAno;
    l.Executa(
        "INSERT INTO AGENDATRANSP (CD_AGENDATRANSP, NMATRICULA, CD_UNIDADE, DATAAGEND, DATA, HORA, DATASAIDA, HORASAIDA, "
        "DESTINO, CD_FUNC, CD_VEICULO, BUSCAR, ONDE_BUSCAR, OBSERVACAO, FLG_OCULTAR_OBS, FLG_REALIZOU) SELECT "
        "5000000 + X.I, 100000 + MOD(X.I * 7, 60000), 1 + MOD(X.I, 2), DATE '2025-01-01' + MOD(X.I, 358), "
        "DATE '2025-01-08' + MOD(X.I, 358), TIME '09:00', DATE '2025-01-08' + MOD(X.I, 358), "
        "IIF(MOD(X.I, 2) = 0, TIME '05:00', TIME '06:00'), DECODE(MOD(X.I, 4), 0, 2, 1, 3, 2, 31, 32), "
        "IIF(MOD(X.I, 2) = 0, '1', '2'), IIF(MOD(X.I, 2) = 0, '101', '102'), IIF(MOD(X.I, 3) = 0, 'T', 'F'), "
        "'PRAÇA DA MATRIZ', 'LEVAR DOCUMENTOS', IIF(MOD(X.I, 5) = 0, 'S', 'N'), IIF(MOD(X.I, 9) = 0, 'N', NULL) FROM " +
        numeros + " WHERE X.I < " + std::to_string(vel::bench::Tamanho(40000)));
    l.Executa(
        "INSERT INTO TRANSACOMP (CD_AGENDATRANSP, CD_TRANSACOMP, NMATRICULA_ACOMP, NM_ACOMPANHANTE) SELECT "
        "5000000 + X.I, 1, 100000 + MOD(X.I * 11, 60000), 'ACOMPANHANTE ' || X.I FROM " +
        numeros + " WHERE X.I < " + std::to_string(vel::bench::Tamanho(40000)) + " AND MOD(X.I, 8) < 3");
    l.Executar("SET STATISTICS INDEX IX_AGENDATRANSP_DATASAIDA;");
    return true;
  }();
  (void)feito;
}

void BM_TransportesAno(benchmark::State& state) {
  AcrescentaTransportes();
  ComparaRel(
      state, "frmRel_Agendamento_Transportes", &frmRel_Agendamento_Transportes,
      [](TfrmRel_Agendamento_Transportes& f) {
        f.edData1.SetDate(EncodeDate(2025, 1, 1));
        f.edData2.SetDate(EncodeDate(2025, 12, 31));
        f.cbFiltro.SetItemIndex(5);
      },
      "40,000 transport bookings of 2025 with 15,000 companions by departure, counted: target razao <= 1.3, under 3 s",
      [](TfrmRel_Agendamento_Transportes& f) { f.ContaPessoas(); });
}
BENCHMARK(BM_TransportesAno)->Unit(benchmark::kMillisecond)->Iterations(vel::bench::Vezes(3));

}  // namespace

VEL_BENCH_MAIN();
