// The indicator panel's frame: the colour rule, the stored results' names, the
// period chosen by the clock, storing and replacing a result in ARQUIVOS_PREVINE,
// the timer that brings loaded indicators forward, closing with and without a
// changed indicator, and the dialog of a denominator's reasons.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "frame/sessao_main.h"
#include "frame/sessao_regras_vel.h"
#include "frame/u_dm.h"
#include "frame/u_mm.h"
#include "frame/u_registro_telas.h"
#include "indicators/f_painel_indicadores.h"
#include "indicators/f_painel_indicadores_motivo.h"
#include "indicators/u_classe_previne_brasil.h"
#include "indicators/u_dm_indicadores.h"
#include "platform/core/clock.h"
#include "platform/core/errors.h"
#include "platform/db/data_packet_stream.h"
#include "platform/ui/session.h"

using namespace vel;

namespace {

// Each band includes its lower bound: for indicator 1, 45 is blue and 44,99 green, 32 green and
// 31,99 yellow, 18 yellow and 17,99 red. The bounds differ per indicator, so 45 is only green for
// indicator 2, which needs 60 here for blue. Numbers outside 1 to 7 give black whatever the value.
TEST(CorIndicador, BoundsOfEachIndicator) {
  struct Caso {
    int n;
    // The text as shown on the panel: comma or point as the decimal separator, and asterisks are
    // ignored, so "15,9*" is read as 15.9 and falls below indicator 4's 16.
    const char* texto;
    TColor cor;
  } casos[] = {
      {1, "45", clBlue},   {1, "44,99", clGreen}, {1, "32", clGreen},     {1, "31,99", clYellow},  {1, "18", clYellow},
      {1, "17,99", clRed}, {1, "0,00", clRed},    {2, "45", clGreen},     {2, "60", clBlue},       {3, "23.9", clRed},
      {4, "15,9*", clRed}, {4, "16", clYellow},   {4, "40,00", clBlue},   {5, "66.5", clGreen},    {5, "66,49", clYellow},
      {5, "95", clBlue},   {6, "50", clBlue},     {7, "34,99", clYellow}, {7, "**20**", clYellow}, {8, "50", clBlack},
      {0, "10", clBlack},
  };
  for (const Caso& c : casos) EXPECT_EQ(CorIndicador(c.n, c.texto), c.cor) << c.n << " " << c.texto;
  // Text without a number, the empty one included, raises an error rather than falling into the
  // red band.
  EXPECT_THROW(CorIndicador(1, "abc"), EConvertError);
  EXPECT_THROW(CorIndicador(1, ""), EConvertError);
}

// Only the period's first two characters enter the name. The export choice adds "-EXP" before the
// extension.
TEST(NomeCacheIndicador, PeriodYearTagAndTheExportChoice) {
  EXPECT_EQ(NomeCacheIndicador("Q2 - 01/05 até 31/08", "2024", "I5", false), "Q2-2024-I5-CACHE.XML");
  EXPECT_EQ(NomeCacheIndicador("Q2 - 01/05 até 31/08", "2024", "I5", true), "Q2-2024-I5-CACHE-EXP.XML");
  EXPECT_EQ(NomeCacheIndicador("Q1 - 01/01 até 30/04", "2024", "I3", false), "Q1-2024-I3-CACHE.XML");
  // Were the two names equal, a result counted over exported sheets would be loaded for the choice
  // that counts all of them, or replace it.
  EXPECT_NE(NomeCacheIndicador("Q1 - 01/01 até 30/04", "2024", "I3", true),
            NomeCacheIndicador("Q1 - 01/01 até 30/04", "2024", "I3", false));
}

// Drives the panel through the test client. Panel and data module are reached inside c->Run; the
// helpers that return a value do this themselves, but CarregaMestre does not, so call it from
// within a Run.
struct Painel : test::SessaoUnidade {
  // The count comes back as text, hence the comparisons with "2" and "3".
  std::string Log(const std::string& where) {
    return test::Coluna(m.dbs.log, "SELECT COUNT(*) FROM LOG WHERE " + where).at(0);
  }
  // A failed ASSERT leaves only this helper; the calling test carries on.
  void Abre() {
    c->Run([] { AbreTela({"ESUS_Indicadores", "frmESUS_Painel_Indicadores", 0}); });
    ASSERT_EQ(c->TopForm(), "frmESUS_Painel_Indicadores");
  }
  // Null until Forma is called, which must come after Abre, and again after each new opening.
  TfrmESUS_Painel_Indicadores* f = nullptr;
  std::string Usuario() {
    std::string u;
    c->Run([&] { u = uMM().US_CODIGO; });
    return u;
  }
  // Whether the page's tab is offered, and the page in front.
  bool Aba(const std::string& nome) {
    bool v = false;
    c->Run([&] { v = frmESUS_Painel_Indicadores().Find<TTabSheet>(nome)->TabVisible(); });
    return v;
  }
  std::string Frente() {
    std::string n;
    c->Run([&] { n = frmESUS_Painel_Indicadores().pgcDetalhes.ActivePage()->Name(); });
    return n;
  }
  void Forma() {
    c->Run([&] { f = &frmESUS_Painel_Indicadores(); });
  }
  // The patients 6201 ... of the demo as indicator 2's rows (NMATRICULA, NOME and the counters).
  void CarregaMestre(TClientDataSet& m, const std::string& onde) {
    // cdsGet_Data is the data module's shared query, so whatever it had open is closed before the
    // command changes.
    dm().cdsGet_Data.Close();
    // Every counter a denominator may sum is 1, so the same rows fit any indicator and the
    // denominator equals the row count. QTD_CONTAR is the number less 6200: 6201 to 6203 give 1 +
    // 2 + 3 = 6 as the numerator. The casts to 200 characters leave room for the advice written
    // later.
    dm().cdsGet_Data.SetCommandText(
        "SELECT NMATRICULA, NOME, CAST(1 AS INTEGER) AS QTD_GESTANTES, CAST(1 AS INTEGER) AS QTD_MULHERES, CAST(1 AS "
        "INTEGER) AS QTD_CRIANCAS, CAST(1 AS INTEGER) AS QTD_HIPERTENSOS, CAST(1 AS INTEGER) AS QTD_DIABETICOS, CAST(NMATRICULA - 6200 AS INTEGER) AS "
        "QTD_CONTAR, CAST('Numerador Ok' AS VARCHAR(200)) AS DE_PLANO, CAST(NULL AS VARCHAR(200)) AS DE_PLANO_DENOMINADOR FROM CADSOCIAL WHERE " +
        onde);
    dm().cdsGet_Data.OpenSetDataTo(m);
  }
};

// April is the last month of the first period, May and September the first months of the next two,
// so the cases sit at the edges of the choice.
TEST(PainelIndicadores, OpensOnThePeriodOfTheClockWithTheIntroductionAndItsLogRow) {
  struct Caso {
    int mes;
    const char* quadrimestre;
    const char* de;
  } casos[] = {{4, "Q1 - 01/01 até 30/04", "01/01/2025"},
               {5, "Q2 - 01/05 até 31/08", "01/05/2025"},
               {9, "Q3 - 01/09 até 31/12", "01/09/2025"}};
  Painel s;
  // The choice is read whatever its case.
  test::Executa(s.m.dbs.main, "INSERT INTO USUARIO_PREFERENCIA (CD_USUARIO, TELA, OPCAO, VALOR) VALUES (" + s.Usuario() +
                                  ", 'IND_ESUS_APS', 'SOMENTEEXPORTADOS', 'true')");
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.quadrimestre);
    // The clock has to be set before the panel opens, as the period is chosen on opening.
    TestClock relogio(EncodeDate(2025, k.mes, 15) + EncodeTime(9, 0, 0));
    s.Abre();
    EXPECT_EQ(s.c->Text("cbQuadrimestre"), k.quadrimestre);
    EXPECT_EQ(s.c->Text("edAno"), "2025");
    EXPECT_TRUE(s.c->Checked("chSomenteExportados"));
    std::string de;
    s.c->Run([&] { de = dmInd().DataDe; });
    EXPECT_EQ(de, k.de);
    // The introduction in front; the indicators' and the progress tabs hidden.
    EXPECT_TRUE(s.Aba("tsPainel"));
    EXPECT_EQ(s.Frente(), "tsPainel");
    EXPECT_EQ(s.c->Text("tsPainel"), "Introdução");
    for (int n = 1; n <= 7; ++n) {
      EXPECT_FALSE(s.Aba("tsI" + std::to_string(n)));
      EXPECT_EQ(s.c->Text("pnl" + std::to_string(n)), "Calcular     ");
      EXPECT_EQ(s.c->Items("cbI" + std::to_string(n) + (n == 1 ? "_FIltro_Unidade" : "_Filtro_Unidade")),
                std::vector<std::string>{" Independente"});
    }
    EXPECT_FALSE(s.Aba("tsCarregando"));
    // The label agrees with the colour rule: 66,49 is yellow and 66.5 already green.
    EXPECT_EQ(s.c->Text("lblI5_Amarelo"), "<66,5");
    EXPECT_EQ(s.c->Text("lblI1_Azul"), ">45");
    s.c->CloseForm("frmESUS_Painel_Indicadores");
  }
  // One row for each of the three openings.
  EXPECT_EQ(s.Log("ACAO = 'MSG' AND LOG CONTAINING 'Mensagem: ABRIU O MONITOR DE INDICADORES DO PREVINE BRASIL'"), "3");
}

TEST(PainelIndicadores, TheYearEditTakesOnlyTheYearsOfTheRules) {
  Painel s;
  TestClock relogio(EncodeDate(2025, 6, 2));
  s.Abre();
  // 2020 is the year just below the earliest one taken, 2026 the one after the clock's, and the
  // last text has a letter O in place of the zero.
  for (const char* ruim : {"2020", "2026", "abc", "20250", "2O25"}) {
    s.c->Type("edAno", ruim);
    EXPECT_EQ(s.c->Text("edAno"), "2025") << ruim;
  }
  // Digits on the way to a year leave the period alone, and leaving them there brings the year back.
  s.c->Type("edAno", "20");
  std::string de;
  s.c->Run([&] { de = dmInd().DataDe; });
  EXPECT_EQ(de, "01/05/2025");
  s.c->Post("edAno", "exit", Json::object());
  EXPECT_EQ(s.c->Text("edAno"), "2025");
  s.c->Type("edAno", "2021");
  EXPECT_EQ(s.c->Text("edAno"), "2021");
  // A complete year moves the period at once, without leaving the edit, and the period of the year
  // stays the second.
  s.c->Run([&] { de = dmInd().DataDe; });
  EXPECT_EQ(de, "01/05/2021");
}

TEST(PainelIndicadores, StoresAResultOnceAndReplacesItWithItsAuditRows) {
  Painel s;
  TestClock relogio(EncodeDate(2024, 6, 10) + EncodeTime(8, 0, 0));
  s.Abre();
  s.Forma();
  // Unchecked first, so that the name built below carries no "-EXP".
  s.c->Check("chSomenteExportados", false);
  const std::string conta = "SELECT COUNT(*) FROM ARQUIVOS_PREVINE WHERE ARQ_NOME = 'Q2-2024-I2-CACHE.XML'";
  s.c->Run([&] {
    TfrmESUS_Painel_Indicadores& f = *s.f;
    const std::string caminho = f.NomeArquivoCache("I2");
    // The name is a path in the session's folder, while the table is keyed by the file name alone.
    EXPECT_EQ(caminho, (std::filesystem::path(uMM().CAM_SESSAO) / "Q2-2024-I2-CACHE.XML").string());
    TClientDataSet& m = dmInd().cdsI2;
    // An empty result stores nothing.
    s.CarregaMestre(m, "NMATRICULA = -1");
    f.GravaCache(caminho, m);
    EXPECT_FALSE(f.ExisteCache(caminho));
    s.CarregaMestre(m, "NMATRICULA BETWEEN 6201 AND 6203");
    f.GravaCache(caminho, m);
    EXPECT_TRUE(f.ExisteCache(caminho));
    // One twenty-fourth of a day is an hour: the clock goes from 08:00 to 09:00, so the stored
    // date tells the replacement from the first storing.
    AdvanceTestClock(1.0 / 24);
    s.CarregaMestre(m, "NMATRICULA BETWEEN 6201 AND 6205");
    f.GravaCache(caminho, m);
  });
  EXPECT_EQ(s.Um(conta), "1");
  EXPECT_EQ(s.Um("SELECT ARQ_DATA FROM ARQUIVOS_PREVINE WHERE ARQ_NOME = 'Q2-2024-I2-CACHE.XML'"), "10/06/2024 09:00:00");
  // One audit row for the first storing and one for the replacement; the empty result left none.
  EXPECT_EQ(s.Log("TABELA = 'ARQUIVOS_PREVINE'"), "2");
  // The stored bytes are the master's: five patients, their totals.
  s.c->Run([&] {
    TClientDataSet lido(nullptr, "cdsLido");
    dm().cdsGet_Data.Close();
    dm().cdsGet_Data.SetCommandText("SELECT ARQUIVO FROM ARQUIVOS_PREVINE WHERE ARQ_NOME = 'Q2-2024-I2-CACHE.XML'");
    dm().cdsGet_Data.Open();
    // Loaded into indicator 3's dataset, so that the rows checked come from the stored bytes and
    // not from indicator 2's master, still in memory.
    LoadDataPacket(dmInd().cdsI3, dm().cdsGet_Data.FieldByName("ARQUIVO").Value().View());
    dm().cdsGet_Data.Close();
    EXPECT_EQ(dmInd().cdsI3.RecordCount(), 5);
    EXPECT_EQ(dmInd().cdsI3.FieldByName("DENOMINADOR").AsString(), "5");
    // 1 + 2 + 3 + 4 + 5 = 15; the first storing would have given 6.
    EXPECT_EQ(dmInd().cdsI3.FieldByName("NUMERADOR").AsString(), "15");
  });
  // The export choice is another stored result.
  s.c->Check("chSomenteExportados", true);
  // Same period and tag, but now the "-EXP" name, under which nothing was stored.
  s.c->Run([&] { EXPECT_FALSE(s.f->ExisteCache(s.f->NomeArquivoCache("I2"))); });
}

TEST(PainelIndicadores, TheTimerBringsTheLoadedIndicatorsForwardOnce) {
  Painel s;
  TestClock relogio(EncodeDate(2024, 6, 10));
  s.Abre();
  // Nothing loaded: the introduction stays.
  s.c->Post("tmCache", "timer", Json::object());
  EXPECT_TRUE(s.Aba("tsPainel"));
  EXPECT_EQ(s.Frente(), "tsPainel");
  // Indicator 5 is loaded before 2, and 4 is open without rows. The checks below show that an open
  // but empty dataset does not count as loaded, and that the first one loaded is not simply the
  // one brought forward.
  s.c->Run([&] {
    s.CarregaMestre(dmInd().cdsI5, "NMATRICULA BETWEEN 6201 AND 6202");
    s.CarregaMestre(dmInd().cdsI2, "NMATRICULA BETWEEN 6201 AND 6203");
    s.CarregaMestre(dmInd().cdsI4, "NMATRICULA = -1");
    // Enabled by hand so that finding it disabled afterwards proves the tick turned it off.
    frmESUS_Painel_Indicadores().tmCache.SetEnabled(true);
  });
  s.c->Post("tmCache", "timer", Json::object());
  EXPECT_FALSE(s.Aba("tsPainel"));
  EXPECT_TRUE(s.Aba("tsI5"));
  EXPECT_TRUE(s.Aba("tsI2"));
  EXPECT_FALSE(s.Aba("tsI4"));
  bool ativo = true;
  s.c->Run([&] { ativo = frmESUS_Painel_Indicadores().tmCache.Enabled(); });
  EXPECT_FALSE(ativo);
  EXPECT_EQ(s.Frente(), "tsI2");
  EXPECT_EQ(s.c->Text("edI2_Denominador"), "3");
  // Three rows counting 1 + 2 + 3.
  EXPECT_EQ(s.c->Text("edI2_Numerador"), "6");
}

TEST(PainelIndicadores, ClosingDropsTheCacheFilesStoresChangedIndicatorsAndTheChoice) {
  Painel s;
  TestClock relogio(EncodeDate(2024, 10, 1));
  // The unchanged pass must run first: both share one database, and the row stored by the changed
  // pass would spoil the count of zero.
  for (bool alterado : {false, true}) {
    SCOPED_TRACE(alterado ? "changed" : "unchanged");
    s.Abre();
    s.Forma();
    // Set before the name is taken and the rows are loaded, because the name depends on the box
    // and changing it resets the panel.
    s.c->Check("chSomenteExportados", !alterado);
    std::string arquivo;
    s.c->Run([&] {
      arquivo = s.f->NomeArquivoCache("I6");
      std::filesystem::create_directories(Session::Current().CacheFolder());
      std::ofstream(arquivo) << "x";
      s.CarregaMestre(dmInd().cdsI6, "NMATRICULA BETWEEN 6201 AND 6204");
      // Indicator 1 is loaded but never marked as changed, so the single stored row shows that
      // loading alone does not cause a storing.
      s.CarregaMestre(dmInd().cdsI1, "NMATRICULA BETWEEN 6201 AND 6204");
      s.f->I6_Alterado = alterado;
    });
    s.c->CloseForm("frmESUS_Painel_Indicadores");
    EXPECT_FALSE(s.c->IsShown("frmESUS_Painel_Indicadores"));
    EXPECT_FALSE(std::filesystem::exists(arquivo));
    // Only the changed indicator is stored, under the name of the choice it was shown with.
    EXPECT_EQ(s.Um("SELECT COUNT(*) FROM ARQUIVOS_PREVINE"), alterado ? "1" : "0");
    if (alterado) {
      EXPECT_EQ(s.Um("SELECT ARQ_NOME FROM ARQUIVOS_PREVINE"), "Q3-2024-I6-CACHE.XML");
    }
    EXPECT_EQ(s.Um("SELECT VALOR FROM USUARIO_PREFERENCIA WHERE CD_USUARIO = " + s.Usuario() +
                   " AND TELA = 'IND_ESUS_APS' AND OPCAO = "
                   "'SOMENTEEXPORTADOS'"),
              alterado ? "FALSE" : "TRUE");
    bool aberto = true;
    // The datasets belong to the data module and can still be reached once the form is gone, so
    // closing the panel has to close them.
    s.c->Run([&] { aberto = dmInd().cdsI6.Active() || dmInd().cdsI1.Active() || dmInd().pnReg_Org != nullptr; });
    EXPECT_FALSE(aberto);
  }
}

TEST(PainelIndicadores, DenominatorAdviceAndAReloadKeepingThePlace) {
  Painel s;
  TestClock relogio(EncodeDate(2024, 6, 10));
  s.Abre();
  s.c->Run([&] {
    TfrmESUS_Painel_Indicadores& f = frmESUS_Painel_Indicadores();
    TdmInd& d = dmInd();
    s.CarregaMestre(d.cdsIndicador, "NMATRICULA BETWEEN 6201 AND 6204");
    TClientDataSet& c = d.cdsIndicador;
    c.First();
    c.Edit();
    // The sequence for each patient: edit the row, clear the advice, add what applies, write it,
    // post. The memo still holds its text after writing, so without the clearing one patient's
    // advice would run into the next one's.
    f.LimpaPlanoDenominador();
    // With no advice added, the denominator's column gets "Denominador Ok", checked further down,
    // and the numerator's plan stays as it was.
    f.GravaPlanoDenominador(c);
    EXPECT_EQ(c.FieldByName("DE_PLANO").AsString(), "Numerador Ok");
    c.Post();
    c.Next();
    c.Edit();
    f.LimpaPlanoDenominador();
    f.AdicionaPlanoDenominador("Vincular este cadastro a um Agente/Equipe");
    f.AdicionaPlanoDenominador("Exportar este cadastro para o ESUS");
    f.GravaPlanoDenominador(c);
    c.Post();
    EXPECT_EQ(f.mmPlano_Denominador.Text(),
              "Vincular este cadastro a um Agente/Equipe\r\n\r\nExportar este cadastro para o ESUS");
    c.First();
    EXPECT_EQ(c.FieldByName("DE_PLANO_DENOMINADOR").AsString(), "Denominador Ok");
    // The master takes the new rows and keeps its record.
    s.CarregaMestre(d.cdsI6, "NMATRICULA BETWEEN 6201 AND 6204");
    d.cdsI6.SetRecNo(3);
    const int matricula = d.cdsI6.FieldByName("NMATRICULA").AsInteger();
    // Moves the work list's rows into the master and leaves the work list closed.
    f.RecarregaIndicador(d.cdsI6, d.cdsI6_Detalhe);
    EXPECT_FALSE(d.cdsIndicador.Active());
    EXPECT_EQ(d.cdsI6.RecNo(), 3);
    // Position and patient are both compared, since the same record number could hold someone else
    // after the reload.
    EXPECT_EQ(d.cdsI6.FieldByName("NMATRICULA").AsInteger(), matricula);
    d.cdsI6.Locate("NMATRICULA", 6202);
    EXPECT_EQ(d.cdsI6.FieldByName("DE_PLANO_DENOMINADOR").AsString(),
              "Vincular este cadastro a um Agente/Equipe\r\n\r\nExportar este cadastro para o ESUS");
  });
}

TEST(IndicadoresMotivo, PagesHiddenWithoutTabsAndTheReasonsOfAPatient) {
  Painel s;
  s.c->Run([] {
    TfrmIndicadores_Motivo& f = frmIndicadores_Motivo();
    dm().cdsGet_Data.Close();
    dm().cdsGet_Data.SetCommandText(TIndicadores::Motivo(6, 2024, "6201", "01/05/2024", "31/08/2024", "01/03/2024"));
    dm().cdsGet_Data.OpenSetDataTo(f.cdsI6);
    // The dialog opens with its pages hidden; the caller loads the dataset, reveals its page and
    // brings it forward before showing the form.
    f.tsI6.SetTabVisible(true);
    f.pgcIndicador.SetActivePage(&f.tsI6);
    f.ShowModal();
  });
  ASSERT_EQ(s.c->TopForm(), "frmIndicadores_Motivo");
  EXPECT_EQ(s.c->Text("frmIndicadores_Motivo"), ".: Paciente do Denominador");
  s.c->Run([] {
    TfrmIndicadores_Motivo& f = frmIndicadores_Motivo();
    // Indicator 6's page is left out, being the one revealed above.
    for (TTabSheet* t : {&f.tsI123, &f.tsI4, &f.tsI5, &f.tsI7}) EXPECT_FALSE(t->TabVisible()) << t->Name();
    EXPECT_FALSE(f.pgcIndicador.ShowTabs());
  });
  EXPECT_EQ(s.c->Text("lblI6_Rodape"),
            "   Denominador = Pacientes Atendidos com CIAP/CID referentes à Hipertensão Arterial dentro do Último Ano.");
  // The comparison fixes the order of the columns as well as their names.
  EXPECT_EQ(s.c->Columns("dbgI6_Motivo"),
            (std::vector<std::string>{"DATA", "CIAP", "CID", "CONDICAO", "NOMEFANTASIA", "NOME_1"}));
  s.c->CloseForm("frmIndicadores_Motivo");
}

}  // namespace
