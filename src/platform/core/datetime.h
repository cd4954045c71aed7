// TDateTime: days since 30/12/1899 with the time of day as the fraction. Date
// arithmetic is plain addition of days, and every date the code handles is one.
#pragma once

#include <cstdint>
#include <string_view>

namespace vel {

using TDateTime = double;

struct DateParts {
  int year = 1899, month = 12, day = 30;
};
struct TimeParts {
  int hour = 0, minute = 0, second = 0, msec = 0;
};

bool IsLeapYear(int year);
int DaysInMonth(int year, int month);
bool IsValidDate(int year, int month, int day);
bool IsValidTime(int hour, int minute, int second, int msec);

// Throw EConvertError on an impossible date or time.
TDateTime EncodeDate(int year, int month, int day);
TDateTime EncodeTime(int hour, int minute, int second, int msec = 0);
bool TryEncodeDate(int year, int month, int day, TDateTime& out);
DateParts DecodeDate(TDateTime dt);
TimeParts DecodeTime(TDateTime dt);  // rounded to the millisecond

TDateTime DateOf(TDateTime dt);  // the date part, towards the past for negative dates
TDateTime TimeOf(TDateTime dt);
int DayOfWeek(TDateTime dt);  // 1 Sunday .. 7 Saturday

TDateTime Now();  // local clock
// The local time zone's offset from UTC at a local moment, in minutes east of UTC
// (with the daylight saving the zone had then).
int UtcOffsetMinutes(TDateTime local);
TDateTime Date();  // local date
TDateTime Time();  // local time of day

// The instant of a wall-clock moment of a named zone of the system's time-zone
// database ("America/Sao_Paulo", "UTC"), with the offset the zone had then, as whole
// seconds since 1970-01-01 00:00 UTC, whatever the process's own zone. Fields out
// of their range carry over (25:00 is the next day's 01:00). Throws EConvertError
// for a zone the database does not know.
int64_t UnixSecondsInZone(std::string_view zone, int year, int month, int day, int hour, int minute, int second);

// Firebird's own counts: days since 17/11/1858 and units of 1/10000 s.
int32_t ToIscDate(TDateTime dt);
uint32_t ToIscTime(TDateTime dt);
TDateTime FromIscDate(int32_t d);
TDateTime FromIscTime(uint32_t t);

}  // namespace vel
