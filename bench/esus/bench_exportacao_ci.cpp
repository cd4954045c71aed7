// The individual registration export of a territory of 10,000 patients (ten
// micro-areas of 1,000, families of four with their responsible) in a real session:
// the whole run of the window (search, a family lookup a patient, 10,000 files, the
// zip, the marks in one transaction), each run's time the server's; and the run's
// statements alone (the search, the lookups and the marks through the data layer)
// beside the same statements through the plain client loop (support/laco_simples.h).
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "esus/export/cadastro_individual/f_esus_xml_individual.h"
#include "esus/export/cadastro_individual/u_mapeamento_ci.h"
#include "esus/export/cadastro_individual/u_pesquisa_ci.h"
#include "esus/export/cadastro_individual/u_responsavel_ci.h"
#include "esus/export/u_marcas_esus.h"
#include "frame/sessao_main.h"
#include "frame/u_dm.h"
#include "platform/core/clock.h"
#include "platform/core/settings.h"
#include "platform/db/clientdataset.h"
#include "platform/ui/session.h"
#include "exportacao_bench_esus.h"
#include "support/laco_simples.h"
#include "support_sessao/sessao.h"
#include "support/pequeno.h"

using namespace vel;
using namespace vel::esus;

namespace {

const int kPacientes = vel::bench::Tamanho(10000);

struct Territorio {
  test::Modulo m;
  std::unique_ptr<TestClient> c;
  TestClock relogio{EncodeDate(2026, 3, 10) + EncodeTime(9, 0, 0)};

  Territorio() {
    Settings::Process().Set("ESUS", "HostNamespace", "http://bench.invalid");
    test::Executa(m.dbs.main, "INSERT INTO CADUNI_PSF (CD_UNIDADE, SEGMENTO, AREA) VALUES (1, '95', '0095')");
    test::Executa(m.dbs.main,
                  "EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < 10) DO BEGIN "
                  "INSERT INTO CADMEDICO (CD_MEDICO, NOME, FLG_ATIVO, CNS) VALUES (LPAD(950 + :I, 7, '0'), 'AGENTE ' "
                  "|| :I, 'T', '70000000000' || LPAD(:I, 4, '0')); "
                  "INSERT INTO UNIDADE_PROF_ESPEC (CD_UNIDADE, CD_MEDICO, CD_ESPEC, INE, AREA, MICROAREA) VALUES (1, "
                  "LPAD(950 + :I, 7, '0'), '004', '0000009500', '0095', LPAD(:I + 1, 2, '0')); I = I + 1; END END");
    test::Executa(
        m.dbs.main,
        "EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < " + std::to_string(kPacientes) +
            ") DO BEGIN "
            "INSERT INTO CADSOCIAL (NMATRICULA, NOME, SEXO, DATANASCIMENTO, NCARTAO, CPF, MAE, PAI, CD_RACA, MUNNASCTO, "
            "CD_MUNICIPIO, SEGMENTO, AREA, MICROAREA, FAMILIA, ESUS_RESP_FAMILIA, ESUS_PARENTESCO, ESUS_SITUACAO, "
            "HIPERTENSO, DIABETICO, FUMANTE, CARDIACO, ESUS_CARD_INSUF, CELULAR, PIS, ESCOLARIDADE, FREQESCOLA, "
            "ESUS_QUEM_CUIDA, DATAMATRICULA, FLG_FLUTUANTE) VALUES (500000 + :I, 'PACIENTE TESTE ' || :I, IIF(MOD(:I, "
            "2) = 0, 'F', 'M'), DATEADD(-MOD(:I * 37, 30000) DAY TO DATE '2026-03-01'), '7000000' || LPAD(:I, 8, "
            "'0'), IIF(MOD(:I, 5) = 0, '123.456.789-09', NULL), 'MAE DO PACIENTE', IIF(MOD(:I, 3) = 0, NULL, 'PAI DO "
            "PACIENTE'), '0' || (1 + MOD(:I, 5)), '3106200', '3199999', '95', '0095', LPAD(1 + MOD(:I / 4, 10), 2, "
            "'0'), LPAD(:I / 4, 4, '0'), IIF(MOD(:I, 4) = 0, 'S', 'N'), IIF(MOD(:I, 4) = 0, NULL, 'Filho(a)'), 'S', "
            "IIF(MOD(:I, 3) = 0, 'T', 'F'), IIF(MOD(:I, 7) = 0, 'T', 'F'), 'F', IIF(MOD(:I, 11) = 0, 'S', 'N'), 'S', "
            "'(38)99999-0000', '12345678901', '04', 'N', 'Adulto Responsável', DATE '2026-01-01', 'F'); "
            "I = I + 1; END END");
    test::Executa(m.dbs.main, "SET STATISTICS INDEX IX_CADSOCIAL_FAMILIA");
    c = test::SessaoNaUnidade(m, "1");
  }
  ~Territorio() { Settings::Process().Set("ESUS", "HostNamespace", ""); }
  // Every patient back to never sent.
  void Desmarca() {
    test::Executa(m.dbs.main,
                  "UPDATE CADSOCIAL SET ESUS_DT_ENVIO = NULL, ESUS_HR_ENVIO = NULL, ENVIO = NULL WHERE NMATRICULA >= "
                  "500000");
  }
};

Territorio& Dados() {
  static Territorio t;
  return t;
}

// The whole run ("Gerar Lotes" driven, its own batch), timed on the server.
void BM_ExportaTerritorio(benchmark::State& st) {
  Territorio& t = Dados();
  const size_t arquivos = ExecucoesExportadorESUS(
      st, *t.c, [&] { t.Desmarca(); },
      [&] {
        TfrmESUS_XML_Individual& f = frmESUS_XML_Individual();
        TFiltrosESUS filtros;
        filtros.SomenteNaoEnviadas = true;
        f.RecebeFiltros(filtros);
        f.Tag = 1;
        f.ShowModal();
      });
  st.counters["pacientes"] = std::stod(test::Coluna(t.m.dbs.main,
                                                    "SELECT COUNT(*) FROM CADSOCIAL WHERE NMATRICULA >= 500000 AND "
                                                    "ENVIO = 1")
                                           .front());
  st.counters["lotes"] = static_cast<double>(arquivos);
  st.SetLabel("10,000 patients: search, lookups, files, zip and marks, target under 15 s of server time");
}
BENCHMARK(BM_ExportaTerritorio)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(vel::bench::Vezes(3));

// The run's statements: the search into the list, the family lookup of every
// patient and the marks of all in one transaction.
void BM_BancoDaExportacao(benchmark::State& st) {
  Territorio& t = Dados();
  t.Desmarca();
  auto trabalho = [&] {
    t.c->Run([&] {
      TClientDataSet lista(nullptr, "cdsLista");
      TFiltrosPesquisaCI f;
      f.Unidade = 1;
      f.SomenteNaoEnviados = false;
      PesquisaCI(f, lista);
      TMarcasESUS marcas;
      for (lista.First(); !lista.Eof(); lista.Next()) {
        const TDocumentoCI r = ResponsavelFamiliaCI(
            lista.FieldByName("NMATRICULA").AsInteger(), lista.FieldByName("ESUS_RESP_FAMILIA").AsString(),
            {lista.FieldByName("SEGMENTO").AsString(), lista.FieldByName("AREA").AsString(),
             lista.FieldByName("MICROAREA").AsString(), lista.FieldByName("FAMILIA").AsString()},
            false);
        benchmark::DoNotOptimize(r);
        MarcaEnvioCI(marcas, lista.FieldByName("NMATRICULA").AsInteger(), {}, Now());
      }
      marcas.Grava(dm().Conexao);
    });
  };
  bench::Comparacao cmp(t.m.dbs.main, bench::Captura(trabalho, true));
  for (auto _ : st) cmp.Vez(st, trabalho);
  cmp.Conta(st);
  st.SetLabel("the search, 10,000 family lookups and 10,000 marks: razao <= 1.3");
}
BENCHMARK(BM_BancoDaExportacao)->Unit(benchmark::kMillisecond)->Iterations(vel::bench::Vezes(3));

}  // namespace

VEL_BENCH_MAIN();
