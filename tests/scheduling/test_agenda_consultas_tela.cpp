// The consultation agenda from its menu action: the month's events from the demo
// seed, holidays that do not open, absences with a professional in the filter, the
// month moved in the calendar, bad filters, and the settings kept per user.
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

// The agenda is opened by executing its menu action inside the session, as a user's click would.
// The checks are EXPECT and not ASSERT because gtest's fatal assertions need a function returning
// void; a session that ended is therefore reported here, but the client is still returned.
std::unique_ptr<TestClient> AbreAgenda(test::Modulo& m) {
  auto c = test::SessaoNaUnidade(m);
  EXPECT_FALSE(c->Ended()) << c->EndMessage();
  c->Run([] { MainForm().aclMenu.Find("Age_Agenda_Consulta")->Execute(); });
  EXPECT_EQ(c->TopForm(), "frmAgenda_Consultas");
  return c;
}

// Typing alone does not stand for leaving the edit: the exit event is posted after it, and the
// tests read its results right away, such as a description filled in, a message or a search form
// on top.
void Digita(TestClient& c, const char* edit, const char* texto) {
  c.Type(edit, texto);
  c.Post(edit, "exit", Json::object());
}

// The events the calendar shows on a day, as "category:title".
std::vector<std::string> EventosDe(TestClient& c, const std::string& iso) {
  // Keeps the order of the calendar's list, so comparisons with a whole vector also check the
  // order of a day's events. A day without events gives an empty vector.
  std::vector<std::string> r;
  for (const auto& e : c.Get("cdpAgenda").props["events"])
    if (e["s"] == iso) r.push_back(std::to_string(e["c"].get<int>()) + ":" + e["t"].get<std::string>());
  return r;
}

}  // namespace

TEST(AgendaConsultas, MonthOfTheUnitFromTheMenuWithHolidaysAbsencesAndMonthMoves) {
  // Fixes today as 17/12/2026 before the module and the session exist, and outlives both, since
  // locals are destroyed in reverse order. The month first shown depends on it.
  TestClock relogio(EncodeDate(2026, 12, 17) + EncodeTime(9, 0, 0));
  test::Modulo m;
  // The day screen records what it was opened with.
  std::vector<std::string> abertos;
  // Takes the place of the day screen and writes down date, unit and professional, separated by
  // blanks. An empty professional leaves the last blank in place, hence the expected "2026-12-14 2
  // " further down.
  RegistraTela("frmConsultas_Agendadas", [&](TPedidoTela& p) {
    abertos.push_back(DateToIso(p.Valor("DATA").AsDateTime()) + " " + p.Valor("CD_UNIDADE").AsString() + " " +
                      p.Valor("CD_MEDICO").AsString());
  });
  auto c = AbreAgenda(m);
  EXPECT_EQ(c->Text("frmAgenda_Consultas"), ".: Agenda de Consultas");

  // Empties the unit first, so the button has to complain whatever the edit held when the screen
  // opened.
  Digita(*c, "meCD_UNIDADE", "");
  c->Click("btnAgenda");
  ASSERT_TRUE(c->HasMessage());
  EXPECT_EQ(c->MessageText(), "Informe uma Unidade de Saúde para o Agendamento!");
  c->Answer(mrOk);
  // Here the message comes from leaving the edit; no button is clicked.
  Digita(*c, "meCD_UNIDADE", "abc");
  EXPECT_EQ(c->MessageText(), "Unidade Inválida!");
  c->Answer(mrOk);

  Digita(*c, "meCD_UNIDADE", "2");
  EXPECT_EQ(c->Text("meDE_UNIDADE"), test::Um(m.dbs, "SELECT NOMEFANTASIA FROM CADUNI WHERE CD_UNIDADE = 2"));
  // The key replaces the click on btnAgenda: nothing else asks for the calendar of unit 2 before
  // its events are read.
  c->Key("frmAgenda_Consultas", vk::F1 + 3);  // F4
  EXPECT_EQ(c->Get("cdpAgenda").props["start"], "2026-12-01");
  // The expected figures are summed from the table, over every professional and type of the unit,
  // because only the unit is filtered. With 20 vacancies and 5 booked, the day would show "3:Vag:
  // 20  Agend: 5" and "4:Disponível: 15".
  const std::string vagas =
      test::Um(m.dbs, "SELECT SUM(QTD_VAGAS) FROM AGENDA_VAGAS WHERE CD_UNIDADE = 2 AND DATA = '2026-12-14'");
  const std::string agendadas =
      test::Um(m.dbs, "SELECT SUM(QTD_AGENDADA) FROM AGENDA_VAGAS WHERE CD_UNIDADE = 2 AND DATA = '2026-12-14'");
  // std::stoi throws on text that does not start with a number, so a day without vacancy rows
  // fails the test instead of comparing nonsense.
  const int livres = std::stoi(vagas) - std::stoi(agendadas);
  EXPECT_EQ(EventosDe(*c, "2026-12-14"), (std::vector<std::string>{"3:Vag: " + vagas + "  Agend: " + agendadas,
                                                                   "4:Disponível: " + std::to_string(livres)}));
  EXPECT_EQ(EventosDe(*c, "2026-12-13"), std::vector<std::string>{"2:Não Atende"});  // a Sunday
  EXPECT_EQ(EventosDe(*c, "2026-12-25"), std::vector<std::string>{"1:NATAL - FERIADO"});
  EXPECT_EQ(EventosDe(*c, "2026-12-08"), std::vector<std::string>{"1:ANIVERSÁRIO DO MUNICÍPIO - FERIADO"});
  // No professional in the filter: no absence is shown.
  EXPECT_EQ(EventosDe(*c, "2026-12-22").size(), 2u);

  // A holiday does not open; another day opens with the filters.
  c->Post("cdpAgenda", "day", {{"v", "2026-12-25"}});
  // Clicking an event must open its day just as clicking the day does. Two records are expected
  // from three clicks: this one and the 14th, with none for the holiday. Only the last record's
  // content is compared, so the date of this event does not matter.
  c->Post("cdpAgenda", "event", {{"n", c->Get("cdpAgenda").props["events"][13]["id"]}});
  c->Post("cdpAgenda", "day", {{"v", "2026-12-14"}});
  ASSERT_EQ(abertos.size(), 2u);
  EXPECT_EQ(abertos[1], "2026-12-14 2 ");

  // The professional on vacation from the 21st to the 23rd.
  Digita(*c, "meCD_MEDICO", "0000002");
  // The specialty was never typed: it comes from the professional.
  EXPECT_EQ(c->Text("meCD_ESPEC"), "002");
  c->Click("btnAgenda");
  // Only the first event is compared, since the day may list others after the absence.
  EXPECT_EQ(EventosDe(*c, "2026-12-22").front(), "1:3 - Férias");
  EXPECT_EQ(EventosDe(*c, "2026-12-25"), std::vector<std::string>{"1:NATAL - FERIADO"});

  // The next month: the every-year holiday of its first day.
  c->Post("cdpAgenda", "date", {{"v", "2027-01-01"}});
  // No button is clicked after the date is posted, so the January events below have to come from
  // the month move itself.
  EXPECT_EQ(c->Get("cdpAgenda").props["start"], "2027-01-01");
  EXPECT_EQ(EventosDe(*c, "2027-01-01"), std::vector<std::string>{"1:CONFRATERNIZAÇÃO UNIVERSAL - FERIADO"});
  // The recording handler holds a reference to abertos, which dies with this test; an empty
  // handler is registered so that no later opening writes to it.
  RegistraTela("frmConsultas_Agendadas", {});
}

// An unknown professional opens the search; cancelled, it does not open again by
// itself (the user can leave the edit), round after round; a choice still fills it.
TEST(AgendaConsultas, AnUnknownProfessionalWhoseSearchIsCancelledLetsTheUserLeaveTheEdit) {
  TestClock relogio(EncodeDate(2026, 12, 17) + EncodeTime(9, 0, 0));
  test::Modulo m;
  auto c = AbreAgenda(m);
  // Each round has to open the search again on leaving the edit, so cancelling once must not
  // silence the check for good.
  for (int volta = 0; volta < 3; ++volta) {
    Digita(*c, "meCD_MEDICO", "9999999");
    ASSERT_EQ(c->TopForm(), "frmPesq_Profissional");
    c->Click("frmPesq_Profissional.btncancel");
    test::FechaMensagens(*c);
    // If cancelling sent the focus back and searched again, the search form would still be on top
    // here.
    ASSERT_EQ(c->TopForm(), "frmAgenda_Consultas");
    EXPECT_EQ(c->Text("meDE_MEDICO"), "Médico não Cadastrado !");
  }
  Digita(*c, "meCD_MEDICO", "9999999");
  ASSERT_EQ(c->TopForm(), "frmPesq_Profissional");
  c->Click("frmPesq_Profissional.btnPesquisa");
  ASSERT_GT(c->RowCount("frmPesq_Profissional.dbgLista"), 0);
  // The code is read before the choice is confirmed, while the search grid is still there to be
  // read.
  const std::string medico = c->Cell("frmPesq_Profissional.dbgLista", 0, "CD_MEDICO");
  c->SelectRow("frmPesq_Profissional.dbgLista", 0);
  c->Click("frmPesq_Profissional.btnok");
  test::FechaMensagens(*c);
  EXPECT_EQ(c->Text("meCD_MEDICO"), medico);
  EXPECT_NE(c->Text("meDE_MEDICO"), "Médico não Cadastrado !");
}

TEST(AgendaConsultas, UnitExceptionOpensTheHolidayAndTimeRangesCloseTheCalendar) {
  TestClock relogio(EncodeDate(2026, 12, 17) + EncodeTime(9, 0, 0));
  test::Modulo m;
  std::vector<std::string> abertos;
  // Only the date is recorded; the point is whether the day opens at all.
  RegistraTela("frmConsultas_Agendadas",
               [&](TPedidoTela& p) { abertos.push_back(DateToIso(p.Valor("DATA").AsDateTime())); });
  auto c = AbreAgenda(m);
  Digita(*c, "meCD_UNIDADE", "1");  // works on the 8th of December
  c->Click("btnAgenda");
  // The same date is a holiday for unit 2 in the first test. For unit 1 it carries no holiday
  // event, and the click below opens it although no vacancies are offered.
  EXPECT_EQ(EventosDe(*c, "2026-12-08"), std::vector<std::string>{"2:Não Atende"});
  c->Post("cdpAgenda", "day", {{"v", "2026-12-08"}});
  EXPECT_EQ(abertos, std::vector<std::string>{"2026-12-08"});

  Digita(*c, "meCD_UNIDADE", "2");
  Digita(*c, "meCD_MEDICO", "0000001");
  // An unknown type is reported in the description edit and not in a message, so nothing has to be
  // answered before the next value is typed.
  Digita(*c, "meCD_TIPO_VAGA", "99");
  EXPECT_EQ(c->Text("meDE_TIPO_VAGA"), "Tipo Inválido !");
  Digita(*c, "meCD_TIPO_VAGA", "1");
  EXPECT_TRUE(c->Visible("cbHorario"));
  EXPECT_EQ(c->Items("cbHorario"), (std::vector<std::string>{"Todos", "07:00-11:00", "13:00-17:00"}));
  c->Click("btnAgenda");
  // Kept as text to prove at the end that the chosen range really changed the events.
  const std::string todos = c->Get("cdpAgenda").props["events"].dump();
  c->Choose("cbHorario", "13:00-17:00");
  EXPECT_EQ(c->Get("cdpAgenda").props["events"].size(), 0u);  // closed until built again
  c->Click("btnAgenda");
  // The events read here are those of the range starting at 13:00, the one chosen above.
  const auto manha = EventosDe(*c, "2026-12-14");
  ASSERT_FALSE(manha.empty());
  // The expected sums take only blocks starting at 13:00 or later, with the same unit,
  // professional and type as the filters; the 07:00-11:00 block must not be counted.
  EXPECT_EQ(manha.front(), "3:Vag: " +
                               test::Um(m.dbs,
                                        "SELECT SUM(QTD_VAGAS) FROM AGENDA_VAGAS WHERE CD_UNIDADE = 2 AND "
                                        "CD_MEDICO = '0000001' AND CD_TIPO_VAGA = 1 AND DATA = '2026-12-14' "
                                        "AND HR_INI >= '13:00'") +
                               "  Agend: " +
                               test::Um(m.dbs,
                                        "SELECT SUM(QTD_AGENDADA) FROM AGENDA_VAGAS WHERE CD_UNIDADE = 2 AND "
                                        "CD_MEDICO = '0000001' AND CD_TIPO_VAGA = 1 AND DATA = '2026-12-14' "
                                        "AND HR_INI >= '13:00'"));
  EXPECT_NE(c->Get("cdpAgenda").props["events"].dump(), todos);
  RegistraTela("frmConsultas_Agendadas", {});
}

TEST(AgendaConsultas, SettingsAreKeptForTheUser) {
  TestClock relogio(EncodeDate(2026, 12, 17) + EncodeTime(9, 0, 0));
  test::Modulo m;
  {
    // The inner block destroys the first client, so the second one can only get the settings from
    // where they were stored, not from a screen still open.
    auto c = AbreAgenda(m);
    c->Click("btnParametros");
    c->Check("cbHistorico", true);
    c->Type("edDias", "30");
    c->Click("btnSalvar_Parametros");
    c->Click("btnSair");
    EXPECT_NE(c->TopForm(), "frmAgenda_Consultas");
  }
  // The check box is stored as the text "TRUE", one row per option of the screen.
  EXPECT_EQ(test::Um(m.dbs,
                     "SELECT VALOR FROM USUARIO_PREFERENCIA WHERE TELA = 'AGENDA_CONSULTA' AND "
                     "OPCAO = 'MOSTRAR_HISTORICO'"),
            "TRUE");
  auto c = AbreAgenda(m);
  EXPECT_TRUE(c->Checked("cbHistorico"));
  // cbSim was not touched before saving, and must not come back checked along with the other.
  EXPECT_FALSE(c->Checked("cbSim"));
  EXPECT_EQ(c->Text("edDias"), "30");
}
