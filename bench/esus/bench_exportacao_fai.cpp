// The individual attendance export, simplified and complete, of a month of one
// unit's 20,000 sheets (2,000 patients, ten sheets each, of the three individual
// kinds, half with an e-SUS complement, one in five with a procedure, one in ten
// with a prescription item of a CATMAT code, one in twenty with a referral) in a
// real session: the whole run of each window (search, the procedures of every
// sheet or, complete, the month's procedures, prescription items and referrals read
// once each, 20,000 files, the zip,
// the history and FLG_ESUS marks in one transaction), each run's time the server's;
// and the run's statements alone through the data layer beside the same statements
// through the plain client loop (support/laco_simples.h).
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "data/u_funcoes_data.h"
#include "esus/export/atendimento_individual/f_esus_xml_fa_individual.h"
#include "esus/export/atendimento_individual/u_pesquisa_fai.h"
#include "esus/export/atendimento_individual_completo/f_esus_xml_fa_individual_completa.h"
#include "esus/export/u_marcas_esus.h"
#include "frame/sessao_main.h"
#include "frame/u_dm.h"
#include "model/u_classe_encaminhamento.h"
#include "model/u_classe_procedesus.h"
#include "model/u_classe_receita.h"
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

const int kFichas = vel::bench::Tamanho(20000);

struct Mes {
  test::Modulo m;
  std::unique_ptr<TestClient> c;
  TestClock relogio{EncodeDate(2024, 4, 2) + EncodeTime(9, 0, 0)};

  Mes() {
    Settings::Process().Set("ESUS", "HostNamespace", "http://bench.invalid");
    test::Executa(m.dbs.main,
                  "EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < " + std::to_string(vel::bench::Tamanho(2000)) +
                      ") DO BEGIN "
                      "INSERT INTO CADSOCIAL (NMATRICULA, NOME, SEXO, DATANASCIMENTO, NCARTAO, CPF, SEGMENTO, AREA, "
                      "MICROAREA, FAMILIA) VALUES (600000 + :I, 'PACIENTE TESTE ' || :I, IIF(MOD(:I, 2) = 0, 'F', 'M'), "
                      "DATEADD(-MOD(:I * 37, 30000) DAY TO DATE '2024-03-01'), '7000000' || LPAD(:I, 8, '0'), "
                      "IIF(MOD(:I, 5) = 0, '123.456.789-09', NULL), '96', '0096', LPAD(1 + MOD(:I, 10), 2, '0'), "
                      "LPAD(:I / 4, 4, '0')); I = I + 1; END END");
    test::Executa(m.dbs.main,
                  "EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < " + std::to_string(kFichas) +
                      ") DO BEGIN "
                      "INSERT INTO FICHAATENDIMENTO (CD_UNIDADE, NFICHA, CD_TIPOFICHA, DATA, HORA, NMATRICULA, CD_MEDICO, "
                      "CD_ESPEC, FLG_ESUS, PESO, ESTATURA) VALUES (1, 700000 + :I, DECODE(MOD(:I, 3), 0, '003', 1, '012', "
                      "'013'), DATE '2024-03-01' + MOD(:I, 31), DATEADD(MOD(:I, 660) MINUTE TO TIME '07:00'), 600000 + "
                      "MOD(:I, 2000), IIF(MOD(:I, 2) = 0, '0000001', '0000002'), IIF(MOD(:I, 2) = 0, '001', '002'), 'S', "
                      "60 + MOD(:I, 30), 150 + MOD(:I, 40)); "
                      "IF (MOD(:I, 2) = 0) THEN INSERT INTO FICHAATENDIMENTO_ESUS (CD_UNIDADE, NFICHA, ESUS_LOCAL, "
                      "FLG_TIPO_ORIGEM, CD_CIAP1, CD_CID, FLG_PROB_HIPERTENSAO, ESUS_S_CREATINI, ESUS_A_GLICEMIA, "
                      "FLG_COND_RET_AGENDADO) VALUES (1, 700000 + :I, '1', 'A', 2, 'I10', 'S', 'S', 'S', 'S'); "
                      "IF (MOD(:I, 5) = 0) THEN INSERT INTO PROCEDESUS (CD_UNIDADE, NFICHA, CD_PROCED, FLG_SOLICITADO, "
                      "FLG_AVALIADO) VALUES (1, 700000 + :I, '0214010015', 'S', 'N'); "
                      "I = I + 1; END END");
    test::Executa(m.dbs.main,
                  "INSERT INTO CADEST (CADPRO, DISC1, UNID1, CD_CATMAT_ESUS) VALUES ('B0001', 'HIDROCLOROTIAZIDA 25 MG', "
                  "'CP', 'BR0267530')");
    test::Executa(m.dbs.main, "INSERT INTO TIPOENCA (CD_ENCAM, DESCRICAO, FLG_TIPO) VALUES (990, 'CARDIOLOGIA', 'E')");
    test::Executa(m.dbs.main,
                  "EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < " + std::to_string(kFichas) +
                      ") DO BEGIN "
                      "IF (MOD(:I, 10) = 0) THEN BEGIN INSERT INTO RECEITA (CD_UNIDADE, ANO_RECEITA, CD_RECEITA, NFICHA, "
                      "NMATRICULA) VALUES (1, 2024, 700000 + :I, 700000 + :I, 600000 + MOD(:I, 2000)); "
                      "INSERT INTO RECEITA_ITEM (CD_UNIDADE, ANO_RECEITA, CD_RECEITA, CD_ITEM, CADPRO, QTD, POSOLOGIA, "
                      "DOSE, FLG_FREQUENCIA, FLG_TURNO, PERIODO, TRATAMENTO, FLG_TRATAMENTO) VALUES (1, 2024, 700000 + :I, "
                      "1, 'B0001', 30, '1 comprimido pela manhã', '1', 'P', 'M', 1, 30, 'D'); END "
                      "IF (MOD(:I, 20) = 0) THEN INSERT INTO ENCAMINHAMENTO (ID_GUIA_ENCA, CD_ENCAM, CD_UNIDADE, NFICHA, "
                      "NMATRICULA, CD_CBO) VALUES (800000 + :I, 990, 1, 700000 + :I, 600000 + MOD(:I, 2000), '225120'); "
                      "I = I + 1; END END");
    c = test::SessaoNaUnidade(m, "1");
  }
  ~Mes() { Settings::Process().Set("ESUS", "HostNamespace", ""); }
  // Every sheet back to never sent.
  void Desmarca() { test::Executa(m.dbs.main, "DELETE FROM HISTORICO_ESUS WHERE CD_UNIDADE = 1 AND NFICHA >= 700000"); }
};

Mes& Dados() {
  static Mes t;
  return t;
}

TFiltrosESUS Marco() { return {EncodeDate(2024, 3, 1), EncodeDate(2024, 3, 31), "", true, true}; }

// The whole run ("Gerar Lotes" driven, its own batch) of a window, timed on the server.
template <class Janela>
void ExportaMes(benchmark::State& st, Janela& (*janela)()) {
  Mes& t = Dados();
  const size_t lotes = ExecucoesExportadorESUS(
      st, *t.c, [&] { t.Desmarca(); },
      [&] {
        Janela& f = janela();
        f.RecebeFiltros(Marco());
        f.Tag = 1;
        f.ShowModal();
      });
  st.counters["fichas"] = std::stod(test::Coluna(t.m.dbs.main,
                                                 "SELECT COUNT(*) FROM HISTORICO_ESUS WHERE CD_UNIDADE = 1 AND NFICHA "
                                                 ">= 700000 AND DATA1 IS NOT NULL")
                                        .front());
  st.counters["lotes"] = static_cast<double>(lotes);
}

void BM_ExportaMes(benchmark::State& st) {
  ExportaMes(st, &frmESUS_XML_FA_Individual);
  st.SetLabel("20,000 sheets: search, procedures, files, zip and marks, target under 30 s of server time");
}
BENCHMARK(BM_ExportaMes)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(vel::bench::Vezes(3));

// The same run in the complete layout.
void BM_ExportaMesCompleta(benchmark::State& st) {
  ExportaMes(st, &frmESUS_XML_FA_Individual_Completa);
  st.SetLabel(
      "complete layout, 20,000 sheets: search, procedures, medicines, referrals, files, zip and marks, target "
      "under 45 s of server time");
}
BENCHMARK(BM_ExportaMesCompleta)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(vel::bench::Vezes(3));

// The run's reads through the session (the search into the list and the
// procedures of every sheet; complete, the month's procedures, prescription items
// and referrals in one read each) and, given a batch's marks, the marks of every
// sheet in one transaction.
void LeMes(Mes& t, bool marca, bool completa = false) {
  t.c->Run([&] {
    TClientDataSet lista(nullptr, "cdsLista"), procs(nullptr, "cdsLisProc");
    TFiltrosPesquisaFAI f;
    f.Unidade = 1;
    f.DataInicial = EncodeDate(2024, 3, 1);
    f.DataFinal = EncodeDate(2024, 3, 31);
    PesquisaFAI(f, lista);
    TMarcasESUS marcas;
    Tdm& d = dm();
    if (completa)
      for (const std::string& sql : {TProcedesus.Get_SQL(3), TReceita.Get_SQL(20), TEncaminhamento.Get_SQL(31)}) {
        d.cdsGet_Data.Close();
        d.cdsGet_Data.SetCommandText(sql);
        d.cdsGet_Data.Params.ParamByName("CD_UNIDADE").SetValue(Variant(1));
        d.cdsGet_Data.Params.ParamByName("DATA_INICIAL").SetValue(DataParam(f.DataInicial));
        d.cdsGet_Data.Params.ParamByName("DATA_FINAL").SetValue(DataParam(f.DataFinal));
        d.cdsGet_Data.OpenSetDataTo(procs);
      }
    for (lista.First(); !lista.Eof(); lista.Next()) {
      if (!completa) {
        d.cdsGet_Data.Close();
        d.cdsGet_Data.SetCommandText(TProcedesus.Get_SQL(2));
        d.cdsGet_Data.Params.ParamByName("CD_UNIDADE").SetValue(Variant(1));
        d.cdsGet_Data.Params.ParamByName("NFICHA").SetValue(lista.FieldByName("NFICHA").Value());
        d.cdsGet_Data.OpenSetDataTo(procs);
      }
      if (marca) marcas.Atendimento(1, lista.FieldByName("NFICHA").AsInteger(), true);
    }
    if (marca) marcas.Grava(dm().Conexao);
  });
}

// The run's statements (the search, the reads of every sheet and the marks) beside
// the plain loop's.
void BancoDaExportacao(benchmark::State& st, bool completa) {
  Mes& t = Dados();
  t.Desmarca();
  auto trabalho = [&] { LeMes(t, true, completa); };
  // The history rows a run inserts go before the next run, the plain loop's too.
  const std::vector<bench::Instrucao> capturadas = bench::Captura(trabalho, true);
  t.Desmarca();
  bench::Comparacao cmp(t.m.dbs.main, capturadas);
  for (auto _ : st) {
    const auto t0 = std::chrono::steady_clock::now();
    trabalho();
    cmp.Nosso(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
    st.PauseTiming();
    t.Desmarca();
    cmp.Laco();
    st.ResumeTiming();
  }
  cmp.Conta(st);
}

void BM_BancoDaExportacaoFAI(benchmark::State& st) {
  BancoDaExportacao(st, false);
  st.SetLabel("the search, 20,000 procedure reads and 40,000 marks: razao <= 1.3");
}
BENCHMARK(BM_BancoDaExportacaoFAI)->Unit(benchmark::kMillisecond)->Iterations(vel::bench::Vezes(3));

// The complete layout: the month's procedures, prescription items and referrals, one read each.
void BM_BancoDaExportacaoFAIC(benchmark::State& st) {
  BancoDaExportacao(st, true);
  st.SetLabel("complete layout: the search, three reads of the month and 40,000 marks: razao <= 1.3");
}
BENCHMARK(BM_BancoDaExportacaoFAIC)->Unit(benchmark::kMillisecond)->Iterations(vel::bench::Vezes(3));

// The reads alone, beside the plain loop's reads.
void BM_LeituraDaExportacaoFAI(benchmark::State& st) {
  Mes& t = Dados();
  t.Desmarca();
  auto trabalho = [&] { LeMes(t, false); };
  bench::Comparacao cmp(t.m.dbs.main, bench::Captura(trabalho));
  for (auto _ : st) cmp.Vez(st, trabalho);
  cmp.Conta(st);
  st.SetLabel("the search and 20,000 procedure reads: razao <= 1.3");
}
BENCHMARK(BM_LeituraDaExportacaoFAI)->Unit(benchmark::kMillisecond)->Iterations(vel::bench::Vezes(3));

}  // namespace

VEL_BENCH_MAIN();
