// The two lists of the agents' registrations browser over a municipality of 100,000
// patients and 28,000 households: one agent's micro-area (200 households, 700
// patients) and every agent of a unit (3,000 households, 10,000 patients), through
// the session's read road (cdsGet_Data and OpenSetDataTo into the screen's lists);
// beside each the same statements, captured from that run, through the plain client
// loop (support/laco_simples.h).
#include <benchmark/benchmark.h>

#include <string>

#include "data/u_uniclientdataset.h"
#include "esus/u_cadastros_esus.h"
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
    // Unit 50 covers segment 50, area 5000: 15 micro-areas of 200 households and 700
    // patients each (3,000 and 10,500), an agent for each; the rest of the municipality,
    // 25,000 households and 89,500 patients, is covered by other units.
    l.Executa("UPDATE OR INSERT INTO CADUNI (CD_UNIDADE, NOMEFANTASIA) VALUES (50, 'UNIDADE 50') MATCHING (CD_UNIDADE)");
    l.Executa("INSERT INTO CADUNI_PSF (CD_UNIDADE, SEGMENTO, AREA) VALUES (50, '50', '5000')");
    l.Executa(
        "EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < 15) DO BEGIN "
        "INSERT INTO CADMEDICO (CD_MEDICO, NOME, FLG_ATIVO) VALUES (LPAD(900 + :I, 7, '0'), 'AGENTE ' || :I, 'T'); "
        "INSERT INTO UNIDADE_PROF_ESPEC (CD_UNIDADE, CD_MEDICO, CD_ESPEC, INE, AREA, MICROAREA) VALUES (50, "
        "LPAD(900 + :I, 7, '0'), '004', '0000005000', '5000', LPAD(:I + 1, 2, '0')); I = I + 1; END END");
    l.Executa("EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < " + std::to_string(vel::bench::Tamanho(28000)) +
              ") DO BEGIN "
              "INSERT INTO DOMICILIO (SEGMENTO, AREA, MICROAREA, FAMILIA, TP_IMOVEL, ENDERECO, NUMERO, CD_BAIRRO, "
              "CD_RESPONSAVEL) VALUES (IIF(:I < 3000, '50', '60'), IIF(:I < 3000, '5000', LPAD(MOD(:I, 90), 4, '0')), "
              "LPAD(1 + MOD(:I, 15), 2, '0'), LPAD(1 + :I / 15, 4, '0'), 'Domicílio', 'RUA ' || MOD(:I, 400), MOD(:I, 900), "
              "'00001', 200000 + :I * 3); I = I + 1; END END");
    // Three or four patients a household (the first its head), and 5,500 more without one.
    l.Executa("EXECUTE BLOCK AS DECLARE I INTEGER = 0; DECLARE H INTEGER; BEGIN WHILE (I < " +
              std::to_string(vel::bench::Tamanho(100000)) +
              ") DO BEGIN "
              "H = IIF(:I < 94500, :I / 3, -1); "
              "INSERT INTO CADSOCIAL (NMATRICULA, NOME, SEXO, DATANASCIMENTO, NCARTAO, SEGMENTO, AREA, MICROAREA, FAMILIA, "
              "ESUS_RESP_FAMILIA, ESUS_SITUACAO, FLG_FLUTUANTE) VALUES (200000 + :I, 'PACIENTE ' || :I, IIF(MOD(:I, 2) = 0, "
              "'F', 'M'), DATEADD(-MOD(:I, 30000) DAY TO DATE '2031-01-01'), '7000000' || LPAD(:I, 8, '0'), "
              "IIF(:H < 0, NULL, IIF(:H < 3500, '50', '60')), IIF(:H < 0, NULL, IIF(:H < 3500, '5000', "
              "LPAD(MOD(:H, 90), 4, '0'))), IIF(:H < 0, NULL, LPAD(1 + MOD(MINVALUE(:H, 27999), 15), 2, '0')), "
              "IIF(:H < 0, NULL, LPAD(1 + MINVALUE(:H, 27999) / 15, 4, '0')), IIF(MOD(:I, 3) = 0, 'S', 'N'), 'S', 'F'); "
              "I = I + 1; END END");
    l.Executar("SET STATISTICS INDEX PK_DOMICILIO; SET STATISTICS INDEX PK_CADSOCIAL;");
    return d;
  }();
  return dbs;
}

// The first argument: 1 one agent's micro-area, 0 every agent of the unit.
void BM_ListasCadastros(benchmark::State& state) {
  const bool agente = state.range(0) == 1;
  test::Leitura l(Bancos().main);
  cadastros_esus::TFiltro f;
  f.Unidade = 50;
  if (agente) {
    f.Segmento = "50";
    f.Area = "5000";
    f.MicroArea = "03";
  }
  const TConsultaPesquisa d = cadastros_esus::Domicilios(f), p = cadastros_esus::Pacientes(f);
  int linhas = 0;
  auto lista = [&] {
    linhas = 0;
    for (const TConsultaPesquisa* q : {&d, &p}) {
      l.cdsGet_Data.Close();
      l.cdsGet_Data.SetCommandText(q->SQL);
      for (const auto& [n, v] : q->Parametros) l.cdsGet_Data.Params.ParamByName(n).SetValue(v);
      TClientDataSet cds(&l, "cdsLista");
      l.cdsGet_Data.OpenSetDataTo(cds);
      cds.SetIndexFieldNames(q->Indice);  // the screen's order
      linhas += cds.RecordCount();
    }
    benchmark::DoNotOptimize(linhas);
  };
  bench::Comparacao cmp(Bancos().main, bench::Captura(lista));
  for (auto _ : state) cmp.Vez(state, lista);
  state.counters["linhas"] = linhas;
  cmp.Conta(state);
  state.SetLabel(agente ? "one agent, 200 households + 700 patients: target under 20 ms, razao <= 1.3"
                        : "every agent, 3,000 households + 10,500 patients: target under 500 ms, razao <= 1.3");
}
BENCHMARK(BM_ListasCadastros)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->Apply(vel::bench::TempoMinimo<2000>);

}  // namespace

VEL_BENCH_MAIN();
