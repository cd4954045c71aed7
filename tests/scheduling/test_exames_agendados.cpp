// The service appointments of a day, opened from the service agenda: the save
// rules as a table, and billing into exam requests with the attendance mark in the
// request's save.
#include <gtest/gtest.h>

#include "frame/f_main.h"
#include "frame/sessao_main.h"
#include "frame/u_registro_telas.h"
#include "platform/core/clock.h"
#include "platform/ui/actions.h"
#include "support_sessao/sessao.h"

using namespace vel;

namespace {

// Results come back as text, so the tests below compare counts with strings such as "1".
std::string UmExamesAgendados(test::Modulo& m, const std::string& sql) { return test::Um(m.dbs, sql); }

// Types a value and then posts the exit event for the same edit, as when the user leaves the
// field, before the next field is touched.
void DigitaExamesAgendados(TestClient& c, const char* edit, const std::string& texto) {
  c.Type(edit, texto);
  c.Post(edit, "exit", Json::object());
}

// The 17th of the demo's service 1 with professional 2 at unit 2 (appointments 17 to 19).
std::unique_ptr<TestClient> NoDiaExamesAgendados(test::Modulo& m, const char* dia = "2026-12-17") {
  // The steps follow the screen's own order: session, menu action, the three filters, the agenda
  // button, then the day. The caller owns the returned session, which must not outlive the Modulo
  // it was opened on.
  auto c = test::SessaoNaUnidade(m);
  c->Run([] { MainForm().aclMenu.Find("Age_Agenda_Exame")->Execute(); });
  DigitaExamesAgendados(*c, "meCD_UNIDADE", "2");
  DigitaExamesAgendados(*c, "meCD_SERVICO", "1");
  DigitaExamesAgendados(*c, "meCD_MEDICO", "0000002");
  c->Click("btnAgenda");
  // The calendar's day event takes the date as yyyy-mm-dd, the same form the SQL in these tests
  // uses.
  c->Post("cdpAgenda", "day", {{"v", dia}});
  // EXPECT rather than ASSERT: gtest's fatal assertions work only in functions that return void,
  // and this one returns the client.
  EXPECT_EQ(c->TopForm(), "frmExames_Agendados");
  return c;
}

// The row of an appointment, by its patient (one per patient in these days).
int LinhaDeExamesAgendados(test::Modulo& m, TestClient& c, const std::string& agenda) {
  // The patient is looked up in the database and then sought in the grid's NMATRICULA column. The
  // first match wins, so a day with two appointments of one patient would need another key.
  const std::string paciente = UmExamesAgendados(m, "SELECT NMATRICULA FROM AGENDASERV WHERE CD_AGENDA = " + agenda);
  for (int i = 0; i < c.RowCount("dbgLista"); ++i)
    if (c.Cell("dbgLista", i, "NMATRICULA") == paciente) return i;
  // The failure is recorded without stopping the test; the caller goes on with row 0, so later
  // expectations may fail as a consequence.
  ADD_FAILURE() << "no appointment " << agenda;
  return 0;
}

// Counts the audit rows of one table, read from the log database and not the main one. COUNT gives
// one row even when nothing matches, so front() has a value to convert.
int Logs(test::Modulo& m, const char* tabela) {
  return std::stoi(test::Coluna(m.dbs.log, std::string("SELECT COUNT(*) FROM LOG WHERE TABELA = '") + tabela + "'").front());
}

}  // namespace

// Each case builds its own clock, database and session, so neither its preparation nor its save
// reaches the next one.
TEST(ExamesAgendados, SaveRulesAsATable) {
  struct TCaso {
    const char* nome;
    // SQL run on the main database before the screen is opened.
    std::vector<std::string> preparo;
    const char* dia;
    const char* agenda;  // a change of this appointment, else an insert for patient 82
    // An empty string leaves the time as the screen filled it in.
    const char* hora;
    // True flips the attendance box of the appointment being changed.
    bool compareceu;
    // The message of the save itself; the receipt question that may come after it is not counted.
    const char* mensagem;
  };
  // The clock stands at 09:00 on 17 December 2026, so the 16th is yesterday. Appointment 11 of
  // that day accepts a changed attendance but not a new hour. In the full block, 3 of 3 places are
  // taken and 17 holds one of them, so its move to 08:30 asks for no fourth. The last two cases
  // insert for the same patient and differ only in the time: 10:30 is in no block, 08:40 is in
  // one.
  const std::vector<TCaso> casos = {
      {"yesterday's attendance recorded now", {}, "2026-12-16", "11", "", true, "Registro salvo com sucesso!"},
      {"yesterday moved to another hour",
       {},
       "2026-12-16",
       "11",
       "07:40",
       false,
       "Essa data não está mais disponível para agendamento!"},
      {"a move inside its own full block",
       {"UPDATE AGENDASERV_VAGAS SET QTD_VAGAS = 3, QTD_AGENDADA = 3 WHERE CD_SERVICO = 1 AND DATA = '2026-12-17'"},
       "2026-12-17",
       "17",
       "08:30",
       false,
       "Registro salvo com sucesso!"},
      {"a typed time outside every block",
       {},
       "2026-12-17",
       nullptr,
       "10:30",
       false,
       "Não existe vaga disponível para este dia!"},
      {"a typed time inside a block", {}, "2026-12-17", nullptr, "08:40", false, "Registro salvo com sucesso!"},
  };
  for (const TCaso& caso : casos) {
    SCOPED_TRACE(caso.nome);
    // The fixed clock is set before the database and session exist and lasts for the whole case;
    // what counts as past depends on it.
    TestClock relogio(EncodeDate(2026, 12, 17) + EncodeTime(9, 0, 0));
    test::Modulo m;
    test::Executa(m.dbs.main, "UPDATE DADOSMUNICIPIOS SET FLAG_AGENDA_TIPO_HORA = '1'");
    // Runs before the session is opened, so the screen's first reads already see the prepared
    // rows.
    for (const std::string& sql : caso.preparo) test::Executa(m.dbs.main, sql);
    auto c = NoDiaExamesAgendados(m, caso.dia);
    if (caso.agenda) {
      // Alterar acts on the selected row, so the selection has to come first.
      c->SelectRow("dbgLista", LinhaDeExamesAgendados(m, *c, caso.agenda));
      c->Click("btnAlterar");
      // Negates the current state instead of setting a fixed one, so the save carries a changed
      // attendance whatever value was loaded.
      if (caso.compareceu) c->Check("dbxFLG_REALIZOU", !c->Checked("dbxFLG_REALIZOU"));
    } else {
      c->Click("btnIncluir");
      DigitaExamesAgendados(*c, "dbeNMATRICULA", "82");
    }
    // Opening the record must raise nothing; otherwise the message read after the save could be
    // one left over from this step.
    ASSERT_FALSE(c->HasMessage()) << c->MessageText();
    if (*caso.hora) c->Type("dbeHORA", caso.hora);
    c->Click("btnSalvar");
    // Fatal, because the lines below read and index the messages.
    ASSERT_TRUE(c->HasMessage());
    std::string ultima = c->MessageText();
    // After a save, the receipt question follows the message.
    if (ultima.rfind("Deseja imprimir", 0) == 0) {
      // The question is the last message, so the save's own is the one before it: with two
      // messages, index 0. It is copied before the answer closes the question.
      ultima = c->Messages()[c->Messages().size() - 2];
      c->Answer(mrNo);
    }
    EXPECT_EQ(ultima, caso.mensagem);
    test::FechaMensagens(*c);
  }
}

// The three appointments of the day start in three states: 17 has no request, 18 has request 9001,
// and 19 gets request 9002 only once the screen is open. One click on btnFaturar has to treat each
// of them differently.
TEST(ExamesAgendados, BillingMarksAttendanceInTheRequestsSaveAndReusesARequest) {
  TestClock relogio(EncodeDate(2026, 12, 17) + EncodeTime(9, 0, 0));
  test::Modulo m;
  // Appointment 18 is billed already; 19 has a request made meanwhile with another procedure.
  test::Executa(m.dbs.main,
                "INSERT INTO SADT (CD_UNIDADE, NFICHA, DATA, NMATRICULA, CD_MEDICO, CD_AGENDASERV) VALUES (2, 9001, "
                "'2026-12-17', 108, '0000002', 18)");
  // The place of this call matters: the request of 18 exists before the list is read, that of 19
  // is inserted after it. Opening the screen later would turn 19 into a second billed row.
  auto c = NoDiaExamesAgendados(m);
  test::Executa(m.dbs.main,
                "INSERT INTO SADT (CD_UNIDADE, NFICHA, DATA, NMATRICULA, CD_MEDICO, CD_ESPEC, CD_AGENDASERV) VALUES (2, "
                "9002, '2026-12-17', 113, '0000002', '002', 19)");
  // A procedure other than the service's, with quantity 2, so that its replacement can be told
  // apart from a request left as it was.
  test::Executa(m.dbs.main,
                "INSERT INTO PROCEDSADT (CODIGO, CD_UNIDADE, NFICHA, CD_PROCED, QTD) VALUES (99001, 2, 9002, "
                "'0202010473', 2)");
  EXPECT_EQ(c->Cell("dbgLista", LinhaDeExamesAgendados(m, *c, "18"), "FLG_FATUROU"), "S");
  // Taken right before the click, so the later difference counts what the billing wrote and
  // nothing from the set-up.
  const int logs = Logs(m, "AGENDASERV");
  c->Click("btnFaturar");
  EXPECT_FALSE(c->HasMessage()) << c->MessageText();
  // The new request of 17 with its procedure, and 17 attended with an audit row.
  EXPECT_EQ(UmExamesAgendados(m, "SELECT COUNT(*) FROM SADT WHERE CD_AGENDASERV = 17"), "1");
  // Code and quantity are joined into one value, so a single comparison covers both: the service's
  // procedure, once.
  EXPECT_EQ(UmExamesAgendados(
                m,
                "SELECT P.CD_PROCED || '|' || P.QTD FROM PROCEDSADT P JOIN SADT S ON S.CD_UNIDADE = P.CD_UNIDADE AND "
                "S.NFICHA = P.NFICHA WHERE S.CD_AGENDASERV = 17"),
            "0202020380|1");
  EXPECT_EQ(UmExamesAgendados(m, "SELECT FLG_REALIZOU FROM AGENDASERV WHERE CD_AGENDA = 17"), "S");
  // The billed one is skipped; the one with a request keeps it, with the service's procedure only.
  EXPECT_EQ(UmExamesAgendados(m, "SELECT FLG_REALIZOU FROM AGENDASERV WHERE CD_AGENDA = 18"), "N");
  // Still one request, so 9002 was reused and no second one was made for 19.
  EXPECT_EQ(UmExamesAgendados(m, "SELECT COUNT(*) FROM SADT WHERE CD_AGENDASERV = 19"), "1");
  // LIST joins the procedures of the request into one text. Equality with a single code shows both
  // that 0202010473 is gone and that the new procedure was added just once.
  EXPECT_EQ(UmExamesAgendados(m, "SELECT LIST(CD_PROCED) FROM PROCEDSADT WHERE CD_UNIDADE = 2 AND NFICHA = 9002"),
            "0202020380");
  // One audit row for 17 and one for 19; 18 was skipped and adds none.
  EXPECT_EQ(Logs(m, "AGENDASERV"), logs + 2);
  // Read without a new search: the grid has to show the billing by itself once the click is done.
  EXPECT_EQ(c->Cell("dbgLista", LinhaDeExamesAgendados(m, *c, "17"), "FLG_FATUROU"), "S");
}

// A day with a missed appointment (its sheet records the absence): billing leaves it
// unbilled and missed, and bills the others.
TEST(ExamesAgendados, BillingLeavesAMissedAppointmentAlone) {
  TestClock relogio(EncodeDate(2026, 12, 17) + EncodeTime(9, 0, 0));
  test::Modulo m;
  // Date, hour and patient are copied from appointment 17 by the SELECT, so the sheet agrees with
  // it; the CD_MOTIVO_FALTA it carries is what records the absence.
  test::Executa(m.dbs.main,
                "INSERT INTO FICHAATENDIMENTO (CD_UNIDADE, NFICHA, DATA, HORA, NMATRICULA, CD_ESPEC, CD_MEDICO, "
                "CD_MOTIVO_FALTA) SELECT 2, 9003, DATAEXAME, HORA, NMATRICULA, '002', '0000002', 1 FROM AGENDASERV "
                "WHERE CD_AGENDA = 17");
  // Ties the appointment to the sheet. Both statements come before the screen is opened, so the
  // list is read with the absence in place.
  test::Executa(m.dbs.main, "UPDATE AGENDASERV SET NFICHA = 9003, FLG_REALIZOU = 'N' WHERE CD_AGENDA = 17");
  auto c = NoDiaExamesAgendados(m);
  c->Click("btnFaturar");
  EXPECT_FALSE(c->HasMessage()) << c->MessageText();
  EXPECT_EQ(UmExamesAgendados(m, "SELECT COUNT(*) FROM SADT WHERE CD_AGENDASERV = 17"), "0");
  EXPECT_EQ(UmExamesAgendados(m, "SELECT FLG_REALIZOU FROM AGENDASERV WHERE CD_AGENDA = 17"), "N");
  EXPECT_EQ(UmExamesAgendados(m, "SELECT COUNT(*) FROM SADT WHERE CD_AGENDASERV IN (18, 19)"), "2");
  // LIST promises no order without a sort, but both values must be S, so the text is the same
  // either way.
  EXPECT_EQ(UmExamesAgendados(m, "SELECT LIST(FLG_REALIZOU) FROM AGENDASERV WHERE CD_AGENDA IN (18, 19)"), "S,S");
  EXPECT_EQ(c->Cell("dbgLista", LinhaDeExamesAgendados(m, *c, "17"), "FLG_FATUROU"), "N");
}

// The attendance mark belongs to the save of the request, so a request the database refuses must
// leave no mark behind, and the refusal must stay limited to its own appointment.
TEST(ExamesAgendados, ARefusedRequestLeavesItsAppointmentUntouched) {
  TestClock relogio(EncodeDate(2026, 12, 17) + EncodeTime(9, 0, 0));
  test::Modulo m;
  auto c = NoDiaExamesAgendados(m);
  // The exception has to exist before the trigger that names it can be created.
  test::Executa(m.dbs.main, "CREATE EXCEPTION E_SADT_PRESA 'Requisição recusada'");
  // Refuses only the request of appointment 18; inserts for 17 and 19 pass. It is created after
  // the screen has opened, so the refusal is met during the billing.
  test::Executa(m.dbs.main,
                "CREATE TRIGGER T_SADT_PRESA FOR SADT BEFORE INSERT AS BEGIN IF (NEW.CD_AGENDASERV = 18) THEN "
                "EXCEPTION E_SADT_PRESA; END");
  c->Click("btnFaturar");
  // Closes whatever the refusal raised without checking its text; the test is about the rows.
  test::FechaMensagens(*c);
  // Checked together with the count below: no request and no attendance mark, so nothing was half
  // saved.
  EXPECT_EQ(UmExamesAgendados(m, "SELECT FLG_REALIZOU FROM AGENDASERV WHERE CD_AGENDA = 18"), "N");
  EXPECT_EQ(UmExamesAgendados(m, "SELECT COUNT(*) FROM SADT WHERE CD_AGENDASERV = 18"), "0");
  // The others were billed all the same.
  EXPECT_EQ(UmExamesAgendados(m, "SELECT COUNT(*) FROM SADT WHERE CD_AGENDASERV IN (17, 19)"), "2");
}
