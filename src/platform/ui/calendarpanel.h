// TCalendarPanel: a month of days with events drawn on them (the agendas'
// calendar). Events are all-day entries of numbered categories; the browser
// tells which day or event was clicked and which month the user moved to.
#pragma once

#include <string>
#include <vector>

#include "platform/core/datetime.h"
#include "platform/ui/control.h"

namespace vel {

struct TCalendarEvent {
  int Id = 0;          // given by AddEvent, 1 upwards
  int CalendarId = 0;  // the category
  std::string Title;
  TDateTime StartDate = 0, EndDate = 0;
  bool IsAllDay = true;
};

struct TCalendarCategory {
  int Id = 0;
  std::string Title;
  TColor Color = clNone;
};

class TCalendarPanel : public TControl {
 public:
  explicit TCalendarPanel(TComponent* owner, std::string_view name = {});
  const char* ClientType() const override { return "calpanel"; }

  // The first day of the month shown. Setting any day shows its month.
  TDateTime StartDate() const { return start_; }
  void SetStartDate(TDateTime d);
  // Sunday (true) or Monday starts the week.
  void SetFirstDaySunday(bool s) {
    sunday_ = s;
    Changed();
  }
  void SetCaptions(std::string day, std::string month, std::string today, std::string week);

  void AddCategory(int id, std::string title, TColor color = clNone);
  const std::vector<TCalendarCategory>& Categories() const { return categories_; }

  const TCalendarEvent& AddEvent(int calendarId, std::string title, TDateTime start, TDateTime end, bool allDay = true);
  void ClearEvents();
  const std::vector<TCalendarEvent>& Events() const { return events_; }
  // The events of one day, in the order added.
  std::vector<const TCalendarEvent*> EventsOf(TDateTime day) const;

  // The user moved to another month (StartDate is already its first day).
  std::function<void(TCalendarPanel& Sender)> OnDateChange;
  std::function<void(TCalendarPanel& Sender, TDateTime Day)> OnDayClick;
  std::function<void(TCalendarPanel& Sender, const TCalendarEvent& Event)> OnEventClick;

 private:
  std::vector<TCalendarCategory> categories_;
  std::vector<TCalendarEvent> events_;
  std::string captions_[4] = {"Dia", "Mês", "Hoje", "Semana"};
  TDateTime start_ = 0;
  int next_id_ = 0;
  bool sunday_ = true;

 protected:
  void Render(Props p) const override;
  bool HandleEvent(const std::string& event, const Json& args) override;
};

}  // namespace vel
