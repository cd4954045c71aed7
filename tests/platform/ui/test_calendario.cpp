/*
 * Tests the calendar panel from both ends: the properties the browser receives and the handlers
 * its clicks reach. MontaCalendario builds the same December 2026 calendar in each test's session,
 * and the handlers write to a Cliques list owned by the test. The tests then compare the client's
 * view of the control and the order of that list.
 */
#include "fixture.h"
#include "platform/core/datetime.h"
#include "platform/ui/calendarpanel.h"
#include "platform/ui/dateedit.h"

namespace vel::test {
namespace {

struct Cliques {
  std::vector<std::string> log;
};

// The cast is unchecked, so this may be called only after MontaCalendario has created the
// component, and inside the session that owns it.
TCalendarPanel& Calendario() { return *static_cast<TCalendarPanel*>(frmPrincipal().FindComponent("cdpAgenda")); }

// The handlers keep a reference to cl, so it must outlive the events posted to the client.
void MontaCalendario(TestClient& c, Cliques& cl) {
  c.Run([&] {
    auto& cal = frmPrincipal().Create<TCalendarPanel>("cdpAgenda");
    cal.SetParent(&frmPrincipal());
    cal.SetStartDate(EncodeDate(2026, 12, 17));
    for (int i = 1; i <= 5; ++i) cal.AddCategory(i, "Categoria " + std::to_string(i));
    cal.AddEvent(1, "NATAL - FERIADO", EncodeDate(2026, 12, 25), EncodeDate(2026, 12, 25));
    cal.AddEvent(3, "Vag: 10  Agend: 2", EncodeDate(2026, 12, 14), EncodeDate(2026, 12, 14));
    cal.AddEvent(4, "Disponível: 8", EncodeDate(2026, 12, 14), EncodeDate(2026, 12, 14));
    cal.AddEvent(2, "Não Atende", EncodeDate(2027, 3, 1), EncodeDate(2027, 3, 1));  // out of the view
    cal.OnDayClick = [&](TCalendarPanel&, TDateTime d) { cl.log.push_back("dia " + DateToIso(d)); };
    cal.OnEventClick = [&](TCalendarPanel&, const TCalendarEvent& e) {
      cl.log.push_back("evento " + std::to_string(e.CalendarId) + " " + e.Title + " " + DateToIso(e.StartDate));
      // The event is logged first because clearing the list may end the life of the object that e
      // refers to.
      Calendario().ClearEvents();  // the agenda rebuilds its events inside the handler
    };
    cal.OnDateChange = [&](TCalendarPanel& s) { cl.log.push_back("mês " + DateToIso(s.StartDate())); };
  });
}

TEST(CalendarPanel, SendsTheMonthItsCategoriesAndTheEventsOfTheWeeksShown) {
  TestClient c(TestApp());
  Cliques cl;
  MontaCalendario(c, cl);
  const auto& p = c.Get("cdpAgenda").props;
  EXPECT_EQ(c.Get("cdpAgenda").type, "calpanel");
  EXPECT_EQ(p["start"], "2026-12-01");  // any day given shows its month
  EXPECT_EQ(p["cats"].size(), 5u);
  // Four events were added; the one on 1 March 2027 lies outside the weeks drawn for December and
  // is not sent.
  ASSERT_EQ(p["events"].size(), 3u);  // March is not drawn with December
  EXPECT_EQ(p["events"][0]["t"], "NATAL - FERIADO");
  EXPECT_EQ(p["events"][0]["c"], 1);
  EXPECT_EQ(p["events"][0]["s"], "2026-12-25");
  EXPECT_EQ(p["events"][2]["t"], "Disponível: 8");
  std::vector<std::string> titulos;
  c.Run([&] {
    for (auto* e : Calendario().EventsOf(EncodeDate(2026, 12, 14))) titulos.push_back(e->Title);
  });
  // Events of one day come back in the order they were added.
  EXPECT_EQ(titulos, (std::vector<std::string>{"Vag: 10  Agend: 2", "Disponível: 8"}));
}

TEST(CalendarPanel, DayEventAndMonthClicksReachTheirHandlers) {
  TestClient c(TestApp());
  Cliques cl;
  MontaCalendario(c, cl);
  c.Post("cdpAgenda", "day", {{"v", "2026-12-09"}});
  c.Post("cdpAgenda", "event", {{"n", 1}});
  EXPECT_EQ(c.Get("cdpAgenda").props["events"].size(), 0u);  // the handler's change reached the browser
  // Moving to another month changes the start property and also calls OnDateChange, which already
  // sees the new date.
  c.Post("cdpAgenda", "date", {{"v", "2027-01-01"}});
  EXPECT_EQ(cl.log, (std::vector<std::string>{"dia 2026-12-09", "evento 1 NATAL - FERIADO 2026-12-25", "mês 2027-01-01"}));
  EXPECT_EQ(c.Get("cdpAgenda").props["start"], "2027-01-01");
}

TEST(CalendarPanel, RefusesBadDatesAndUnknownEvents) {
  TestClient c(TestApp());
  Cliques cl;
  MontaCalendario(c, cl);
  // The first value is well formed but no real day, the second is no date, and the third lacks the
  // value altogether.
  for (const Json& a : {Json{{"v", "2026-02-30"}}, Json{{"v", "x"}}, Json::object()})
    EXPECT_TRUE(c.TryPost("cdpAgenda", "day", a).refused) << a.dump();
  // A date in day/month/year order is refused too: the browser must send the ISO form.
  EXPECT_TRUE(c.TryPost("cdpAgenda", "date", {{"v", "31/12/2026"}}).refused);
  EXPECT_TRUE(c.TryPost("cdpAgenda", "event", {{"n", 99}}).refused);
  // Refusal has to come before any handler runs or the month changes, so the log stays empty and
  // the start stays in December.
  EXPECT_TRUE(cl.log.empty());
  EXPECT_EQ(c.Get("cdpAgenda").props["start"], "2026-12-01");
}

}  // namespace
}  // namespace vel::test
