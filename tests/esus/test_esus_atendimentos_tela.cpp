// The e-SUS attendance form through the test client at the family-health unit: the
// callers' modes (straight into editing, closed by the save or the cancel), the
// stand-alone list with its next sheet on save, a failed save that keeps the edits
// and the export history, "Reenviar ESUS", the rights of "Estornar" and "Excluir",
// the reversal of a sheet with two vaccinations, the DUM exit of the form and the
// production rows of the form's sheet.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "data/u_rotinas_dataset.h"
#include "esus/f_esus_atendimentos.h"
#include "esus/fr_consulta_clinica_esus.h"
#include "frame/f_pesq_cid.h"
#include "frame/sessao_cadastros.h"
#include "frame/u_dm_velantrio.h"
#include "frame/u_leitura_dados.h"
#include "frame/u_registro_telas.h"
#include "model/u_classe_fichaatendimento.h"
#include "platform/core/clock.h"
#include "platform/core/datetime.h"
#include "platform/core/errors.h"
#include "support_sessao/leituras_evento.h"

using namespace vel;

namespace {

// A sheet of 2031-04-10; the community agent's specialty unless another is given.
std::string FichaTela(int unidade, int nficha, const char* tipo, const char* hora, const char* extra_col = "",
                      const char* extra_val = "", const char* espec = "004") {
  // Both extra texts start with their own comma because they are pasted after POSCONSULTA and
  // after its 'N'. With ", FLG_ESUS" and ", 'S'" the statement ends "..., POSCONSULTA, FLG_ESUS)
  // VALUES (..., 'N', 'S')". They must name as many columns as values. Nothing is escaped, so a
  // quote inside an argument would break the SQL. Patient 4, age 38 and professional 0000001 are
  // the same in every sheet built here.
  return "INSERT INTO FICHAATENDIMENTO (CD_UNIDADE, NFICHA, DATA, HORA, NMATRICULA, IDADE, CD_TIPOFICHA, CD_ESPEC, "
         "CD_MEDICO, CD_CARATER_ATEND, POSCONSULTA" +
         std::string(extra_col) + ") VALUES (" + std::to_string(unidade) + ", " + std::to_string(nficha) +
         ", '2031-04-10', '" + hora + "', 4, 38, '" + tipo + "', '" + espec + "', '0000001', '01', 'N'" + extra_val + ")";
}

// Fernanda's home visits of 2031-04-10 (the second one sent to the national base),
// her consultation concluded with two vaccinations, and a visit of the central unit.
const std::vector<std::string> kFichasTela = {
    FichaTela(2, 9501, "004", "08:00"),
    FichaTela(2, 9502, "004", "09:00"),
    "INSERT INTO HISTORICO_ESUS (CD_UNIDADE, NFICHA, DATA1, HORA1, DATA2, HORA2) VALUES (2, 9502, '2031-04-10', "
    "'12:00', '2031-04-10', '12:30')",
    FichaTela(2, 9503, "003", "10:00", ", FLG_ESUS", ", 'S'", "001"),
    "UPDATE FICHAATENDIMENTO SET POSCONSULTA = 'S' WHERE CD_UNIDADE = 2 AND NFICHA = 9503",
    "INSERT INTO FICHAATENDIMENTO_ESUS (CD_UNIDADE, NFICHA, ESUS_LOCAL) VALUES (2, 9503, '1')",
    "INSERT INTO FICHAATENDIMENTO_VACINA (CD_UNIDADE, NFICHA, CD_VACINA, CD_ESTRATEGIA, CD_DOSE, DT_VACINA) VALUES "
    "(2, 9503, 42, 1, 2, '2031-04-10')",
    "INSERT INTO FICHAATENDIMENTO_VACINA (CD_UNIDADE, NFICHA, CD_VACINA, CD_ESTRATEGIA, CD_DOSE, DT_VACINA) VALUES "
    "(2, 9503, 22, 1, 2, '2031-04-10')",
    FichaTela(1, 9504, "004", "08:00"),
};

// A session whose clock stands at 15:00 on the day of the sheets. The list opens on the current
// day, so moving either date without the other would leave the opening list empty. The helpers
// below drive the form through the client or the data module, and check the result with SQL on the
// main database.
struct SessaoTela : test::SessaoCadastros {
  TestClock relogio{EncodeDate(2031, 4, 10) + EncodeTime(15, 0, 0)};
  // A test's own statements run after the shared sheets, so they may update or refer to rows such
  // as 9503. The parameter is taken by value, which lets the lambda change it before handing the
  // joined list to the base.
  explicit SessaoTela(std::vector<std::string> antes = {})
      : SessaoCadastros([&] {
          antes.insert(antes.begin(), kFichasTela.begin(), kFichasTela.end());
          return antes;
        }()) {}
  // Opened by a caller for one sheet. The session's fiber stays inside AbreTela
  // until the form closes, long after this returns: it may touch nothing of this
  // frame (what the form gives back is read by the tests of a caller's sheet).
  void Abre(int nficha, int tag) {
    c->Run([nficha, tag] {
      // The tag selects the mode. In these tests 3 goes straight into editing, 1 asks for editing
      // but falls back to the listed sheet without the right to alter, and 0 is the stand-alone
      // list. The sheet's number travels as the parameter "edNFicha".
      TPedidoTela p{"", "frmESUS_Atendimentos", tag};
      AbreTela(p.Com("edNFicha", Variant(nficha)));
    });
  }
  // Gives the first pending message and answers OK to it and to whatever follows, so a second
  // message is dropped unseen. Empty when nothing is pending. It consumes the message: a test that
  // needs the text twice must keep the result, and a question that needs another answer must not
  // pass through here.
  std::string Msg() {
    std::string t = c->HasMessage() ? c->MessageText() : std::string();
    while (c->HasMessage()) c->Answer(mrOk);
    return t;
  }
  // Returns one value as text, read from the database and not from the form's datasets, so it
  // shows what a save really stored.
  std::string Um(const std::string& sql) { return test::Um(m.dbs.main, sql); }
  // The visit done, a periodic one.
  void Visita() {
    // Fills the fields in the dataset, not through the controls, and leaves the record unposted
    // for the save to deal with. EditaRegistro has to come before the assignments.
    Run([] {
      TClientDataSet& e = dmVel().cdsESUS;
      EditaRegistro(e);
      // "1" is what choosing "Visita Realizada" stores, as the first test shows. The periodic flag
      // gives the visit its reason; with none marked the save stops at "Informe ao menos "um"
      // "Motivo da Visita"".
      e.FieldByName("ESUS_VD_DESFECHO").SetAsString("1");
      e.FieldByName("FLG_VD_PERIODICA").SetAsString("S");
    });
  }
};

}  // namespace

TEST(ESUSAtendimentosTela, ACallersSheetOpensInEditingAndClosesOnCancelOrSave) {
  SessaoTela s;
  TestClient& c = *s.c;
  // What the opener gives back once the form closes.
  std::vector<std::string> salvos;
  RegistraTela("frmTeste_Chamador", [&](TPedidoTela&) {
    TPedidoTela p{"", "frmESUS_Atendimentos", 3};
    salvos.push_back(AbreTela(p.Com("edNFicha", Variant(9501))).Valor("SALVO").AsString());
  });
  c.Run([] { AbreTela(TPedidoTela{"", "frmTeste_Chamador", 0}); });
  ASSERT_EQ(c.TopForm(), "frmESUS_Atendimentos") << s.Msg();
  EXPECT_TRUE(c.Enabled("btnSalvar"));
  // The list's page stays hidden in a caller's mode: there is just the one sheet to work on.
  s.Run([] { EXPECT_FALSE(frmESUS_Atendimentos().tsVisualizar.TabVisible()); });
  c.Click("btnCancelar");
  EXPECT_FALSE(c.IsShown("frmESUS_Atendimentos"));
  EXPECT_EQ(salvos, std::vector<std::string>{"N"});
  // A cancel must leave no complement row behind, even though the form was already in editing.
  EXPECT_EQ(s.Um("SELECT COUNT(*) FROM FICHAATENDIMENTO_ESUS WHERE CD_UNIDADE = 2 AND NFICHA = 9501"), "0");

  c.Run([] { AbreTela(TPedidoTela{"", "frmTeste_Chamador", 0}); });
  ASSERT_EQ(c.TopForm(), "frmESUS_Atendimentos");
  // The outcome comes first: the periodic box is checked as enabled only after "Visita Realizada"
  // is chosen.
  c.Choose("dbcESUS_VD_DESFECHO", "Visita Realizada");
  ASSERT_TRUE(c.Enabled("dbxFLG_VD_PERIODICA"));
  c.Check("dbxFLG_VD_PERIODICA", true);
  c.Click("btnSalvar");
  EXPECT_EQ(s.Msg(), "Registro salvo com sucesso!");
  EXPECT_FALSE(c.IsShown("frmESUS_Atendimentos"));
  // The "N" of the first opening is still there; the second opening adds "S", which the caller
  // receives only after a save.
  EXPECT_EQ(salvos, (std::vector<std::string>{"N", "S"}));
  EXPECT_EQ(s.Um("SELECT FLG_ESUS FROM FICHAATENDIMENTO WHERE CD_UNIDADE = 2 AND NFICHA = 9501"), "S");
  // The two columns are joined into one text: outcome "1" followed by "S" for periodic gives "1S".
  EXPECT_EQ(s.Um("SELECT ESUS_VD_DESFECHO || FLG_VD_PERIODICA FROM FICHAATENDIMENTO_ESUS WHERE CD_UNIDADE = 2 AND "
                 "NFICHA = 9501"),
            "1S");
}

TEST(ESUSAtendimentosTela, AnotherUnitsSheetOpensNothingAndModeOneNeedsTheRightToEnter) {
  SessaoTela s(
      {"UPDATE OR INSERT INTO PERMISSAO (CODIGO, OPCAO, MODULO, INC, ALT, EXC) VALUES (2, "
       "'ESUS_Atendimentos', 'VEL', 'S', 'N', 'S') MATCHING (CODIGO, OPCAO)"});
  TestClient& c = *s.c;
  // Sheet 9504 exists, but in unit 1, while the session works in unit 2. Even tag 3 finds no row
  // to edit, so the form stays open with saving disabled and has to be left by "Sair".
  s.Abre(9504, 3);
  EXPECT_EQ(s.Msg(), "Nenhum registro foi selecionado!");
  EXPECT_FALSE(c.Enabled("btnSalvar"));
  c.Click("btnSair");
  EXPECT_FALSE(c.IsShown("frmESUS_Atendimentos"));
  // Without "Lançamentos" the sheet is listed, not opened.
  s.Abre(9501, 1);
  ASSERT_EQ(c.TopForm(), "frmESUS_Atendimentos");
  // ALT = 'N' in the permission row is what hides the button; INC and EXC stay 'S', so the refusal
  // comes from that right alone.
  EXPECT_FALSE(c.Visible("btnAlterar"));
  EXPECT_FALSE(c.Enabled("btnSalvar"));
  // Only the number asked for is listed, although the unit has three sheets on that day.
  EXPECT_EQ(c.RowCount("dbgLista"), 1);
  EXPECT_EQ(c.Cell("dbgLista", 0, "NFICHA"), "9501");
}

TEST(ESUSAtendimentosTela, TheListByTypeAndTheSaveGoingOnToTheNextSheet) {
  SessaoTela s;
  TestClient& c = *s.c;
  c.Run([] { AbreTela(TPedidoTela{"", "frmESUS_Atendimentos", 0}); });
  ASSERT_EQ(c.TopForm(), "frmESUS_Atendimentos");
  EXPECT_EQ(c.Text("edData1"), "10/04/2031");
  EXPECT_EQ(c.Text("edProfissional"), "0000001");  // the user's professional, locked
  EXPECT_TRUE(c.ReadOnly("edProfissional"));
  // Sheets 9501, 9502 and 9503. The fourth of the fixture, 9504, belongs to unit 1 and must not
  // show.
  ASSERT_EQ(c.RowCount("dbgLista"), 3);
  // The highest number comes first. Later steps depend on this order: "the next sheet" after 9502
  // is 9501.
  EXPECT_EQ(c.Cell("dbgLista", 0, "NFICHA"), "9503");
  // Only 9503 was inserted with FLG_ESUS = 'S'. Sheet 9502 has an export history but no such flag,
  // so it does not count as entered.
  EXPECT_EQ(c.Text("lblLancadas"), "   Quantidade Lançada:   1");
  EXPECT_EQ(c.Text("lblFaltas"), "   Quantidade Faltas:   0");

  // Type 004 leaves 9502 and 9501 in the list, with the current row on 9502; the consultation 9503
  // is of type 003.
  c.Type("edTipo", "004");
  c.Click("btnPesquisa");
  ASSERT_EQ(c.RowCount("dbgLista"), 2);
  c.Check("chProxima", true);
  c.Click("btnAlterar");
  EXPECT_EQ(c.Text("dbeNFICHA"), "9502");
  // The box is ticked from the row 9502 has in HISTORICO_ESUS. Sheet 9501 has none, hence the
  // unticked box after the form moves on.
  EXPECT_TRUE(c.Checked("chReenviar"));  // sent already
  s.Visita();
  c.Click("btnSalvar");
  // The success message must not stand between two sheets; it appears only when there is no next
  // one, as below.
  EXPECT_FALSE(c.HasMessage()) << c.MessageText();
  EXPECT_EQ(c.Text("dbeNFICHA"), "9501");  // straight into the next one
  EXPECT_FALSE(c.Checked("chReenviar"));
  // Two dashes mean that the history row is still there with its dates and hours emptied, which is
  // how a sheet sent before is marked to go out again. The row itself is not deleted.
  EXPECT_EQ(s.Um("SELECT COALESCE(CAST(DATA1 AS VARCHAR(10)), '-') || COALESCE(CAST(HORA2 AS VARCHAR(13)), '-') FROM "
                 "HISTORICO_ESUS WHERE CD_UNIDADE = 2 AND NFICHA = 9502"),
            "--");
  // The last one ends as any save.
  s.Visita();
  c.Click("btnSalvar");
  EXPECT_EQ(s.Msg(), "Registro salvo com sucesso!");
  // Unlike a caller's sheet, the stand-alone form stays open after the save and returns to its
  // list.
  EXPECT_TRUE(c.IsShown("frmESUS_Atendimentos"));
  EXPECT_TRUE(c.Enabled("btnAlterar"));
  // Back in browse mode the linked professional's filter stays locked.
  EXPECT_TRUE(c.ReadOnly("edProfissional"));
  EXPECT_FALSE(c.Enabled("btnPesquisa_Medico"));
  EXPECT_EQ(s.Um("SELECT LIST(FLG_ESUS) FROM FICHAATENDIMENTO WHERE CD_UNIDADE = 2 AND NFICHA IN (9501, 9502)"), "S,S");

  // A number alone, once left, drops the period and the professional.
  c.Type("edNFicha", "9503");
  // Typing alone does not trigger the rule, so the exit event is posted by hand. With the
  // professional's filter emptied the list holds just 9503.
  c.Post("edNFicha", "exit", nlohmann::json::object());
  EXPECT_EQ(c.Text("edProfissional"), "");
  EXPECT_EQ(c.RowCount("dbgLista"), 1);
}

// Another row of the list: the seven datasets of its sheet are read over one
// attachment (the session's connection attaches once for them) and nothing is held
// after the event.
TEST(ESUSAtendimentosTela, ARowsSevenReadsAttachOnce) {
  SessaoTela s;
  TestClient& c = *s.c;
  c.Run([] { AbreTela(TPedidoTela{"", "frmESUS_Atendimentos", 0}); });
  ASSERT_EQ(c.RowCount("dbgLista"), 3);
  // Only the selection of the row is measured. The opening of the form and its first search lie
  // outside the lambda, so their attachments cannot blur the count.
  const test::TLidoNoEvento lido = test::LidoNoEvento(c, s.m.dbs.main, [&] { c.SelectRow("dbgLista", 2); });
  // Index 2 is the last of 9503, 9502, 9501. Checking the number first proves that the measured
  // event really changed the sheet.
  EXPECT_EQ(c.Cell("dbgLista", c.CurrentRow("dbgLista"), "NFICHA"), "9501");
  // A lower bound, since the event may open further cursors; the attachments below are exact,
  // because one too many is what the test is there to catch.
  EXPECT_GE(lido.Cursores, 7);
  EXPECT_EQ(lido.Conexoes, 1);
  EXPECT_EQ(lido.AnexosPresos, 0);
}

// A long day shows its first packet at once with the counts of the whole list; the
// counter's timer reads the rest.
TEST(ESUSAtendimentosTela, ALongListShowsItsFirstRowsWithTheWholeListsCounts) {
  // Numbers 20000 to 20249 at 07:00. Every fifth has FLG_ESUS = 'S' (250 / 5 = 50) and every
  // twenty-fifth a reason for absence (250 / 25 = 10). The three shared sheets of the unit bring
  // the list to 253.
  SessaoTela s(
      {"EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < 250) DO BEGIN "
       "INSERT INTO FICHAATENDIMENTO (CD_UNIDADE, NFICHA, DATA, HORA, NMATRICULA, IDADE, CD_TIPOFICHA, "
       "CD_ESPEC, CD_MEDICO, CD_CARATER_ATEND, POSCONSULTA, FLG_ESUS, CD_MOTIVO_FALTA) VALUES (2, 20000 + :I, "
       "'2031-04-10', '07:00', 4, 38, '004', '004', '0000001', '01', 'N', IIF(MOD(:I, 5) = 0, 'S', 'N'), "
       "IIF(MOD(:I, 25) = 0, 1, NULL)); I = I + 1; END END"});
  TestClient& c = *s.c;
  c.Run([] { AbreTela(TPedidoTela{"", "frmESUS_Atendimentos", 0}); });
  ASSERT_EQ(c.TopForm(), "frmESUS_Atendimentos");
  // The dots stand for a total not yet known, as only the first packet has been read.
  EXPECT_EQ(c.Text("lblRegistro"), "1/...");
  // 50 of the day's new sheets and 9503; the first packet holds only 20 of them.
  EXPECT_EQ(c.Text("lblLancadas"), "   Quantidade Lançada:   51");
  // The shared sheets have no reason for absence, so the ten come from the generated ones alone.
  EXPECT_EQ(c.Text("lblFaltas"), "   Quantidade Faltas:   10");
  // The newest number leads although its hour, 07:00, is earlier than that of 9503: the list
  // follows the number, not the hour.
  EXPECT_EQ(c.Cell("dbgLista", 0, "NFICHA"), "20249");
  // The test sends the timer's event itself instead of waiting. The label then has its total, and
  // RunPosted carries out the work still queued before the client's rows are counted.
  c.Post("tmContador", "timer", nlohmann::json::object());
  EXPECT_EQ(c.Text("lblRegistro"), "1/253");
  c.RunPosted();
  ASSERT_EQ(c.RowCount("dbgLista"), 253);
  // The generated sheets fill indexes 0 to 249 in descending order. After them come 9503, 9502 and
  // 9501 at 250, 251 and 252, so the two checks show that no row was lost or repeated where
  // packets join.
  EXPECT_EQ(c.Cell("dbgLista", 249, "NFICHA"), "20000");
  EXPECT_EQ(c.Cell("dbgLista", 252, "NFICHA"), "9501");
}

// "Inserir": the reception's register makes a new sheet (a stand-in here) and the form
// goes straight into its entries; nothing made, the list is only searched again.
TEST(ESUSAtendimentosTela, InserirEntersTheNewSheet) {
  SessaoTela s;
  TestClient& c = *s.c;
  std::vector<int> tags;
  int gerada = 0;
  RegistraTela("frmFicha_Atendimento", [&](TPedidoTela& p) {
    tags.push_back(p.Tag);
    if (gerada > 0) {
      // The row has to exist before the register returns, because the form looks the sheet up as
      // soon as it has the number.
      test::Executa(s.m.dbs.main, FichaTela(2, gerada, "004", "16:00"));
      p.Devolve("FichaGerada", Variant(gerada));
    }
  });
  c.Run([] { AbreTela(TPedidoTela{"", "frmESUS_Atendimentos", 0}); });
  ASSERT_EQ(c.RowCount("dbgLista"), 3);
  c.Click("btnIncluir");
  EXPECT_FALSE(c.HasMessage()) << c.MessageText();
  // Without a number the form must not enter editing, and the search it repeats finds the same
  // three sheets.
  EXPECT_FALSE(c.Enabled("btnSalvar"));
  EXPECT_EQ(c.RowCount("dbgLista"), 3);
  gerada = 9530;
  c.Click("btnIncluir");
  // Both clicks open the register with tag 5, whether or not a sheet came out of it.
  EXPECT_EQ(tags, (std::vector<int>{5, 5}));
  EXPECT_FALSE(c.HasMessage()) << c.MessageText();
  // The new number is put into the filter too, so the list and the sheet in editing agree.
  EXPECT_EQ(c.Text("edNFicha"), "9530");
  EXPECT_EQ(c.Text("dbeNFICHA"), "9530");
  EXPECT_TRUE(c.Enabled("btnSalvar"));
  s.Visita();
  c.Click("btnSalvar");
  EXPECT_EQ(s.Msg(), "Registro salvo com sucesso!");
  EXPECT_EQ(s.Um("SELECT FLG_ESUS FROM FICHAATENDIMENTO WHERE CD_UNIDADE = 2 AND NFICHA = 9530"), "S");
  // The registered lambda refers to locals of this test, so an empty handler replaces it before
  // they go out of scope.
  RegistraTela("frmFicha_Atendimento", {});
}

// "Lançamentos" on the individual kinds: the form keeps its procedures page; "PRC"
// shows it alone; a kind the form does not prepare ("AIS") shows the sheet itself.
TEST(ESUSAtendimentosTela, TheIndividualPagesByKind) {
  // T1 and T2 give the sheets 9511 and 9512 their kinds; 9513 keeps type 003 of the base data.
  SessaoTela s(
      {"UPDATE OR INSERT INTO TIPOFICHA (CD_TIPOFICHA, TIPOFICHA, FLG_FICHA_ESUS) VALUES ('T1', "
       "'INDIVIDUAL SIMPLES', 'AIS') MATCHING (CD_TIPOFICHA)",
       "UPDATE OR INSERT INTO TIPOFICHA (CD_TIPOFICHA, TIPOFICHA, FLG_FICHA_ESUS) VALUES ('T2', "
       "'PROCEDIMENTOS', 'PRC') MATCHING (CD_TIPOFICHA)",
       FichaTela(2, 9511, "T1", "11:00", "", "", "001"), FichaTela(2, 9512, "T2", "11:10", "", "", "001"),
       FichaTela(2, 9513, "003", "11:20", "", "", "001")});
  TestClient& c = *s.c;
  struct Caso {
    int nficha;
    bool ficha;
    const char* ativa;
  } casos[] = {{9512, false, "tsIndividual_Procedimentos"},
               {9511, true, "tsIndividual_Ficha"},
               {9513, true, "tsIndividual_Ficha"},
               {9512, false, "tsIndividual_Procedimentos"}};
  // Sheet 9512 comes first and again last. The final turn shows that the sheet's page, made
  // visible for 9511 and 9513, is hidden once more, and that the page in front is chosen at each
  // opening and not left over from the one before.
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.nficha);
    s.Abre(k.nficha, 3);
    ASSERT_EQ(c.TopForm(), "frmESUS_Atendimentos") << s.Msg();
    s.Run([&] {
      TfraConsulta_Clinica_ESUS& f = *frmESUS_Atendimentos().fraESUS;
      EXPECT_EQ(f.pgcFichas.ActivePage(), &f.tsIndividual);
      EXPECT_EQ(f.tsIndividual_Ficha.TabVisible(), k.ficha);
      EXPECT_TRUE(f.tsIndividual_Procedimentos.TabVisible());
      // A failed ASSERT inside the lambda leaves only the lambda, yet that is enough to keep the
      // next line from using a null page.
      ASSERT_NE(f.pgcIndividual.ActivePage(), nullptr);
      EXPECT_EQ(f.pgcIndividual.ActivePage()->Name(), k.ativa);
    });
    c.Click("btnCancelar");
    EXPECT_FALSE(c.IsShown("frmESUS_Atendimentos"));
  }
}

// The form's own rules on the sheet pages: the exam editor's messages and the list's
// Delete, "Nefropatia" refreshing the hypertension hint, "FA" as micro-area, the
// dental consultation type's and the eligibility conclusion's enables.
TEST(ESUSAtendimentosTela, TheFormsSheetHandlers) {
  // Sheet 9513 gets a procedure with diagnosis I10, from which the blank CID is filled, and 9515 a
  // procedure without one, so that its CID searches start blank. The two exams are registered in
  // both PROCEDIMENTO and CADPROCED.
  SessaoTela s(
      {"UPDATE OR INSERT INTO TIPOFICHA (CD_TIPOFICHA, TIPOFICHA, FLG_FICHA_ESUS) VALUES ('T3', "
       "'ODONTOLOGICA', 'AOI') MATCHING (CD_TIPOFICHA)",
       "UPDATE OR INSERT INTO TIPOFICHA (CD_TIPOFICHA, TIPOFICHA, FLG_FICHA_ESUS) VALUES ('T4', "
       "'ELEGIBILIDADE', 'AEA') MATCHING (CD_TIPOFICHA)",
       FichaTela(2, 9513, "003", "11:20", "", "", "001"), FichaTela(2, 9514, "T3", "11:30", "", "", "001"),
       FichaTela(2, 9515, "T4", "11:40", "", "", "001"),
       "INSERT INTO PROCEDIMENTO (ID_PROCED, CD_PROCED, CD_TABELA, DE_PROCED, VALOR, ATIVO) VALUES (95001, "
       "'0202010120', 'UNIFICADA', 'DOSAGEM DE ACIDO URICO', 0, 'S')",
       "INSERT INTO PROCEDIMENTO (ID_PROCED, CD_PROCED, CD_TABELA, DE_PROCED, VALOR, ATIVO) VALUES (95002, "
       "'0202010295', 'UNIFICADA', 'DOSAGEM DE COLESTEROL TOTAL', 0, 'S')",
       "UPDATE OR INSERT INTO CADPROCED (CD_PROCED, NOME) VALUES ('0202010120', 'DOSAGEM DE ACIDO URICO') "
       "MATCHING (CD_PROCED)",
       "UPDATE OR INSERT INTO CADPROCED (CD_PROCED, NOME) VALUES ('0202010295', 'DOSAGEM DE COLESTEROL TOTAL') "
       "MATCHING (CD_PROCED)",
       "INSERT INTO PROCEDFICHA (CD_UNIDADE, NFICHA, CODIGO, CD_PROCED, CD_CID) VALUES (2, 9513, 95131, "
       "'0301010064', 'I10')",
       "INSERT INTO PROCEDFICHA (CD_UNIDADE, NFICHA, CODIGO, CD_PROCED) VALUES (2, 9515, 95151, '0301050074')"});
  TestClient& c = *s.c;
  s.Abre(9513, 3);
  ASSERT_EQ(c.TopForm(), "frmESUS_Atendimentos") << s.Msg();
  // Adds one exam the way a user does and returns the message it raised, empty when it was
  // accepted.
  auto inclui = [&](const char* codigo) {
    c.Type("edCD_PROCED_FAI", codigo);
    c.Check("chSolicitado", true);
    c.Click("btnIncluir_Exame_ESUS");
    return s.Msg();
  };
  EXPECT_EQ(inclui("0202010120"), "");
  // The second entry of the same code is refused, and so is total cholesterol, which has its own
  // box higher on the page. The grid therefore holds a single row for the Delete that follows.
  EXPECT_EQ(inclui("0202010120"), "Este procedimento já foi informado anteriormente! Verifique.");
  EXPECT_EQ(inclui("0202010295"), "Este procedimento deve ser informado no quadro acima!");
  ASSERT_EQ(c.RowCount("dbgExames"), 1);
  c.SelectRow("dbgExames", 0);
  c.Key("dbgExames", vk::Delete);
  EXPECT_EQ(c.RowCount("dbgExames"), 0);
  // I6 follows the hypertension box whichever of the three is clicked.
  c.Check("dbxFLG_PROB_HIPERTENSAO", true);
  // rfind with position 0 is a "starts with" test: only the prefix is fixed, not the wording of
  // the hint.
  EXPECT_EQ(c.Text("lblI6").rfind("I6: ", 0), 0u) << c.Text("lblI6");
  // Changed in the dataset, behind the form's back, so the hint can only be refreshed by the click
  // on "Nefropatia". The same is done the other way round for "Neoplasia", so both an emptied and
  // a refilled hint are seen.
  s.Run([] { dmVel().cdsESUS.FieldByName("FLG_PROB_HIPERTENSAO").SetAsString("N"); });
  c.Check("dbxFLG_PROB_NEFROPATIA", true);
  EXPECT_EQ(c.Text("lblI6"), "");
  s.Run([] { dmVel().cdsESUS.FieldByName("FLG_PROB_HIPERTENSAO").SetAsString("S"); });
  c.Check("dbxFLG_PROB_NEOPLASIA", true);
  EXPECT_EQ(c.Text("lblI6").rfind("I6: ", 0), 0u) << c.Text("lblI6");
  // Back on the sheet's own page, a blank CID takes the procedures' first.
  auto cid = [&] {
    std::string r;
    s.Run([&] { r = dmVel().cdsESUS.FieldByName("CD_CID").AsString(); });
    return r;
  };
  // Nobody typed this: I10 comes from the row of 9513 in PROCEDFICHA.
  EXPECT_EQ(cid(), "I10");
  c.Post("pgcIndividual", "tab", nlohmann::json{{"i", 1}});
  // Cleared while the procedures page is in front, so that the return to page 0 has something to
  // fill. If it were cleared on the sheet's page, there would be no page change left to trigger
  // the rule.
  s.Run([] { dmVel().cdsESUS.FieldByName("CD_CID").Clear(); });
  c.Post("pgcIndividual", "tab", nlohmann::json{{"i", 0}});
  EXPECT_EQ(cid(), "I10");
  c.Click("btnCancelar");

  s.Abre(9501, 3);
  ASSERT_EQ(c.TopForm(), "frmESUS_Atendimentos") << s.Msg();
  // Typed text, stored value and message. "FA" is accepted as it is, "7" is padded to "07", and
  // "X1" is wiped with a message. The rule runs on leaving the field, hence the posted exit.
  for (auto [typed, kept, msg] : {std::tuple{"FA", "FA", ""}, {"7", "07", ""}, {"X1", "", "Código inválido!"}}) {
    c.Type("dbeFLG_VD_MICROAREA", typed);
    c.Post("dbeFLG_VD_MICROAREA", "exit", nlohmann::json::object());
    EXPECT_EQ(s.Msg(), msg) << typed;
    s.Run([&] { EXPECT_EQ(dmVel().cdsESUS.FieldByName("FLG_VD_MICROAREA").AsString(), kept) << typed; });
  }
  c.Click("btnCancelar");

  s.Abre(9514, 3);
  ASSERT_EQ(c.TopForm(), "frmESUS_Atendimentos") << s.Msg();
  // Discharge and concluded treatment exclude each other: the first two types allow only the
  // conclusion, maintenance only the discharge. Maintenance comes last, so both boxes are seen to
  // switch.
  for (auto [tipo, alta, concluido] : {std::tuple{"Primeira Consulta Programada", false, true},
                                       {"Consulta de Retorno", false, true},
                                       {"Consulta de Manutenção", true, false}}) {
    c.Choose("dbrFLG_TIPO_CONSULTA_ODONTO", tipo);
    EXPECT_EQ(c.Enabled("dbxFLG_COND_ALTA_FAO"), alta) << tipo;
    EXPECT_EQ(c.Enabled("dbxFLG_COND_TRAT_CONC"), concluido) << tipo;
  }
  c.Click("btnCancelar");

  s.Abre(9515, 3);
  ASSERT_EQ(c.TopForm(), "frmESUS_Atendimentos") << s.Msg();
  // An eligible result (AD1 or AD3) opens the destination and closes the reasons for refusal;
  // "Inelegível" does the reverse. It stands in the middle so that both directions of the change
  // are tried.
  for (auto [conclusao, destino] : {std::pair{"AD3", true}, {"Inelegível", false}, {"AD1", true}}) {
    c.Choose("dbrFAE_CONCLUSAO", conclusao);
    EXPECT_EQ(c.Enabled("dbcFAE_DEST_ELEGIVEL"), destino) << conclusao;
    EXPECT_EQ(c.Enabled("dbxFAE_FLG_INSTABILIDADE"), !destino) << conclusao;
    EXPECT_EQ(c.Enabled("dbxFAE_FLG_OUTRO"), !destino) << conclusao;
  }
  // Both CID searches offer the sheet's procedure, without the patient's sex, and
  // write their own diagnosis; the first page's second CID search likewise.
  for (auto [botao, campo, codigo] : {std::tuple{"btnBusca_CID_ESUS", "CD_CID", "E11.9"},
                                      {"btnBusca_CID_ESUS2", "CD_CID2", "I10"},
                                      {"btnBusca_CID2", "CD_CID2", "J06.9"}}) {
    SCOPED_TRACE(botao);
    c.Click(botao);
    ASSERT_EQ(c.TopForm(), "frmPesq_CID");
    s.Run([] {
      // The procedure is that of 9515's only row in PROCEDFICHA. The sex is handed over empty on
      // purpose, so the search is not narrowed by the patient.
      EXPECT_EQ(frmPesq_CID().Procedimento, "0301050074");
      EXPECT_EQ(frmPesq_CID().Sexo, "");
    });
    // Unticked only when it opens ticked, so the codes are searched without that filter whatever
    // state the screen starts in.
    if (c.Checked("frmPesq_CID.chFiltro")) c.Check("frmPesq_CID.chFiltro", false);
    c.Choose("frmPesq_CID.cmbCampo", "Código");
    c.Type("frmPesq_CID.edConteudo", codigo);
    c.Click("frmPesq_CID.btnPesquisa");
    ASSERT_GE(c.RowCount("frmPesq_CID.dbgLista"), 1);
    c.Click("frmPesq_CID.btnok");
    EXPECT_EQ(c.TopForm(), "frmESUS_Atendimentos");
    // Takes away any message raised by the choice, which would otherwise be pending at the next
    // button.
    s.Msg();
    std::string lido;
    s.Run([&, campo] { lido = dmVel().cdsESUS.FieldByName(campo).AsString(); });
    // Only the category is compared: for "E11.9" the stored code must begin with "E11", with or
    // without the dot and the last digit.
    EXPECT_EQ(lido.substr(0, 3), std::string(codigo).substr(0, 3));
  }
  // The eligibility page has its own control for the second diagnosis, and it must show what was
  // chosen through the first page's button.
  EXPECT_NE(c.Text("dbeCD_CID2_FAE"), "");
  c.Click("btnCancelar");
}

TEST(ESUSAtendimentosTela, AFailedSaveKeepsTheEntriesAndTheExportHistory) {
  // The trigger refuses only outcome '2'. The same sheet can therefore fail first and be saved
  // with outcome '1' later in the same session, with nothing changed in the database in between.
  SessaoTela s({"CREATE EXCEPTION E_RECUSA_ESUS 'Complemento bloqueado'",
                "CREATE TRIGGER T_RECUSA_ESUS FOR FICHAATENDIMENTO_ESUS BEFORE INSERT AS BEGIN IF "
                "(NEW.ESUS_VD_DESFECHO = '2') THEN EXCEPTION E_RECUSA_ESUS; END"});
  TestClient& c = *s.c;
  s.Abre(9502, 3);
  ASSERT_TRUE(c.Checked("chReenviar"));
  s.Run([] {
    TClientDataSet& e = dmVel().cdsESUS;
    EditaRegistro(e);
    e.FieldByName("ESUS_VD_DESFECHO").SetAsString("2");
  });
  c.Click("btnSalvar");
  // Kept in a variable because Msg answers the message away. The text comes with the database's
  // refusal, so only its being present and different from the success message is checked.
  const std::string falha = s.Msg();
  EXPECT_NE(falha, "Registro salvo com sucesso!");
  EXPECT_FALSE(falha.empty());
  EXPECT_TRUE(c.IsShown("frmESUS_Atendimentos"));  // still editing, nothing closed
  EXPECT_TRUE(c.Enabled("btnSalvar"));
  s.Run([] { EXPECT_EQ(dmVel().cdsESUS.FieldByName("ESUS_VD_DESFECHO").AsString(), "2"); });
  // Three tables must look as if the save had never been tried: no complement, no flag on the
  // sheet, and the export date still set. Emptying the history outside the save's transaction
  // would break the last of these.
  EXPECT_EQ(s.Um("SELECT COUNT(*) FROM FICHAATENDIMENTO_ESUS WHERE CD_UNIDADE = 2 AND NFICHA = 9502"), "0");
  EXPECT_EQ(s.Um("SELECT COALESCE(FLG_ESUS, '-') FROM FICHAATENDIMENTO WHERE CD_UNIDADE = 2 AND NFICHA = 9502"), "-");
  EXPECT_EQ(s.Um("SELECT CAST(DATA1 AS VARCHAR(10)) FROM HISTORICO_ESUS WHERE CD_UNIDADE = 2 AND NFICHA = 9502"),
            "2031-04-10");
  // Corrected, it saves and the sheet goes out again.
  s.Visita();
  // The retry runs in the same editing session, with the box for sending again still ticked from
  // the opening, so the history date is emptied this time.
  c.Click("btnSalvar");
  EXPECT_EQ(s.Msg(), "Registro salvo com sucesso!");
  EXPECT_FALSE(c.IsShown("frmESUS_Atendimentos"));
  EXPECT_EQ(s.Um("SELECT COALESCE(CAST(DATA1 AS VARCHAR(10)), '-') FROM HISTORICO_ESUS WHERE CD_UNIDADE = 2 AND "
                 "NFICHA = 9502"),
            "-");
}

TEST(ESUSAtendimentosTela, ReversalTakesBothVaccinationsAndDeletionFollowsTheRightToReverse) {
  {
    // April 2031 closed at the unit.
    SessaoTela s({"INSERT INTO CBPA (ANO, MES, DT_INI, DT_FIM) VALUES (2031, 4, '2031-04-01', '2031-04-30')",
                  "INSERT INTO FATURA_BPA_TU (TIPO_BPA, CD_UNIDADE, ANO, MES, CD_PROCED, QTD, IDADE, CD_CBO) VALUES "
                  "('C', 2, 2031, 4, '0301010064', 1, 38, '225125')"});
    TestClient& c = *s.c;
    c.Run([] { AbreTela(TPedidoTela{"", "frmESUS_Atendimentos", 0}); });
    EXPECT_TRUE(c.Visible("btnDeletarFicha"));
    // The number narrows the list to 9503, the sheet with two vaccinations, which becomes the row
    // both buttons act on.
    c.Type("edNFicha", "9503");
    c.Click("btnPesquisa");
    ASSERT_EQ(c.RowCount("dbgLista"), 1);
    c.Click("btnDeletarFicha");  // it has entries
    // Deletion is refused while the sheet has entries, whatever the user's rights; the reversal
    // has to come first.
    EXPECT_EQ(s.Msg(), "A Ficha selecionada já teve lançamentos!\n\nSelecione uma ficha que não houve lançamentos.");
    // April is closed in the data, but that stops the reversal only while this switch is on. The
    // test turns it off afterwards to let the same reversal through.
    s.Run([] { dmVel().vBloquearCompFechada = true; });
    // The answer is queued before the click, because the question is asked during the click's own
    // event.
    c.AnswerNext(mrYes);
    c.Click("btnExcluir");
    EXPECT_EQ(s.Msg().rfind("A competência a qual a data deste lançamento pertence já foi fechada", 0), 0u);
    // The refusal came after the user had said yes, so the count shows that nothing was removed on
    // the way.
    EXPECT_EQ(s.Um("SELECT COUNT(*) FROM FICHAATENDIMENTO_VACINA WHERE CD_UNIDADE = 2 AND NFICHA = 9503"), "2");
    s.Run([] { dmVel().vBloquearCompFechada = false; });
    c.AnswerNext(mrYes);
    c.Click("btnExcluir");
    // The last message is the question itself, so the reversal ended without any further message.
    EXPECT_EQ(c.Messages().back(), "Deseja estornar os lançamentos desta ficha de atendimento?");
    EXPECT_EQ(s.Um("SELECT COUNT(*) FROM FICHAATENDIMENTO_VACINA WHERE CD_UNIDADE = 2 AND NFICHA = 9503"), "0");
    EXPECT_EQ(s.Um("SELECT COUNT(*) FROM FICHAATENDIMENTO_ESUS WHERE CD_UNIDADE = 2 AND NFICHA = 9503"), "0");
    // POSCONSULTA and FLG_ESUS were both 'S' in the fixture. The reversal returns the sheet to the
    // state of one without entries, which is what allows the deletion next.
    EXPECT_EQ(s.Um("SELECT POSCONSULTA || FLG_ESUS FROM FICHAATENDIMENTO WHERE CD_UNIDADE = 2 AND NFICHA = 9503"), "NN");
    // Now without entries, it can go.
    c.AnswerNext(mrYes);
    c.Click("btnDeletarFicha");
    EXPECT_EQ(c.Messages().back(), "Deseja excluir esta ficha de atendimento?");
    EXPECT_EQ(s.Um("SELECT COUNT(*) FROM FICHAATENDIMENTO WHERE CD_UNIDADE = 2 AND NFICHA = 9503"), "0");
    EXPECT_EQ(c.RowCount("dbgLista"), 0);
  }
  // The braces above end the first session before this one starts. Here only EXC is 'N': one right
  // governs both buttons, reversal and deletion.
  SessaoTela s(
      {"UPDATE OR INSERT INTO PERMISSAO (CODIGO, OPCAO, MODULO, INC, ALT, EXC) VALUES (2, "
       "'ESUS_Atendimentos', 'VEL', 'S', 'S', 'N') MATCHING (CODIGO, OPCAO)"});
  TestClient& c = *s.c;
  c.Run([] { AbreTela(TPedidoTela{"", "frmESUS_Atendimentos", 0}); });
  EXPECT_FALSE(c.Visible("btnExcluir"));
  EXPECT_FALSE(c.Visible("btnDeletarFicha"));
  // A hidden button's event is refused by the session.
  EXPECT_ANY_THROW(c.Click("btnDeletarFicha"));
  EXPECT_EQ(s.Um("SELECT COUNT(*) FROM FICHAATENDIMENTO WHERE CD_UNIDADE = 2 AND NFICHA = 9501"), "1");
}

TEST(ESUSAtendimentosTela, TheFormsDUMExitAndItsProductionRows) {
  SessaoTela s;
  TestClient& c = *s.c;
  s.Abre(9503, 3);
  ASSERT_EQ(c.TopForm(), "frmESUS_Atendimentos");
  // Sets the date as a number of days from the encounter of 2031-04-10, negative for the past, and
  // then leaves the field, which is when the form checks it and works out the weeks.
  auto dum = [&](double dias) {
    s.Run([dias] {
      TClientDataSet& e = dmVel().cdsESUS;
      EditaRegistro(e);
      e.FieldByName("ESUS_DUM").SetAsDateTime(EncodeDate(2031, 4, 10) + dias);
    });
    c.Post("dbeESUS_DUM", "exit", nlohmann::json::object());
  };
  // Shows both fields in one text: "D" or "-" for the date, then the weeks or "-". So "D|10" is a
  // date kept with ten weeks.
  auto semanas = [&] {
    std::string r;
    s.Run([&] {
      TClientDataSet& e = dmVel().cdsESUS;
      r = (e.FieldByName("ESUS_DUM").IsNull() ? std::string("-") : std::string("D")) + "|" +
          (e.FieldByName("ESUS_SEM_GESTACAO").IsNull() ? "-" : e.FieldByName("ESUS_SEM_GESTACAO").AsString());
    });
    return r;
  };
  // 315 days are 45 full weeks, beyond what the form takes without asking.
  dum(-315);
  ASSERT_TRUE(c.HasMessage());
  EXPECT_EQ(c.MessageText(),
            "A DUM informada parece estar errada!\n\nOs indicadores do SISAB poderão ser impactados por isso!\n\nDeseja "
            "continuar mesmo assim?");
  c.Answer(mrNo);
  // Answering no empties the date but leaves the weeks already worked out: 315 / 7 = 45.
  EXPECT_EQ(semanas(), "-|45");
  dum(-70);
  EXPECT_FALSE(c.HasMessage());
  // 70 / 7 = 10 weeks, accepted without a question.
  EXPECT_EQ(semanas(), "D|10");
  dum(3);  // after the encounter
  EXPECT_FALSE(c.HasMessage());
  // A date after the encounter is dropped without a message, and the weeks of the previous date
  // must go with it.
  EXPECT_EQ(semanas(), "-|-");

  // A production row takes the form's sheet even with another screen's triage open.
  s.Run([] {
    TdmVel& v = dmVel();
    // Stands for another screen's triage, opened on 9501 in the shared data module. A production
    // row that took its number from there would land on the wrong sheet.
    AbreConsulta(v.cdsTri, TFichaatendimento.Get_SQL(2), {{"CD_UNIDADE", 2}, {"NFICHA", 9501}});
    TClientDataSet& enf = frmESUS_Atendimentos().fraESUS->cdsEnf;
    enf.Append();
    EXPECT_EQ(enf.FieldByName("NFICHA").AsInteger(), 9503);
    EXPECT_EQ(enf.FieldByName("FLG_ORIGEM").AsString(), "C");
    enf.FieldByName("CD_PROCED").SetAsString("0301010064");
    // The row has a procedure but no professional, so the post is aborted. The exception is caught
    // here, inside the session's event, and the row must remain in insertion for the user to
    // complete.
    EXPECT_THROW(enf.Post(), EAbort);
    EXPECT_EQ(enf.State(), dsInsert);
    // Both datasets are put back as they were, since the form is still open on them.
    enf.Cancel();
    v.cdsTri.Close();
  });
  EXPECT_EQ(s.Msg(), "Informe o profissional responsável pelo procecimento!");
}

// The form's check on each kind's first gap (and on the names the form gives its
// controls): the message, the page of the frame the form reuses brought to the
// front, the focus on the field. "Lançamentos" shows "INC" or "ALT", leaves the
// performing professional's search to the user and, on a row other than the number
// asked, sends the focus to the period; the exams carry their captions.
TEST(ESUSAtendimentosTela, EachKindsFirstGapShowsItsPageAndFocus) {
  std::vector<std::string> fixture;
  const std::pair<const char*, const char*> tipos[] = {{"T5", "AOI"}, {"T6", "AD"}, {"T7", "MCA"}, {"T8", "AEA"},
                                                       {"T9", "AIS"}, {"TA", "V"},  {"TB", "PRC"}, {"TC", "NZM"}};
  // Numbers follow the order of tipos: 9520 is the dental sheet (T5), 9521 the home care one (T6),
  // and so on to 9527 for T C's kind, NZM. The cases below use these numbers directly, so a new
  // kind belongs at the end.
  int n = 9520;
  for (auto [tipo, kind] : tipos) {
    fixture.push_back(std::string("UPDATE OR INSERT INTO TIPOFICHA (CD_TIPOFICHA, TIPOFICHA, FLG_FICHA_ESUS) VALUES ('") +
                      tipo + "', 'TESTE " + kind + "', '" + kind + "') MATCHING (CD_TIPOFICHA)");
    fixture.push_back(FichaTela(2, n++, tipo, "12:00", "", "", "001"));
  }
  SessaoTela s(fixture);
  TestClient& c = *s.c;
  using Ajuste = void (*)(TClientDataSet & esus, TClientDataSet & pos, TfraConsulta_Clinica_ESUS & f);
  // One gap: the sheet, the change that leaves it, and what the refused save must show. Ajuste is
  // a plain function pointer, so the lambdas of the table cannot capture anything and get what
  // they need as arguments.
  struct Caso {
    const char* nome;
    int nficha;
    Ajuste ajuste;
    const char* mensagem;
    const char* paginas;  // the frame's page control and the page in front
    const char* pagina;
    const char* foco;
  };
  // Cases of one kind follow the order of the form's check. Each fills what the check asks for
  // earlier, so that the gap it is about is the first one met.
  const Caso casos[] = {
      {"dental sem local", 9520,
       [](TClientDataSet& e, TClientDataSet&, TfraConsulta_Clinica_ESUS& f) {
         e.FieldByName("ESUS_LOCAL").Clear();
         // Puts another page in front on purpose. Otherwise the expected page could already be
         // showing, and the test would not notice if the check failed to bring it forward.
         f.pgcOdontologica.SetActivePage(&f.tsOdontologica_Procedimentos);
       },
       "O local do atendimento é obrigatório!", "pgcOdontologica", "tsOdontologica_Ficha",
       "dbcESUS_LOCAL_tsOdontologica_Ficha"},
      {"dental sem tipo", 9520,
       [](TClientDataSet& e, TClientDataSet&, TfraConsulta_Clinica_ESUS&) { e.FieldByName("FLG_TIPO_ORIGEM").Clear(); },
       "O tipo de atendimento é obrigatório!", "pgcOdontologica", "tsOdontologica_Ficha", "dbrFLG_TIPO_ORIGEM_ODONTO"},
      {"dental agendada sem consulta", 9520,
       [](TClientDataSet& e, TClientDataSet&, TfraConsulta_Clinica_ESUS&) {
         // Origin "A" alone makes the consultation type compulsory, so it is the next gap.
         e.FieldByName("FLG_TIPO_ORIGEM").SetAsString("A");
       },
       "O tipo de consulta é obrigatório!", "pgcOdontologica", "tsOdontologica_Ficha", "dbrFLG_TIPO_CONSULTA_ODONTO"},
      {"domiciliar sem local", 9521,
       [](TClientDataSet& e, TClientDataSet&, TfraConsulta_Clinica_ESUS&) { e.FieldByName("ESUS_LOCAL").Clear(); },
       "O local do atendimento é obrigatório!", "pgcDomiciliar", "tsDomiciliar_Ficha", "dbcESUS_LOCAL_tsDomiciliar_Ficha"},
      {"marcadores sem local", 9522,
       [](TClientDataSet& e, TClientDataSet&, TfraConsulta_Clinica_ESUS& f) {
         e.FieldByName("ESUS_LOCAL").Clear();
         f.pgcFichas.SetActivePage(&f.tsVisita);
       },
       "O local do atendimento é obrigatório! Verifique.", "pgcFichas", "tsAlimentar", "dbcESUS_LOCAL_tsAlimentar_Ficha"},
      {"elegibilidade sem CID", 9523,
       [](TClientDataSet& e, TClientDataSet&, TfraConsulta_Clinica_ESUS&) {
         // With the origin filled the check gets as far as the main diagnosis; the two cases after
         // this one add the CID and then the conclusion.
         e.FieldByName("FAE_PROCEDENCIA").SetAsString("1");
       },
       "Informe o CID Principal do paciente!", "pgcFichas", "tsElegibilidade", "dbeCD_CID_FAE"},
      {"elegibilidade sem conclusão", 9523,
       [](TClientDataSet& e, TClientDataSet&, TfraConsulta_Clinica_ESUS&) {
         e.FieldByName("FAE_PROCEDENCIA").SetAsString("1");
         e.FieldByName("CD_CID").SetAsString("I10");
       },
       "Informe a conclusão da avaliação!", "pgcFichas", "tsElegibilidade", "dbrFAE_CONCLUSAO"},
      {"elegível sem destino", 9523,
       [](TClientDataSet& e, TClientDataSet&, TfraConsulta_Clinica_ESUS&) {
         e.FieldByName("FAE_PROCEDENCIA").SetAsString("1");
         e.FieldByName("CD_CID").SetAsString("I10");
         // Conclusion "1" requires a destination, so the gap moves on to that field.
         e.FieldByName("FAE_CONCLUSAO").SetAsString("1");
       },
       "Informe o destino do paciente!", "pgcFichas", "tsElegibilidade", "dbcFAE_DEST_ELEGIVEL"},
      {"individual com peso de 600", 9524,
       [](TClientDataSet& e, TClientDataSet& p, TfraConsulta_Clinica_ESUS& f) {
         e.FieldByName("FLG_TIPO_ORIGEM").SetAsString("C");
         // The origin is set so that the weight is reached, and the weight lies in the triage
         // dataset, not in the complement.
         p.FieldByName("PESO").SetAsFloat(600);
         f.pgcIndividual.SetActivePage(&f.tsIndividual_Procedimentos);
       },
       "O peso informado é inválido !", "pgcIndividual", "tsIndividual_Ficha", "dbePESO"},
      {"individual com altura de 300", 9524,
       [](TClientDataSet& e, TClientDataSet& p, TfraConsulta_Clinica_ESUS&) {
         e.FieldByName("FLG_TIPO_ORIGEM").SetAsString("C");
         p.FieldByName("ESTATURA").SetAsFloat(300);
       },
       "A altura informada é inválida !", "pgcIndividual", "tsIndividual_Ficha", "dbeESTATURA"},
      {"individual sem problema", 9524,
       [](TClientDataSet& e, TClientDataSet&, TfraConsulta_Clinica_ESUS&) {
         e.FieldByName("FLG_TIPO_ORIGEM").SetAsString("C");
       },
       "Informe ao menos \"uma\" opção de \"Problema / Condição Avaliada\"!", "pgcIndividual", "tsIndividual_Ficha",
       "dbxFLG_PROB_PRENATAL"},
      {"vacinação sem vacina", 9525, [](TClientDataSet&, TClientDataSet&, TfraConsulta_Clinica_ESUS&) {},
       "Informe pelo menos uma vacina!", "pgcFichas", "tsVacinacao", "cbVacina"},
      {"procedimentos sem nenhum", 9526,
       [](TClientDataSet&, TClientDataSet&, TfraConsulta_Clinica_ESUS& f) {
         f.pgcIndividual.SetActivePage(&f.tsIndividual_Ficha);
       },
       "Informe ao menos \"um\" \"Procedimento/Pequena Cirurgia\"!", "pgcIndividual", "tsIndividual_Procedimentos",
       "dbxFAI_P_ACUPUNTU"},
      {"zika sem exame", 9527, [](TClientDataSet&, TClientDataSet&, TfraConsulta_Clinica_ESUS&) {},
       "Informe a realização de pelo menos um(1) exame!", "pgcFichas", "tsZika", "dbeDT_ZM_OLHINHO"},
      {"visita sem motivo", 9501, [](TClientDataSet&, TClientDataSet&, TfraConsulta_Clinica_ESUS&) {},
       "Informe ao menos \"um\" \"Motivo da Visita\"", "pgcFichas", "tsVisita", "dbxFLG_VD_CADASTRO"},
  };
  // One session serves the whole table, so a sheet may come up several times (9520 and 9523 three
  // times each). Every turn cancels at the end, which closes the form and drops the changes before
  // the next opening.
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.nome);
    s.Abre(k.nficha, 3);
    ASSERT_EQ(c.TopForm(), "frmESUS_Atendimentos") << s.Msg();
    // "INC", since these sheets have no stored complement yet; 9503, which has one in the fixture,
    // shows "ALT" further down.
    EXPECT_EQ(c.Text("lblEstado"), "INC");
    s.Run([&] {
      TdmVel& v = dmVel();
      k.ajuste(v.cdsESUS, v.cdsPos, *frmESUS_Atendimentos().fraESUS);
    });
    c.Click("btnSalvar");
    EXPECT_EQ(s.Msg(), k.mensagem);
    // Compared by id, because the expected control is given by name in the table.
    EXPECT_EQ(c.FocusedId(), c.Get(k.foco).id) << k.foco;
    s.Run([&] {
      TfraConsulta_Clinica_ESUS& f = *frmESUS_Atendimentos().fraESUS;
      // The page control is found by its name, so a case with a misspelt name fails here and not
      // with a null pointer.
      auto* pc = f.Find<TPageControl>(k.paginas);
      ASSERT_NE(pc, nullptr);
      ASSERT_NE(pc->ActivePage(), nullptr);
      EXPECT_EQ(pc->ActivePage()->Name(), k.pagina);
    });
    c.Click("btnCancelar");
    EXPECT_FALSE(c.IsShown("frmESUS_Atendimentos"));
  }
  // None of the refused saves may have written a complement. The bound covers the eight sheets
  // made for this test.
  EXPECT_EQ(s.Um("SELECT COUNT(*) FROM FICHAATENDIMENTO_ESUS WHERE CD_UNIDADE = 2 AND NFICHA >= 9520"), "0");

  // A stored complement is altered; the procedures sheet's professional is the user's to choose.
  s.Abre(9503, 3);
  EXPECT_EQ(c.Text("lblEstado"), "ALT");
  // The exams' boxes under their own captions, the newborn tests together.
  EXPECT_EQ(c.Text("lbExame_COLESTER"), "Colesterol Total");
  EXPECT_EQ(c.Text("lbExame_HEPATITED"), "Sorologia p/ Hepatite D");
  EXPECT_EQ(c.Text("lbTriagem_Neonatal"), "Triagem Neonatal ");
  EXPECT_EQ(c.Text("lbExame_OLHINHO"), "Teste do Olhinho (TRV)");
  EXPECT_EQ(c.Text("dbxESUS_S_OLHINHO"), "S");
  c.Click("btnCancelar");
  s.Abre(9526, 3);
  EXPECT_TRUE(c.Enabled("btnBusca_Profissional_Pos"));
  EXPECT_TRUE(c.Enabled("dbeCD_MEDICO_POS"));
  c.Click("btnCancelar");
  // From the list, a row other than the number typed: the focus goes to the period.
  c.Run([] { AbreTela(TPedidoTela{"", "frmESUS_Atendimentos", 0}); });
  ASSERT_GE(c.RowCount("dbgLista"), 1);
  // No number was typed before this click, so the row differs from the number asked and the focus
  // goes to the period's first date.
  c.Click("btnAlterar");
  EXPECT_EQ(c.FocusedId(), c.Get("edData1").id);
  // Either state will do here; what matters is that the label is filled in editing and empty again
  // after the cancel.
  EXPECT_NE(c.Text("lblEstado"), "");
  c.Click("btnCancelar");
  EXPECT_EQ(c.Text("lblEstado"), "");
}
