// The service agenda from its menu action: the month's events, booking one or a
// batch of vacancies with the time rule and the conflict check (a batch whose
// second vacancy is refused stores nothing), the request import kept in the
// appointment, and the receipt with the appointment's unit.
#include <gtest/gtest.h>

#include "frame/f_main.h"
#include "frame/sessao_main.h"
#include "frame/u_registro_telas.h"
#include "platform/core/clock.h"
#include "platform/ui/actions.h"
#include "platform/ui/dateedit.h"
#include "support_sessao/sessao.h"

using namespace vel;

namespace {

std::string UmAgendaExames(test::Modulo& m, const std::string& sql) { return test::Um(m.dbs, sql); }

void DigitaAgendaExames(TestClient& c, const char* edit, const std::string& texto) {
  c.Type(edit, texto);
  c.Post(edit, "exit", Json::object());
}

// Same order as the calendar's list, so the vector comparisons below are sensitive to it.
std::vector<std::string> EventosDeAgendaExames(TestClient& c, const std::string& iso) {
  std::vector<std::string> r;
  for (const auto& e : c.Get("cdpAgenda").props["events"])
    if (e["s"] == iso) r.push_back(std::to_string(e["c"].get<int>()) + ":" + e["t"].get<std::string>());
  return r;
}

// The service agenda of the demo's service 1 with professional 2 at unit 2.
std::unique_ptr<TestClient> NaAgenda(test::Modulo& m) {
  // Fills in unit, service and professional but builds nothing: each test goes on with btnAgenda
  // for the calendar or btnMarcarConsulta for the vacancies.
  auto c = test::SessaoNaUnidade(m);
  EXPECT_FALSE(c->Ended()) << c->EndMessage();
  c->Run([] { MainForm().aclMenu.Find("Age_Agenda_Exame")->Execute(); });
  EXPECT_EQ(c->TopForm(), "frmAgenda_Exames");
  DigitaAgendaExames(*c, "meCD_UNIDADE", "2");
  DigitaAgendaExames(*c, "meCD_SERVICO", "1");
  DigitaAgendaExames(*c, "meCD_MEDICO", "0000002");
  return c;
}

// Matches the start of "date hour", so "18/12/2026 07:00" finds a row whose hour also has seconds,
// and a date alone finds the first vacancy of that day. When nothing matches, the failure is
// recorded and row 0 returned, so the test runs on with the wrong row and later failures may only
// follow from this one.
int Linha(TestClient& c, const std::string& vaga) {
  for (int i = 0; i < c.RowCount("dbgVagas"); ++i)
    if ((c.Cell("dbgVagas", i, "DATA") + " " + c.Cell("dbgVagas", i, "HR_INI")).rfind(vaga, 0) == 0) return i;
  ADD_FAILURE() << "no vacancy " << vaga;
  return 0;
}

}  // namespace

TEST(AgendaExames, MonthEventsAndTheDayOpenedWithTheFilters) {
  TestClock relogio(EncodeDate(2026, 12, 17) + EncodeTime(9, 0, 0));
  test::Modulo m;
  std::vector<std::string> abertos;
  RegistraTela("frmExames_Agendados", [&](TPedidoTela& p) {
    abertos.push_back(DateToIso(p.Valor("DATA").AsDateTime()) + " " + p.Valor("CD_SERVICO").AsString());
  });
  auto c = NaAgenda(m);
  EXPECT_EQ(c->Text("frmAgenda_Exames"), ".: Agenda de Serviços");
  c->Click("btnAgenda");
  // The free places are the difference: 10 vacancies less 3 booked leave 7.
  EXPECT_EQ(EventosDeAgendaExames(*c, "2026-12-17"), (std::vector<std::string>{"3:Vag: 10  Agend: 3", "4:Disponível: 7"}));
  EXPECT_EQ(EventosDeAgendaExames(*c, "2026-12-25"), std::vector<std::string>{"1:FERIADO"});
  EXPECT_EQ(EventosDeAgendaExames(*c, "2026-12-20"), std::vector<std::string>{"2:Não Atende"});
  // The holiday is clicked before the working day; comparing the whole vector afterwards proves
  // that it added nothing.
  c->Post("cdpAgenda", "day", {{"v", "2026-12-25"}});
  c->Post("cdpAgenda", "day", {{"v", "2026-12-17"}});
  EXPECT_EQ(abertos, std::vector<std::string>{"2026-12-17 1"});
  // Without a service nothing is offered.
  DigitaAgendaExames(*c, "meCD_SERVICO", "");
  c->Click("btnMarcarConsulta");
  EXPECT_EQ(c->MessageText(), "Informe o serviço!");
}

TEST(AgendaExames, BookingWithTheTimeRuleTheRequestAndAFailingBatch) {
  TestClock relogio(EncodeDate(2026, 12, 17) + EncodeTime(9, 0, 0));
  test::Modulo m;
  // Turns on the rule that a typed hour must lie within the chosen vacancy, before the session is
  // opened.
  test::Executa(m.dbs.main, "UPDATE DADOSMUNICIPIOS SET FLAG_AGENDA_TIPO_HORA = '1'");
  auto c = NaAgenda(m);
  c->Click("btnMarcarConsulta");
  ASSERT_GT(c->RowCount("dbgVagas"), 3);
  EXPECT_EQ(c->Cell("dbgVagas", 0, "DATA"), "17/12/2026");

  // A typed time outside the vacancy: nothing stored.
  const std::string antes = UmAgendaExames(m, "SELECT COUNT(*) FROM AGENDASERV");
  DigitaAgendaExames(*c, "meNMATRICULA", "82");
  // The vacancy chosen next runs from 07:00 to 09:00, so 10:30 falls outside it and the save must
  // stop with the message.
  c->Type("meHORA", "10:30");
  c->SelectRow("dbgVagas", Linha(*c, "18/12/2026 07:00"));
  c->Click("btnSalvar");
  EXPECT_EQ(c->MessageText(), "Hora inválida para a vaga selecionada!\n\nDeve ser entre 07:00:00 e 09:00:00");
  c->Answer(mrOk);
  EXPECT_EQ(UmAgendaExames(m, "SELECT COUNT(*) FROM AGENDASERV"), antes);

  // From a request: its patient, its services' names in the blank observation, and the
  // request stays in the appointment.
  test::Executa(m.dbs.main, "INSERT INTO ENCA_PROCED (ID_GUIA_ENCA, ID_ITEM, CD_SERVICO) VALUES (2, 1, 1)");
  test::Executa(m.dbs.main, "INSERT INTO ENCA_PROCED (ID_GUIA_ENCA, ID_ITEM, CD_SERVICO) VALUES (2, 2, 2)");
  // Builds the expected observation from the service table: the inner query sorts by code, so the
  // name of service 1 comes before that of service 2, joined by ", ".
  const std::string servicos =
      UmAgendaExames(m,
                     "SELECT LIST(DE_SERVICO, ', ') FROM (SELECT DE_SERVICO FROM CADSERVICO WHERE CD_SERVICO IN (1, 2) "
                     "ORDER BY CD_SERVICO)");
  // Typed once for the rest of this booking: it has to survive the imports and the undos below,
  // since 08:15 is the hour expected in the stored row.
  c->Type("meHORA", "08:15");
  // The handler answers at once as if request 2 had been chosen and confirmed, so no import screen
  // has to be driven.
  RegistraTela("frmImporta_Guias", [](TPedidoTela& p) {
    p.Resultado.ModalResult = mrOk;
    p.Devolve("ID_GUIA_ENCA", Variant(2));
  });
  c->Post("btnImportar", "item", {{"i", 0}});
  // The request's patient replaces the 82 typed earlier, and the edit is locked so that patient
  // and request cannot drift apart.
  EXPECT_EQ(c->Text("meNMATRICULA"), "12");
  EXPECT_FALSE(c->Enabled("meNMATRICULA"));
  EXPECT_EQ(c->Text("meOBS"), servicos);
  // A typed observation stays; a request without services is none.
  c->Click("btnDesfazer");
  c->Type("meOBS", "Trazer exames anteriores");
  c->Post("btnImportar", "item", {{"i", 0}});
  EXPECT_EQ(c->Text("meOBS"), "Trazer exames anteriores");
  c->Click("btnDesfazer");
  // The inner handler captures guia by value because it runs later, when the import button is used
  // and this call has long returned.
  auto importa = [](int guia) {
    RegistraTela("frmImporta_Guias", [guia](TPedidoTela& p) {
      p.Resultado.ModalResult = mrOk;
      p.Devolve("ID_GUIA_ENCA", Variant(guia));
    });
  };
  // Request 1 was given no service rows above, so it is refused as if it did not exist, and its
  // number must not stay in the edit.
  importa(1);
  c->Post("btnImportar", "item", {{"i", 0}});
  EXPECT_EQ(c->MessageText(), "Não existe guia com este código!");
  c->Answer(mrOk);
  EXPECT_EQ(c->Text("meID_GUIA"), "");
  // A good request is imported after the refused one, showing that the refusal left the page
  // usable.
  importa(2);
  c->Post("btnImportar", "item", {{"i", 0}});
  EXPECT_EQ(c->Text("meNMATRICULA"), "12");
  c->SelectRow("dbgVagas", Linha(*c, "18/12/2026 07:00"));
  // Answers are queued before the click, in the order the questions come: yes to the booking, then
  // no to the receipt.
  c->AnswerNext(mrYes);
  c->AnswerNext(mrNo);  // no receipt
  c->Click("btnSalvar");
  EXPECT_EQ(c->MessageText(), "Agendamento realizado com sucesso!");
  test::FechaMensagens(*c);
  // One string checks three columns at once: the request's number, the typed hour as the database
  // renders it, and the attendance flag, still "N".
  EXPECT_EQ(
      UmAgendaExames(m,
                     "SELECT ID_GUIA_ENCA || '|' || HORA || '|' || FLG_REALIZOU FROM AGENDASERV WHERE NMATRICULA = 12 AND "
                     "DATAEXAME = '2026-12-18'"),
      "2|08:15:00.0000|N");
  // The count covers the whole log, so the single row belongs to the booking just made and the
  // refused 10:30 attempt left none.
  EXPECT_EQ(std::stoi(test::Coluna(m.dbs.log, "SELECT COUNT(*) FROM LOG WHERE TABELA = 'AGENDASERV'").front()), 1);

  // A batch of three whose second is refused by the conflict check: nothing stored.
  test::Executa(m.dbs.main,
                "INSERT INTO AGENDASERV (CD_AGENDA, CD_UNIDADE, DATAEXAME, HORA, NMATRICULA, CD_SERVICO, CD_MEDICO, "
                "FLG_REALIZOU) VALUES (990, 1, '2026-12-28', '10:00', 82, 1, '0000001', 'N')");
  // The conflict screen answers with a cancel, which refuses the vacancy of the 28th, where
  // patient 82 already has an appointment at another unit.
  RegistraTela("frmMostra_Agenda_Procedimento_Paciente", [](TPedidoTela& p) { p.Resultado.ModalResult = mrCancel; });
  c->Click("btnMarcarConsulta");
  DigitaAgendaExames(*c, "meNMATRICULA", "82");
  c->Type("meHORA", "");
  // Dates without an hour pick the first vacancy of each day. The one on the 24th comes before the
  // conflict, so it is the one that must be undone.
  c->SelectRows("dbgVagas", {Linha(*c, "24/12/2026"), Linha(*c, "28/12/2026"), Linha(*c, "29/12/2026")});
  // Counted after the conflicting row was inserted, so that row is part of both counts.
  const std::string depois = UmAgendaExames(m, "SELECT COUNT(*) FROM AGENDASERV");
  c->Click("btnSalvar");
  test::FechaMensagens(*c);
  EXPECT_EQ(UmAgendaExames(m, "SELECT COUNT(*) FROM AGENDASERV"), depois);
}

// The service search offers, with a professional chosen, only the services he has
// vacancies of; without one, every service; the chosen code is checked as typed.
TEST(AgendaExames, TheServiceSearchKeepsToTheProfessionalsVacancies) {
  TestClock relogio(EncodeDate(2026, 12, 17) + EncodeTime(9, 0, 0));
  test::Modulo m;
  auto c = NaAgenda(m);
  const std::string dele =
      UmAgendaExames(m, "SELECT COUNT(DISTINCT CD_SERVICO) FROM AGENDASERV_VAGAS WHERE CD_MEDICO = '0000002'");
  const std::string todos = UmAgendaExames(m, "SELECT COUNT(*) FROM CADSERVICO");
  // If both counts were equal, the loop could not tell a filtered search from an unfiltered one.
  ASSERT_NE(dele, todos);
  // The second round clears the professional on the same screen, so the filter of the first must
  // not linger.
  for (const auto& [medico, esperados] : {std::pair<std::string, std::string>{"0000002", dele}, {"", todos}}) {
    DigitaAgendaExames(*c, "meCD_MEDICO", medico);
    c->Click("btnBusca_Servico");
    ASSERT_EQ(c->TopForm(), "frmPesquisa_Simples");
    c->Click("frmPesquisa_Simples.btnPesquisa");
    EXPECT_EQ(std::to_string(c->RowCount("frmPesquisa_Simples.dbgLista")), esperados) << medico;
    c->SelectRow("frmPesquisa_Simples.dbgLista", 0);
    c->Click("frmPesquisa_Simples.btnok");
    EXPECT_EQ(c->TopForm(), "frmAgenda_Exames");
    // The code put in the edit by the choice is looked up again in the table, tying code and
    // description together whichever service comes first in the list.
    EXPECT_EQ(c->Text("meDE_SERVICO"),
              UmAgendaExames(m, "SELECT DE_SERVICO FROM CADSERVICO WHERE CD_SERVICO = " + c->Text("meCD_SERVICO")));
  }
}
