// The e-SUS attendance form's list among 2,000,000 encounter sheets of 100 units over
// 100 days (200 a unit a day): a unit's day with its two counts, a 20-day period of
// 4,000 sheets until its first 100 rows and the counts, and the seven keyed reads of
// one row, each through the session's read road (cdsGet_Data), beside the same
// statements through the plain client loop (support/laco_simples.h).
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "data/u_uniclientdataset.h"
#include "esus/u_atendimentos_esus.h"
#include "model/u_classe_cidficha.h"
#include "model/u_classe_fichaatendimento.h"
#include "model/u_classe_fichaatendimento_esus.h"
#include "model/u_classe_fichaatendimento_vacina.h"
#include "model/u_classe_procedesus.h"
#include "model/u_classe_procedficha.h"
#include "model/u_classe_producao.h"
#include "platform/core/datetime.h"
#include "platform/db/connection.h"
#include "platform/text/format.h"
#include "support/laco_simples.h"
#include "support/leitura.h"
#include "support/test_databases.h"
#include "support/pequeno.h"

using namespace vel;

namespace {

const int kFichas = vel::bench::Tamanho(2000000);
constexpr int kUnidades = 100, kDias = 100;

test::Databases& Bancos() {
  static test::Databases dbs = [] {
    test::Databases d = test::FreshDatabases();
    test::Leitura l(d.main);
    l.Executa("EXECUTE BLOCK AS DECLARE U INTEGER = 1; BEGIN WHILE (U <= " + std::to_string(kUnidades) +
              ") DO BEGIN UPDATE OR INSERT INTO CADUNI (CD_UNIDADE, NOMEFANTASIA) VALUES (:U, 'UNIDADE ' || :U) "
              "MATCHING (CD_UNIDADE); U = U + 1; END END");
    l.Executa(
        "UPDATE OR INSERT INTO TIPOFICHA (CD_TIPOFICHA, TIPOFICHA, FLG_FICHA_ESUS) VALUES ('B1', 'INDIVIDUAL', 'AI') "
        "MATCHING (CD_TIPOFICHA)");
    l.Executa(
        "UPDATE OR INSERT INTO TIPOFICHA (CD_TIPOFICHA, TIPOFICHA, FLG_FICHA_ESUS) VALUES ('B2', 'ODONTO', 'AOI') "
        "MATCHING (CD_TIPOFICHA)");
    // Row I: unit 1 + I mod 100, day I / 100 mod 100 from 2031-01-01; one in four
    // complete, one in twenty absent, one in eight dental; one in ten exported.
    l.Executa("EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < " + std::to_string(kFichas) +
              ") DO BEGIN "
              "INSERT INTO FICHAATENDIMENTO (CD_UNIDADE, NFICHA, DATA, HORA, NMATRICULA, CD_MEDICO, CD_ESPEC, "
              "CD_TIPOFICHA, CD_CARATER_ATEND, FLG_ESUS, CD_MOTIVO_FALTA) VALUES (1 + MOD(:I, " +
              std::to_string(kUnidades) + "), 1000000 + :I, DATE '2031-01-01' + MOD(:I / " + std::to_string(kUnidades) +
              ", " + std::to_string(kDias) +
              "), TIME '08:00' + MOD(:I, 600) * 60, 4, '0000001', '001', IIF(MOD(:I, 8) = 0, 'B2', 'B1'), '01', "
              "IIF(MOD(:I / 7, 4) = 0, 'S', 'N'), IIF(MOD(:I / 13, 20) = 0, 1, NULL)); "
              "IF (MOD(:I / 11, 10) = 0) THEN INSERT INTO HISTORICO_ESUS (CD_UNIDADE, NFICHA, DATA1, HORA1) VALUES "
              "(1 + MOD(:I, " +
              std::to_string(kUnidades) +
              "), 1000000 + :I, DATE '2031-04-20', TIME '12:00'); "
              "I = I + 1; END END");
    l.Executar("SET STATISTICS INDEX IX_FICHAATENDIMENTO_UNID_DATA; SET STATISTICS INDEX IX_FICHAATENDIMENTO_UNID_TIPO");
    return d;
  }();
  return dbs;
}

// The list of the first argument's days of unit 7 from 2031-03-01 and its two counts
// (carried by its rows); the second argument the list's packet (-1 the whole answer;
// 100 until the first 100 rows, as the form shows a search: the plain loop then reads
// the same first 100 rows).
void BM_ListaAtendimentosESUS(benchmark::State& state) {
  const int dias = static_cast<int>(state.range(0)), pacote = static_cast<int>(state.range(1));
  test::Leitura l(Bancos().main);
  TFiltroAtendimentosESUS f;
  f.Unidade = 7;
  f.Data1 = "01/03/2031";
  f.Data2 = FormatDateTime("dd/mm/yyyy", EncodeDate(2031, 3, 1) + (dias - 1));
  const TPesquisaAtendimentosESUS p = PesquisaAtendimentosESUS(f);
  int linhas = 0, lancadas = 0, faltas = 0;
  auto abre = [&](const std::string& sql, TClientDataSet& cds) {
    l.cdsGet_Data.Close();
    l.cdsGet_Data.SetCommandText(sql);
    for (const auto& [n, v] : p.Params) l.cdsGet_Data.Params.ParamByName(n).SetValue(v);
    l.cdsGet_Data.OpenSetDataTo(cds);
    l.cdsGet_Data.Close();
  };
  auto lista = [&] {
    TClientDataSet cds(&l, "cdsLista");
    cds.PacketRecords = pacote;
    abre(p.Sql, cds);
    const TContagensESUS n = ContaPesquisa(cds);
    lancadas = n.Lancadas;
    faltas = n.Faltas;
    if (pacote < 0) linhas = cds.RecordCount();
    benchmark::DoNotOptimize(linhas);
  };
  bench::Comparacao cmp(Bancos().main, bench::Captura(lista), std::max(pacote, 0));
  if (pacote > 0) cmp.SoPrimeiras();
  for (auto _ : state) cmp.Vez(state, lista);
  state.counters["fichas"] = linhas;
  state.counters["lancadas"] = lancadas;
  state.counters["faltas"] = faltas;
  cmp.Conta(state);
  state.SetLabel(dias == 1    ? "200 of 2,000,000: target under 15 ms, razao <= 1.3"
                 : pacote > 0 ? "4,000 of 2,000,000, first 100 rows and counts: target under 40 ms, razao <= 1.3"
                              : "4,000 of 2,000,000 read whole, as the counter's timer reads them");
}
BENCHMARK(BM_ListaAtendimentosESUS)
    ->Args({1, -1})
    ->Args({20, 100})
    ->Args({20, -1})
    ->Unit(benchmark::kMillisecond)
    ->Apply(vel::bench::TempoMinimo<2000>);

// The seven datasets of a list row, by the sheet's key, in one attachment and one
// read-only transaction as the form reads them (CarregaFicha).
void BM_SeteLeiturasDaFicha(benchmark::State& state) {
  test::Leitura l(Bancos().main);
  const TClasse_Base* classes[] = {
      &TFichaatendimento,       &TProcedficha, &TCidficha, &TProducao, &TFichaatendimento_esus, &TProcedesus,
      &TFichaatendimento_vacina};
  auto le = [&] {
    TReadBatch leituras(l.Conexao);
    for (const TClasse_Base* c : classes) {
      TClientDataSet cds(&l, "cdsFicha");
      l.cdsGet_Data.Close();
      l.cdsGet_Data.SetCommandText(c->Get_SQL(2));
      l.cdsGet_Data.Params.ParamByName("CD_UNIDADE").SetValue(Variant(7));
      l.cdsGet_Data.Params.ParamByName("NFICHA").SetValue(Variant(1000000 + 5906));
      l.cdsGet_Data.OpenSetDataTo(cds);
      l.cdsGet_Data.Close();
    }
  };
  bench::Comparacao cmp(Bancos().main, bench::Captura(le));
  for (auto _ : state) cmp.Vez(state, le);
  cmp.Conta(state);
  state.SetLabel("seven keyed reads: target under 5 ms, razao <= 1.3");
}
BENCHMARK(BM_SeteLeiturasDaFicha)->Unit(benchmark::kMillisecond)->Apply(vel::bench::TempoMinimo<2000>);

}  // namespace

VEL_BENCH_MAIN();
