// Computing the pregnancy indicators on the demo through the panel's tiles: the
// progress pushed during the one request, the rows with their counts and advice, the
// audit row, the stored result, the tile's percentage and colour, the population
// kept for the next indicator, the dental units, and the team links.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "frame/sessao_main.h"
#include "frame/sessao_regras_vel.h"
#include "frame/u_dm.h"
#include "frame/u_registro_telas.h"
#include "indicators/f_painel_indicadores.h"
#include "indicators/u_dm_indicadores.h"
#include "platform/core/clock.h"
#include "platform/text/format.h"

using namespace vel;

namespace {

// A session with the panel already open on the demo's period. Tests that change the data do so
// after this constructor, and the change counts for an indicator only if it comes before the click
// that computes its population.
struct Calculo : test::SessaoUnidade {
  std::unique_ptr<TestClock> relogio;
  Calculo() {
    // The demo's sheets are dated from the day its database was made.
    relogio = std::make_unique<TestClock>(StrToDate(Um("SELECT CURRENT_DATE FROM RDB$DATABASE")) + EncodeTime(10, 0, 0));
    // The panel takes its period from the clock, so the clock has to be set before the screen
    // opens. The box can be cleared only once the screen exists.
    c->Run([] { AbreTela({"ESUS_Indicadores", "frmESUS_Painel_Indicadores", 0}); });
    c->Check("chSomenteExportados", false);
  }
  // The condition is pasted into the statement as it is, so quotes inside it are the caller's
  // task. The count comes from the log database, as text.
  std::string Log(const std::string& where) {
    return test::Coluna(m.dbs.log, "SELECT COUNT(*) FROM LOG WHERE " + where).at(0);
  }
  // The demo's dozen pregnancies of the period (6221 ... 6232) as "code:field".
  std::map<int, std::string> Linhas(int n, const std::string& campo, int de = 6221, int ate = 6232) {
    // Patients outside the range are skipped, both ends included, and a patient without a row gets
    // no entry. The defaults cover the first group of the demo; the downtown patients are asked
    // for with their own range.
    std::map<int, std::string> r;
    c->Run([&] {
      // Hides the fixture's member m inside the lambda, where only the dataset is needed.
      TClientDataSet& m = *dmInd().Mestre(n);
      for (m.First(); !m.Eof(); m.Next()) {
        const int k = m.FieldByName("NMATRICULA").AsInteger();
        if (k >= de && k <= ate) r[k] = m.FieldByName(campo).AsString();
      }
    });
    return r;
  }
  std::string Frente() {
    std::string n;
    c->Run([&] { n = frmESUS_Painel_Indicadores().pgcDetalhes.ActivePage()->Name(); });
    return n;
  }
  // The colour is read inside Run and returned as a copy, so tiles can be compared after the
  // session's work has ended.
  TColor Cor(int n) {
    TColor cor = 0;
    c->Run([&] { cor = frmESUS_Painel_Indicadores().Quadro(n).pnl.Color(); });
    return cor;
  }
  // Position in the answers of the first one after `desde` that holds the text.
  size_t Posicao(const std::string& texto, size_t desde) {
    // Gives npos when no answer from the starting position on holds the text; the start itself is
    // included.
    const auto& r = c->Received();
    for (size_t i = desde; i < r.size(); ++i)
      if (r[i].find(texto) != std::string::npos) return i;
    return std::string::npos;
  }
};

TEST(CalculoGestantes, Tile1ComputesPushingItsStepsStoresAndColoursTheResult) {
  Calculo s;
  // Marks where this click's answers begin, so what was sent while the panel opened is not
  // searched.
  const size_t antes = s.c->Received().size();
  s.c->Click("pnl1");
  // Each step reached the browser on its own, in order, before the answer.
  size_t p = antes;
  for (const char* passo : {"Proporção de Gestantes com pelo menos 6 consultas", "Aguarde! Identificando as gestantes...",
                            "Aguarde! Identificando gestações...", "Verificando as consultas pré natal realizadas..."}) {
    size_t q = s.Posicao(passo, p);
    ASSERT_NE(q, std::string::npos) << passo;
    p = q;
  }
  // The last step must come before the last answer received. Had it travelled together with the
  // final answer, both positions would be equal and this would fail.
  EXPECT_LT(p, s.c->Received().size() - 1);

  EXPECT_EQ(s.Linhas(1, "FLG_OK"), (std::map<int, std::string>{{6221, "SIM"},
                                                               {6222, "SIM"},
                                                               {6223, "SIM"},
                                                               {6224, "SIM"},
                                                               {6225, "SIM"},
                                                               {6226, "NÃO"},
                                                               {6227, "NÃO"},
                                                               {6228, "NÃO"},
                                                               {6229, "NÃO"},
                                                               {6230, "NÃO"},
                                                               {6231, "NÃO"},
                                                               {6232, "NÃO"}}));
  auto antes20 = s.Linhas(1, "QTD_ANTES_20"), consultas = s.Linhas(1, "QTD_CONSULTAS");
  // 6226 shows that the number of consultations is not enough: she has all 6, but none is counted
  // in QTD_ANTES_20, so she is NÃO.
  EXPECT_EQ(antes20[6226], "0");
  EXPECT_EQ(consultas[6226], "6");
  EXPECT_EQ(consultas[6227], "5");
  EXPECT_EQ(consultas[6228], "0");
  auto plano = s.Linhas(1, "DE_PLANO"), denominador = s.Linhas(1, "DE_PLANO_DENOMINADOR");
  EXPECT_EQ(plano[6221], "Numerador Ok");
  // Only the start is compared, because the date that follows depends on the day the demo was
  // made.
  EXPECT_EQ(plano[6226].rfind("Registrar Consulta Pré Natal até o dia ", 0), 0u) << plano[6226];
  // The advice tells the difference to the 6 required: with 5 consultations recorded, 1 more is
  // asked for.
  EXPECT_EQ(plano[6227].rfind("Registrar mais 1 Consulta(s) Pré Natal até o dia ", 0), 0u) << plano[6227];
  // The registration's advice is independent of the numerator: 6229 and 6230 each get a different
  // one, the first for the missing link to an agent or team, the second for the missing export.
  EXPECT_EQ(denominador[6221], "Denominador Ok");
  EXPECT_EQ(denominador[6229], "Vincular este cadastro a um Agente/Equipe");
  EXPECT_EQ(denominador[6230], "Exportar este cadastro para o ESUS");
  // The last prenatal encounter and the teams.
  auto ine = s.Linhas(1, "INE_MEDICO_FA"), pred = s.Linhas(1, "INE_PREDOMINANTE");
  // Two different teams are kept for each patient: that of her last prenatal encounter, and the
  // one most of her sheets belong to. They need not agree.
  EXPECT_EQ(ine[6221], "0001234567");
  EXPECT_EQ(pred[6223], "0001234575");  // four of her seven sheets
  // Computing indicator 1 fills the filter lists of the other pregnancy tabs too, here that of
  // indicator 2 and further down that of indicator 3. The whole list is compared, so each team
  // must appear once and in this order.
  EXPECT_EQ(s.c->Items("cbI2_Filtro_INE_FA"),
            (std::vector<std::string>{" Independente", "0001234567", "0001234575", "0001234583"}));
  // The downtown unit's pregnancies, under its agent and its own last sheets.
  EXPECT_EQ(s.Linhas(1, "FLG_OK", 6271, 6272), (std::map<int, std::string>{{6271, "SIM"}, {6272, "NÃO"}}));
  EXPECT_EQ(s.Linhas(1, "NM_UNIDADE", 6271, 6272), (std::map<int, std::string>{{6271, "UBS CENTRO"}, {6272, "UBS CENTRO"}}));
  EXPECT_EQ(s.Linhas(1, "NM_UNIDADE_FA", 6271, 6272),
            (std::map<int, std::string>{{6271, "UBS CENTRO"}, {6272, "UBS CENTRO"}}));
  EXPECT_EQ(s.Linhas(1, "NM_AGENTE", 6271, 6271)[6271], "LUZIA FERREIRA CAMPOS");
  EXPECT_EQ(s.c->Items("cbI3_Filtro_Unidade"), (std::vector<std::string>{" Independente", "ESF VILA NOVA", "UBS CENTRO"}));

  // The tile: N / D of the whole population, its colour; the tab in front.
  const std::string n = s.c->Text("edI1_Numerador"), d = s.c->Text("edI1_Denominador");
  // Taken from the boxes of the tab, so the check is that tile, numerator and denominator agree
  // with each other, without fixing the demo's totals here.
  const std::string esperado = Percentual(std::stod(n), std::stod(d));
  EXPECT_EQ(s.c->Text("pnl1"), esperado);
  // The colour is derived from the indicator's number and the percentage text, so the text just
  // checked is used again.
  EXPECT_EQ(s.Cor(1), CorIndicador(1, esperado));
  EXPECT_EQ(s.Frente(), "tsI1");
  EXPECT_EQ(s.Log("ACAO = 'MSG' AND LOG CONTAINING 'Mensagem: ATUALIZOU O INDICADOR 1 DO PREVINE BRASIL'"), "1");
  EXPECT_EQ(s.Um("SELECT COUNT(*) FROM ARQUIVOS_PREVINE WHERE ARQ_NOME LIKE 'Q_-____-I1-CACHE.XML'"), "1");
  // A second click shows the computed indicator without computing it again.
  s.c->Click("pnl1");
  // A computation writes a log row, so a count that stays at 1 is the evidence that the second
  // click did not compute.
  EXPECT_EQ(s.Log("ACAO = 'MSG' AND LOG CONTAINING 'ATUALIZOU O INDICADOR 1'"), "1");
}

TEST(CalculoGestantes, Tiles2And3ReuseThePopulationAndReadTheirOwnCounts) {
  Calculo s;
  // The dentist posted at the downtown unit alone: her sheets of the family-health unit
  // name no dental unit.
  test::Executa(s.m.dbs.main, "DELETE FROM UNIDADE_PROF_ESPEC WHERE CD_UNIDADE = 2 AND CD_MEDICO = '0000006'");
  // Clicked after the posting was deleted, so all three indicators see the dentist at one unit
  // only.
  s.c->Click("pnl1");
  int populacao = 0;
  s.c->Run([&] { populacao = dmInd().cdsI1.RecordCount(); });
  // A pregnancy recorded after the first computation is not in this period's population.
  test::Executa(s.m.dbs.main,
                "INSERT INTO FICHAATENDIMENTO (CD_UNIDADE, NFICHA, DATA, NMATRICULA, CD_TIPOFICHA, CD_ESPEC, CD_MEDICO, "
                "FLG_ESUS) SELECT 2, 2290, DATA, 6213, CD_TIPOFICHA, CD_ESPEC, CD_MEDICO, 'S' FROM FICHAATENDIMENTO "
                "WHERE CD_UNIDADE = 2 AND NFICHA = 1901");
  // Together with the insert before it, this copies sheet 1901 under the new number 2290 for
  // patient 6213, with its prenatal data. If indicator 2 read the population again, she could
  // enter it and the two record counts below would differ.
  test::Executa(s.m.dbs.main,
                "INSERT INTO FICHAATENDIMENTO_ESUS (CD_UNIDADE, NFICHA, CD_CIAP1, ESUS_DUM, FLG_PROB_PRENATAL) SELECT 2, "
                "2290, 5, ESUS_DUM, 'S' FROM FICHAATENDIMENTO_ESUS WHERE CD_UNIDADE = 2 AND NFICHA = 1901");
  s.c->Click("pnl2");
  int populacao2 = 0;
  s.c->Run([&] { populacao2 = dmInd().cdsI2.RecordCount(); });
  EXPECT_EQ(populacao2, populacao);
  // Indicator 2 writes NAO without the tilde, where indicator 1 writes NÃO, so a comparison has to
  // use the spelling of its own indicator.
  EXPECT_EQ(s.Linhas(2, "FLG_OK"), (std::map<int, std::string>{{6221, "SIM"},
                                                               {6222, "SIM"},
                                                               {6223, "NAO"},
                                                               {6224, "NAO"},
                                                               {6225, "NAO"},
                                                               {6226, "NAO"},
                                                               {6227, "NAO"},
                                                               {6228, "NAO"},
                                                               {6229, "NAO"},
                                                               {6230, "NAO"},
                                                               {6231, "NAO"},
                                                               {6232, "SIM"}}));
  EXPECT_EQ(s.Linhas(2, "FLG_OK", 6271, 6272), (std::map<int, std::string>{{6271, "SIM"}, {6272, "NAO"}}));
  auto plano2 = s.Linhas(2, "DE_PLANO");
  EXPECT_EQ(plano2[6223].rfind("Registrar Avaliação ou Realização de Exame de HIV até o dia ", 0), 0u) << plano2[6223];
  EXPECT_EQ(s.Frente(), "tsI2");

  s.c->Click("pnl3");
  // One dental attendance or none is read per patient, on the same population as the other two.
  // 6229 to 6231 have one here although they do not count for indicator 1.
  EXPECT_EQ(s.Linhas(3, "QTD_ODONTOLOGICAS"), (std::map<int, std::string>{{6221, "1"},
                                                                          {6222, "1"},
                                                                          {6223, "1"},
                                                                          {6224, "1"},
                                                                          {6225, "1"},
                                                                          {6226, "0"},
                                                                          {6227, "0"},
                                                                          {6228, "0"},
                                                                          {6229, "1"},
                                                                          {6230, "1"},
                                                                          {6231, "1"},
                                                                          {6232, "1"}}));
  // The dental unit of the sheets at a unit where the dentist is posted; a unit reached
  // by several patients is listed once.
  EXPECT_EQ(s.Linhas(3, "QTD_ODONTOLOGICAS", 6271, 6272), (std::map<int, std::string>{{6271, "1"}, {6272, "0"}}));
  // 6222 has a dental attendance but no dental unit, because her sheet is from the unit where the
  // dentist's posting was deleted. 6226 has none because she has no dental attendance at all.
  auto fo = s.Linhas(3, "NM_UNIDADE_FO");
  EXPECT_EQ(fo[6221], "UBS CENTRO");
  EXPECT_EQ(fo[6223], "UBS CENTRO");
  EXPECT_EQ(fo[6222], "");
  EXPECT_EQ(fo[6226], "");
  EXPECT_EQ(s.c->Items("cbI3_Filtro_Unidade_FO"), (std::vector<std::string>{" Independente", "UBS CENTRO"}));
  // The three tiles of the demo take three colours.
  EXPECT_NE(s.Cor(1), s.Cor(2));
  EXPECT_NE(s.Cor(2), s.Cor(3));
  EXPECT_NE(s.Cor(1), s.Cor(3));
  // Counts every stored result without a name pattern, so three tiles must leave three rows and
  // nothing else.
  EXPECT_EQ(s.Um("SELECT COUNT(*) FROM ARQUIVOS_PREVINE"), "3");
  // A patient of each computed result is evaluated again on the result itself.
  for (int n = 1; n <= 3; ++n) {
    bool avalia = false;
    s.c->Run([&] { avalia = frmESUS_Painel_Indicadores().AvaliaNoResultado(n); });
    EXPECT_TRUE(avalia) << n;
  }
}

// Feeds the linking step with hand-made rows instead of a computed population, so that each of the
// three situations of a patient's team list occurs exactly once.
TEST(CalculoGestantes, TheMostFrequentTeamWithoutINEGivesWayToTheNext) {
  Calculo s;
  s.c->Run([] {
    TfrmESUS_Painel_Indicadores& f = frmESUS_Painel_Indicadores();
    TdmInd& d = dmInd();
    // Loads a query's rows into one of the panel's own datasets. cdsGet_Data is shared by all the
    // loads, so it is closed before its text is replaced.
    auto abre = [](TClientDataSet& ds, const char* sql) {
      dm().cdsGet_Data.Close();
      dm().cdsGet_Data.SetCommandText(sql);
      dm().cdsGet_Data.OpenSetDataTo(ds);
    };
    // Only 7001 has a last attendance. The other two patients must come out with no professional's
    // name.
    abre(d.cdsUltAtend,
         "SELECT CAST(7001 AS INTEGER) AS NMATRICULA, CAST(NULL AS DATE) AS DATA, CAST(2 AS INTEGER) AS CD_UNIDADE, "
         "CAST('0000003' AS VARCHAR(7)) AS CD_MEDICO, CAST('0001234575' AS VARCHAR(10)) AS INE, CAST('ESF VILA NOVA' AS "
         "VARCHAR(80)) AS NOMEFANTASIA, CAST('DR. JOSE' AS VARCHAR(60)) AS NOME FROM RDB$DATABASE");
    // Sheets per patient and team, the most frequent first within each patient; that order is what
    // makes the following row the next best team. 7001 has 5 sheets without a team, then 3 and 1
    // with one, so the team with 3 is expected. 7002 has only sheets without a team, and 7003 has
    // no row here.
    abre(d.cdsAux,
         "SELECT 7001 AS NMATRICULA, CAST(NULL AS VARCHAR(10)) AS INE, 5 AS QTD FROM RDB$DATABASE UNION ALL "
         "SELECT 7001, '0001234575', 3 FROM RDB$DATABASE UNION ALL SELECT 7001, '0001234567', 1 FROM RDB$DATABASE "
         "UNION ALL SELECT 7002, NULL, 2 FROM RDB$DATABASE ORDER BY 1, 3 DESC");
    f.CarregaFiltrosGestantes();
    // Every patient starts with X as the predominant team, so a value left alone can be told from
    // one that was blanked. The outer ORDER BY fixes the sequence 7001, 7002, 7003, which the
    // vectors below rely on.
    abre(d.cdsIndicador,
         "SELECT NMATRICULA, CD_UNIDADE, NM_UNIDADE, CD_AGENTE, NM_AGENTE, INE_AGENTE, CD_UNIDADE_FA, NM_UNIDADE_FA, "
         "CD_MEDICO_FA, NM_MEDICO_FA, INE_MEDICO_FA, INE_PREDOMINANTE FROM (SELECT 7001 AS NMATRICULA, 2 AS CD_UNIDADE, "
         "CAST('ESF VILA NOVA' AS VARCHAR(80)) AS NM_UNIDADE, CAST('0000004' AS VARCHAR(7)) AS CD_AGENTE, "
         "CAST('AGENTE' AS VARCHAR(60)) AS NM_AGENTE, CAST('0001234567' AS VARCHAR(10)) AS INE_AGENTE, "
         "CAST(NULL AS INTEGER) AS CD_UNIDADE_FA, CAST(NULL AS VARCHAR(80)) AS NM_UNIDADE_FA, CAST(NULL AS VARCHAR(7)) "
         "AS CD_MEDICO_FA, CAST(NULL AS VARCHAR(60)) AS NM_MEDICO_FA, CAST(NULL AS VARCHAR(10)) AS INE_MEDICO_FA, "
         "CAST('X' AS VARCHAR(10)) AS INE_PREDOMINANTE FROM RDB$DATABASE UNION ALL SELECT 7002, NULL, NULL, NULL, "
         "NULL, NULL, NULL, NULL, NULL, NULL, NULL, 'X' FROM RDB$DATABASE UNION ALL SELECT 7003, NULL, NULL, NULL, "
         "NULL, NULL, NULL, NULL, NULL, NULL, NULL, 'X' FROM RDB$DATABASE) ORDER BY 1");
    TClientDataSet& c = d.cdsIndicador;
    std::vector<std::string> pred, medico;
    for (c.First(); !c.Eof(); c.Next()) {
      // The linking step writes into the current row, so the row is put into edit mode before the
      // call and posted after it.
      c.Edit();
      f.VinculaTerritorio(c);
      c.Post();
      pred.push_back(c.FieldByName("INE_PREDOMINANTE").AsString());
      medico.push_back(c.FieldByName("NM_MEDICO_FA").AsString());
    }
    // The next team; none when she has no other; kept when she has no team row.
    EXPECT_EQ(pred, (std::vector<std::string>{"0001234575", "", "X"}));
    // The name comes from the last attendance loaded above. A patient without one keeps the empty
    // field.
    EXPECT_EQ(medico, (std::vector<std::string>{"DR. JOSE", "", ""}));
    for (int n = 1; n <= 3; ++n) {
      // Of the three outcomes only the team actually found is offered as a filter: neither the
      // blank of 7002 nor the untouched X of 7003 enters the list. All three tabs receive the same
      // entries.
      EXPECT_EQ(f.Aba(n).cbINE_Pred->Items(), (std::vector<std::string>{" Independente", "0001234575"}));
      EXPECT_EQ(f.Aba(n).cbAgente.Items(), (std::vector<std::string>{" Independente", "AGENTE"}));
      // The agent's code goes with the list entry as a number, so 0000004 is kept as 4. Index 0 is
      // the " Independente" entry.
      EXPECT_EQ(f.Aba(n).cbAgente.ItemObject(1), 4);
    }
  });
}

}  // namespace

namespace {

// Follows one failure through two tiles: indicator 1 reports it and finishes, while indicator 2
// lets it reach the session.
TEST(CalculoGestantes, AnErrorInIndicator1IsToldAndTheTileStillShowsTheRest) {
  Calculo s;
  // Set after the panel has opened with a good period, so the failure comes from the click that
  // uses the date and not from opening the screen.
  s.c->Run([] { dmInd().DataDesde = "xx/xx/xxxx"; });
  s.c->Click("pnl1");
  // An assertion and not an expectation, because the next line reads the last message and needs
  // one to exist.
  ASSERT_FALSE(s.c->Messages().empty());
  EXPECT_EQ(s.c->Messages().back().rfind("ERRO = ", 0), 0u) << s.c->Messages().back();
  test::FechaMensagens(*s.c);
  // After the error the tile ends like one with an empty population: zero, red and nothing stored,
  // but with its log row.
  EXPECT_EQ(s.c->Text("pnl1"), "0,00");
  EXPECT_EQ(s.Cor(1), clRed);
  EXPECT_EQ(s.Um("SELECT COUNT(*) FROM ARQUIVOS_PREVINE"), "0");
  EXPECT_EQ(s.Log("ACAO = 'MSG' AND LOG CONTAINING 'ATUALIZOU O INDICADOR 1 DO PREVINE BRASIL'"), "1");
  // Indicator 2 does not catch it: the session shows the error and the tile stays.
  const size_t antes = s.c->Messages().size();
  s.c->Click("pnl2");
  // The earlier message is still in the list after it was closed, so a new one is recognised by
  // the list having grown.
  ASSERT_GT(s.c->Messages().size(), antes);
  // The prefix belongs to the handling in indicator 1; its absence shows that this message took
  // the other way.
  EXPECT_NE(s.c->Messages().back().rfind("ERRO = ", 0), 0u) << s.c->Messages().back();
  test::FechaMensagens(*s.c);
  // The caption from before the click, compared with its trailing blanks, since the computation
  // stopped before the tile was written.
  EXPECT_EQ(s.c->Text("pnl2"), "Calcular     ");
}

}  // namespace
