/*
 * Keeps a month's first day, the categories and the events, and sends the browser the part of them
 * that the month view needs. Methods that alter this state call Changed so that Render runs with
 * the new values. Clicks and month moves come back through HandleEvent as ISO dates or event ids,
 * are checked, and then reach the handlers. Dates are day numbers with the time as fraction, so
 * std::floor gives the day.
 */
#include "platform/ui/calendarpanel.h"

#include <cmath>

#include "platform/ui/dateedit.h"
#include "platform/ui/protocol.h"

namespace vel {

namespace {
TDateTime FirstOfMonth(TDateTime d) {
  DateParts p = DecodeDate(d);
  return EncodeDate(p.year, p.month, 1);
}
}  // namespace

TCalendarPanel::TCalendarPanel(TComponent* owner, std::string_view name) : TControl(owner, name) {
  SetBounds(0, 0, 700, 500);
  start_ = FirstOfMonth(Date());
}

void TCalendarPanel::SetStartDate(TDateTime d) {
  // Any moment of a month becomes its first day, so 17 March 15:00 gives 1 March and a second date
  // in March changes nothing.
  d = FirstOfMonth(std::floor(d));
  if (d != start_) {
    start_ = d;
    Changed();
  }
}

void TCalendarPanel::SetCaptions(std::string day, std::string month, std::string today, std::string week) {
  captions_[0] = std::move(day);
  captions_[1] = std::move(month);
  captions_[2] = std::move(today);
  captions_[3] = std::move(week);
  Changed();
}

void TCalendarPanel::AddCategory(int id, std::string title, TColor color) {
  categories_.push_back({id, std::move(title), color});
  Changed();
}

const TCalendarEvent& TCalendarPanel::AddEvent(int calendarId, std::string title, TDateTime start, TDateTime end,
                                               bool allDay) {
  TCalendarEvent e;
  // The counter runs on after ClearEvents, so an id is not given twice and a late click on a
  // cleared event finds no match.
  e.Id = ++next_id_;
  e.CalendarId = calendarId;
  e.Title = std::move(title);
  e.StartDate = allDay ? std::floor(start) : start;
  e.EndDate = allDay ? std::floor(end) : end;
  e.IsAllDay = allDay;
  events_.push_back(std::move(e));
  Changed();
  // The reference points into the vector: the next AddEvent or ClearEvents can invalidate it.
  return events_.back();
}

void TCalendarPanel::ClearEvents() {
  events_.clear();
  Changed();
}

std::vector<const TCalendarEvent*> TCalendarPanel::EventsOf(TDateTime day) const {
  day = std::floor(day);
  std::vector<const TCalendarEvent*> r;
  // Both ends count: an event from the 3rd 22:00 to the 5th 01:00 belongs to the 3rd, 4th and 5th.
  // The pointers returned last only until events_ changes.
  for (const auto& e : events_)
    if (std::floor(e.StartDate) <= day && day <= std::floor(e.EndDate)) r.push_back(&e);
  return r;
}

void TCalendarPanel::Render(Props p) const {
  TControl::Render(p);
  p["start"] = DateToIso(start_);
  p["sun"] = sunday_;
  p["cap"] = Json::array({captions_[0], captions_[1], captions_[2], captions_[3]});
  Json cats = Json::array();
  for (const auto& c : categories_) {
    Json j = {{"id", c.Id}, {"t", c.Title}};
    if (c.Color != clNone) j["color"] = ColorToCss(c.Color);
    cats.push_back(std::move(j));
  }
  p["cats"] = std::move(cats);
  Json evs = Json::array();
  // Only the events of the weeks the month view draws go to the browser.
  const TDateTime from = start_ - 7, to = start_ + 45;
  for (const auto& e : events_) {
    // Keeps events that overlap the range, even if they start before it. For 1 March of a common
    // year the range is 22 February to 15 April.
    if (e.EndDate < from || e.StartDate > to) continue;
    evs.push_back(
        {{"id", e.Id}, {"c", e.CalendarId}, {"t", e.Title}, {"s", DateToIso(e.StartDate)}, {"e", DateToIso(e.EndDate)}});
  }
  p["events"] = std::move(evs);
}

bool TCalendarPanel::HandleEvent(const std::string& event, const Json& args) {
  if (event == "date") {
    TDateTime d;
    if (!IsoToDate(ArgString(args, "v"), d) || d == 0) return false;
    // Set directly, so that Changed runs even when the month is the same; OnDateChange already
    // sees the new start.
    start_ = FirstOfMonth(d);
    Changed();
    if (OnDateChange) OnDateChange(*this);
    return true;
  }
  if (event == "day") {
    TDateTime d;
    if (!IsoToDate(ArgString(args, "v"), d) || d == 0) return false;
    if (OnDayClick) OnDayClick(*this, std::floor(d));
    return true;
  }
  if (event == "event") {
    int64_t id = ArgInt(args, "n");
    for (const auto& e : events_) {
      if (e.Id != id) continue;
      // A copy: the handler usually rebuilds the events.
      TCalendarEvent copy = e;
      if (OnEventClick) OnEventClick(*this, copy);
      // Leaves the loop at once, since the handler may have emptied the vector it walks.
      return true;
    }
    return false;
  }
  return TControl::HandleEvent(event, args);
}

}  // namespace vel
