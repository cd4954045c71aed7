// The extension entry through the test client at the family-health unit: only
// processed sheets without an absence are listed ("Somente Extendidas" the extended
// ones); opened for one sheet it goes straight to the entry and closes only after a
// save that went through; a save of the text alone asks first; rows of origin 'P'
// take the sheet's data; the reversal takes back only the 'P' rows, in one
// transaction with the sheet's mark.
#include <gtest/gtest.h>

#include <algorithm>

#include <nlohmann/json.hpp>

#include "documents/sheet/u_dm_ficha_preenchida.h"
#include "frame/sessao_cadastros.h"
#include "frame/u_dm_velantrio.h"
#include "frame/u_registro_telas.h"
#include "platform/core/clock.h"
#include "platform/core/datetime.h"

using namespace vel;

namespace {

std::string FichaExtensao(int nficha, const std::string& extra_col = "", const std::string& extra_val = "") {
  return "INSERT INTO FICHAATENDIMENTO (CD_UNIDADE, NFICHA, DATA, HORA, NMATRICULA, IDADE, CD_TIPOFICHA, "
         "CD_CARATER_ATEND, CD_ESPEC, CD_MEDICO, POSCONSULTA" +
         extra_col + ") VALUES (2, " + std::to_string(nficha) +
         ", '2025-03-12', '09:10', 4, 32, '001', '01', '001', '0000001', 'S'" + extra_val + ")";
}

std::string ProducaoExtensao(int nproducao, int nficha, const char* origem) {
  return "INSERT INTO PRODUCAO (CD_UNIDADE, NPRODUCAO, NFICHA, CD_MEDICO, CD_ESPEC, CD_PROCED, QTD, FLG_ORIGEM) VALUES "
         "(2, " +
         std::to_string(nproducao) + ", " + std::to_string(nficha) + ", '0000001', '001', '0301100039', 1, " + origem + ")";
}

struct SessaoExt : test::SessaoCadastros {
  TestClock relogio{EncodeDate(2025, 3, 12) + EncodeTime(15, 0, 0)};
  explicit SessaoExt(const std::vector<std::string>& antes = {}) : SessaoCadastros(antes) {}
  void Menu() {
    c->Run([] { AbreTela(TPedidoTela{"Ate_Extensao", "frmExtensao", 0}); });
  }
  void Abre(int nficha) {
    c->Run([nficha] {
      TPedidoTela p{"", "frmExtensao", 1};
      AbreTela(p.Com("edNFicha", Variant(nficha)));
    });
  }
  std::string Msg() {
    std::string t = c->Messages().empty() ? std::string() : c->Messages().back();
    while (c->HasMessage()) c->Answer(mrOk);
    return t;
  }
  std::string Um(const std::string& sql) { return test::Um(m.dbs.main, sql); }
  std::vector<std::string> Lista() {
    std::vector<std::string> r;
    for (int i = 0; i < c->RowCount("dbgLista"); ++i) r.push_back(c->Cell("dbgLista", i, "NFICHA"));
    return r;
  }
  // A procedure row added to the entry as the grid adds it.
  void NovaLinha() {
    Run([] {
      TClientDataSet& e = dmVel().cdsEnf;
      e.Append();
      e.FieldByName("CD_CID").SetAsString("I10");
      e.FieldByName("CD_MEDICO").SetAsString("0000001");
      e.FieldByName("CD_ESPEC").SetAsString("001");
      e.FieldByName("CD_PROCED").SetAsString("0301100039");
      e.Post();
    });
  }
};

const char* const kMarca =
    "SELECT COALESCE(FLG_EXTENSAO, '-') || '|' || COALESCE(CONDUTA_EXTENSAO, '-') FROM "
    "FICHAATENDIMENTO WHERE CD_UNIDADE = 2 AND NFICHA = ";

}  // namespace

TEST(Extensao, ListsProcessedSheetsWithoutAbsenceAndTheExtendedOnes) {
  SessaoExt s({FichaExtensao(980), FichaExtensao(981, ", FLG_EXTENSAO", ", 'S'"),
               FichaExtensao(982, ", CD_MOTIVO_FALTA", ", 1"), FichaExtensao(983),
               "UPDATE FICHAATENDIMENTO SET POSCONSULTA = 'N' WHERE CD_UNIDADE = 2 AND NFICHA = 983"});
  TestClient& c = *s.c;
  s.Menu();
  ASSERT_EQ(c.TopForm(), "frmExtensao");
  EXPECT_EQ(c.Text("frmExtensao"), ".: Extensão - Procedimentos realizados após o Atendimento");
  EXPECT_EQ(c.Text("edData1"), "12/03/2025");
  c.Click("btnPesquisa");
  const std::vector<std::string> todas = s.Lista();
  EXPECT_NE(std::find(todas.begin(), todas.end(), "980"), todas.end());
  EXPECT_NE(std::find(todas.begin(), todas.end(), "981"), todas.end());
  for (const char* fora : {"982", "983"}) EXPECT_EQ(std::find(todas.begin(), todas.end(), fora), todas.end()) << fora;
  c.Choose("cbSituacao", "Somente Extendidas");
  c.Click("btnPesquisa");
  EXPECT_EQ(s.Lista(), (std::vector<std::string>{"981"}));
  // A number alone: the other filters are not applied; an absent sheet never shows.
  c.Type("edNFicha", "980");
  c.Post("edNFicha", "exit", nlohmann::json::object());
  EXPECT_EQ(s.Lista(), (std::vector<std::string>{"980"}));
  EXPECT_EQ(c.Text("cbSituacao"), "Todas");
  c.Type("edNFicha", "982");
  c.Post("edNFicha", "exit", nlohmann::json::object());
  EXPECT_EQ(c.RowCount("dbgLista"), 0);
  c.Click("btnLancamentos");
  EXPECT_EQ(s.Msg(), "Nenhum registro foi selecionado!");
  c.Click("btnExcluir");
  EXPECT_EQ(s.Msg(), "Nenhum registro foi selecionado!");
}

// Opened for one sheet: the entry at once; a refused save keeps the form and the
// rows (a cancel then closes it), a successful one stores the 'P' row with the
// sheet's data and closes.
TEST(Extensao, OpenedForOneSheetClosesOnlyAfterASuccessfulSave) {
  for (bool falha : {true, false}) {
    std::vector<std::string> antes = {FichaExtensao(984)};
    if (falha) {
      antes.push_back("CREATE EXCEPTION E_RECUSA 'Produção bloqueada'");
      antes.push_back("CREATE TRIGGER T_RECUSA FOR PRODUCAO BEFORE INSERT AS BEGIN EXCEPTION E_RECUSA; END");
    }
    SessaoExt s(antes);
    TestClient& c = *s.c;
    s.Abre(984);
    ASSERT_EQ(c.TopForm(), "frmExtensao");
    ASSERT_TRUE(c.Enabled("btnSalvar"));
    ASSERT_FALSE(c.HasMessage()) << c.MessageText();
    EXPECT_TRUE(c.Get("tsVisualizar").props.contains("tv"));  // the list tab hidden
    s.NovaLinha();
    ASSERT_FALSE(c.HasMessage()) << c.MessageText();
    ASSERT_EQ(c.RowCount("dbgProducao"), 1);
    c.Click("btnSalvar");
    const std::string msg = s.Msg();
    EXPECT_EQ(c.IsShown("frmExtensao"), falha) << msg;
    if (falha) {
      EXPECT_TRUE(c.Enabled("btnSalvar"));
      EXPECT_EQ(c.RowCount("dbgProducao"), 1);
      EXPECT_EQ(s.Um(std::string(kMarca) + "984"), "-|-");
      EXPECT_EQ(s.Um("SELECT COUNT(*) FROM PRODUCAO WHERE CD_UNIDADE = 2 AND NFICHA = 984"), "0");
      c.Click("btnCancelar");  // opened for one sheet: cancelling closes it
      EXPECT_FALSE(c.IsShown("frmExtensao"));
    } else {
      EXPECT_EQ(msg, "Registro salvo com sucesso!");
      EXPECT_EQ(s.Um(std::string(kMarca) + "984"), "S|-");
      EXPECT_EQ(s.Um("SELECT D.FLG_ORIGEM || '|' || D.NMATRICULA || '|' || D.IDADE || '|' || D.CD_CARATER_ATEND || '|' || "
                     "IIF(D.SEXO = P.SEXO, 'sexo', '-') FROM PRODUCAO D JOIN CADSOCIAL P ON P.NMATRICULA = D.NMATRICULA "
                     "WHERE D.CD_UNIDADE = 2 AND D.NFICHA = 984"),
                "P|4|32|01|sexo");
    }
  }
}

// Only the text: the question first; "Não" stores nothing and keeps the entry,
// "Sim" marks the sheet with the text.
TEST(Extensao, TheTextAloneAsksAndThenMarksTheSheet) {
  SessaoExt s({FichaExtensao(985)});
  TestClient& c = *s.c;
  s.Menu();
  c.Type("edNFicha", "985");
  c.Post("edNFicha", "exit", nlohmann::json::object());
  ASSERT_EQ(c.RowCount("dbgLista"), 1);
  c.Click("btnLancamentos");
  ASSERT_TRUE(c.Enabled("btnSalvar"));
  c.Type("dbmCONDUTA_EXTENSAO", "CURATIVO REFEITO NO DOMICÍLIO");
  c.AnswerNext(mrNo);
  c.Click("btnSalvar");
  EXPECT_EQ(s.Msg(), "Não foi lançado nenhum procedimento. Deseja continuar mesmo assim?");
  EXPECT_TRUE(c.Enabled("btnSalvar"));
  EXPECT_EQ(s.Um(std::string(kMarca) + "985"), "-|-");
  c.AnswerNext(mrYes);
  c.Click("btnSalvar");
  EXPECT_EQ(s.Msg(), "Registro salvo com sucesso!");
  EXPECT_EQ(s.Um(std::string(kMarca) + "985"), "S|CURATIVO REFEITO NO DOMICÍLIO");
  EXPECT_TRUE(c.IsShown("frmExtensao"));  // from the menu it stays, on the list
  EXPECT_EQ(s.Lista(), (std::vector<std::string>{"985"}));
}

// Three extension rows and one of the consultation: the reversal deletes the three
// and clears the mark together, or (refused) leaves all as it was.
TEST(Extensao, ReversalTakesOnlyTheExtensionRowsInOneTransaction) {
  const char* const kEstado =
      "SELECT (SELECT COALESCE(FLG_EXTENSAO, '-') FROM FICHAATENDIMENTO WHERE CD_UNIDADE = 2 AND NFICHA = 986) || '|' || "
      "(SELECT COUNT(*) FROM PRODUCAO WHERE CD_UNIDADE = 2 AND NFICHA = 986 AND FLG_ORIGEM = 'P') || '|' || "
      "(SELECT COUNT(*) FROM PRODUCAO WHERE CD_UNIDADE = 2 AND NFICHA = 986 AND FLG_ORIGEM IS DISTINCT FROM 'P') "
      "FROM RDB$DATABASE";
  for (bool falha : {true, false}) {
    std::vector<std::string> antes = {FichaExtensao(986, ", FLG_EXTENSAO", ", 'S'"), ProducaoExtensao(9861, 986, "'P'"),
                                      ProducaoExtensao(9862, 986, "'P'"), ProducaoExtensao(9863, 986, "'P'"),
                                      ProducaoExtensao(9864, 986, "NULL")};
    if (falha) {
      antes.push_back("CREATE EXCEPTION E_RECUSA 'Ficha bloqueada'");
      antes.push_back("CREATE TRIGGER T_RECUSA FOR FICHAATENDIMENTO BEFORE UPDATE AS BEGIN EXCEPTION E_RECUSA; END");
    }
    SessaoExt s(antes);
    TestClient& c = *s.c;
    s.Menu();
    c.Type("edNFicha", "986");
    c.Post("edNFicha", "exit", nlohmann::json::object());
    ASSERT_EQ(c.RowCount("dbgLista"), 1);
    c.AnswerNext(mrNo);
    c.Click("btnExcluir");
    EXPECT_EQ(s.Msg(), "Deseja estornar a Extensão desta ficha de atendimento?");
    EXPECT_EQ(s.Um(kEstado), "S|3|1");
    c.AnswerNext(mrYes);
    c.Click("btnExcluir");
    s.Msg();
    EXPECT_EQ(s.Um(kEstado), falha ? "S|3|1" : "-|0|1") << falha;
    if (!falha) {
      c.Click("btnExcluir");
      EXPECT_EQ(s.Msg(), "Primeiro localize uma ficha de atendimento com lançamentos!");
    }
  }
}

// A sheet of the consulting room prints straight to the printer; another one is
// refused unless the municipality allows it.
TEST(Extensao, ThePrintGoesToThePrinterForAConsultingRoomSheet) {
  SessaoExt s({FichaExtensao(987, ", FLG_CONSULTORIO", ", 'S'"), FichaExtensao(988, ", FLG_CONSULTORIO", ", 'N'"),
               "UPDATE DADOSMUNICIPIOS SET FLG_FAP_FORA_CONSULTORIO = 'N'"});
  TestClient& c = *s.c;
  s.Menu();
  c.Run([] { dmiFichaPreenchida().DiretoImpressora = false; });
  c.Type("edNFicha", "988");
  c.Post("edNFicha", "exit", nlohmann::json::object());
  c.Click("btnImprimir");
  EXPECT_EQ(s.Msg(), "Essa ficha de atendimento só pode ser impressa pela tela de Consultório!");
  c.Type("edNFicha", "987");
  c.Post("edNFicha", "exit", nlohmann::json::object());
  ASSERT_EQ(c.RowCount("dbgLista"), 1);
  c.Click("btnImprimir");
  s.Msg();
  c.Run([] {
    EXPECT_TRUE(dmiFichaPreenchida().DiretoImpressora);
    EXPECT_EQ(dmiFichaPreenchida().Ficha, 987);
  });
}
