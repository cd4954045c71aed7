// The indicator statements over a municipality: 60,000 registered patients, 400
// agents' postings, 1,200,000 sheets of three years with their e-SUS complements
// and 30,000 vaccination lines, for the second period of 2024. Each population, count
// and last-attendance statement through the session's read road (cdsGet_Data and OpenSetDataTo)
// beside the same statement through the plain client loop (support/laco_simples.h);
// and the pregnancy population with indicator 1's counts and filter sources together;
// indicator 1 computed from its tile in a session, and the walk over its rows alone;
// seven stored results loaded at a period change, and one patient evaluated again;
// indicators 4 and 6 from their tiles, and the merge of two population parts.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <chrono>

#include "data/u_uniclientdataset.h"
#include "frame/sessao_main.h"
#include "frame/u_dm.h"
#include "frame/u_registro_telas.h"
#include "indicators/f_painel_indicadores.h"
#include "indicators/u_avaliacao_indicadores_4_7.h"
#include "indicators/u_classe_previne_brasil.h"
#include "indicators/u_dm_indicadores.h"
#include "platform/core/clock.h"
#include "support_sessao/sessao.h"
#include "support/banco_guardado.h"
#include "support/laco_simples.h"
#include "support/leitura.h"
#include "support/test_databases.h"
#include "support/pequeno.h"

using namespace vel;

namespace {

const char* kDe = "01/05/2024";
const char* kAte = "31/08/2024";
const char* kDesde = "01/09/2023";

// The fixture's rows (a new shape needs a new version: the kept database is built again).
constexpr int kVersaoFixture = 3;

// A hundredth of the patients and sheets in the small run.
const int kPacientes = vel::bench::Tamanho(60000), kLote = vel::bench::Tamanho(100000);

void CriaMunicipio(const std::string& banco) {
  // The sheets' and patients' own indexes are built once after the load.
  bench::IndicesDesligados indices(banco,
                                   {"CADSOCIAL", "FICHAATENDIMENTO", "FICHAATENDIMENTO_ESUS", "FICHAATENDIMENTO_VACINA"});
  test::Leitura l(banco);
  // Twenty exporting units, each with twenty agents (area = unit, micro-areas 01..20).
  l.Executa(
      "EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < 20) DO BEGIN "
      "INSERT INTO CADUNI (CD_UNIDADE, NOMEFANTASIA, CNES, FLG_EXPORTA_ESUS_CDS) VALUES (100 + :I, 'UNIDADE ' || :I, "
      "3000000 + :I, 'S'); I = I + 1; END END");
  l.Executa(
      "EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < 400) DO BEGIN "
      "INSERT INTO CADMEDICO (CD_MEDICO, NOME) VALUES (LPAD(50000 + :I, 7, '0'), 'AGENTE ' || :I); "
      "INSERT INTO UNIDADE_PROF_ESPEC (CD_UNIDADE, CD_MEDICO, CD_ESPEC, INE, AREA, MICROAREA) VALUES (100 + :I / 20, "
      "LPAD(50000 + :I, 7, '0'), '004', LPAD(100 + :I / 20, 10, '0'), LPAD(:I / 20, 4, '0'), LPAD(MOD(:I, 20) + 1, 2, "
      "'0')); I = I + 1; END END");
  l.Executa(
      "EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < 20) DO BEGIN "
      "INSERT INTO UNIDADE_PROF_ESPEC (CD_UNIDADE, CD_MEDICO, CD_ESPEC, INE) VALUES (100 + :I, '0000003', '003', "
      "LPAD(100 + :I, 10, '0')); I = I + 1; END END");
  // Patients: half women, ages 0 to 82, a fifth hypertensive and a tenth diabetic by registration.
  l.Executa(
      "EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < " + std::to_string(kPacientes) +
      ") DO BEGIN "
      "INSERT INTO CADSOCIAL (NMATRICULA, NOME, SEXO, DATANASCIMENTO, NCARTAO, AREA, MICROAREA, ATIVO, ESUS_SITUACAO, "
      "ESUS_DT_ENVIO, ESUS_HIPERTENSO_ENVIO, ESUS_DIABETICO_ENVIO) VALUES (300000 + :I, 'PACIENTE ' || :I, "
      "IIF(MOD(:I, 2) = 0, 'F', 'M'), DATEADD(-MOD(:I * 7, 30000) DAY TO DATE '2024-08-31'), '7000000' || LPAD(:I, 8, "
      "'0'), LPAD(MOD(:I, 20), 4, '0'), LPAD(MOD(:I / 20, 20) + 1, 2, '0'), 'T', 'S', DATEADD(-MOD(:I, 700) DAY TO DATE "
      "'2024-08-31'), IIF(MOD(:I, 5) = 0, 'S', NULL), IIF(MOD(:I, 10) = 0, 'S', NULL)); I = I + 1; END END");
  // Sheets: 400 a patient-day spread over 1,095 days; kinds and complements by the number
  // (the prenatal ones, with their DUM, on women's individual and dental sheets, never on vaccination ones).
  // A transaction for each 100,000 sheets.
  for (int lote = 0; lote < 12; ++lote)
    l.Executa(
        "EXECUTE BLOCK AS DECLARE I INTEGER = " + std::to_string(lote * kLote) +
        "; DECLARE T VARCHAR(3); DECLARE C INTEGER; BEGIN "
        "WHILE (I < " +
        std::to_string((lote + 1) * kLote) +
        ") DO BEGIN "
        "T = IIF(MOD(:I, 25) = 0, '011', IIF(MOD(:I, 17) = 0, '006', '003')); "
        "C = IIF(MOD(:I, 50) = 8, 5, IIF(MOD(:I, 10) = 1, 2, IIF(MOD(:I, 20) = 3, 3, 1))); "
        "INSERT INTO FICHAATENDIMENTO (CD_UNIDADE, NFICHA, NMATRICULA, DATA, IDADE, CD_TIPOFICHA, CD_ESPEC, CD_MEDICO, "
        "FLG_ESUS, PRESSAO1, PRESSAO2) VALUES (100 + MOD(:I, 20), 100000 + :I, 300000 + MOD(:I * 7, " +
        std::to_string(kPacientes) + "), DATEADD(-MOD(:I, 1095) DAY TO DATE '2024-08-31'), MOD(:I * 7, " +
        std::to_string(kPacientes) +
        ") / 730, :T, IIF(:T = '006', '005', '003'), '0000003', 'S', "
        "IIF(:C = 2, 140, NULL), IIF(:C = 2, 90, NULL)); "
        "INSERT INTO FICHAATENDIMENTO_ESUS (CD_UNIDADE, NFICHA, CD_CIAP1, ESUS_DUM, ESUS_SEM_GESTACAO, CD_PROCED1, "
        "FAI_P_EXAMCOLO, ESUS_S_HEMOGLOB) VALUES (100 + MOD(:I, 20), 100000 + :I, :C, IIF(:C = 5, DATEADD(-MOD(:I, 1095) - "
        "70 DAY TO DATE '2024-08-31'), NULL), IIF(:C = 5, 10, NULL), IIF(:C = 2, '0301100039', NULL), IIF(MOD(:I, 97) = 0, "
        "'S', NULL), IIF(:C = 3 AND MOD(:I, 3) = 0, 'S', NULL)); "
        "IF (MOD(:I, 25) = 0 AND :I < " +
        std::to_string(kLote * 15 / 2) +
        ") THEN INSERT INTO FICHAATENDIMENTO_VACINA (CD_UNIDADE, NFICHA, CD_VACINA, "
        "CD_ESTRATEGIA, CD_DOSE) VALUES (100 + MOD(:I, 20), 100000 + :I, IIF(MOD(:I, 2) = 0, 42, 22), 1, 3); "
        "I = I + 1; END END");
}

// The module over the fixture (the panel's sessions open on it), made once and kept.
test::Modulo& Modulo() {
  static test::Modulo modulo{bench::BancoGuardado("indicadores", kVersaoFixture, CriaMunicipio)};
  return modulo;
}

test::Databases& Bancos() { return Modulo().dbs; }

struct Instrucao {
  const char* nome;
  std::string sql;
};

std::vector<Instrucao> Instrucoes() {
  std::vector<Instrucao> v;
  auto d = [&](const char* nome, int ind, int parte, const char* desde = kDesde) {
    v.push_back({nome, TIndicadores::Denominador(ind, 2024, parte, kDe, kAte, desde)});
  };
  auto n = [&](const char* nome, int ind, int parte, const char* desde = kDesde) {
    v.push_back({nome, TIndicadores::Numerador(ind, 2024, parte, "", kDe, kAte, desde, false)});
  };
  d("D1 gestantes", 1, 1);
  d("D4/1", 4, 1, "01/09/2021");
  d("D4/2", 4, 2, "01/09/2021");
  d("D5/1", 5, 1);
  d("D5/2", 5, 2);
  d("D5/3", 5, 3);
  d("D6/1", 6, 1);
  d("D6/2", 6, 2);
  d("D7/1", 7, 1);
  d("D7/2", 7, 2);
  n("N1/1", 1, 1);
  n("N1/2", 1, 2);
  n("N2/1", 2, 1);
  n("N2/2", 2, 2);
  n("N3", 3, 1);
  n("N4/2", 4, 2, "01/09/2021");
  n("N5/1", 5, 1);
  n("N5/2", 5, 2);
  n("N6/1", 6, 1);
  n("N6/3", 6, 3);
  n("N7/1", 7, 1);
  n("N7/2", 7, 2);
  n("N5/3", 5, 3);
  n("N5/4", 5, 4);
  n("N5/5", 5, 5);
  n("N6/2", 6, 2);
  // One woman's collections, as her re-evaluation counts them.
  v.push_back({"N4/1 one woman", TIndicadores::Numerador(4, 2024, 1, "300010", kDe, kAte, "01/09/2021", false)});
  // Each patient's last attendance of indicators 4 and 6 (7's is 6's).
  v.push_back({"F4 last attendances", TIndicadores::Filtro(4, 2024, kDe, kAte, "01/09/2021")});
  v.push_back({"F6 last attendances", TIndicadores::Filtro(6, 2024, kDe, kAte, kDesde)});
  return v;
}

void Abre(test::Leitura& l, const std::string& sql, int& linhas) {
  l.cdsGet_Data.Close();
  l.cdsGet_Data.SetCommandText(sql);
  TClientDataSet cds(&l, "cdsIndicador");
  l.cdsGet_Data.OpenSetDataTo(cds);
  linhas += cds.RecordCount();
}

// One statement (by its index in the list): the data layer beside the plain loop.
void BM_Instrucao(benchmark::State& state) {
  test::Leitura l(Bancos().main);
  const Instrucao i = Instrucoes()[state.range(0)];
  int linhas = 0;
  auto roda = [&] {
    linhas = 0;
    Abre(l, i.sql, linhas);
  };
  bench::Comparacao cmp(Bancos().main, bench::Captura(roda));
  for (auto _ : state) cmp.Vez(state, roda);
  state.counters["linhas"] = linhas;
  cmp.Conta(state);
  state.SetLabel(std::string(i.nome) + ": razao <= 1.3");
}
BENCHMARK(BM_Instrucao)->DenseRange(0, 28)->Unit(benchmark::kMillisecond)->Iterations(vel::bench::Vezes(3));

// The pregnancy population with indicator 1's two counts and both filter sources.
void BM_Gestantes(benchmark::State& state) {
  test::Leitura l(Bancos().main);
  const std::string sqls[] = {TIndicadores::Denominador(1, 2024, 1, kDe, kAte, kDesde),
                              TIndicadores::Numerador(1, 2024, 1, "", kDe, kAte, kDesde, false),
                              TIndicadores::Numerador(1, 2024, 2, "", kDe, kAte, kDesde, false),
                              TIndicadores::Filtro(1, 2024, kDe, kAte, kDesde),
                              TIndicadores::Filtro(2, 2024, kDe, kAte, kDesde)};
  int linhas = 0;
  for (auto _ : state) {
    linhas = 0;
    for (const auto& s : sqls) Abre(l, s, linhas);
  }
  state.counters["linhas"] = linhas;
  state.SetLabel("pregnancy population, counts and filters: target under 6 s");
}
BENCHMARK(BM_Gestantes)->Unit(benchmark::kMillisecond)->Iterations(vel::bench::Vezes(2));

// The panel on the fixture in the second period of 2024, with nothing computed.
struct Painel {
  TestClock relogio{EncodeDate(2024, 6, 10) + EncodeTime(9, 0, 0)};
  std::unique_ptr<TestClient> c = test::SessaoNaUnidade(Modulo());
  Painel() {
    c->Run([] { AbreTela({"ESUS_Indicadores", "frmESUS_Painel_Indicadores", 0}); });
    c->Check("chSomenteExportados", false);
  }
  // A new period for the panel: every list is read again.
  void Esquece() {
    c->Check("chSomenteExportados", true);
    c->Check("chSomenteExportados", false);
  }
};

// Tile 1 end to end: the population, both counts, both filter sources, the walk,
// the copy into the master, the stored result and the tile.
void BM_Indicador1(benchmark::State& state) {
  Painel p;
  int linhas = 0;
  for (auto _ : state) {
    state.PauseTiming();
    // The stored result of the last round would load instead of the computation.
    test::Leitura(Bancos().main).Executa("DELETE FROM ARQUIVOS_PREVINE");
    p.Esquece();
    state.ResumeTiming();
    p.c->Click("pnl1");
    p.c->Run([&] { linhas = dmInd().cdsI1.RecordCount(); });
  }
  state.counters["gestantes"] = linhas;
  state.SetLabel("indicator 1 from its tile: target under 8 s");
}
BENCHMARK(BM_Indicador1)->Unit(benchmark::kMillisecond)->Iterations(vel::bench::Vezes(2));

// The walk over the rows of indicator 1 with its lists loaded: lookups by key only.
void BM_Indicador1_Avaliacao(benchmark::State& state) {
  Painel p;
  int linhas = 0;
  p.c->Run([] {
    TfrmESUS_Painel_Indicadores& f = frmESUS_Painel_Indicadores();
    f.CarregaGestantes();
    f.I1_CarregaNumeradores();
  });
  for (auto _ : state) {
    p.c->Run([&] {
      TfrmESUS_Painel_Indicadores& f = frmESUS_Painel_Indicadores();
      TClientDataSet& c = dmInd().cdsIndicador;
      c.DisableControls();
      for (c.First(); !c.Eof(); c.Next()) f.I1_AvaliaPaciente(c);
      c.EnableControls();
      linhas = c.RecordCount();
    });
  }
  state.counters["gestantes"] = linhas;
  state.SetLabel("walk over the rows: target under 0.5 s");
}
BENCHMARK(BM_Indicador1_Avaliacao)->Unit(benchmark::kMillisecond)->Iterations(vel::bench::Vezes(3));

// Seven stored results of 15,000 rows, loaded with their filter lists by a period change.
// Each holds every column its grid shows, as a computed result does: a panel opened on
// the real result a benchmark before left stored binds its grid to them.
void BM_UltimasPrevias(benchmark::State& state) {
  Painel p;
  p.c->Run([] {
    TfrmESUS_Painel_Indicadores& f = frmESUS_Painel_Indicadores();
    for (int n = 1; n <= 7; ++n) {
      TClientDataSet& m = *dmInd().Mestre(n);
      dm().cdsGet_Data.Close();
      dm().cdsGet_Data.SetCommandText(
          "SELECT NMATRICULA, NOME, NCARTAO, DATANASCIMENTO, ESUS_DT_ENVIO, AREA, MICROAREA, CAST(DATANASCIMENTO AS "
          "DATE) AS DUM, CAST(DATANASCIMENTO + 280 AS DATE) AS DPP, CAST(1 AS INTEGER) AS QTD_CONSULTAS, CAST(1 AS "
          "INTEGER) AS QTD_ANTES_20, CAST(1 AS INTEGER) AS QTD_SIFILIS, CAST(1 AS INTEGER) AS QTD_HIV, CAST(1 AS INTEGER) "
          "AS QTD_ODONTOLOGICAS, CAST(1 AS INTEGER) AS QTD_CITOPATOLOGICOS, CAST('S' AS CHAR(1)) AS FLG_3D_PENTA, "
          "CAST('S' AS CHAR(1)) AS FLG_3D_POLIO, CAST('N' AS CHAR(1)) AS FLG_3D_HEXA, CAST('N' AS CHAR(1)) AS FLG_3D_ACE, "
          "CAST('N' AS CHAR(1)) AS FLG_3D_HB, CAST(1 AS INTEGER) AS QTD_AFERICOES_SEMESTRE1, CAST(1 AS INTEGER) AS "
          "QTD_AFERICOES_SEMESTRE2, CAST(1 AS INTEGER) AS QTD_SOLICITACOES, CAST('SIM' AS VARCHAR(3)) AS FLG_OK, "
          "CAST('UNIDADE 1' AS VARCHAR(80)) AS NM_UNIDADE_FO, CAST(1 AS INTEGER) AS QTD_GESTANTES, CAST(1 AS INTEGER) AS QTD_MULHERES, "
          "CAST(1 AS INTEGER) AS QTD_CRIANCAS, CAST(1 AS INTEGER) AS QTD_HIPERTENSOS, CAST(1 AS INTEGER) AS "
          "QTD_DIABETICOS, CAST(MOD(NMATRICULA, 2) AS INTEGER) AS QTD_CONTAR, CAST(100 + MOD(NMATRICULA, 20) AS INTEGER) "
          "AS CD_UNIDADE, CAST('UNIDADE ' || MOD(NMATRICULA, 20) AS VARCHAR(60)) AS NM_UNIDADE, CAST(MOD(NMATRICULA, "
          "400) AS VARCHAR(10)) AS CD_AGENTE, CAST('AGENTE ' || MOD(NMATRICULA, 400) AS VARCHAR(60)) AS NM_AGENTE, "
          "CAST(LPAD(MOD(NMATRICULA, 20), 10, '0') AS VARCHAR(10)) AS INE_AGENTE, CAST(100 + MOD(NMATRICULA, 20) AS "
          "INTEGER) AS CD_UNIDADE_FA, CAST('UNIDADE ' || MOD(NMATRICULA, 20) AS VARCHAR(60)) AS NM_UNIDADE_FA, "
          "CAST(MOD(NMATRICULA, 50) AS VARCHAR(10)) AS CD_MEDICO_FA, CAST('PROFISSIONAL ' || MOD(NMATRICULA, 50) AS "
          "VARCHAR(60)) AS NM_MEDICO_FA, CAST(LPAD(MOD(NMATRICULA, 20), 10, '0') AS VARCHAR(10)) AS INE_MEDICO_FA, "
          "CAST(LPAD(MOD(NMATRICULA, 20), 10, '0') AS VARCHAR(10)) AS INE_PREDOMINANTE, CAST('Numerador Ok' AS "
          "VARCHAR(200)) AS DE_PLANO, CAST('A' AS CHAR(1)) AS ORIGEM FROM CADSOCIAL ROWS 15000");
      dm().cdsGet_Data.OpenSetDataTo(m);
      f.GravaCache(f.NomeArquivoCache("I" + std::to_string(n)), m);
    }
  });
  int linhas = 0;
  for (auto _ : state) {
    p.Esquece();
    p.c->Run([&] {
      linhas = 0;
      for (int n = 1; n <= 7; ++n) linhas += dmInd().Mestre(n)->RecordCount();
    });
  }
  state.counters["linhas"] = linhas;
  state.SetLabel("seven stored results with their lists: target under 3 s");
}
BENCHMARK(BM_UltimasPrevias)->Unit(benchmark::kMillisecond)->Iterations(vel::bench::Vezes(3));

// One patient of indicator 1 evaluated again after a sheet was edited: its own counts
// read for that patient, the team and filter lists as the computation left them.
void BM_RecalculaPaciente(benchmark::State& state) {
  // Computed, not the stored rows of the loading benchmark.
  test::Leitura(Bancos().main).Executa("DELETE FROM ARQUIVOS_PREVINE");
  Painel p;
  p.c->Click("pnl1");
  for (auto _ : state) {
    p.c->Run([] { frmESUS_Painel_Indicadores().RecalculaPaciente(1); });
  }
  int erros = 0;
  p.c->Run([&] { erros = dmInd().cdsI1.FindField("DUM") ? 0 : 1; });
  state.counters["erros"] = erros;
  state.SetLabel("one patient evaluated again: target under 1 s");
}
BENCHMARK(BM_RecalculaPaciente)->Unit(benchmark::kMillisecond)->Iterations(vel::bench::Vezes(5));

// Tiles 4 and 6 end to end: both population parts, their merge, the count lists, the
// walk, the copy into the master, the stored result and the tile.
void Tile(benchmark::State& state, int n, const char* alvo) {
  Painel p;
  int linhas = 0;
  const std::string pnl = "pnl" + std::to_string(n);
  for (auto _ : state) {
    state.PauseTiming();
    // The stored result of the last round would load instead of the computation.
    test::Leitura(Bancos().main).Executa("DELETE FROM ARQUIVOS_PREVINE");
    p.Esquece();
    state.ResumeTiming();
    p.c->Click(pnl);
    p.c->Run([&] { linhas = dmInd().Mestre(n)->RecordCount(); });
  }
  state.counters["pacientes"] = linhas;
  state.SetLabel(alvo);
}
void BM_Indicador4(benchmark::State& state) { Tile(state, 4, "indicator 4 from its tile: target under 12 s"); }
void BM_Indicador6(benchmark::State& state) { Tile(state, 6, "indicator 6 from its tile: target under 8 s"); }
BENCHMARK(BM_Indicador4)->Unit(benchmark::kMillisecond)->Iterations(vel::bench::Vezes(2));
BENCHMARK(BM_Indicador6)->Unit(benchmark::kMillisecond)->Iterations(vel::bench::Vezes(2));

// The merge of 15,000 rows into 15,000, half of them patients the target holds.
void BM_UneListas(benchmark::State& state) {
  test::Leitura l(Bancos().main);
  const std::string colunas =
      "SELECT NMATRICULA, NOME, NCARTAO, CPF, AREA, MICROAREA, DATANASCIMENTO, ESUS_DT_ENVIO, "
      "CAST(1 AS INTEGER) AS QTD_MULHERES FROM CADSOCIAL WHERE SEXO = 'F' AND NMATRICULA ";
  TClientDataSet alvo(&l, "alvo"), origem(&l, "origem");
  auto abre = [&](TClientDataSet& cds, const std::string& faixa) {
    l.cdsGet_Data.Close();
    l.cdsGet_Data.SetCommandText(colunas + faixa + " ORDER BY NMATRICULA");
    l.cdsGet_Data.OpenSetDataTo(cds);
  };
  abre(origem, "BETWEEN 315000 AND 344999");
  int linhas = 0;
  for (auto _ : state) {
    state.PauseTiming();
    abre(alvo, "BETWEEN 300000 AND 329999");
    state.ResumeTiming();
    UneListas(alvo, origem);
    linhas = alvo.RecordCount();
  }
  state.counters["origem"] = origem.RecordCount();
  state.counters["linhas"] = linhas;
  state.SetLabel("15,000 rows into 15,000: target under 1 s");
}
BENCHMARK(BM_UneListas)->Unit(benchmark::kMillisecond)->Iterations(vel::bench::Vezes(3));

}  // namespace

// VEL_BENCH_INSTRUCOES=1 prints the compared statements, one a line after its name, for
// the engine's plan (isql's SET PLANONLY on a copy of the kept fixture), and runs nothing.
int main(int argc, char** argv) {
  if (const char* v = std::getenv("VEL_BENCH_INSTRUCOES"); v && *v == '1') {
    for (const Instrucao& i : Instrucoes()) std::printf("-- %s\n%s;\n", i.nome, i.sql.c_str());
    std::printf("-- F1\n%s;\n-- F2\n%s;\n", TIndicadores::Filtro(1, 2024, kDe, kAte, kDesde).c_str(),
                TIndicadores::Filtro(2, 2024, kDe, kAte, kDesde).c_str());
    return 0;
  }
  vel::bench::Inicializa(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  return vel::bench::Executa();
}
