// The panel's stored results at a period change: only the indicators with a stored
// result load, straight from the table (a stale file in the session folder is
// dropped and none is written), a damaged one closes alone, each indicator's lists
// are rebuilt from its own rows, and the timer leaves the lowest loaded tab in front.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "frame/sessao_main.h"
#include "frame/sessao_regras_vel.h"
#include "frame/u_dm.h"
#include "frame/u_mm.h"
#include "frame/u_registro_telas.h"
#include "indicators/f_painel_indicadores.h"
#include "indicators/f_painel_indicadores_listas.h"
#include "indicators/u_dm_indicadores.h"
#include "platform/core/clock.h"
#include "platform/ui/session.h"

using namespace vel;

namespace {

// Rows of the demo's patients 6201 ... 6205 with the territory and team columns of a
// computed master: agents 10 and 11 repeat, 6205's agent code has no digit (its
// "AGENTE 11 X" is left out, its INE is not).
void CarregaMestreComEquipes(TClientDataSet& m, const std::string& Mais = "") {
  dm().cdsGet_Data.Close();
  dm().cdsGet_Data.SetCommandText(
      "SELECT NMATRICULA, NOME, CAST(1 AS INTEGER) AS QTD_GESTANTES, CAST(1 AS INTEGER) AS QTD_CRIANCAS, "
      "CAST(MOD(NMATRICULA, 2) AS INTEGER) AS QTD_CONTAR, "
      "CAST(CASE WHEN NMATRICULA = 6205 THEN 'SEM' ELSE MOD(NMATRICULA, 2) + 10 END AS VARCHAR(10)) AS CD_AGENTE, "
      "CAST(TRIM('AGENTE ' || (MOD(NMATRICULA, 2) + 10) || IIF(NMATRICULA = 6205, ' X', '')) AS VARCHAR(60)) AS NM_AGENTE, "
      "CAST('000' || (MOD(NMATRICULA, 2) + 7) AS VARCHAR(10)) AS INE_AGENTE, "
      "CAST(2 AS INTEGER) AS CD_UNIDADE, CAST('ESF VILA NOVA' AS VARCHAR(60)) AS NM_UNIDADE, "
      "CAST(NULL AS INTEGER) AS CD_UNIDADE_FA, CAST(NULL AS VARCHAR(60)) AS NM_UNIDADE_FA, "
      "CAST('55' AS VARCHAR(10)) AS CD_MEDICO_FA, CAST('DRA. ANA' AS VARCHAR(60)) AS NM_MEDICO_FA, "
      "CAST('0009' AS VARCHAR(10)) AS INE_MEDICO_FA, CAST('0009' AS VARCHAR(10)) AS INE_PREDOMINANTE " +
      Mais + " FROM CADSOCIAL WHERE NMATRICULA BETWEEN 6201 AND 6205");
  dm().cdsGet_Data.OpenSetDataTo(m);
}

TEST(PreviasIndicadores, OnlyStoredResultsLoadADamagedOneClosesAloneAndTab2EndsInFront) {
  test::SessaoUnidade s;
  TestClock relogio(EncodeDate(2024, 6, 10) + EncodeTime(8, 0, 0));
  s.c->Run([] { AbreTela({"ESUS_Indicadores", "frmESUS_Painel_Indicadores", 0}); });
  s.c->Check("chSomenteExportados", false);
  std::string velho;
  s.c->Run([&] {
    TfrmESUS_Painel_Indicadores& f = frmESUS_Painel_Indicadores();
    // Stored for the first period of the year; the panel is on the second.
    f.cbQuadrimestre.SetItemIndex(0);
    for (int n : {2, 5}) {
      CarregaMestreComEquipes(*dmInd().Mestre(n));
      f.GravaCache(f.NomeArquivoCache("I" + std::to_string(n)), *dmInd().Mestre(n));
    }
    velho = f.NomeArquivoCache("I2");
    std::filesystem::create_directories(std::filesystem::path(velho).parent_path());
    std::ofstream(velho) << "velho";
    f.cbQuadrimestre.SetItemIndex(1);
  });
  test::Executa(s.m.dbs.main,
                "INSERT INTO ARQUIVOS_PREVINE (ARQ_NOME, ARQ_DATA, ARQUIVO) VALUES ('Q1-2024-I3-CACHE.XML', "
                "'2024-06-09 07:00:00', 'estragado')");
  // Back on the second period: nothing is stored for it.
  s.c->Choose("cbQuadrimestre", "Q2 - 01/05 até 31/08");
  s.c->Run([&] {
    for (int n = 1; n <= 7; ++n) EXPECT_FALSE(dmInd().Mestre(n)->Active()) << n;
  });
  const size_t antes = s.c->Received().size();
  s.c->Choose("cbQuadrimestre", "Q1 - 01/01 até 30/04");
  // Each load reached the browser with its step, from 7 down; the damaged 3 too.
  size_t p = antes;
  for (const char* passo : {"I5: Carregando última prévia", "Carregando crianças", "I3: Carregando última prévia",
                            "Carregando gestantes", "I2: Carregando última prévia"}) {
    while (p < s.c->Received().size() && s.c->Received()[p].find(passo) == std::string::npos) ++p;
    EXPECT_LT(p, s.c->Received().size()) << passo;
  }
  EXPECT_FALSE(std::filesystem::exists(velho));
  s.c->Run([&] {
    EXPECT_FALSE(dmInd().cdsI3.Active());
    EXPECT_EQ(dmInd().cdsI2.RecordCount(), 5);
    EXPECT_EQ(dmInd().cdsI5.RecordCount(), 5);
    // The master is back on its first row, with its detail's handler attached again.
    EXPECT_EQ(dmInd().cdsI2.RecNo(), 1);
    EXPECT_TRUE(static_cast<bool>(dmInd().cdsI2.AfterScroll));
    for (const auto& e : std::filesystem::directory_iterator(std::filesystem::path(velho).parent_path()))
      ADD_FAILURE() << "left in the session folder: " << e.path();
  });
  EXPECT_EQ(s.c->Text("lblI2_Cache"), "     Indicador calculado em 10/06/2024 08:00:00");
  bool cache3 = true, cache2 = false;
  s.c->Run([&] {
    cache3 = frmESUS_Painel_Indicadores().Aba(3).pnCache.Visible();
    cache2 = frmESUS_Painel_Indicadores().Aba(2).pnCache.Visible();
  });
  EXPECT_FALSE(cache3);
  EXPECT_TRUE(cache2);
  EXPECT_EQ(s.c->Text("pnl2"), "60,00");
  EXPECT_EQ(s.c->Text("pnl3"), "Calcular     ");
  EXPECT_EQ(s.c->Text("pnl1"), "Calcular     ");
  // Each name once after " Independente"; a code without digits adds nothing; only
  // the loaded indicator's own lists.
  EXPECT_EQ(s.c->Items("cbI2_Filtro_Agente"), (std::vector<std::string>{" Independente", "AGENTE 10", "AGENTE 11"}));
  EXPECT_EQ(s.c->Items("cbI2_Filtro_INE"), (std::vector<std::string>{" Independente", "0007", "0008"}));
  EXPECT_EQ(s.c->Items("cbI2_Filtro_Medico_FA"), (std::vector<std::string>{" Independente", "DRA. ANA"}));
  EXPECT_EQ(s.c->Items("cbI2_Filtro_INE_Pred"), (std::vector<std::string>{" Independente", "0009"}));
  EXPECT_EQ(s.c->Items("cbI2_Filtro_Unidade_FA"), (std::vector<std::string>{" Independente"}));
  EXPECT_EQ(s.c->Items("cbI5_Filtro_Unidade"), (std::vector<std::string>{" Independente", "ESF VILA NOVA"}));
  EXPECT_EQ(s.c->Items("cbI1_Filtro_Agente"), (std::vector<std::string>{" Independente"}));
  EXPECT_EQ(s.c->Items("cbI3_Filtro_Agente"), (std::vector<std::string>{" Independente"}));
  // A unit's code rides on its item as a number, an agent's is kept as text.
  int64_t valor = -1;
  std::string agente;
  s.c->Run([&] {
    TfrmESUS_Painel_Indicadores& f = frmESUS_Painel_Indicadores();
    valor = f.Aba(5).cbUnidade.ItemObject(1);
    agente = f.Listas->Lista(2).Codigos[TTipoFiltro::Agente]["AGENTE 10"];
  });
  EXPECT_EQ(valor, 2);
  EXPECT_EQ(agente, "10");
  s.c->Post("tmCache", "timer", Json::object());
  std::string frente;
  bool ts5 = false, ts3 = true, painel = true;
  s.c->Run([&] {
    TfrmESUS_Painel_Indicadores& f = frmESUS_Painel_Indicadores();
    frente = f.pgcDetalhes.ActivePage()->Name();
    ts5 = f.Aba(5).ts.TabVisible();
    ts3 = f.Aba(3).ts.TabVisible();
    painel = f.tsPainel.TabVisible();
  });
  EXPECT_EQ(frente, "tsI2");
  EXPECT_TRUE(ts5);
  EXPECT_FALSE(ts3);
  EXPECT_FALSE(painel);
}

// A master that held a result with more columns (one computed now, say) takes a
// stored result of an older shape with its own columns: no error box, the rows, the
// lists and the tile as for any stored result; and the wider one loads again after.
TEST(PreviasIndicadores, AResultOfAnOlderShapeLoadsAfterAWiderOne) {
  test::SessaoUnidade s;
  TestClock relogio(EncodeDate(2024, 6, 10) + EncodeTime(8, 0, 0));
  s.c->Run([] { AbreTela({"ESUS_Indicadores", "frmESUS_Painel_Indicadores", 0}); });
  s.c->Check("chSomenteExportados", false);
  const std::string largo =
      ", CPF, CAST(NULL AS DATE) AS DUM, CAST('Denominador Ok' AS VARCHAR(200)) AS DE_PLANO_DENOMINADOR";
  s.c->Run([&] {
    TfrmESUS_Painel_Indicadores& f = frmESUS_Painel_Indicadores();
    TClientDataSet& m = dmInd().cdsI2;
    f.cbQuadrimestre.SetItemIndex(0);
    CarregaMestreComEquipes(m);
    f.GravaCache(f.NomeArquivoCache("I2"), m);
    f.cbQuadrimestre.SetItemIndex(1);
    CarregaMestreComEquipes(m, largo);
    f.GravaCache(f.NomeArquivoCache("I2"), m);
    // A query of fewer columns into the wider master, as a benchmark's fixture writes.
    EXPECT_NO_THROW(CarregaMestreComEquipes(m));
    EXPECT_NO_THROW(CarregaMestreComEquipes(m, largo));
  });
  struct Caso {
    const char* periodo;
    bool cpf;
  } casos[] = {{"Q1 - 01/01 até 30/04", false}, {"Q2 - 01/05 até 31/08", true}};
  for (const Caso& k : casos) {
    s.c->Choose("cbQuadrimestre", k.periodo);
    EXPECT_FALSE(s.c->HasMessage()) << k.periodo << ": " << s.c->MessageText();
    bool cache = false, cpf = !k.cpf;
    int linhas = -1;
    s.c->Run([&] {
      TClientDataSet& m = dmInd().cdsI2;
      linhas = m.Active() ? m.RecordCount() : -1;
      cpf = m.FindField("CPF") != nullptr;
      cache = frmESUS_Painel_Indicadores().Aba(2).pnCache.Visible();
    });
    EXPECT_EQ(linhas, 5) << k.periodo;
    EXPECT_EQ(cpf, k.cpf) << k.periodo;
    EXPECT_TRUE(cache) << k.periodo;
    EXPECT_EQ(s.c->Text("pnl2"), "60,00") << k.periodo;
    EXPECT_EQ(s.c->Items("cbI2_Filtro_Agente"), (std::vector<std::string>{" Independente", "AGENTE 10", "AGENTE 11"}))
        << k.periodo;
  }
}

}  // namespace
