// The prescription monitor's day lists (schedule kinds 7 and 26) and the observation
// monitor's (23, 25) of one unit and one day holding 10,000 doses, among 2,000,000 doses
// of 20 units over 10 days (20,000 sheets and prescriptions of 100 doses each), and of a
// realistic day of one unit (600 sheets, 200 of them with a prescription of 10 doses:
// 2,000 doses), read through the session's query dataset as the monitors read them;
// beside each the same statement through the plain client loop (support/laco_simples.h).
// The screens filter and search the whole day (and the prescription monitor sorts it),
// so they read it whole: no first rows.
#include <benchmark/benchmark.h>

#include <chrono>

#include "model/model_teste.h"
#include "model/u_classe_fichaatendimento_cronograma.h"
#include "support/laco_simples.h"
#include "support/pequeno.h"

using namespace vel;

namespace {

struct Base {
  test::Databases dbs = test::FreshDatabases(true);
  std::unique_ptr<test::Leitura> dm;
  Base() {
    dm = std::make_unique<test::Leitura>(dbs.main);
    dm->Executar(
        "SET TERM ^ ;"
        "EXECUTE BLOCK AS DECLARE P INTEGER = 0; DECLARE D INTEGER; DECLARE U INTEGER; DECLARE DIA DATE; "
        "DECLARE N INTEGER = 0; BEGIN "
        "  U = 1000; WHILE (U < 1020) DO BEGIN "
        "    INSERT INTO CADUNI (CD_UNIDADE, NOMEFANTASIA) VALUES (:U, 'UNIDADE ' || :U); U = U + 1; END "
        "  WHILE (P < " +
        std::to_string(vel::bench::Tamanho(20000)) +
        ") DO BEGIN "
        "    U = 1000 + MOD(P, 20); DIA = DATEADD(DAY, MOD(P / 20, 10), DATE '2026-03-01'); "
        "    INSERT INTO FICHAATENDIMENTO (CD_UNIDADE, NFICHA, DATA, HORA, NMATRICULA, FLG_OBSERVACAO) "
        "      VALUES (:U, 500000 + :P, :DIA, '07:00', 1, CASE WHEN MOD(:P, 7) = 0 THEN 'S' ELSE 'N' END);"
        "    INSERT INTO FICHAATENDIMENTO_PRESCRICAO (ID_PRESCRICAO, ID_PRESCRICAO_GRUPO, CD_UNIDADE, NFICHA, FLG_TIPO, "
        "      CADPRO, QUAN_DOSE, REPETIR, TIPO_INTERVALO, CD_MEDICO) VALUES (1000000 + :P, 1000000 + :P / 2, :U, "
        "      500000 + :P, 'M', '001.002.001', 1, 100, 'M', '0000001');"
        "    D = 0; WHILE (D < 100) DO BEGIN "
        "      INSERT INTO FICHAATENDIMENTO_CRONOGRAMA (ID_CRONOGRAMA, ID_PRESCRICAO, ID_PRESCRICAO_GRUPO, DATA, HORA, "
        "        CADPRO, QUAN_DOSE, FLG_OK, FLG_CONDICIONAL) VALUES (10000000 + :N, 1000000 + :P, 1000000 + :P / 2, :DIA, "
        "        DATEADD(MINUTE, :D * 10, TIME '00:00'), '001.002.001', 1, CASE WHEN MOD(:D, 3) = 0 THEN 'S' END, "
        "        CASE WHEN MOD(:D, 50) = 49 THEN 'S' ELSE 'N' END);"
        "      N = N + 1; D = D + 1; END "
        "    P = P + 1; END "
        "END^"
        "SET TERM ; ^");
    // Unit 1020 on 2026-03-01: 600 sheets, one in three with a prescription of 10 doses
    // every hour and a half (one in seven sheets in observation).
    dm->Executar(
        "SET TERM ^ ;"
        "EXECUTE BLOCK AS DECLARE P INTEGER = 0; DECLARE D INTEGER; DECLARE N INTEGER = 0; BEGIN "
        "  INSERT INTO CADUNI (CD_UNIDADE, NOMEFANTASIA) VALUES (1020, 'UNIDADE 1020'); "
        "  WHILE (P < 600) DO BEGIN "
        "    INSERT INTO FICHAATENDIMENTO (CD_UNIDADE, NFICHA, DATA, HORA, NMATRICULA, FLG_OBSERVACAO) "
        "      VALUES (1020, 600000 + :P, DATE '2026-03-01', '07:00', 1, CASE WHEN MOD(:P, 7) = 0 THEN 'S' ELSE 'N' END);"
        "    IF (MOD(P, 3) = 0) THEN BEGIN "
        "      INSERT INTO FICHAATENDIMENTO_PRESCRICAO (ID_PRESCRICAO, ID_PRESCRICAO_GRUPO, CD_UNIDADE, NFICHA, FLG_TIPO, "
        "        CADPRO, QUAN_DOSE, REPETIR, TIPO_INTERVALO, CD_MEDICO) VALUES (2000000 + :P, 2000000 + :P, 1020, "
        "        600000 + :P, 'M', '001.002.001', 1, 10, 'M', '0000001');"
        "      D = 0; WHILE (D < 10) DO BEGIN "
        "        INSERT INTO FICHAATENDIMENTO_CRONOGRAMA (ID_CRONOGRAMA, ID_PRESCRICAO, ID_PRESCRICAO_GRUPO, DATA, HORA, "
        "          CADPRO, QUAN_DOSE, FLG_OK, FLG_CONDICIONAL) VALUES (30000000 + :N, 2000000 + :P, 2000000 + :P, "
        "          DATE '2026-03-01', DATEADD(MINUTE, :D * 90 + MOD(:P, 60), TIME '00:00'), '001.002.001', 1, "
        "          CASE WHEN MOD(:D, 3) = 0 THEN 'S' END, 'N');"
        "        N = N + 1; D = D + 1; END "
        "    END "
        "    P = P + 1; END "
        "END^"
        "SET TERM ; ^");
    dm->Executar("SET STATISTICS INDEX IX_FA_CRONOGRAMA_DATA; SET STATISTICS INDEX IX_FA_CRONOGRAMA_PRESCRICAO;");
  }
};

Base& Dados() {
  static Base b;
  return b;
}

// The first argument is the unit: 1000 (10,000 doses that day) or 1020 (2,000).
// `cliente`: the statement without its ORDER BY, sorted by the client dataset on
// DATA;HORA, as the prescription monitor reads its day; else the engine sorts.
void Dia(benchmark::State& st, int Tipo, bool cliente, const char* rotulo = nullptr) {
  Base& b = Dados();
  const int unidade = static_cast<int>(st.range(0));
  const test::Parametros ps{{"CD_UNIDADE", unidade}, {"DATA", test::Data(2026, 3, 1)}};
  const std::string sql = cliente ? CronogramaDiaSemOrdem(Tipo) : TFichaatendimento_cronograma.Get_SQL(Tipo);
  size_t linhas = 0;
  auto lista = [&] {
    TClientDataSet cds(b.dm.get(), "cdsCronoM");
    if (cliente) cds.SetIndexFieldNames("DATA;HORA");
    b.dm->cdsGet_Data.SetCommandText(sql);
    for (const auto& [nome, valor] : ps) b.dm->cdsGet_Data.Params.ParamByName(nome).SetValue(valor);
    b.dm->cdsGet_Data.OpenSetDataTo(cds);
    cds.First();
    linhas = static_cast<size_t>(cds.RecordCount());
  };
  bench::Comparacao cmp(b.dbs.main, bench::Captura(lista));
  for (auto _ : st) cmp.Vez(st, lista);
  st.counters["linhas"] = static_cast<double>(linhas);
  cmp.Conta(st);
  st.SetLabel(rotulo            ? rotulo
              : unidade == 1000 ? "10,000 doses among 2,000,000: target razao <= 1.3"
                                : "a realistic day, 2,000 doses: target under 20 ms, razao <= 1.3");
}

void BM_MonitorTipo7(benchmark::State& st) { Dia(st, 7, true); }
void BM_MonitorTipo26(benchmark::State& st) { Dia(st, 26, true); }
// Information: the same days sorted by the engine (laco_ms then holds its sort).
void BM_MonitorTipo7OrdemNoMotor(benchmark::State& st) { Dia(st, 7, false, "information: sorted by the engine"); }
void BM_MonitorTipo26OrdemNoMotor(benchmark::State& st) { Dia(st, 26, false, "information: sorted by the engine"); }
void BM_ObservacaoTipo23(benchmark::State& st) { Dia(st, 23, false); }
void BM_ObservacaoTipo25(benchmark::State& st) { Dia(st, 25, false); }

// Each line over the day of 10,000 doses and the realistic day of 2,000, ten times.
void Linhas(benchmark::internal::Benchmark* b) {
  b->Arg(1000)->Arg(1020)->Unit(benchmark::kMillisecond)->Iterations(vel::bench::Vezes(10))->UseRealTime();
}

}  // namespace

BENCHMARK(BM_MonitorTipo7)->Apply(Linhas);
BENCHMARK(BM_MonitorTipo26)->Apply(Linhas);
BENCHMARK(BM_MonitorTipo7OrdemNoMotor)->Apply(Linhas);
BENCHMARK(BM_MonitorTipo26OrdemNoMotor)->Apply(Linhas);
BENCHMARK(BM_ObservacaoTipo23)->Apply(Linhas);
BENCHMARK(BM_ObservacaoTipo25)->Apply(Linhas);
VEL_BENCH_MAIN();
