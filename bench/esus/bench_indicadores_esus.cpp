// The condition hints of the e-SUS frame's individual sheet (I1, I2 syphilis and HIV,
// I3, I6, I7: six counts) of a patient with 400 encounters among 1,000,000 encounters
// of 2,500 patients over two years, each with its complement, through the session's
// read road (cdsGet_Data), beside the same statements through the plain client loop
// (support/laco_simples.h).
#include <benchmark/benchmark.h>

#include <string>

#include "data/u_uniclientdataset.h"
#include "esus/u_quadro_esus.h"
#include "platform/core/datetime.h"
#include "support/laco_simples.h"
#include "support/leitura.h"
#include "support/test_databases.h"
#include "support/pequeno.h"

using namespace vel;

namespace {

const int kFichas = vel::bench::Tamanho(1000000);
constexpr int kPacientes = 2500;

test::Databases& Bancos() {
  static test::Databases dbs = [] {
    test::Databases d = test::FreshDatabases();
    test::Leitura l(d.main);
    l.Executa(
        "UPDATE OR INSERT INTO CADUNI (CD_UNIDADE, NOMEFANTASIA, FLG_EXPORTA_ESUS_CDS) VALUES (1, 'UNIDADE 1', 'S') "
        "MATCHING (CD_UNIDADE)");
    l.Executa(
        "UPDATE OR INSERT INTO CADUNI (CD_UNIDADE, NOMEFANTASIA, FLG_EXPORTA_ESUS_CDS) VALUES (2, 'UNIDADE 2', 'N') "
        "MATCHING (CD_UNIDADE)");
    l.Executa(
        "UPDATE OR INSERT INTO TIPOFICHA (CD_TIPOFICHA, TIPOFICHA, FLG_FICHA_ESUS) VALUES ('B1', 'INDIVIDUAL', 'AI') "
        "MATCHING (CD_TIPOFICHA)");
    l.Executa(
        "UPDATE OR INSERT INTO TIPOFICHA (CD_TIPOFICHA, TIPOFICHA, FLG_FICHA_ESUS) VALUES ('B2', 'ODONTO', 'AOI') "
        "MATCHING (CD_TIPOFICHA)");
    // Patient 1 + I mod 2,500 (400 encounters each), a day of two years, one in ten
    // at the unit that does not export, one in eight dental.
    l.Executa(
        "EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < " + std::to_string(kFichas) +
        ") DO BEGIN "
        "INSERT INTO FICHAATENDIMENTO (CD_UNIDADE, NFICHA, DATA, HORA, NMATRICULA, CD_MEDICO, CD_ESPEC, CD_TIPOFICHA, "
        "CD_CARATER_ATEND, FLG_ESUS) VALUES (IIF(MOD(:I, 10) = 0, 2, 1), 1000000 + :I, DATE '2030-01-01' + MOD(:I / "
        "2500, 730), TIME '08:00', 1 + MOD(:I, " +
        std::to_string(kPacientes) +
        "), '0000001', '001', IIF(MOD(:I, 8) = 0, 'B2', 'B1'), '01', 'S'); "
        "INSERT INTO FICHAATENDIMENTO_ESUS (CD_UNIDADE, NFICHA, ESUS_S_HEMOGLOB, CD_PROCED1, ESUS_DUM, FLG_PROB_PRENATAL, "
        "CD_CID, ESUS_A_SIFILIS, ESUS_A_HIV) VALUES (IIF(MOD(:I, 10) = 0, 2, 1), 1000000 + :I, "
        "IIF(MOD(:I, 7) = 0, 'S', NULL), IIF(MOD(:I, 5) = 0, '0301100039', NULL), "
        "IIF(MOD(:I, 3) = 0, DATE '2029-12-01', NULL), IIF(MOD(:I, 6) = 0, 'S', NULL), IIF(MOD(:I, 9) = 0, 'Z34.9', NULL), "
        "IIF(MOD(:I, 11) = 0, 'S', NULL), IIF(MOD(:I, 13) = 0, 'S', NULL)); "
        "I = I + 1; END END");
    l.Executar("SET STATISTICS INDEX IX_FICHAATENDIMENTO_NMATRICULA");
    return d;
  }();
  return dbs;
}

// The patient's last encounter: 400 encounters, the hints over half a year and over
// the pregnancy since its DUM.
void BM_IndicadoresDoPaciente(benchmark::State& state) {
  test::Leitura l(Bancos().main);
  const int paciente = 7;
  // Row I is patient 1 + I mod 2,500 on 2030-01-01 + I / 2,500: the 400th is the last
  // (the 4th in the small run).
  const int ultima = kFichas / kPacientes - 1;
  const int nficha = 1000000 + ultima * kPacientes + (paciente - 1);
  const TDateTime data = EncodeDate(2030, 1, 1) + ultima;
  const TDateTime dum = data - 280;
  int total = 0;
  auto indicadores = [&] {
    total = 0;
    for (TIndicadorESUS i : {TIndicadorESUS::I7Hemoglobinas, TIndicadorESUS::I6AfericoesPA, TIndicadorESUS::I1PreNatais,
                             TIndicadorESUS::I2Sifilis, TIndicadorESUS::I2HIV, TIndicadorESUS::I3Odontologicas}) {
      const bool semestre = i == TIndicadorESUS::I7Hemoglobinas || i == TIndicadorESUS::I6AfericoesPA;
      l.cdsGet_Data.Close();
      l.cdsGet_Data.SetCommandText(SqlIndicador(i));
      for (TParam& p : l.cdsGet_Data.Params) p.Clear();
      if (TParam* p = l.cdsGet_Data.Params.FindParam("NMATRICULA")) p->SetValue(Variant(paciente));
      if (TParam* p = l.cdsGet_Data.Params.FindParam("NFICHA")) p->SetValue(Variant(nficha));
      l.cdsGet_Data.Params.ParamByName("INICIO").SetValue(Variant::FromDate(semestre ? data - 182 : dum));
      l.cdsGet_Data.Params.ParamByName("FIM").SetValue(Variant::FromDate(data));
      l.cdsGet_Data.Open();
      total += l.cdsGet_Data.Fields()[0]->AsInteger();
      l.cdsGet_Data.Close();
    }
    benchmark::DoNotOptimize(total);
  };
  bench::Comparacao cmp(Bancos().main, bench::Captura(indicadores));
  for (auto _ : state) cmp.Vez(state, indicadores);
  state.counters["contados"] = total;
  cmp.Conta(state);
  state.SetLabel("400 of 1,000,000 encounters: target under 20 ms, razao <= 1.3");
}
BENCHMARK(BM_IndicadoresDoPaciente)->Unit(benchmark::kMillisecond)->Apply(vel::bench::TempoMinimo<2000>);

}  // namespace

VEL_BENCH_MAIN();
