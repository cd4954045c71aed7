// The prescription monitor's day lists (schedule kinds 7 and 26) and the observation
// monitor's (23, 25) of one unit and one day
// holding 10,000 doses, among 2,000,000 doses of 20 units over 10 days (20,000 sheets and
// prescriptions of 100 doses each), read through the session's query dataset as the
// monitor reads them.
#include <benchmark/benchmark.h>

#include "model/model_teste.h"
#include "model/u_classe_fichaatendimento_cronograma.h"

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
        "  WHILE (P < 20000) DO BEGIN "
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
    dm->Executar("SET STATISTICS INDEX IX_FA_CRONOGRAMA_DATA; SET STATISTICS INDEX IX_FA_CRONOGRAMA_PRESCRICAO;");
  }
};

Base& Dados() {
  static Base b;
  return b;
}

void Dia(benchmark::State& st, int Tipo) {
  Base& b = Dados();
  const test::Parametros ps{{"CD_UNIDADE", 1000}, {"DATA", test::Data(2026, 3, 1)}};
  const std::string sql = TFichaatendimento_cronograma.Get_SQL(Tipo);
  size_t linhas = 0;
  for (auto _ : st) {
    auto cds = test::Abrir(*b.dm, sql, ps);
    linhas = static_cast<size_t>(cds->RecordCount());
  }
  st.counters["linhas"] = static_cast<double>(linhas);
  st.SetLabel("target: under 20 ms (10,000 doses that day among 2,000,000)");
}

void BM_MonitorTipo7(benchmark::State& st) { Dia(st, 7); }
void BM_MonitorTipo26(benchmark::State& st) { Dia(st, 26); }
void BM_ObservacaoTipo23(benchmark::State& st) { Dia(st, 23); }
void BM_ObservacaoTipo25(benchmark::State& st) { Dia(st, 25); }

}  // namespace

BENCHMARK(BM_MonitorTipo7)->Unit(benchmark::kMillisecond)->Iterations(10)->UseRealTime();
BENCHMARK(BM_MonitorTipo26)->Unit(benchmark::kMillisecond)->Iterations(10)->UseRealTime();
BENCHMARK(BM_ObservacaoTipo23)->Unit(benchmark::kMillisecond)->Iterations(10)->UseRealTime();
BENCHMARK(BM_ObservacaoTipo25)->Unit(benchmark::kMillisecond)->Iterations(10)->UseRealTime();
BENCHMARK_MAIN();
