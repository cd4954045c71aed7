/*
 * Converts between calendar fields, day counts and Firebird's units, and supplies the current
 * time. Now takes the test clock when it is set, otherwise the machine's local time plus a shift
 * fixed once from the environment; Date and Time are cut from it. The test clock lives in atomics
 * shared by the whole process, and its advances also feed the offset that SteadyNow adds.
 */
#include "platform/core/datetime.h"

#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>

#include "platform/core/clock.h"
#include "platform/core/errors.h"

namespace vel {

namespace {
// Days from 0001-01-01 (proleptic Gregorian) to 1899-12-30.
constexpr int64_t kDelta = 693594;
// Days from 1858-11-17 (Firebird's day 0) to 1899-12-30.
constexpr int32_t kIscDelta = 15018;
constexpr int kMonthDays[2][12] = {{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31},
                                   {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31}};
constexpr double kMsPerDay = 86400000.0;
}  // namespace

bool IsLeapYear(int y) { return (y % 4 == 0) && (y % 100 != 0 || y % 400 == 0); }

// The leap-year test picks the table row; a month outside 1 to 12 gives 0 instead of reading past
// it.
int DaysInMonth(int y, int m) { return (m < 1 || m > 12) ? 0 : kMonthDays[IsLeapYear(y)][m - 1]; }

bool IsValidDate(int y, int m, int d) {
  return y >= 1 && y <= 9999 && m >= 1 && m <= 12 && d >= 1 && d <= DaysInMonth(y, m);
}

bool IsValidTime(int h, int n, int s, int ms) {
  return h >= 0 && h < 24 && n >= 0 && n < 60 && s >= 0 && s < 60 && ms >= 0 && ms < 1000;
}

// Counts the days of this year, then those of the full years before it with their leap days. For
// 30/12/1899 that is 30 + 334 + 693230 = 693594, which is kDelta, so the result is 0. On failure
// `out` is left as it was.
bool TryEncodeDate(int y, int m, int d, TDateTime& out) {
  if (!IsValidDate(y, m, d)) return false;
  int64_t days = d;
  for (int i = 1; i < m; ++i) days += kMonthDays[IsLeapYear(y)][i - 1];
  int64_t py = y - 1;
  days += py * 365 + py / 4 - py / 100 + py / 400;
  out = static_cast<double>(days - kDelta);
  return true;
}

TDateTime EncodeDate(int y, int m, int d) {
  TDateTime r;
  if (!TryEncodeDate(y, m, d, r)) throw EConvertError("Invalid argument to date encode");
  return r;
}

TDateTime EncodeTime(int h, int n, int s, int ms) {
  if (!IsValidTime(h, n, s, ms)) throw EConvertError("Invalid argument to time encode");
  return (h * 3600000.0 + n * 60000.0 + s * 1000.0 + ms) / kMsPerDay;
}

DateParts DecodeDate(TDateTime dt) {
  // Civil-from-days (H. Hinnant), on days since 1970-01-01.
  int64_t z = static_cast<int64_t>(std::floor(dt)) - 25569;
  // Counts from 1 March of year 0, so that a leap day falls at the end of its year. For dt 0, z
  // becomes 693899: era 4, year 299 of it, day 304 of that year, hence mp 9 and 30 December 1899.
  // January and February belong to the next calendar year, which the return adds.
  z += 719468;
  const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const unsigned doe = static_cast<unsigned>(z - era * 146097);
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const int64_t y = static_cast<int64_t>(yoe) + era * 400;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  const unsigned d = doy - (153 * mp + 2) / 5 + 1;
  const unsigned m = mp < 10 ? mp + 3 : mp - 9;
  return {static_cast<int>(y + (m <= 2)), static_cast<int>(m), static_cast<int>(d)};
}

// The fraction is measured up from the floor, also for negative values: -0.25 is 18:00.
TimeParts DecodeTime(TDateTime dt) {
  double frac = std::fabs(dt - std::floor(dt));
  int64_t ms = std::llround(frac * kMsPerDay);
  // Rounding can reach a full day, which would decode as hour 24; it stays at 23:59:59.999.
  if (ms >= 86400000) ms = 86399999;
  TimeParts t;
  t.hour = static_cast<int>(ms / 3600000);
  t.minute = static_cast<int>(ms / 60000 % 60);
  t.second = static_cast<int>(ms / 1000 % 60);
  t.msec = static_cast<int>(ms % 1000);
  return t;
}

// The 1e-9 of a day (about 0.09 ms) lets a value that arithmetic left just short of midnight count
// as the new day. TimeOf would then be slightly negative and gives 0.
TDateTime DateOf(TDateTime dt) { return std::floor(dt + 1e-9); }
TDateTime TimeOf(TDateTime dt) { return dt - std::floor(dt + 1e-9) < 0 ? 0 : dt - std::floor(dt + 1e-9); }

// The double remainder keeps days before 1899-12-30 in range: day -1 gives 5, so 6, a Friday.
int DayOfWeek(TDateTime dt) {
  int64_t d = static_cast<int64_t>(std::floor(dt));
  // 30/12/1899 was a Saturday (7).
  int64_t r = ((d % 7) + 7 + 6) % 7;
  return static_cast<int>(r) + 1;
}

namespace {
// The test clock: a set flag and the time it stands at. Read from any thread.
std::atomic<bool> g_set{false};
std::atomic<double> g_at{0};
// What the test clock has been advanced by, added to the steady clock.
std::atomic<int64_t> g_steady_offset_ns{0};

TDateTime SystemNow() {
  using namespace std::chrono;
  // Seconds and milliseconds come from this one reading, so they belong to the same instant.
  auto now = system_clock::now();
  std::time_t t = system_clock::to_time_t(now);
  std::tm tm{};
  localtime_r(&t, &tm);
  int ms = static_cast<int>(duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000);
  return EncodeDate(tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday) + EncodeTime(tm.tm_hour, tm.tm_min, tm.tm_sec, ms);
}

// The trailing %c catches leftover text: "08:30" converts two items and passes, "08:30x" converts
// three and fails, as does "25:00" by its range.
bool HoraMinuto(const char* hhmm, int& h, int& m) {
  char end = 0;
  return hhmm && std::sscanf(hhmm, "%2d:%2d%c", &h, &m, &end) == 2 && IsValidTime(h, m, 0, 0);
}

// The shift of a program's clock that VEL_RELOGIO_TESTE asks for (clock.h),
// taken at the first reading.
double EnvironmentShift() {
  static const double shift = [] {
    const char* hhmm = std::getenv("VEL_RELOGIO_TESTE");
    if (!hhmm || !*hhmm) return 0.0;
    int h = 0, m = 0;
    // Checked here as well because a 0 from TimeOfDayShift cannot tell a bad text from no shift.
    if (!HoraMinuto(hhmm, h, m)) {
      std::fprintf(stderr, "VEL_RELOGIO_TESTE=%s: hora inválida (HH:MM); vale o relógio da máquina\n", hhmm);
      return 0.0;
    }
    // SystemNow and not Now, which would call back into this function while its static is still
    // being initialised.
    return TimeOfDayShift(SystemNow(), hhmm);
  }();
  return shift;
}

}  // namespace

double TimeOfDayShift(TDateTime now, const char* hhmm) {
  int h = 0, m = 0;
  if (!HoraMinuto(hhmm, h, m)) return 0.0;
  // The date stays the same, so the shift may be negative: at 18:00, "06:00" gives 0.25 - 0.75 =
  // -0.5.
  return DateOf(now) + EncodeTime(h, m, 0) - now;
}

TDateTime Now() {
  if (g_set.load(std::memory_order_acquire)) return g_at.load(std::memory_order_acquire);
  return SystemNow() + EnvironmentShift();
}

std::chrono::steady_clock::time_point SteadyNow() {
  return std::chrono::steady_clock::now() + std::chrono::nanoseconds(g_steady_offset_ns.load(std::memory_order_acquire));
}

void SetTestClock(TDateTime at) {
  // The time is stored before the flag, so a thread that sees the flag set also sees this time.
  g_at.store(at, std::memory_order_release);
  g_set.store(true, std::memory_order_release);
}

void AdvanceTestClock(double days) {
  if (g_set.load(std::memory_order_acquire)) {
    double cur = g_at.load();
    // A failed exchange reloads `cur`, so the sum is made again and a simultaneous advance is not
    // lost.
    while (!g_at.compare_exchange_weak(cur, cur + days)) {
    }
  }
  g_steady_offset_ns.fetch_add(static_cast<int64_t>(std::llround(days * 86400.0 * 1e9)));
}

// The steady offset stays, so SteadyNow does not jump back.
void ClearTestClock() { g_set.store(false, std::memory_order_release); }

bool TestClockSet() { return g_set.load(std::memory_order_acquire); }

TDateTime Date() { return DateOf(Now()); }
TDateTime Time() { return TimeOf(Now()); }

int32_t ToIscDate(TDateTime dt) { return static_cast<int32_t>(std::floor(dt + 1e-9)) + kIscDelta; }

uint32_t ToIscTime(TDateTime dt) {
  double frac = dt - std::floor(dt + 1e-9);
  // Just before midnight the tolerance has already moved the date on, and the time becomes 0 to
  // match ToIscDate. Noon gives 432000000.
  if (frac < 0) frac = 0;
  int64_t t = std::llround(frac * 864000000.0);
  if (t >= 864000000) t = 863999999;
  return static_cast<uint32_t>(t);
}

TDateTime FromIscDate(int32_t d) { return static_cast<double>(d - kIscDelta); }
TDateTime FromIscTime(uint32_t t) { return t / 864000000.0; }

int UtcOffsetMinutes(TDateTime local) {
  const DateParts d = DecodeDate(local);
  const TimeParts t = DecodeTime(local);
  std::tm tm{};
  tm.tm_year = d.year - 1900;
  tm.tm_mon = d.month - 1;
  tm.tm_mday = d.day;
  tm.tm_hour = t.hour;
  tm.tm_min = t.minute;
  tm.tm_sec = t.second;
  // A negative value leaves it to mktime to find whether daylight saving applied; mktime also
  // fills in tm_gmtoff, such as -10800 s for -180 minutes.
  tm.tm_isdst = -1;
  if (std::mktime(&tm) == static_cast<std::time_t>(-1)) return 0;
  return static_cast<int>(tm.tm_gmtoff / 60);
}

}  // namespace vel
