// The home attendance export of a month of one unit's 5,000 home-care sheets (1,000
// patients, five sheets each, every one with its e-SUS complement, conditions and
// flagged procedures and two e-SUS procedure rows) and the individual procedure
// export of its 20,000 procedure sheets (flags, SIGTAP codes, a triage attendance
// in ten with its executing professional) in a real session: the whole run of each
// window (search, the procedures of every sheet, the files, the zip, the history
// and FLG_ESUS marks in one transaction, the mask counting the sheets), its time
// the server's, while another session's requests are answered; and the runs'
// statements alone through the data layer beside the same statements through the
// plain client loop (support/laco_simples.h).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <string>

#include "esus/export/atendimento_domiciliar/f_esus_xml_fa_domiciliar.h"
#include "esus/export/atendimento_domiciliar/u_mapeamento_fad.h"
#include "esus/export/procedimentos/f_esus_xml_fa_procedimentos.h"
#include "esus/export/procedimentos/u_pesquisa_fpi.h"
#include "esus/export/u_marcas_esus.h"
#include "esus/export/u_pesquisa_atendimento_esus.h"
#include "frame/sessao_main.h"
#include "frame/u_dm.h"
#include "model/u_classe_procedesus.h"
#include "platform/core/clock.h"
#include "platform/core/settings.h"
#include "platform/db/clientdataset.h"
#include "platform/ui/session.h"
#include "exportacao_bench_esus.h"
#include "support/laco_simples.h"
#include "support/outra_sessao.h"
#include "support_sessao/sessao.h"
#include "support/pequeno.h"

using namespace vel;
using namespace vel::esus;

namespace {

const int kFichas = vel::bench::Tamanho(5000);
const int kFichasFPI = vel::bench::Tamanho(20000);

struct MesFAD {
  test::Modulo m;
  std::unique_ptr<TestClient> c, outra;
  TestClock relogio{EncodeDate(2024, 4, 2) + EncodeTime(9, 0, 0)};

  MesFAD() {
    Settings::Process().Set("ESUS", "HostNamespace", "http://bench.invalid");
    test::Executa(m.dbs.main,
                  "EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < 1000) DO BEGIN "
                  "INSERT INTO CADSOCIAL (NMATRICULA, NOME, SEXO, DATANASCIMENTO, NCARTAO, CPF, SEGMENTO, AREA, "
                  "MICROAREA, FAMILIA) VALUES (610000 + :I, 'PACIENTE DOMICILIAR ' || :I, IIF(MOD(:I, 2) = 0, 'F', 'M'), "
                  "DATEADD(-MOD(:I * 37, 30000) - 20000 DAY TO DATE '2024-03-01'), IIF(MOD(:I, 7) = 0, NULL, '7000001' || "
                  "LPAD(:I, 8, '0')), IIF(MOD(:I, 5) = 0, '123.456.789-09', NULL), '97', '0097', LPAD(1 + MOD(:I, 10), 2, "
                  "'0'), LPAD(:I / 4, 4, '0')); I = I + 1; END END");
    test::Executa(m.dbs.main,
                  "EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < " + std::to_string(kFichas) +
                      ") DO BEGIN "
                      "INSERT INTO FICHAATENDIMENTO (CD_UNIDADE, NFICHA, CD_TIPOFICHA, DATA, HORA, NMATRICULA, CD_MEDICO, "
                      "CD_ESPEC, FLG_ESUS) VALUES (1, 710000 + :I, '007', DATE '2024-03-01' + MOD(:I, 31), "
                      "DATEADD(MOD(:I, 660) MINUTE TO TIME '07:00'), 610000 + MOD(:I, 1000), '0000001', '002', 'S'); "
                      "INSERT INTO FICHAATENDIMENTO_ESUS (CD_UNIDADE, NFICHA, ESUS_LOCAL, ESUS_MODALIDADE_AD, FLG_AD_TIPO, "
                      "FLG_AD_CONDUTA, CD_CID, CD_CIAP1, FLG_AD_COND_ACAMAD, FLG_AD_COND_ULCERA, FLG_AD_COND_OXIGEN, "
                      "FLG_AD_PROC_CVA, FLG_AD_PROC_COLETA) VALUES (1, 710000 + :I, '4', '02', IIF(MOD(:I, 10) = 0, '9', "
                      "'P'), '7', 'L89.1', 2, 'S', 'S', IIF(MOD(:I, 3) = 0, 'S', 'N'), 'S', 'S'); "
                      "INSERT INTO PROCEDESUS (CD_UNIDADE, NFICHA, CD_PROCED) VALUES (1, 710000 + :I, '0301100039'); "
                      "INSERT INTO PROCEDESUS (CD_UNIDADE, NFICHA, CD_PROCED) VALUES (1, 710000 + :I, '0214010015'); "
                      "I = I + 1; END END");
    // The procedure sheets: three kinds in turn, a triage one in ten executed by the nurse.
    test::Executa(m.dbs.main,
                  "EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < " + std::to_string(kFichasFPI) +
                      ") DO BEGIN "
                      "INSERT INTO FICHAATENDIMENTO (CD_UNIDADE, NFICHA, CD_TIPOFICHA, DATA, HORA, NMATRICULA, CD_MEDICO, "
                      "CD_ESPEC, CD_MEDICO_POS, CD_ESPEC_POS, FLG_ESUS) VALUES (1, 730000 + :I, IIF(MOD(:I, 10) = 0, "
                      "'013', IIF(MOD(:I, 2) = 0, '003', '012')), DATE '2024-03-01' + MOD(:I, 31), DATEADD(MOD(:I, 660) "
                      "MINUTE TO TIME '07:00'), 610000 + MOD(:I, 1000), '0000001', '001', IIF(MOD(:I, 10) = 0, "
                      "'0000002', NULL), IIF(MOD(:I, 10) = 0, '002', NULL), 'S'); "
                      "INSERT INTO FICHAATENDIMENTO_ESUS (CD_UNIDADE, NFICHA, ESUS_LOCAL, FLG_FP_ESCUTA, FAI_P_CURAESPE, "
                      "FAI_P_AMINTRAM, CD_PROCED1, CD_PROCED2) VALUES (1, 730000 + :I, '1', IIF(MOD(:I, 3) = 0, 'S', 'N'), "
                      "'S', IIF(MOD(:I, 4) = 0, 'S', 'N'), '0301100039', IIF(MOD(:I, 5) = 0, '0214010066', NULL)); "
                      "I = I + 1; END END");
    c = test::SessaoNaUnidade(m, "1");
    outra = test::SessaoNaUnidade(m, "1");
  }
  ~MesFAD() { Settings::Process().Set("ESUS", "HostNamespace", ""); }
  // Every sheet back to never sent.
  void Desmarca() { test::Executa(m.dbs.main, "DELETE FROM HISTORICO_ESUS WHERE CD_UNIDADE = 1 AND NFICHA >= 710000"); }
};

MesFAD& Dados() {
  static MesFAD t;
  return t;
}

// The whole run ("Gerar Lotes" driven, its own batch) of a window, timed on the
// server; another session reads its unit over and over meanwhile, each answer timed.
template <class Janela>
void ExportaMes(benchmark::State& st, Janela& (*janela)(), const char* marcadas) {
  MesFAD& t = Dados();
  bench::OutraSessao outra(*t.outra, std::chrono::milliseconds(0));
  const size_t lotes = ExecucoesExportadorESUS(
      st, *t.c, [&] { t.Desmarca(); },
      [&] {
        Janela& f = janela();
        f.RecebeFiltros({EncodeDate(2024, 3, 1), EncodeDate(2024, 3, 31), "", true, true});
        f.Tag = 1;
        f.ShowModal();
      });
  st.counters["fichas"] = std::stod(test::Coluna(t.m.dbs.main, marcadas).front());
  st.counters["lotes"] = static_cast<double>(lotes);
  outra.Conta(st);
}

void BM_ExportaMesFAD(benchmark::State& st) {
  ExportaMes(st, &frmESUS_XML_FA_Domiciliar,
             "SELECT COUNT(*) FROM HISTORICO_ESUS WHERE CD_UNIDADE = 1 AND NFICHA BETWEEN 710000 AND 719999 AND DATA1 "
             "IS NOT NULL");
  st.SetLabel("5,000 sheets: search, procedures, files, zip and marks, target under 10 s of server time");
}
BENCHMARK(BM_ExportaMesFAD)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(vel::bench::Vezes(3));

void BM_ExportaMesFPI(benchmark::State& st) {
  ExportaMes(st, &frmESUS_XML_FA_Procedimentos,
             "SELECT COUNT(*) FROM HISTORICO_ESUS WHERE CD_UNIDADE = 1 AND NFICHA >= 730000 AND DATA2 IS NOT NULL");
  st.SetLabel("20,000 procedure sheets: search, files, zip and marks, target under 30 s of server time");
}
BENCHMARK(BM_ExportaMesFPI)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(vel::bench::Vezes(3));

// The run's reads through the session (the search into the list and the
// procedures of every sheet) and the marks of every sheet in one transaction.
void LeMesFAD(MesFAD& t, bool marca) {
  t.c->Run([&] {
    TClientDataSet lista(nullptr, "cdsLista"), procs(nullptr, "cdsLisProc");
    TFiltrosPesquisaAtendimentoESUS f;
    f.Unidade = 1;
    f.DataInicial = EncodeDate(2024, 3, 1);
    f.DataFinal = EncodeDate(2024, 3, 31);
    PesquisaAtendimentosESUS(f, kFichasFAD, lista, "C1.CD_SIA AS CD_SIA, ");
    TMarcasESUS marcas;
    Tdm& d = dm();
    for (lista.First(); !lista.Eof(); lista.Next()) {
      d.cdsGet_Data.Close();
      d.cdsGet_Data.SetCommandText(TProcedesus.Get_SQL(2));
      d.cdsGet_Data.Params.ParamByName("CD_UNIDADE").SetValue(Variant(1));
      d.cdsGet_Data.Params.ParamByName("NFICHA").SetValue(lista.FieldByName("NFICHA").Value());
      d.cdsGet_Data.OpenSetDataTo(procs);
      if (marca) marcas.Atendimento(1, lista.FieldByName("NFICHA").AsInteger(), true);
    }
    if (marca) marcas.Grava(dm().Conexao);
  });
}

// A run's statements, writes included, beside the plain loop's; the history rows a
// run inserts go before the next run, the plain loop's too.
void ComparaBanco(benchmark::State& st, MesFAD& t, const std::function<void()>& trabalho) {
  t.Desmarca();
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

// The home attendance run's statements: the search, the reads of every sheet and the marks.
void BM_BancoDaExportacaoFAD(benchmark::State& st) {
  MesFAD& t = Dados();
  ComparaBanco(st, t, [&] { LeMesFAD(t, true); });
  st.SetLabel("the search, 5,000 procedure reads and 10,000 marks: razao <= 1.3");
}
BENCHMARK(BM_BancoDaExportacaoFAD)->Unit(benchmark::kMillisecond)->Iterations(vel::bench::Vezes(3));

// The procedure run's search (one query: the sheets carry their procedures) into
// the list, and with marca the marks of every sheet.
void LeMesFPI(MesFAD& t, bool marca) {
  t.c->Run([&] {
    TClientDataSet lista(nullptr, "cdsLista");
    TFiltrosPesquisaAtendimentoESUS f;
    f.Unidade = 1;
    f.DataInicial = EncodeDate(2024, 3, 1);
    f.DataFinal = EncodeDate(2024, 3, 31);
    PesquisaFPI(f, lista);
    if (!marca) return;
    TMarcasESUS marcas;
    const TMembroESUS& m = MembroESUS("frmESUS_XML_FA_Procedimentos");
    for (lista.First(); !lista.Eof(); lista.Next()) marcas.Membro(m, 1, lista.FieldByName("NFICHA").AsInteger(), true);
    marcas.Grava(dm().Conexao);
  });
}

// The procedure run's statements: the search and the marks of every sheet. The plain
// loop's 20,000 single-row updates of the sheets cost it about 4 ms each
// (VEL_BENCH_TEMPOS), so this ratio sits far below 1; BM_PesquisaFPI holds the
// reading alone against the plain loop.
void BM_BancoDaExportacaoFPI(benchmark::State& st) {
  MesFAD& t = Dados();
  ComparaBanco(st, t, [&] { LeMesFPI(t, true); });
  st.SetLabel("the search of 20,000 procedure sheets and 40,000 marks: razao <= 1.3");
}
BENCHMARK(BM_BancoDaExportacaoFPI)->Unit(benchmark::kMillisecond)->Iterations(vel::bench::Vezes(3));

// The search alone, where the run's reading is: the same query through the plain loop.
void BM_PesquisaFPI(benchmark::State& st) {
  MesFAD& t = Dados();
  auto trabalho = [&] { LeMesFPI(t, false); };
  bench::Comparacao cmp(t.m.dbs.main, bench::Captura(trabalho));
  for (auto _ : st) cmp.Vez(st, trabalho);
  cmp.Conta(st);
  st.SetLabel("the search of 20,000 procedure sheets into the list: razao <= 1.3");
}
BENCHMARK(BM_PesquisaFPI)->Unit(benchmark::kMillisecond)->Iterations(vel::bench::Vezes(5));

}  // namespace

VEL_BENCH_MAIN();
