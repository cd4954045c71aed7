// The transmission screen of the vaccination sheets to the national health-data
// network, opened by its menu action on the embedded database: the selection as
// a table of sheets and filters, the row colours, the checks before a run, a run's
// files (one per sheet and vaccine over duplicated list rows, its skip reasons and
// downloads), the continuous mode through its timer, and the preferences.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "frame/f_main.h"
#include "frame/sessao_main.h"
#include "frame/u_dm.h"
#include "platform/core/clock.h"
#include "platform/ui/actions.h"
#include "platform/ui/session.h"
#include "support/valida_fhir.h"
#include "support_sessao/sessao.h"
#include "vaccination/f_esus_fa_rnds_vacinacao.h"

using namespace vel;

namespace {

namespace fs = std::filesystem;

struct RNDSVacinacao : ::testing::Test {
  test::Modulo m;
  TestClock relogio{EncodeDate(2024, 3, 20) + EncodeTime(10, 0, 0)};
  std::unique_ptr<TestClient> c;

  void SetUp() override {
    const std::string& db = m.dbs.main;
    test::Executa(db, "UPDATE DADOSMUNICIPIOS SET FLG_ESUS_VACINACAO = 'R'");
    test::Executa(db, "UPDATE CADMEDICO SET CNS = NULL WHERE CD_MEDICO = '0000003'");
    const char* pac =
        "INSERT INTO CADSOCIAL (NMATRICULA, NOME, SEXO, DATANASCIMENTO, NCARTAO, CPF, SEGMENTO, FLG_FLUTUANTE) VALUES ";
    test::Executa(db, std::string(pac) + "(99201, 'ANA COM CARTAO', 'F', '1990-05-10', '700000000099201', NULL, '01', 'F')");
    test::Executa(db, std::string(pac) + "(99202, 'BIA SEM DOCUMENTO', 'F', '2020-01-15', NULL, '.   .   -', '02', 'F')");
    // Sheet, unit, date, patient, professional, FLG_ESUS, absence; then its vaccine rows.
    struct Ficha {
      int n, unidade;
      const char* data;
      int paciente;
      const char *medico, *esus;
      bool falta;
    };
    const Ficha fichas[] = {
        {99001, 1, "2024-03-05", 99201, "0000001", "S", false},  // two vaccines, two diagnoses
        {99002, 1, "2024-03-06", 99201, "0000001", "S", false},  // campaign strategies only
        {99003, 1, "2024-03-07", 99201, "0000001", "X", false},  // an excluded vaccine and a routine one
        {99004, 1, "2024-03-08", 99201, "0000001", "S", true},   // absence
        {99005, 2, "2024-03-08", 99201, "0000001", "S", false},  // another unit
        {99006, 1, "2024-03-09", 99201, "0000001", "N", false},  // incomplete
        {99007, 1, "2024-03-10", 99201, "0000001", "S", false},  // sent by the e-SUS export only
        {99008, 1, "2024-03-11", 99201, "0000001", "S", false},  // sent to the network
        {99009, 1, "2024-04-01", 99201, "0000001", "S", false},  // after the period
        {99010, 1, "2024-03-12", 99202, "0000001", "S", false},  // patient without card or CPF
        {99011, 1, "2024-03-13", 99201, "0000003", "S", false},  // professional without CNS
        {99012, 1, "2024-03-14", 99201, "0000001", "S", false},  // no manufacturer
    };
    for (const Ficha& f : fichas) {
      const std::string k = std::to_string(f.unidade) + ", " + std::to_string(f.n);
      test::Executa(db,
                    "INSERT INTO FICHAATENDIMENTO (CD_UNIDADE, NFICHA, CD_TIPOFICHA, DATA, HORA, NMATRICULA, CD_MEDICO, "
                    "CD_ESPEC, FLG_ESUS, CD_MOTIVO_FALTA) VALUES (" +
                        k + ", '011', '" + f.data + "', '09:00', " + std::to_string(f.paciente) + ", '" + f.medico +
                        "', '002', '" + f.esus + "', " + (f.falta ? "1" : "NULL") + ")");
      test::Executa(db, "INSERT INTO FICHAATENDIMENTO_ESUS (CD_UNIDADE, NFICHA, ESUS_LOCAL) VALUES (" + k + ", '1')");
    }
    // Sheet, unit, vaccine, strategy, dose, manufacturer, lot.
    struct Vacina {
      int n, unidade, vacina, estrategia, dose;
      const char *fabricante, *lote;
    };
    const Vacina vacinas[] = {
        {99001, 1, 15, 1, 8, "1", "'bcg-24051'"}, {99001, 1, 22, 1, 1, "3", "'0000VIP24102'"},
        {99002, 1, 22, 5, 1, "3", "'L1'"},        {99002, 1, 42, 6, 1, "2", "'L2'"},
        {99003, 1, 86, 1, 1, "1", "'L3'"},        {99003, 1, 42, 11, 2, "2", "'L4'"},
        {99004, 1, 15, 1, 8, "1", "'L5'"},        {99005, 2, 15, 1, 8, "1", "'L6'"},
        {99006, 1, 15, 1, 8, "1", "'L7'"},        {99007, 1, 15, 1, 8, "1", "'L8'"},
        {99008, 1, 15, 1, 8, "1", "'L9'"},        {99009, 1, 15, 1, 8, "1", "'L10'"},
        {99010, 1, 22, 2, 1, "3", "NULL"},        {99011, 1, 15, 1, 8, "1", "'L11'"},
        {99012, 1, 15, 1, 8, "NULL", "'L12'"},
    };
    for (const Vacina& v : vacinas)
      test::Executa(db,
                    "INSERT INTO FICHAATENDIMENTO_VACINA (CD_UNIDADE, NFICHA, CD_VACINA, CD_ESTRATEGIA, CD_DOSE, CD_GRUPO, "
                    "CD_VIA, CD_LOCAL, CD_FABRICANTE, DE_LOTE, DT_VACINA) VALUES (" +
                        std::to_string(v.unidade) + ", " + std::to_string(v.n) + ", " + std::to_string(v.vacina) + ", " +
                        std::to_string(v.estrategia) + ", " + std::to_string(v.dose) + ", 1, 1, 1, " + v.fabricante + ", " +
                        v.lote + ", NULL)");
    test::Executa(db, "INSERT INTO CIDFICHA (CD_UNIDADE, NFICHA, CD_CID) VALUES (1, 99001, 'A00.0')");
    test::Executa(db, "INSERT INTO CIDFICHA (CD_UNIDADE, NFICHA, CD_CID) VALUES (1, 99001, 'B00.0')");
    test::Executa(db,
                  "INSERT INTO HISTORICO_ESUS (CD_UNIDADE, NFICHA, DATA1, HORA1) VALUES (1, 99007, '2024-03-11', '08:00')");
    test::Executa(db,
                  "INSERT INTO HISTORICO_ESUS (CD_UNIDADE, NFICHA, DATA1, HORA1, URL_RNDS) VALUES (1, 99008, '2024-03-12', "
                  "'08:00', 'https://rnds.example/Bundle/1')");
    c = test::SessaoNaUnidade(m, "1");
    ASSERT_FALSE(c->Ended()) << c->EndMessage();
    c->Run([] { MainForm().aclMenu.Find("Exp_RNDS_Vacinas")->Execute(); });
    ASSERT_EQ(c->TopForm(), "frmESUS_RNDS_FA_Vacinacao");
  }

  // The list as sheet/vaccine, sorted.
  std::vector<std::string> Lista() {
    std::vector<std::string> r;
    c->Run([&] {
      TClientDataSet& l = frmESUS_RNDS_FA_Vacinacao().cdsLista;
      for (l.First(); !l.Eof(); l.Next())
        r.push_back(l.FieldByName("NFICHA").AsString() + "/" + l.FieldByName("CD_VACINA").AsString());
      l.First();
    });
    std::sort(r.begin(), r.end());
    return r;
  }
  std::string Pasta() {
    std::string p;
    c->Run([&] { p = Session::Current().CacheFolder(); });
    return (fs::path(p) / "RNDS").string();
  }
  std::vector<std::string> Arquivos() {
    std::vector<std::string> r;
    if (fs::exists(Pasta()))
      for (const auto& e : fs::directory_iterator(Pasta())) r.push_back(e.path().filename().string());
    std::sort(r.begin(), r.end());
    return r;
  }
  void Parametros(const std::string& identificacao, const char* ambiente) {
    c->ChooseTab("pgcPrincipal", 2);
    c->Type("edIdentificacao", identificacao);
    if (ambiente) c->Choose("rdgrpAmbiente", ambiente);
    c->Type("edCNS_Profissional", "700 1234 5678 9012");
    c->Click("btnVoltar");
  }
};

}  // namespace

TEST_F(RNDSVacinacao, OpensOnThisMonthAndSelectsBySheetsAndFilters) {
  EXPECT_EQ(c->Text("edDataInicial"), "01/03/2024");
  EXPECT_EQ(c->Text("edDataFinal"), "31/03/2024");
  EXPECT_EQ(c->Text("rdgrpAmbiente"), "Produção");
  EXPECT_FALSE(c->Visible("mmBundle"));
  struct Caso {
    bool ok, naoEnviadas, repetir;
    const char *ficha, *medico;
    std::vector<std::string> lista;
  };
  const std::vector<std::string> base = {"99001/15", "99001/15", "99001/22", "99001/22", "99003/42",
                                         "99007/15", "99010/22", "99011/15", "99012/15"};
  std::vector<std::string> todos = base;
  todos.push_back("99006/15");
  todos.push_back("99008/15");
  std::sort(todos.begin(), todos.end());
  std::vector<std::string> enviadas = base;
  enviadas.push_back("99008/15");
  std::sort(enviadas.begin(), enviadas.end());
  const Caso casos[] = {
      {true, true, false, "", "", base},
      {false, false, false, "", "", todos},
      {true, false, false, "", "", enviadas},
      // Continuous mode looks at the sheets not sent whatever the box says.
      {true, false, true, "", "", base},
      {true, true, false, "99003", "", {"99003/42"}},
      {true, true, false, "", "0000003", {"99011/15"}},
  };
  for (const Caso& k : casos) {
    c->Check("cbSomenteOk", k.ok);
    c->Check("cbSomenteNaoEnviadas", k.naoEnviadas);
    c->Check("chRepetir", k.repetir);
    c->Type("edFicha", k.ficha);
    c->Type("edMedico_Atendeu", k.medico);
    c->Click("btnPesquisa");
    EXPECT_EQ(Lista(), k.lista) << k.ok << k.naoEnviadas << k.repetir << k.ficha << k.medico;
    if (k.repetir) {
      EXPECT_TRUE(c->Checked("cbSomenteNaoEnviadas"));
    }
  }
  c->Check("chRepetir", false);
  c->Type("edFicha", "");
  c->Type("edMedico_Atendeu", "");
  c->Click("btnPesquisa");
  EXPECT_EQ(c->Text("pnTotal"), "9 Vacina(s) Encontrada(s)");
  // The colours: no manufacturer, no professional CNS, no patient document.
  auto cor = [&](const char* ficha) {
    for (int i = 0; i < c->RowCount("dbgLista"); ++i)
      if (c->Cell("dbgLista", i, "NFICHA") == ficha) return c->CellRaw("dbgLista", i, 4).dump();
    return std::string();
  };
  const std::string laranja = cor("99012"), vermelho = cor("99011"), amarelo = cor("99010"), normal = cor("99007");
  EXPECT_NE(laranja, normal);
  EXPECT_NE(vermelho, normal);
  EXPECT_NE(amarelo, normal);
  EXPECT_NE(laranja, vermelho);
  EXPECT_NE(vermelho, amarelo);
  // The period is required.
  c->Type("edDataInicial", "");
  c->Click("btnPesquisa");
  EXPECT_EQ(c->Messages().back(), "Informe o período para pesquisa!");
}

TEST_F(RNDSVacinacao, ChecksBeforeARunWriteNothing) {
  c->Click("btnPesquisa");
  c->Click("btnTransmitir");
  EXPECT_EQ(c->Messages().back(), "Não foi indicado a identificação do solicitante nos parâmetros, corrija!");
  test::FechaMensagens(*c);
  c->Run(
      [] { EXPECT_EQ(frmESUS_RNDS_FA_Vacinacao().pgcPrincipal.ActivePage(), &frmESUS_RNDS_FA_Vacinacao().tsParametros); });
  c->Type("edIdentificacao", "98765");
  c->Run([] { frmESUS_RNDS_FA_Vacinacao().rdgrpAmbiente.SetItemIndex(-1); });
  c->Click("btnVoltar");
  c->Click("btnTransmitir");
  EXPECT_EQ(c->Messages().back(), "Não foi indicado qual ambiente para envio, corrija!");
  test::FechaMensagens(*c);
  c->Choose("rdgrpAmbiente", "Produção");
  c->Click("btnVoltar");
  c->Type("edFicha", "12345");
  c->Click("btnPesquisa");
  c->Click("btnTransmitir");
  EXPECT_EQ(c->Messages().back(), "Primeiro selecione as fichas que serão exportadas!");
  test::FechaMensagens(*c);
  c->Run([] {
    dm().cdsUA.Edit();
    dm().cdsUA.FieldByName("CD_MUNICIPIO").SetAsString(" ");
    dm().cdsUA.Post();
  });
  c->Click("btnTransmitir");
  EXPECT_EQ(c->Messages().back(),
            "Não foi informado o código do município no cadastro da Unidade Atual! \nVerifique no cadastro de Unidades "
            "(Módulo Principal).");
  test::FechaMensagens(*c);
  EXPECT_EQ(Arquivos(), std::vector<std::string>{});
  EXPECT_TRUE(c->Downloads().empty());
}

TEST_F(RNDSVacinacao, ARunWritesOneDocumentPerSheetAndVaccine) {
  Parametros("98765", "Produção");
  c->Click("btnPesquisa");
  // 99011 stays out: unmarked.
  for (int i = 0; i < c->RowCount("dbgLista"); ++i)
    if (c->Cell("dbgLista", i, "NFICHA") == "99011") {
      c->SelectRow("dbgLista", i);
      c->DblClick("dbgLista");
    }
  c->Click("btnTransmitir");
  const std::string cns = "700123456789012";
  EXPECT_EQ(Arquivos(),
            (std::vector<std::string>{
                "0000001-0000099001-015-RNDSR-" + cns + ".json", "0000001-0000099001-022-RNDSR-" + cns + ".json",
                "0000001-0000099003-042-RNDSR-" + cns + ".json", "0000001-0000099007-015-RNDSR-" + cns + ".json"}));
  EXPECT_EQ(c->Downloads().size(), 4u);
  const std::string log = c->Text("mmLog");
  EXPECT_EQ(log.rfind("Iniciando geração de arquivos...\r\n\r\n", 0), 0u) << log;
  EXPECT_NE(log.find("Arquivo " + Pasta() + "/0000001-0000099001-015-RNDSR-" + cns + ".json gerado com sucesso!"),
            std::string::npos)
      << log;
  EXPECT_NE(
      log.find("Ficha 99010 não foi exportada porque: \r\n -> Faltou indicar Lote da Vacina!\r\n -> Faltou indicar CNS "
               "e/ou CPF no Cadastro do Paciente!"),
      std::string::npos)
      << log;
  EXPECT_NE(log.find("Ficha 99012 não foi exportada porque: \r\n -> Faltou indicar o Fabricante da Vacina ou o Código RNDS "
                     "no cadastro do Fabricante!\r\nArquivo"),
            std::string::npos)
      << log;
  EXPECT_EQ(log.find("99011"), std::string::npos) << log;
  EXPECT_NE(log.find("Total de arquivos gerados: 4"), std::string::npos) << log;
  // One line; the lot cleaned, the strategy 11 as 10, the row's date from the sheet.
  std::ifstream in(Pasta() + "/0000001-0000099003-042-RNDSR-" + cns + ".json");
  std::stringstream ss;
  ss << in.rdbuf();
  const std::string texto = ss.str();
  EXPECT_EQ(texto.find('\n'), std::string::npos);
  const auto d = nlohmann::json::parse(texto);
  const auto& im = d["entry"][1]["resource"];
  EXPECT_EQ(im["lotNumber"], "L4");
  EXPECT_EQ(im["occurrenceDateTime"], "2024-03-07");
  EXPECT_EQ(im["protocolApplied"][0]["extension"][0]["valueCodeableConcept"]["coding"][0]["code"], "10");
  EXPECT_EQ(im["performer"][0]["actor"]["reference"], "Practitioner/796030824628194");
  EXPECT_EQ(d["entry"][0]["resource"]["author"][0]["identifier"]["value"], "2765432");
  EXPECT_EQ(d["identifier"]["value"].get<std::string>().rfind("1_99003-", 0), 0u);
  std::vector<std::string> docs;
  for (const std::string& a : Arquivos()) {
    std::ifstream f(Pasta() + "/" + a);
    std::stringstream t;
    t << f.rdbuf();
    docs.push_back(t.str());
  }
  EXPECT_EQ(test::ErrosFHIR(docs), "");
  // The list searched again after the run.
  EXPECT_EQ(c->RowCount("dbgLista"), 9);
}

TEST_F(RNDSVacinacao, ContinuousModeRunsAgainOnItsTimer) {
  Parametros("98765", "Homologação");
  c->Check("chRepetir", true);
  c->Click("btnPesquisa");
  c->Click("btnTransmitir");
  EXPECT_EQ(c->Text("mmLog").rfind("Transmissão contínua iniciada...\r\n\r\nIniciando geração de arquivos...", 0), 0u)
      << c->Text("mmLog");
  EXPECT_EQ(c->Text("lblVerificado"), "Última verificação: 10:00:00");
  c->Run([] { EXPECT_TRUE(frmESUS_RNDS_FA_Vacinacao().tmRepetir.Enabled()); });
  c->Run([] { EXPECT_EQ(frmESUS_RNDS_FA_Vacinacao().tmRepetir.Interval(), 600000); });
  // Ten minutes later the timer searches and runs again, and stays armed.
  relogio.Advance(10.0 / 1440);
  c->Check("cbSomenteNaoEnviadas", false);
  c->Post("tmRepetir", "timer", Json::object());
  EXPECT_TRUE(c->Checked("cbSomenteNaoEnviadas"));
  EXPECT_EQ(c->Text("lblVerificado"), "Última verificação: 10:10:00");
  c->Run([] { EXPECT_TRUE(frmESUS_RNDS_FA_Vacinacao().tmRepetir.Enabled()); });
  const std::string log = c->Text("mmLog");
  EXPECT_NE(log.find("Iniciando geração de arquivos...", log.find("Total de arquivos gerados")), std::string::npos) << log;
  // In homologation the lot expires today.
  std::ifstream in(Pasta() + "/0000001-0000099007-015-RNDSR-700123456789012.json");
  std::stringstream ss;
  ss << in.rdbuf();
  EXPECT_EQ(nlohmann::json::parse(ss.str())["entry"][1]["resource"]["expirationDate"], "2024-03-20");
}

TEST_F(RNDSVacinacao, PreferencesAreKeptOnClosing) {
  Parametros("IDENT-1", "Homologação");
  c->CloseForm("frmESUS_RNDS_FA_Vacinacao");
  EXPECT_EQ(test::Um(m.dbs, "SELECT VALOR FROM USUARIO_PREFERENCIA WHERE TELA = 'RNDS_FV' AND OPCAO = 'IDENTIFICACAO'"),
            "IDENT-1");
  c->Run([] { MainForm().aclMenu.Find("Exp_RNDS_Vacinas")->Execute(); });
  EXPECT_EQ(c->Text("edIdentificacao"), "IDENT-1");
  EXPECT_EQ(c->Text("rdgrpAmbiente"), "Homologação");
  EXPECT_EQ(c->Text("edCNS_Profissional"), "700 1234 5678 9012");
}

// The demo's sheets of this month, on the day the databases were made.
TEST(RNDSVacinacaoDemo, TheMonthsSheetsOfTheCentralUnit) {
  test::Modulo m;
  const std::string hoje = test::Um(m.dbs, "SELECT CAST(CURRENT_DATE AS VARCHAR(10)) FROM RDB$DATABASE");
  TestClock relogio{EncodeDate(std::stoi(hoje.substr(0, 4)), std::stoi(hoje.substr(5, 2)), std::stoi(hoje.substr(8, 2))) +
                    EncodeTime(10, 0, 0)};
  test::Executa(m.dbs.main, "UPDATE DADOSMUNICIPIOS SET FLG_ESUS_VACINACAO = 'R'");
  auto c = test::SessaoNaUnidade(m, "1");
  c->Run([] { MainForm().aclMenu.Find("Exp_RNDS_Vacinas")->Execute(); });
  ASSERT_EQ(c->TopForm(), "frmESUS_RNDS_FA_Vacinacao");
  c->Click("btnPesquisa");
  std::vector<std::string> fichas;
  for (int i = 0; i < c->RowCount("dbgLista"); ++i) fichas.push_back(c->Cell("dbgLista", i, "NFICHA"));
  for (const char* f : {"2951", "2952", "2953", "2954", "2955", "2956", "2957", "2958"})
    EXPECT_EQ(std::count(fichas.begin(), fichas.end(), f), 1) << f;
  c->ChooseTab("pgcPrincipal", 2);
  c->Type("edIdentificacao", "98765");
  c->Click("btnVoltar");
  c->Click("btnTransmitir");
  const std::string log = c->Text("mmLog");
  EXPECT_NE(log.find("Total de arquivos gerados: 5"), std::string::npos) << log;
  EXPECT_NE(log.find("Ficha 2955 não foi exportada porque: "), std::string::npos) << log;
  EXPECT_NE(log.find("Ficha 2957 não foi exportada porque: "), std::string::npos) << log;
  EXPECT_EQ(log.find("2956"), std::string::npos) << log;  // no CNS: left out silently
}
