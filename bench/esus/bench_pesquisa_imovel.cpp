// The property search of the territorial visits over a municipality of 200,000
// households, 5,000 of them in the territory of unit 50 (20 micro-areas, an agent's
// posting on each): the whole territory (the search the dialog runs on show), one
// street's prefix, and one agent's properties, through the session's read road
// (cdsGet_Data and OpenSetDataTo into the dialog's list); beside each the same
// statement through the plain client loop (support/laco_simples.h). Beside them, the
// engine's own floor: the unit's rows read with nothing else.
#include <benchmark/benchmark.h>

#include <string>

#include "data/u_uniclientdataset.h"
#include "esus/f_pesq_imovel.h"
#include "support/laco_simples.h"
#include "support/leitura.h"
#include "support/test_databases.h"
#include "support/pequeno.h"

using namespace vel;

namespace {

test::Databases& Bancos() {
  static test::Databases dbs = [] {
    test::Databases d = test::FreshDatabases();
    test::Leitura l(d.main);
    l.Executa("UPDATE OR INSERT INTO CADUNI (CD_UNIDADE, NOMEFANTASIA) VALUES (50, 'UNIDADE 50') MATCHING (CD_UNIDADE)");
    l.Executa("INSERT INTO CADUNI_PSF (CD_UNIDADE, SEGMENTO, AREA) VALUES (50, '50', '5000')");
    l.Executa("INSERT INTO REGIAO (CD_BAIRRO, DESCRICAO) VALUES ('50001', 'BAIRRO DA UNIDADE 50')");
    l.Executa(
        "EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < 20) DO BEGIN "
        "INSERT INTO CADMEDICO (CD_MEDICO, NOME, FLG_ATIVO) VALUES (LPAD(900 + :I, 7, '0'), 'AGENTE ' || :I, 'T'); "
        "INSERT INTO UNIDADE_PROF_ESPEC (CD_UNIDADE, CD_MEDICO, CD_ESPEC, INE, AREA, MICROAREA) VALUES (50, "
        "LPAD(900 + :I, 7, '0'), '004', '0000005000', '5000', LPAD(:I + 1, 2, '0')); I = I + 1; END END");
    // Unit 50's 5,000 properties, then 195,000 of the other units' areas.
    l.Executa(
        "EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < " + std::to_string(vel::bench::Tamanho(200000)) +
        ") DO BEGIN "
        "INSERT INTO DOMICILIO (SEGMENTO, AREA, MICROAREA, FAMILIA, TP_IMOVEL, ENDERECO, NUMERO, CD_BAIRRO) VALUES "
        "(IIF(:I < 5000, '50', '60'), IIF(:I < 5000, '5000', LPAD(MOD(:I, 900), 4, '0')), LPAD(1 + MOD(:I, 20), 2, '0'), "
        "LPAD(IIF(:I < 5000, :I / 20, :I / 900), 4, '0'), IIF(MOD(:I, 10) = 0, 'Comércio', 'Domicílio'), 'RUA ' || MOD(:I, 250), "
        "MOD(:I, 900), IIF(:I < 5000, '50001', '00001')); I = I + 1; END END");
    l.Executar("SET STATISTICS INDEX PK_DOMICILIO;");
    return d;
  }();
  return dbs;
}

// The first argument: 0 the whole territory, 1 a street's prefix, 2 one agent's properties.
void BM_PesquisaImovel(benchmark::State& state) {
  test::Leitura l(Bancos().main);
  TfrmPesq_Imovel::TFiltros f;
  f.Unidade = 50;
  if (state.range(0) == 1) f.Endereco = "RUA 12";
  if (state.range(0) == 2) f.Medico = "0000903";
  const TConsultaPesquisa q = TfrmPesq_Imovel::Consulta(f);
  int linhas = 0;
  auto pesquisa = [&] {
    l.cdsGet_Data.Close();
    l.cdsGet_Data.SetCommandText(q.SQL);
    for (const auto& [n, v] : q.Parametros) l.cdsGet_Data.Params.ParamByName(n).SetValue(v);
    TClientDataSet cds(&l, "cdsPesquisa");
    l.cdsGet_Data.OpenSetDataTo(cds);
    linhas = cds.RecordCount();
    benchmark::DoNotOptimize(linhas);
  };
  bench::Comparacao cmp(Bancos().main, bench::Captura(pesquisa));
  for (auto _ : state) cmp.Vez(state, pesquisa);
  state.counters["linhas"] = linhas;
  cmp.Conta(state);
  state.SetLabel("a unit's 5,000 properties among 200,000: target under 15 ms, razao <= 1.3");
}
BENCHMARK(BM_PesquisaImovel)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->Apply(vel::bench::TempoMinimo<2000>);

// What the engine alone takes for the unit's 5,000 rows, through the plain loop, with
// no join, filter or order: 0 only counted, 1 one column each, 2 every column of
// DOMICILIO. The search cannot take less than the last.
void BM_PisoDomicilios(benchmark::State& state) {
  static const char* const kSql[] = {
      "SELECT COUNT(*) FROM DOMICILIO D WHERE D.SEGMENTO = ? AND D.AREA = ?",
      "SELECT D.FAMILIA FROM DOMICILIO D WHERE D.SEGMENTO = ? AND D.AREA = ?",
      "SELECT D.* FROM DOMICILIO D WHERE D.SEGMENTO = ? AND D.AREA = ?",
  };
  bench::LacoSimples laco(
      Bancos().main, {{Bancos().main, kSql[state.range(0)], {Variant(std::string("50")), Variant(std::string("5000"))}}});
  long linhas = 0;
  for (auto _ : state) linhas = laco.Executa().linhas;
  state.counters["linhas"] = static_cast<double>(linhas);
}
BENCHMARK(BM_PisoDomicilios)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->Apply(vel::bench::TempoMinimo<1000>);

}  // namespace

VEL_BENCH_MAIN();
