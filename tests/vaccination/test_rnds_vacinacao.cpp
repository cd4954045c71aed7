// The transmission screen of the vaccination sheets to the national health-data
// network, opened by its menu action on the embedded database: the selection as
// a table of sheets and filters, the row colours, the checks before a run, a run's
// files (one per sheet and vaccine over duplicated list rows, its skip reasons and
// downloads), the continuous mode through its timer, and the preferences.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <sstream>

#include "frame/f_main.h"
#include "frame/sessao_main.h"
#include "frame/u_dm.h"
#include "platform/core/settings.h"
#include "platform/crypto/certificado.h"
#include "support/https_local.h"
#include "platform/core/clock.h"
#include "platform/ui/actions.h"
#include "platform/ui/session.h"
#include "support/valida_fhir.h"
#include "support_sessao/sessao.h"
#include "vaccination/f_esus_fa_rnds_vacinacao.h"

using namespace vel;

namespace {

namespace fs = std::filesystem;

// The clock stands at 10:00 on 20 March 2024, which makes March the screen's opening period and
// fixes the dates expected below. Members are destroyed in reverse order, so the client goes
// before the clock and the database it works on.
struct RNDSVacinacao : ::testing::Test {
  test::Modulo m;
  TestClock relogio{EncodeDate(2024, 3, 20) + EncodeTime(10, 0, 0)};
  std::unique_ptr<TestClient> c;

  // The rows go in before the session opens, so whatever the login or the screen reads at its
  // start already sees them. A fatal assertion at the end of this method keeps the test body from
  // running against a screen that did not open.
  void SetUp() override {
    const std::string& db = m.dbs.main;
    test::Executa(db, "UPDATE DADOSMUNICIPIOS SET FLG_ESUS_VACINACAO = 'R'");
    // Professional 0000003 loses the CNS for the sake of sheet 99011 alone; the other sheets use
    // 0000001.
    test::Executa(db, "UPDATE CADMEDICO SET CNS = NULL WHERE CD_MEDICO = '0000003'");
    const char* pac =
        "INSERT INTO CADSOCIAL (NMATRICULA, NOME, SEXO, DATANASCIMENTO, NCARTAO, CPF, SEGMENTO, FLG_FLUTUANTE) VALUES ";
    test::Executa(db, std::string(pac) + "(99201, 'ANA COM CARTAO', 'F', '1990-05-10', '700000000099201', NULL, '01', 'F')");
    // This CPF is a mask without digits rather than NULL, so the missing document is only seen by
    // looking past the punctuation.
    test::Executa(db, std::string(pac) + "(99202, 'BIA SEM DOCUMENTO', 'F', '2020-01-15', NULL, '.   .   -', '02', 'F')");
    // Sheet, unit, date, patient, professional, FLG_ESUS, absence; then its vaccine rows.
    struct Ficha {
      int n, unidade;
      const char* data;
      int paciente;
      const char *medico, *esus;
      bool falta;
    };
    // Of these twelve sheets the default search keeps six: 99001, 99003, 99007, 99010, 99011 and
    // 99012. The other six each miss one condition, so a filter that stops working shows itself by
    // the number of the sheet that slips in.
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
      // The unit comes before the sheet here because both INSERTs below name CD_UNIDADE and then
      // NFICHA.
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
    // Manufacturer and lot are pieces of SQL, not plain values: the lots carry their own quotes,
    // and NULL goes into the statement as a keyword. Quoting them again in the INSERT would store
    // the word NULL as text and hide the two missing-data cases, 99010 and 99012.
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
    // DT_VACINA stays NULL in every row, so a document can take its vaccination date only from the
    // sheet, as the check on 99003 expects with 2024-03-07.
    for (const Vacina& v : vacinas)
      test::Executa(db,
                    "INSERT INTO FICHAATENDIMENTO_VACINA (CD_UNIDADE, NFICHA, CD_VACINA, CD_ESTRATEGIA, CD_DOSE, CD_GRUPO, "
                    "CD_VIA, CD_LOCAL, CD_FABRICANTE, DE_LOTE, DT_VACINA) VALUES (" +
                        std::to_string(v.unidade) + ", " + std::to_string(v.n) + ", " + std::to_string(v.vacina) + ", " +
                        std::to_string(v.estrategia) + ", " + std::to_string(v.dose) + ", 1, 1, 1, " + v.fabricante + ", " +
                        v.lote + ", NULL)");
    // Two diagnoses on 99001 double its lines in the list: two vaccines by two diagnoses make four
    // rows, from which a run must still write only two files.
    test::Executa(db, "INSERT INTO CIDFICHA (CD_UNIDADE, NFICHA, CD_CID) VALUES (1, 99001, 'A00.0')");
    test::Executa(db, "INSERT INTO CIDFICHA (CD_UNIDADE, NFICHA, CD_CID) VALUES (1, 99001, 'B00.0')");
    // A history row without URL_RNDS means the sheet went out by the other export only, so 99007
    // still counts as not sent. The next row has the address, and that alone takes 99008 off the
    // default list.
    test::Executa(db,
                  "INSERT INTO HISTORICO_ESUS (CD_UNIDADE, NFICHA, DATA1, HORA1) VALUES (1, 99007, '2024-03-11', '08:00')");
    test::Executa(db,
                  "INSERT INTO HISTORICO_ESUS (CD_UNIDADE, NFICHA, DATA1, HORA1, URL_RNDS) VALUES (1, 99008, '2024-03-12', "
                  "'08:00', 'https://rnds.example/Bundle/1')");
    c = test::SessaoNaUnidade(m, "1");
    ASSERT_FALSE(c->Ended()) << c->EndMessage();
    // Code that touches a form directly goes through Run, here and in the rest of the tests, while
    // the other steps act on the controls by name.
    c->Run([] { MainForm().aclMenu.Find("Exp_RNDS_Vacinas")->Execute(); });
    ASSERT_EQ(c->TopForm(), "frmESUS_RNDS_FA_Vacinacao");
  }

  // The list as sheet/vaccine, sorted.
  std::vector<std::string> Lista() {
    // Repeated rows are kept, since the duplicates are part of what the tests compare. Sorting
    // makes the result independent of the screen's own order, so an expected list has to be sorted
    // as well.
    std::vector<std::string> r;
    c->Run([&] {
      TClientDataSet& l = frmESUS_RNDS_FA_Vacinacao().cdsLista;
      for (l.First(); !l.Eof(); l.Next())
        r.push_back(l.FieldByName("NFICHA").AsString() + "/" + l.FieldByName("CD_VACINA").AsString());
      // Reading to the end moves the dataset's cursor, so it is put back on the first row before
      // the test goes on using the grid.
      l.First();
    });
    std::sort(r.begin(), r.end());
    return r;
  }
  // The documents go to an RNDS folder below the session's cache folder, so the path has to be
  // asked of the running session and cannot be a constant.
  std::string Pasta() {
    std::string p;
    c->Run([&] { p = Session::Current().CacheFolder(); });
    return (fs::path(p) / "RNDS").string();
  }
  std::vector<std::string> Arquivos() {
    std::vector<std::string> r;
    // The folder may not exist before the first run, and directory_iterator throws on a missing
    // path. A missing folder therefore reads as no files, which is what the tests that expect an
    // empty list compare with.
    if (fs::exists(Pasta()))
      for (const auto& e : fs::directory_iterator(Pasta())) r.push_back(e.path().filename().string());
    std::sort(r.begin(), r.end());
    return r;
  }
  // Fills the parameters tab and goes back with btnVoltar. A null ambiente leaves the environment
  // as it is. The CNS is typed with the spaces of its mask, yet it reaches file names and headers
  // as the 15 digits 700123456789012. The campaign screen has the same control names, so its test
  // uses this method too.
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
  // 99001 appears four times, twice for each vaccine, because of its two diagnoses. Of the two
  // vaccines on 99003 only 42 is here, since 86 is excluded.
  const std::vector<std::string> base = {"99001/15", "99001/15", "99001/22", "99001/22", "99003/42",
                                         "99007/15", "99010/22", "99011/15", "99012/15"};
  // With both boxes clear only the incomplete 99006 and the already sent 99008 come in. The
  // absence, the campaign strategies, the other unit, the later date and the excluded vaccine stay
  // out whatever the boxes say.
  std::vector<std::string> todos = base;
  todos.push_back("99006/15");
  todos.push_back("99008/15");
  std::sort(todos.begin(), todos.end());
  // Complete sheets, sent or not: the base list and 99008, but not the incomplete 99006.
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
  // The five controls are set anew in each round, so no case depends on what the one before it
  // left behind.
  for (const Caso& k : casos) {
    c->Check("cbSomenteOk", k.ok);
    c->Check("cbSomenteNaoEnviadas", k.naoEnviadas);
    c->Check("chRepetir", k.repetir);
    c->Type("edFicha", k.ficha);
    c->Type("edMedico_Atendeu", k.medico);
    c->Click("btnPesquisa");
    EXPECT_EQ(Lista(), k.lista) << k.ok << k.naoEnviadas << k.repetir << k.ficha << k.medico;
    // The box was cleared a few lines above in this case, so finding it ticked shows that
    // continuous mode itself sets it.
    if (k.repetir) {
      EXPECT_TRUE(c->Checked("cbSomenteNaoEnviadas"));
    }
  }
  // The last case left a professional in the filter. Clearing the filters brings back the base
  // list, and the total counts its rows with their duplicates: four of 99001 and one each of five
  // other sheets make 9.
  c->Check("chRepetir", false);
  c->Type("edFicha", "");
  c->Type("edMedico_Atendeu", "");
  c->Click("btnPesquisa");
  EXPECT_EQ(c->Text("pnTotal"), "9 Vacina(s) Encontrada(s)");
  // The colours: no manufacturer, no professional CNS, no patient document.
  auto cor = [&](const char* ficha) {
    // The first row of the sheet is enough. A sheet that is not in the grid gives "?", so a
    // missing row cannot pass for an uncoloured one.
    for (int i = 0; i < c->RowCount("dbgLista"); ++i)
      if (c->Cell("dbgLista", i, "NFICHA") == ficha) {
        // A cell arrives as an object only when it carries more than its text. A plain cell
        // therefore gives "/", the same as an object without colours, and that is the value
        // expected for 99007.
        const Json cel = c->CellRaw("dbgLista", i, 4);
        return cel.is_object() ? cel.value("bg", "") + "/" + cel.value("fg", "") : std::string("/");
      }
    return std::string("?");
  };
  // Orange without manufacturer, red without the professional's CNS, yellow without
  // the patient's card or CPF (an empty mask is none), black text on them.
  EXPECT_EQ(cor("99012"), "#FF8040/#000000");
  EXPECT_EQ(cor("99011"), "#FF0000/#000000");
  EXPECT_EQ(cor("99010"), "#FFFF00/#000000");
  EXPECT_EQ(cor("99007"), "/");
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
  // The refusal also moves the screen to the parameters tab, which is why the identification can
  // be typed next without choosing the tab first.
  c->Run(
      [] { EXPECT_EQ(frmESUS_RNDS_FA_Vacinacao().pgcPrincipal.ActivePage(), &frmESUS_RNDS_FA_Vacinacao().tsParametros); });
  c->Type("edIdentificacao", "98765");
  // The index is set from code because Choose takes an option's label and no label stands for
  // "none chosen".
  c->Run([] { frmESUS_RNDS_FA_Vacinacao().rdgrpAmbiente.SetItemIndex(-1); });
  c->Click("btnVoltar");
  c->Click("btnTransmitir");
  EXPECT_EQ(c->Messages().back(), "Não foi indicado qual ambiente para envio, corrija!");
  test::FechaMensagens(*c);
  c->Choose("rdgrpAmbiente", "Produção");
  c->Click("btnVoltar");
  // No sheet has this number, so the search leaves an empty list for the next check to find.
  c->Type("edFicha", "12345");
  c->Click("btnPesquisa");
  c->Click("btnTransmitir");
  EXPECT_EQ(c->Messages().back(), "Primeiro selecione as fichas que serão exportadas!");
  test::FechaMensagens(*c);
  // The list is still empty from the step above, yet the message expected now is about the
  // municipality, so that check has to come before the one on the selection. A code made of a
  // blank counts as missing.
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
  // None of the four refusals may leave anything behind, neither a file in the folder nor a
  // download.
  EXPECT_EQ(Arquivos(), std::vector<std::string>{});
  EXPECT_TRUE(c->Downloads().empty());
}

TEST_F(RNDSVacinacao, ARunWritesOneDocumentPerSheetAndVaccine) {
  Parametros("98765", "Produção");
  c->Click("btnPesquisa");
  // 99011 stays out: unmarked.
  for (int i = 0; i < c->RowCount("dbgLista"); ++i)
    if (c->Cell("dbgLista", i, "NFICHA") == "99011") {
      // The row is found by its sheet number, not by a fixed position, and selected first so that
      // the double click falls on it.
      c->SelectRow("dbgLista", i);
      c->DblClick("dbgLista");
    }
  c->Click("btnTransmitir");
  const std::string cns = "700123456789012";
  // Nine rows come down to four files. The name holds the unit in 7 digits, the sheet in 10, the
  // vaccine in 3 and the requester's CNS, so vaccine 42 of 99003 gives 0000001-0000099003-042. One
  // name per sheet and vaccine is also why the doubled rows of 99001 cannot give more than two
  // files.
  EXPECT_EQ(Arquivos(),
            (std::vector<std::string>{
                "0000001-0000099001-015-RNDSR-" + cns + ".json", "0000001-0000099001-022-RNDSR-" + cns + ".json",
                "0000001-0000099003-042-RNDSR-" + cns + ".json", "0000001-0000099007-015-RNDSR-" + cns + ".json"}));
  EXPECT_EQ(c->Downloads().size(), 4u);
  const std::string log = c->Text("mmLog");
  // rfind with position 0 can match only at the very start, so this and the similar checks below
  // test how a text begins.
  EXPECT_EQ(log.rfind("Iniciando geração de arquivos...\r\n\r\n", 0), 0u) << log;
  EXPECT_NE(log.find("Arquivo " + Pasta() + "/0000001-0000099001-015-RNDSR-" + cns + ".json gerado com sucesso!"),
            std::string::npos)
      << log;
  // The reasons of a sheet are collected, not cut off at the first: 99010 lacks both the lot and
  // the patient's document and must show the two in one entry.
  EXPECT_NE(
      log.find("Ficha 99010 não foi exportada porque: \r\n -> Faltou indicar Lote da Vacina!\r\n -> Faltou indicar CNS "
               "e/ou CPF no Cadastro do Paciente!"),
      std::string::npos)
      << log;
  // The expected text runs on into the next "Arquivo" entry, which shows that the manufacturer is
  // the only reason given for 99012.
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
  // Entry 0 carries the document's author and entry 1 the vaccination, so the positions matter to
  // the checks below.
  const auto& im = d["entry"][1]["resource"];
  EXPECT_EQ(im["lotNumber"], "L4");
  EXPECT_EQ(im["occurrenceDateTime"], "2024-03-07");
  EXPECT_EQ(im["protocolApplied"][0]["extension"][0]["valueCodeableConcept"]["coding"][0]["code"], "10");
  // The performer is the professional of the sheet, while the CNS in the file name is the one
  // typed in the parameters. The two differ here, so a mix-up would show.
  EXPECT_EQ(im["performer"][0]["actor"]["reference"], "Practitioner/796030824628194");
  EXPECT_EQ(d["entry"][0]["resource"]["author"][0]["identifier"]["value"], "2765432");
  // Only the start, unit and sheet, is compared; what follows the hyphen is left open.
  EXPECT_EQ(d["identifier"]["value"].get<std::string>().rfind("1_99003-", 0), 0u);
  std::vector<std::string> docs;
  for (const std::string& a : Arquivos()) {
    std::ifstream f(Pasta() + "/" + a);
    std::stringstream t;
    t << f.rdbuf();
    docs.push_back(t.str());
  }
  // All the documents go to the validator in one call, and an empty answer means that it found no
  // errors.
  EXPECT_EQ(test::ErrosFHIR(docs), "");
  // The list searched again after the run.
  EXPECT_EQ(c->RowCount("dbgLista"), 9);
}

TEST_F(RNDSVacinacao, ContinuousModeRunsAgainOnItsTimer) {
  Parametros("98765", "Homologação");
  c->Check("chRepetir", true);
  c->Click("btnPesquisa");
  c->Click("btnTransmitir");
  // The announcement of continuous mode must come before the first run's own heading, in one log.
  EXPECT_EQ(c->Text("mmLog").rfind("Transmissão contínua iniciada...\r\n\r\nIniciando geração de arquivos...", 0), 0u)
      << c->Text("mmLog");
  EXPECT_EQ(c->Text("lblVerificado"), "Última verificação: 10:00:00");
  c->Run([] { EXPECT_TRUE(frmESUS_RNDS_FA_Vacinacao().tmRepetir.Enabled()); });
  // The interval is in milliseconds: 600000 are the ten minutes by which the clock is advanced
  // below.
  c->Run([] { EXPECT_EQ(frmESUS_RNDS_FA_Vacinacao().tmRepetir.Interval(), 600000); });
  // Ten minutes later the timer searches and runs again, and stays armed.
  relogio.Advance(10.0 / 1440);
  // Clearing the box first gives the timer something to correct: the round that follows must tick
  // it again, or sheets already sent would come back into the run.
  c->Check("cbSomenteNaoEnviadas", false);
  // The test posts the timer's event itself instead of waiting for it, so the round happens at a
  // known clock time.
  c->Post("tmRepetir", "timer", Json::object());
  EXPECT_TRUE(c->Checked("cbSomenteNaoEnviadas"));
  EXPECT_EQ(c->Text("lblVerificado"), "Última verificação: 10:10:00");
  c->Run([] { EXPECT_TRUE(frmESUS_RNDS_FA_Vacinacao().tmRepetir.Enabled()); });
  const std::string log = c->Text("mmLog");
  // The inner find gives the end of the first run, and the outer one looks for a new start only
  // after it. If the first run had never ended, the position would be npos, nothing would be found
  // and the check would fail.
  EXPECT_NE(log.find("Iniciando geração de arquivos...", log.find("Total de arquivos gerados")), std::string::npos) << log;
  // In homologation the lot expires today.
  std::ifstream in(Pasta() + "/0000001-0000099007-015-RNDSR-700123456789012.json");
  std::stringstream ss;
  ss << in.rdbuf();
  EXPECT_EQ(nlohmann::json::parse(ss.str())["entry"][1]["resource"]["expirationDate"], "2024-03-20");
}

TEST_F(RNDSVacinacao, PreferencesAreKeptOnClosing) {
  Parametros("IDENT-1", "Homologação");
  // Nothing is checked before this point because the preferences are written when the form closes.
  c->CloseForm("frmESUS_RNDS_FA_Vacinacao");
  EXPECT_EQ(test::Um(m.dbs, "SELECT VALOR FROM USUARIO_PREFERENCIA WHERE TELA = 'RNDS_FV' AND OPCAO = 'IDENTIFICACAO'"),
            "IDENT-1");
  // Opening the form again tests the other direction, from the table back to the controls. The CNS
  // returns with the spaces of its mask, as it was typed.
  c->Run([] { MainForm().aclMenu.Find("Exp_RNDS_Vacinas")->Execute(); });
  EXPECT_EQ(c->Text("edIdentificacao"), "IDENT-1");
  EXPECT_EQ(c->Text("rdgrpAmbiente"), "Homologação");
  EXPECT_EQ(c->Text("edCNS_Profissional"), "700 1234 5678 9012");
}

// The demo's sheets of this month, on the day the databases were made.
TEST(RNDSVacinacaoDemo, TheMonthsSheetsOfTheCentralUnit) {
  test::Modulo m;
  // The day is asked of the database server, and the test clock is then set to it. The screen
  // opens on the clock's month, so both must agree for the sample sheets to fall within the
  // period. From "2024-03-20" the three substr calls take 2024, 03 and 20.
  const std::string hoje = test::Um(m.dbs, "SELECT CAST(CURRENT_DATE AS VARCHAR(10)) FROM RDB$DATABASE");
  TestClock relogio{EncodeDate(std::stoi(hoje.substr(0, 4)), std::stoi(hoje.substr(5, 2)), std::stoi(hoje.substr(8, 2))) +
                    EncodeTime(10, 0, 0)};
  test::Executa(m.dbs.main, "UPDATE DADOSMUNICIPIOS SET FLG_ESUS_VACINACAO = 'R'");
  auto c = test::SessaoNaUnidade(m, "1");
  c->Run([] { MainForm().aclMenu.Find("Exp_RNDS_Vacinas")->Execute(); });
  ASSERT_EQ(c->TopForm(), "frmESUS_RNDS_FA_Vacinacao");
  c->Click("btnPesquisa");
  std::vector<std::string> fichas;
  // Each sheet must appear exactly once; other sheets in the list do not disturb the count.
  for (int i = 0; i < c->RowCount("dbgLista"); ++i) fichas.push_back(c->Cell("dbgLista", i, "NFICHA"));
  for (const char* f : {"2951", "2952", "2953", "2954", "2955", "2956", "2957", "2958"})
    EXPECT_EQ(std::count(fichas.begin(), fichas.end(), f), 1) << f;
  c->ChooseTab("pgcPrincipal", 2);
  c->Type("edIdentificacao", "98765");
  c->Click("btnVoltar");
  c->Click("btnTransmitir");
  // The total of five is what remains of the eight sheets above: 2955 and 2957 are refused with a
  // reason, and 2956 is left out without a word.
  const std::string log = c->Text("mmLog");
  EXPECT_NE(log.find("Total de arquivos gerados: 5"), std::string::npos) << log;
  EXPECT_NE(log.find("Ficha 2955 não foi exportada porque: "), std::string::npos) << log;
  EXPECT_NE(log.find("Ficha 2957 não foi exportada porque: "), std::string::npos) << log;
  EXPECT_EQ(log.find("2956"), std::string::npos) << log;  // no CNS: left out silently
}

namespace {

// Writes each byte as two digits for an x'...' literal in SQL: byte 0xE7 becomes "E7". The loop
// variable must be unsigned, because a char above 127 may be negative, and the shift would then
// give an index before the start of the table.
std::string Hex(const std::string& bytes) {
  static const char* k = "0123456789ABCDEF";
  std::string r;
  for (unsigned char b : bytes) {
    r += k[b >> 4];
    r += k[b & 15];
  }
  return r;
}

// The screen against a local peer standing for the network's four hosts, with the
// entity's certificate on record.
struct RNDSRede : RNDSVacinacao {
  test::HttpsLocal peer;  // the token hosts: the certificate demanded
  test::HttpsLocal rede;  // the FHIR hosts
  // Members are initialised in the order of their declaration and pfx is built with this password,
  // so senha has to stay above it.
  const std::string senha = "s3gr3d0";
  const std::string pfx = test::HttpsLocal::Pfx("PREFEITURA DE TESTE", senha);

  // The constructor runs before SetUp, so the hosts and the certificate are in place when the
  // screen opens. The base class is built first, which is why the database can already be written
  // to here.
  RNDSRede() {
    // Both environments lead to the same peers, so a test tells them apart by what the screen does
    // and not by the address it calls.
    for (const char* k : {"TokenHomologacao", "TokenProducao"}) Settings::Process().Set("RNDS", k, peer.Base());
    for (const char* k : {"FhirHomologacao", "FhirProducao"}) Settings::Process().Set("RNDS", k, rede.Base());
    Settings::Process().Set("RNDS", "CA", test::HttpsLocal::CAFile());
    Settings::Process().Set("RNDS", "TempoTotal", "2");
    peer.ExigeCertificadoCliente();
    peer.Responde("/api/token", R"({"expires_in": 1800, "access_token": "TK-123"})");
    // CR_ID holds the thumbprint of the file stored beside it. The pair has to match, or no token
    // is obtained, as the "another thumbprint" case shows.
    Certificado(pfx, senha, crypto::TCertificadoDigital::Carrega(pfx, senha).Thumbprint);
  }
  // These settings belong to the whole process and would outlive the test, leaving later ones
  // pointed at peers that no longer exist. Each key set in the constructor is blanked here, so a
  // key added there has to be added here too.
  ~RNDSRede() override {
    for (const char* k : {"TokenHomologacao", "TokenProducao", "FhirHomologacao", "FhirProducao", "CA", "TempoTotal"})
      Settings::Process().Set("RNDS", k, "");
  }
  // Puts a certificate on record as the entity's data hold it. An empty file becomes NULL, the
  // state of an entity without a certificate. The three arguments are independent, so a test can
  // pair a file with a wrong password or with another file's thumbprint.
  void Certificado(const std::string& arquivo, const std::string& s, const std::string& id) {
    test::Executa(m.dbs.main, "UPDATE DADOSMUNICIPIOS SET CR_ARQUIVO = " +
                                  (arquivo.empty() ? std::string("NULL") : "x'" + Hex(arquivo) + "'") + ", CR_ID = '" + id +
                                  "', CR_SENHA = '" + s + "', CR_CPF_CNPJ = '18765432000159', " +
                                  "CR_VENCIMENTO = '31/12/2099'");
  }
  // Makes the screen ask for a token at once and returns what it then holds, an empty string after
  // a failure. Tests that transmit or delete call this first, since the screen keeps the token in
  // _ValorTOKEN for the later requests.
  std::string Token() {
    // As a run does, the timer started again after a failure.
    c->Run([] { frmESUS_RNDS_FA_Vacinacao().tmToken.SetEnabled(true); });
    c->Post("tmToken", "timer", Json::object());
    std::string t;
    c->Run([&] { t = frmESUS_RNDS_FA_Vacinacao()._ValorTOKEN; });
    return t;
  }
  // Tells whether the token timer is still armed and, if a pointer is given, its interval. The
  // pointer may be null, which is how the failure cases call it.
  bool TimerToken(int* intervalo = nullptr) {
    bool e = false;
    c->Run([&] {
      e = frmESUS_RNDS_FA_Vacinacao().tmToken.Enabled();
      if (intervalo) *intervalo = frmESUS_RNDS_FA_Vacinacao().tmToken.Interval();
    });
    return e;
  }
  // The sheet's history: DATA1 ENVIO URL_RNDS AUTH_RNDS URL_RNDS_CAMP.
  std::string Historico(int ficha) {
    // In SQL a concatenation with one NULL is NULL as a whole, so every column has its own
    // COALESCE. An empty column shows as a dash and the five positions hold: a sheet that only the
    // other export sent reads "2024-03-11 - - - -".
    return test::Um(m.dbs,
                    "SELECT COALESCE(CAST(DATA1 AS VARCHAR(10)), '-') || ' ' || COALESCE(CAST(ENVIO AS "
                    "VARCHAR(5)), '-') || ' ' || COALESCE(URL_RNDS, '-') || ' ' || COALESCE(CAST(AUTH_RNDS AS "
                    "VARCHAR(20)), '-') || ' ' || COALESCE(URL_RNDS_CAMP, '-') FROM HISTORICO_ESUS WHERE "
                    "CD_UNIDADE = 1 AND NFICHA = " +
                        std::to_string(ficha));
  }
};

}  // namespace

TEST_F(RNDSRede, TheTokenAndTheCertificateCases) {
  EXPECT_EQ(Token(), "TK-123");
  int intervalo = 0;
  EXPECT_TRUE(TimerToken(&intervalo));
  // The peer grants 1800 seconds and the timer is set to 1750, so a new token is asked for 50
  // seconds before the old one runs out.
  EXPECT_EQ(intervalo, 1750000);
  const auto pedidos = peer.PedidosCompletos();
  // One call must make one request, and the peer has to have seen the entity's own certificate in
  // it.
  ASSERT_EQ(pedidos.size(), 1u);
  EXPECT_EQ(pedidos[0].metodo + " " + pedidos[0].caminho, "GET /api/token");
  EXPECT_EQ(pedidos[0].certificado, "PREFEITURA DE TESTE");
  const std::string semCertificado =
      "Não foi encontrado um Certificado Digital. Informe nos Dados da Entidade e tente novamente!";
  const std::string semToken = "Acesso ao token de autorização não disponível. Tente novamente mais tarde!";
  struct Caso {
    const char* nome;
    std::function<void()> prepara;
    std::string mensagem;  // the start of the message; empty: none
  };
  const std::string outro = test::HttpsLocal::Pfx("OUTRA ENTIDADE", senha);
  // The expired case moves only the clock, to 1 January 2099. The CR_VENCIMENTO on record,
  // 31/12/2099, is still ahead of that, so the refusal has to rest on the certificate's own dates.
  // This case and the foreign thumbprint fail without a message.
  const Caso casos[] = {
      {"no certificate", [&] { Certificado("", senha, "X"); }, semCertificado},
      {"wrong password", [&] { Certificado(pfx, "errada", crypto::TCertificadoDigital::Carrega(pfx, senha).Thumbprint); },
       "Senha inválida para o certificado!"},
      {"another thumbprint", [&] { Certificado(outro, senha, crypto::TCertificadoDigital::Carrega(pfx, senha).Thumbprint); },
       ""},
      {"expired", [&] { relogio.Set(EncodeDate(2099, 1, 1)); }, ""},
      {"an answer without a token", [&] { peer.Responde("/api/token", "<html>Manutenção</html>"); }, semToken},
      {"refused", [&] { peer.Responde("/api/token", R"({"error":"unauthorized"})", 401); }, semToken},
      {"no answer", [&] { peer.Silencia("/api/token"); }, semToken},
  };
  // Each round first restores a good certificate, a good answer and the usual clock, and only then
  // lets the case spoil one of them. With prepara any earlier, the reset would undo it.
  for (const Caso& k : casos) {
    Certificado(pfx, senha, crypto::TCertificadoDigital::Carrega(pfx, senha).Thumbprint);
    peer.Responde("/api/token", R"({"access_token": "TK-123"})");
    relogio.Set(EncodeDate(2024, 3, 20) + EncodeTime(10, 0, 0));
    // A marker stands in for the remembered password, so that after the attempt it can be seen
    // whether the screen kept or cleared it.
    c->Run([] { dm().Senha_Certificado = "lembrada"; });
    k.prepara();
    // Messages pile up over the whole test, so each case is measured against the count just before
    // it.
    const size_t antes = c->Messages().size();
    EXPECT_EQ(Token(), "") << k.nome;
    if (k.mensagem.empty()) {
      EXPECT_EQ(c->Messages().size(), antes) << k.nome;
    } else {
      ASSERT_EQ(c->Messages().size(), antes + 1) << k.nome;
      EXPECT_EQ(c->Messages().back().rfind(k.mensagem, 0), 0u) << k.nome << ": " << c->Messages().back();
      test::FechaMensagens(*c);
    }
    // Told once: the timer waits for the next run.
    EXPECT_FALSE(TimerToken()) << k.nome;
    std::string lembrada;
    c->Run([&] { lembrada = dm().Senha_Certificado; });
    // A wrong password is the one failure that clears the remembered one. The other failures say
    // nothing against the password, so it stays.
    EXPECT_EQ(lembrada, std::string(k.nome) == "wrong password" ? "" : "lembrada") << k.nome;
  }
  // A file protected with the older PKCS#12 ciphers, as many issued A1 files are, is
  // read and presented like any other.
  const std::string antigo = test::HttpsLocal::Pfx("PREFEITURA DE TESTE", senha, 30, true);
  Certificado(antigo, senha, crypto::TCertificadoDigital::Carrega(antigo, senha).Thumbprint);
  peer.Responde("/api/token", R"({"access_token": "TK-123"})");
  relogio.Set(EncodeDate(2024, 3, 20) + EncodeTime(10, 0, 0));
  EXPECT_EQ(Token(), "TK-123");
  EXPECT_EQ(peer.PedidosCompletos().back().certificado, "PREFEITURA DE TESTE");
  // Neither the password nor the token reach the screen.
  for (const std::string& msg : c->Messages()) {
    EXPECT_EQ(msg.find(senha), std::string::npos) << msg;
    EXPECT_EQ(msg.find("TK-123"), std::string::npos) << msg;
  }
}

TEST_F(RNDSRede, AProductionRunFilesTheDocumentsAndWritesTheHistory) {
  ASSERT_EQ(Token(), "TK-123");
  // The Location header is what the screen keeps as the document's address. Every post gets the
  // same one here, so the history rows below share it.
  rede.Responde("/api/fhir/r4/Bundle", R"({"resourceType":"Bundle"})", 201,
                "Location: " + rede.Base() + "/api/fhir/r4/Bundle/loc-1\r\n");
  Parametros("98765", "Produção");
  c->Click("btnPesquisa");
  c->Click("btnTransmitir");
  EXPECT_EQ(c->Messages().back(), "Envio de arquivos concluído com sucesso!");
  test::FechaMensagens(*c);
  const std::string log = c->Text("mmLog");
  EXPECT_NE(log.find("Iniciando transmissão de arquivos..."), std::string::npos) << log;
  // Four of the six listed sheets' vaccines go out: both of 99001 and those of 99003 and 99007.
  EXPECT_NE(log.find("Total de arquivos transmitidos: 4"), std::string::npos) << log;
  // The peer saw four posts with the network's headers, each a valid document.
  std::vector<std::string> corpos;
  int posts = 0;
  for (const auto& p : rede.PedidosCompletos()) {
    // Requests other than posts are skipped, so the count and the header checks concern the
    // documents alone.
    if (p.metodo != "POST") continue;
    ++posts;
    EXPECT_EQ(p.caminho, "/api/fhir/r4/Bundle");
    EXPECT_EQ(p.Cabecalho("Accept"), "*/*");
    EXPECT_EQ(p.Cabecalho("Accept-Encoding"), "gzip, deflate, br");
    EXPECT_EQ(p.Cabecalho("Content-Type"), "application/json");
    EXPECT_EQ(p.Cabecalho("Connection"), "keep-alive");
    // The token travels in the network's own header, while Authorization carries the requester's
    // CNS without any prefix. Swapping the two would break each request.
    EXPECT_EQ(p.Cabecalho("X-Authorization-Server"), "Bearer TK-123");
    EXPECT_EQ(p.Cabecalho("Authorization"), "700123456789012");
    corpos.push_back(p.corpo);
  }
  EXPECT_EQ(posts, 4);
  EXPECT_EQ(test::ErrosFHIR(corpos), "");
  // Accepted files leave the folder; the history inserted, or updated over the e-SUS export's.
  EXPECT_EQ(Arquivos(), std::vector<std::string>{});
  const std::string loc = rede.Base() + "/api/fhir/r4/Bundle/loc-1";
  // The sheet's second document finds the row the first inserted.
  EXPECT_EQ(Historico(99001), "2024-03-20 1 " + loc + " 700123456789012 -");
  EXPECT_EQ(Historico(99007), "2024-03-20 1 " + loc + " 700123456789012 -");
  // Filed now: out of the not-sent list.
  EXPECT_EQ(Lista(), (std::vector<std::string>{"99010/22", "99011/15", "99012/15"}));
}

TEST_F(RNDSRede, FailuresCountOverTheRunAndAFailedHistoryWriteIsLogged) {
  ASSERT_EQ(Token(), "TK-123");
  Parametros("98765", "Produção");
  const std::string local = "Location: " + rede.Base() + "/api/fhir/r4/Bundle/x\r\n";
  const std::string erro = R"({"resourceType":"OperationOutcome","issue":[{"severity":"error","code":"invalid"}]})";
  // The first fails, the others pass; then the last fails.
  for (bool ultima : {false, true}) {
    // The document accepted in the first round writes a history row, which would keep 99001 off
    // the not-sent list in the second. Removing it makes both rounds start alike.
    test::Executa(m.dbs.main, "DELETE FROM HISTORICO_ESUS WHERE NFICHA IN (99001, 99003)");
    c->Type("edFicha", "99001");
    c->Click("btnPesquisa");
    // The one-time answers are used up in the order they are queued, so these three lines decide
    // which of the two posts is refused.
    if (!ultima) rede.RespondeUmaVez("/api/fhir/r4/Bundle", erro, 422);
    rede.RespondeUmaVez("/api/fhir/r4/Bundle", "{}", 201, local);
    if (ultima) rede.RespondeUmaVez("/api/fhir/r4/Bundle", erro, 422);
    c->Click("btnTransmitir");
    EXPECT_EQ(c->Messages().back(), "Operação concluída com Erros! Verifique o retorno...") << ultima;
    test::FechaMensagens(*c);
    EXPECT_NE(c->Text("mmLog").find("Houveram erros no envio do(s) arquivo(s)!"), std::string::npos) << c->Text("mmLog");
    EXPECT_NE(c->Text("mmCritica").find(erro), std::string::npos) << c->Text("mmCritica");
    // The count is one in the second round as well, so the file left by the first is not added to
    // it.
    EXPECT_EQ(Arquivos().size(), 1u);  // the refused one stays
    c->ChooseTab("pgcPrincipal", 0);
  }
  // A location the history can't hold: the run says so.
  test::Executa(m.dbs.main, "DELETE FROM HISTORICO_ESUS WHERE NFICHA = 99003");
  c->Type("edFicha", "99003");
  c->Click("btnPesquisa");
  // The long tail makes the history write fail after the network has already accepted the
  // document. The log has to give the whole address, since the history row does not have it.
  const std::string longa = rede.Base() + "/api/fhir/r4/Bundle/" + std::string(1100, 'z');
  rede.Responde("/api/fhir/r4/Bundle", "{}", 201, "Location: " + longa + "\r\n");
  c->Click("btnTransmitir");
  test::FechaMensagens(*c);
  EXPECT_NE(c->Text("mmLog").find("Erro ao gravar o histórico da ficha 99003 (" + longa + ")"), std::string::npos)
      << c->Text("mmLog");
}

TEST_F(RNDSRede, HomologationKeepsTheEvidenceAndWritesNoHistory) {
  Parametros("98765", "Homologação");
  ASSERT_EQ(Token(), "TK-123");
  rede.Responde("/api/fhir/r4/Bundle", "{}", 201, "Location: " + rede.Base() + "/api/fhir/r4/Bundle/h\r\nX-Trace: 77\r\n");
  c->Type("edFicha", "99007");
  c->Click("btnPesquisa");
  c->Click("btnTransmitir");
  // This is still the row from SetUp, with its date of 11 March and no address. A homologation run
  // that wrote the history would show 20 March here.
  EXPECT_EQ(Historico(99007), "2024-03-11 - - - -");
  EXPECT_TRUE(c->Visible("btnMostraHeader"));
  c->Click("btnMostraHeader");
  // The answer's headers are listed as name=value, so "X-Trace: 77" appears as "X-Trace=77".
  EXPECT_NE(c->Text("mmCritica").find("X-Trace=77"), std::string::npos) << c->Text("mmCritica");
  c->Click("btnMostraBundle");
  EXPECT_TRUE(c->Visible("mmBundle"));
  EXPECT_NE(c->Text("mmBundle").find("\"resourceType\": \"Bundle\""), std::string::npos);
  // The evidence prints without the header, the critique with it.
  c->Click("btnImprimeCriticaEnvio");
  std::string pdf = test::TextoUltimaImpressao(*c);
  EXPECT_NE(pdf.find("\"resourceType\": \"Bundle\""), std::string::npos) << pdf;
  EXPECT_EQ(pdf.find("PREFEITURA MUNICIPAL DE SERRA DO VALE"), std::string::npos) << pdf;
  // One button prints whichever text is on show, so the critique has to be brought back before the
  // second print.
  c->Click("btnMostraCritica");
  c->Click("btnImprimeCriticaEnvio");
  pdf = test::TextoUltimaImpressao(*c);
  EXPECT_NE(pdf.find("Arquivo Enviado com Sucesso:"), std::string::npos) << pdf;
  EXPECT_NE(pdf.find("PREFEITURA MUNICIPAL DE SERRA DO VALE"), std::string::npos) << pdf;
  EXPECT_NE(pdf.find("Critica do Envio de Arquivos para o RNDS - Período: 01/03/2024 à 31/03/2024"), std::string::npos)
      << pdf;
}

TEST_F(RNDSRede, DeletionClearsOnlyThatDocumentAndRefusesOtherHosts) {
  ASSERT_EQ(Token(), "TK-123");
  Parametros("98765", "Produção");
  const std::string b = rede.Base();
  // The rows SetUp wrote for these two sheets go first, so the unit has exactly the four filed
  // documents inserted below.
  test::Executa(m.dbs.main, "DELETE FROM HISTORICO_ESUS WHERE NFICHA IN (99007, 99008)");
  // The url is quoted by the statement, but camp is pasted in as SQL, so the caller passes either
  // a quoted text or the word NULL.
  auto historico = [&](int ficha, const std::string& url, const std::string& camp) {
    test::Executa(m.dbs.main,
                  "INSERT INTO HISTORICO_ESUS (CD_UNIDADE, NFICHA, DATA1, HORA1, DATA2, URL_RNDS, "
                  "URL_RNDS_CAMP, AUTH_RNDS) VALUES (1, " +
                      std::to_string(ficha) + ", '2024-03-15', '08:00', '2024-03-02', '" + url + "', " + camp +
                      ", '700123456789012')");
  };
  // Each row meets a different fate: 99001 is deleted, 99003 is unknown to the network, 99006 lies
  // on another host and 99007 is answered with a redirect.
  historico(99001, b + "/api/fhir/r4/Bundle/a", "'" + std::string(b) + "/api/fhir/r4/Bundle/camp'");
  historico(99003, b + "/api/fhir/r4/Bundle/b", "NULL");
  historico(99006, "https://outro.example/api/fhir/r4/Bundle/c", "NULL");
  historico(99007, b + "/api/fhir/r4/Bundle/d", "NULL");
  rede.Responde("/api/fhir/r4/Bundle/a", "", 204);
  rede.Responde("/api/fhir/r4/Bundle/b", R"({"issue":"not-found"})", 404);
  // The redirect points at document "a", which the peer would accept, so following it would show
  // as a second DELETE on that path.
  rede.Responde("/api/fhir/r4/Bundle/d", "", 302, "Location: " + b + "/api/fhir/r4/Bundle/a\r\n");
  // Without dates, every filed document of the unit.
  c->ChooseTab("pgcPrincipal", 1);
  c->Run([] {
    TfrmESUS_RNDS_FA_Vacinacao& f = frmESUS_RNDS_FA_Vacinacao();
    f.edDataIniEnvio.SetDate(0);
    f.edDataFimEnvio.SetDate(0);
  });
  c->Click("btnPesqHistorico");
  EXPECT_EQ(c->RowCount("dbgHistorico"), 4);
  c->Post("dbgHistorico", "popup", Json{{"i", 0}});  // "Marcar Todos": every row for deletion
  // The answer is queued before the click because the question comes up while the click is being
  // handled.
  c->AnswerNext(mrNo);
  c->Click("btnExcluirRNDS");
  EXPECT_EQ(c->Messages().back(), "ATENÇÃO: TODAS as Fichas selecionadas serão excluídas da RNDS, deseja continuar?");
  // After a "no" nothing may have reached the network, not even a request of another kind.
  EXPECT_TRUE(rede.Pedidos().empty());
  c->AnswerNext(mrYes);
  c->Click("btnExcluirRNDS");
  EXPECT_EQ(c->Messages().back(), "Operação concluída com Erros! Verifique o retorno...");
  test::FechaMensagens(*c);
  const std::string critica = c->Text("mmCriticaExclusao");
  EXPECT_EQ(critica.rfind("*** INICIO - Exclusão de Fichas da RNDS ***", 0), 0u) << critica;
  EXPECT_NE(critica.find("Exclusão da Ficha 99001 na RNDS concluída com sucesso!"), std::string::npos) << critica;
  EXPECT_NE(critica.find("Erro ao excluir a Ficha 99003 na RNDS: {\"issue\":\"not-found\"}"), std::string::npos) << critica;
  EXPECT_NE(critica.find("ERRO na Exclusão da Ficha 99006 na RNDS: "), std::string::npos) << critica;
  EXPECT_NE(critica.find("Erro ao excluir a Ficha 99007 na RNDS"), std::string::npos) << critica;
  EXPECT_NE(critica.find("*** FIM - Exclusão de Fichas do RNDS ***"), std::string::npos) << critica;
  // Only the network's host was asked, each address once, no redirect followed,
  // with the token and the requester's authorisation.
  std::vector<std::string> apagados;
  for (const auto& p : rede.PedidosCompletos())
    if (p.metodo == "DELETE") {
      apagados.push_back(p.caminho);
      EXPECT_EQ(p.Cabecalho("X-Authorization-Server"), "Bearer TK-123");
      EXPECT_EQ(p.Cabecalho("Authorization"), "700123456789012");
    }
  std::sort(apagados.begin(), apagados.end());
  // Document "c" is absent because its host was refused before any request, and "a" appears once,
  // which rules out a followed redirect. One refused row does not stop the rows after it.
  EXPECT_EQ(apagados, (std::vector<std::string>{"/api/fhir/r4/Bundle/a", "/api/fhir/r4/Bundle/b", "/api/fhir/r4/Bundle/d"}));
  // The deleted document's location alone goes: the e-SUS dates and the campaign's stay.
  EXPECT_EQ(Historico(99001), "2024-03-15 - - 700123456789012 " + b + "/api/fhir/r4/Bundle/camp");
  EXPECT_EQ(test::Um(m.dbs, "SELECT DATA2 FROM HISTORICO_ESUS WHERE CD_UNIDADE = 1 AND NFICHA = 99001"), "02/03/2024");
  // After a failed deletion the address has to stay, since it is what a later attempt would need
  // to find the document.
  EXPECT_EQ(Historico(99003), "2024-03-15 - " + b + "/api/fhir/r4/Bundle/b 700123456789012 -");
  EXPECT_EQ(Historico(99007), "2024-03-15 - " + b + "/api/fhir/r4/Bundle/d 700123456789012 -");
}

TEST_F(RNDSRede, ADeletionWithoutTokenSendsNothing) {
  test::Executa(m.dbs.main, "UPDATE HISTORICO_ESUS SET DATA1 = '2024-03-12' WHERE NFICHA = 99008");
  c->ChooseTab("pgcPrincipal", 1);
  ASSERT_EQ(c->RowCount("dbgHistorico"), 1);
  // The only row is marked for deletion, so the question is asked and answered, and what stops the
  // operation is the missing token.
  c->DblClick("dbgHistorico");
  c->AnswerNext(mrYes);
  c->Click("btnExcluirRNDS");
  // Token() is not called in this test, so the screen has no token when the deletion is confirmed.
  // The operation ends before any request and the history keeps the address.
  EXPECT_EQ(c->Messages().back(),
            "Operação Cancelada - Não foi encontrado um Certificado Digital. Informe nos Dados da Entidade e tente "
            "novamente!");
  EXPECT_TRUE(rede.Pedidos().empty());
  EXPECT_EQ(Historico(99008), "2024-03-12 - https://rnds.example/Bundle/1 - -");
}

TEST_F(RNDSRede, TheCampaignTwinSendsOneDocumentPerSheet) {
  c->CloseForm("frmESUS_RNDS_FA_Vacinacao");
  c->Run([] { MainForm().aclMenu.Find("Exp_RNDS_Campanha")->Execute(); });
  ASSERT_EQ(c->TopForm(), "frmESUS_RNDS_FA_Vacinacao_Campanha");
  EXPECT_EQ(c->Text("frmESUS_RNDS_FA_Vacinacao_Campanha"), ".: Transmissão das \"Vacinas de Campanha\" para RNDS");
  // Token() works on the other form, so here the twin's own timer is armed and its event posted by
  // hand.
  c->Run([] { frmESUS_RNDS_FA_Vacinacao_Campanha().tmToken.SetEnabled(true); });
  c->Post("tmToken", "timer", Json::object());
  rede.Responde("/api/fhir/r4/Bundle", "{}", 201, "Location: " + rede.Base() + "/api/fhir/r4/Bundle/camp-1\r\n");
  Parametros("98765", "Produção");
  c->Click("btnPesquisa");
  // This total counts sheets where the other screen counts vaccine rows. One of the two listed
  // sheets gives a document.
  EXPECT_EQ(c->Text("pnTotal"), "2 Ficha(s) de Atendimento Encontrada(s)");
  c->Click("btnTransmitir");
  test::FechaMensagens(*c);
  const std::string log = c->Text("mmLog");
  EXPECT_NE(log.find("0000001-0000099002-RNDS-700123456789012.json gerado com sucesso!"), std::string::npos) << log;
  EXPECT_NE(log.find("Total de arquivos gerados: 1"), std::string::npos) << log;
  const auto pedidos = rede.PedidosCompletos();
  // Sheet 99002 has vaccines 22 and 42 and still makes a single request. The file name accordingly
  // has no vaccine number in it.
  ASSERT_EQ(pedidos.size(), 1u);
  const auto d = nlohmann::json::parse(pedidos[0].corpo);
  EXPECT_EQ(d["entry"].size(), 3u);
  EXPECT_EQ(d["entry"][1]["resource"]["extension"][0]["valueCodeableConcept"]["coding"][0]["code"], "000001");
  EXPECT_EQ(test::ErrosFHIR({pedidos[0].corpo}), "");
  // The address goes to the campaign column alone. ENVIO and URL_RNDS stay empty, so one sheet can
  // hold a routine document and a campaign document side by side.
  EXPECT_EQ(Historico(99002), "2024-03-20 - - 700123456789012 " + rede.Base() + "/api/fhir/r4/Bundle/camp-1");
  c->CloseForm("frmESUS_RNDS_FA_Vacinacao_Campanha");
  // The environment is kept as the option's index, 1 for Produção, and under a screen name of its
  // own, so the two screens do not overwrite each other's preferences.
  EXPECT_EQ(test::Um(m.dbs, "SELECT VALOR FROM USUARIO_PREFERENCIA WHERE TELA = 'RNDS_FV_CAMP' AND OPCAO = 'AMBIENTE'"),
            "1");
}

TEST_F(RNDSVacinacao, F2TheMenuAndThePickers) {
  c->Click("btnPesquisa");
  // The position is looked up again each time, because the list is searched anew when an opened
  // form closes. A sheet that is not listed gives -1.
  auto linha = [&](const char* ficha) {
    for (int i = 0; i < c->RowCount("dbgLista"); ++i)
      if (c->Cell("dbgLista", i, "NFICHA") == ficha) return i;
    return -1;
  };
  // Without card or CPF the patient's register; otherwise the sheet's e-SUS screen.
  c->SelectRow("dbgLista", linha("99010"));
  // Function key codes follow one another, so F1 + 1 is F2.
  c->Key("dbgLista", vk::F1 + 1);
  EXPECT_EQ(c->TopForm(), "frmPaciente");
  c->CloseForm("frmPaciente");
  test::FechaMensagens(*c);
  ASSERT_EQ(c->TopForm(), "frmESUS_RNDS_FA_Vacinacao");
  c->SelectRow("dbgLista", linha("99007"));
  c->Key("dbgLista", vk::F1 + 1);
  EXPECT_EQ(c->TopForm(), "frmESUS_Atendimentos");
  c->CloseForm("frmESUS_Atendimentos");
  test::FechaMensagens(*c);
  ASSERT_EQ(c->TopForm(), "frmESUS_RNDS_FA_Vacinacao");
  EXPECT_EQ(c->RowCount("dbgLista"), 9);  // searched again
  // "Desmarcar Todos" leaves every row out, "Marcar Todos" takes them back.
  c->Post("dbgLista", "popup", Json{{"i", 1}});
  Parametros("98765", "Produção");
  c->Click("btnTransmitir");
  EXPECT_NE(c->Text("mmLog").find("Total de arquivos gerados: 0"), std::string::npos) << c->Text("mmLog");
  c->Post("dbgLista", "popup", Json{{"i", 0}});
  c->Run([] {
    TClientDataSet& l = frmESUS_RNDS_FA_Vacinacao().cdsLista;
    // EXCLUIR says whether a row is left out of the run, so "N" on every row means that all are
    // taken again.
    for (l.First(); !l.Eof(); l.Next()) EXPECT_EQ(l.FieldByName("EXCLUIR").AsString(), "N");
  });
  // The authorised professional's CNS from the picker; one without a CNS is refused.
  c->ChooseTab("pgcPrincipal", 2);
  c->Click("btnBusca_Profissional");
  ASSERT_EQ(c->TopForm(), "frmPesq_Profissional");
  c->Type("frmPesq_Profissional.edConteudo", "PLANTÃO");
  c->Click("frmPesq_Profissional.btnPesquisa");
  ASSERT_EQ(c->RowCount("frmPesq_Profissional.dbgLista"), 1);
  c->SelectRow("frmPesq_Profissional.dbgLista", 0);
  c->Click("frmPesq_Profissional.btnok");
  EXPECT_EQ(c->Messages().back(), "Profissional selecionado não possui CNS indicado em seu cadastro!");
  test::FechaMensagens(*c);
  // Parametros had typed a CNS into this field before, so finding it empty shows that a refused
  // choice clears the old value too.
  EXPECT_EQ(c->Text("edCNS_Profissional"), "");
  c->Click("btnBusca_Profissional");
  c->Type("frmPesq_Profissional.edConteudo", "MARINA");
  c->Click("frmPesq_Profissional.btnPesquisa");
  ASSERT_GE(c->RowCount("frmPesq_Profissional.dbgLista"), 1);
  c->SelectRow("frmPesq_Profissional.dbgLista", 0);
  c->Click("frmPesq_Profissional.btnok");
  // This is the same CNS that the run test finds as the performer of professional 0000001's
  // sheets.
  EXPECT_EQ(c->Text("edCNS_Profissional"), "796030824628194");
}

TEST_F(RNDSVacinacao, ProductionWithoutTheStateHasNoUploadAddress) {
  test::Executa(m.dbs.main, "UPDATE DADOSMUNICIPIOS SET ESTADO = NULL");
  c->ChooseTab("pgcPrincipal", 2);
  // The screen opens on Produção, so the test goes to the other option and back to make the choice
  // a real change. The host is worked out again at that moment, when the state is already gone.
  c->Choose("rdgrpAmbiente", "Homologação");
  c->Choose("rdgrpAmbiente", "Produção");
  EXPECT_EQ(c->Messages().back(), "Não foi informado o Estado nos Dados da Entidade! \nVerifique no Módulo Principal.");
  // Without a state there is nothing to put in place of <uf>, so the address is left empty instead
  // of half filled.
  c->Run([] { EXPECT_EQ(frmESUS_RNDS_FA_Vacinacao().HostFhir, ""); });
}
