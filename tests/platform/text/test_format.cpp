#include <gtest/gtest.h>

#include "platform/core/clock.h"
#include "platform/core/errors.h"
#include "platform/core/variant.h"
#include "platform/text/format.h"

using namespace vel;

TEST(FormatFloat, FormatsOfTheScreensAndReports) {
  struct Case {
    const char* fmt;
    double v;
    const char* want;
  };
  const Case cases[] = {
      {"#,0.00", 1234.5, "1.234,50"},
      {"#,0.00", -1234.5, "-1.234,50"},
      {"#,0.00", 0, "0,00"},
      {"#,0.00", 1234567.891, "1.234.567,89"},
      {"0.00", 2.675, "2,68"},   // decimal rounding, half away from zero
      {"0.00", -0.004, "0,00"},  // rounds to zero: no minus sign
      {"00000", 42, "00042"},
      {"#,##0", 999.5, "1.000"},
      {"0.##", 1.5, "1,5"},
      {"0.##", 1, "1"},
      {"R$ #,0.00", 10, "R$ 10,00"},
      {"#,0.00;(#,0.00)", -5, "(5,00)"},
      {"#,0.00;;'zero'", 0, "zero"},
      {"0.0%", 12.34, "12,3%"},
      {"0.00E+00", 12345, "1,23E+04"},
      {"", 12.5, "12,5"},
  };
  for (const Case& c : cases) EXPECT_EQ(FormatFloat(c.fmt, c.v), c.want) << c.fmt << " " << c.v;
  EXPECT_EQ(FormatDecimal("#,0.00", 123456789, 2), "1.234.567,89");
  EXPECT_EQ(FormatDecimal("0.0", 15, 2), "0,2");
  EXPECT_EQ(FormatCurrency(-1234.5), "-R$ 1.234,50");
}

TEST(FormatDateTime, SpecifiersAndMinutesAfterHours) {
  TDateTime dt = EncodeDate(2026, 3, 7) + EncodeTime(9, 5, 3, 45);
  struct Case {
    const char* fmt;
    const char* want;
  };
  const Case cases[] = {
      {"dd/mm/yyyy", "07/03/2026"},
      {"d/m/yy", "7/3/26"},
      {"hh:nn:ss", "09:05:03"},
      {"hh:mm", "09:05"},  // m after an hour is minutes
      {"dd/mm/yyyy hh:mm:ss", "07/03/2026 09:05:03"},
      {"mmmm 'de' yyyy", "março de 2026"},
      {"dddd, dd 'de' mmmm", "sábado, 07 de março"},
      {"mmm/yyyy", "mar/2026"},
      {"hh:nn:ss.zzz", "09:05:03.045"},
      {"h am/pm", "9 am"},
      {"c", "07/03/2026 09:05:03"},
      {"yyyymmdd", "20260307"},
  };
  for (const Case& c : cases) EXPECT_EQ(FormatDateTime(c.fmt, dt), c.want) << c.fmt;
  EXPECT_EQ(DateTimeToStr(EncodeDate(2026, 3, 7)), "07/03/2026");
}

TEST(StrToDate, ValidAndInvalid) {
  EXPECT_DOUBLE_EQ(StrToDate("29/02/2024"), EncodeDate(2024, 2, 29));
  EXPECT_DOUBLE_EQ(StrToDate(" 1/2/99 "), EncodeDate(1999, 2, 1));
  EXPECT_DOUBLE_EQ(StrToDate("01/02/20"), EncodeDate(2020, 2, 1));
  EXPECT_NEAR(StrToDateTime("01/02/2020 13:45"), EncodeDate(2020, 2, 1) + EncodeTime(13, 45, 0), 1e-9);
  EXPECT_NEAR(StrToTime("23:59:59"), EncodeTime(23, 59, 59), 1e-9);
  for (const char* bad : {"29/02/2023", "32/01/2020", "ab/cd/efgh", "", "01/13/2020", "01/01/2020 25:00"}) {
    TDateTime d;
    EXPECT_FALSE(TryStrToDateTime(bad, d)) << bad;
  }
  try {
    StrToDate("31/04/2020");
    FAIL();
  } catch (const EConvertError& e) {
    EXPECT_STREQ(e.what(), "'31/04/2020' is not a valid date");
  }
}

// A failed parse leaves the output as it was: from_chars had left the leading digits
// of "12a" in it, and a caller that read the output took 12.
TEST(StrToInt64, AFailedParseLeavesTheOutputAsItWas) {
  for (const char* ruim : {"12a", "7 8", "-5x", "0x10", "1.5", "12,0", "", "  ", "+", "-", "99999999999999999999"}) {
    int64_t n = 77;
    EXPECT_FALSE(TryStrToInt64(ruim, n)) << ruim;
    EXPECT_EQ(n, 77) << ruim;
  }
  const std::pair<const char*, int64_t> bons[] = {
      {" 42 ", 42}, {"+7", 7}, {"-9223372036854775808", INT64_MIN}, {"9223372036854775807", INT64_MAX}, {"007", 7}};
  for (auto [texto, valor] : bons) {
    int64_t n = 77;
    EXPECT_TRUE(TryStrToInt64(texto, n)) << texto;
    EXPECT_EQ(n, valor) << texto;
  }
}

// The same for a number: strtod had left the leading number of "12a", or the
// infinity of "inf", in the output before the text was refused.
TEST(StrToFloat, AFailedParseLeavesTheOutputAsItWas) {
  TFormatSettings virgula = InvariantFormatSettings();
  virgula.DecimalSeparator = ',';
  for (const char* ruim : {"12a", "1,5x", "1e", "7 8", "inf", "-nan", "0x10", "1.5", "", "  ", "-", ","}) {
    double d = 77;
    EXPECT_FALSE(TryStrToFloat(ruim, d, virgula)) << ruim;
    EXPECT_EQ(d, 77) << ruim;
  }
  const std::pair<const char*, double> bons[] = {{" 12,5 ", 12.5}, {"-3", -3}, {"1e3", 1000}, {",5", 0.5}};
  for (auto [texto, valor] : bons) {
    double d = 77;
    EXPECT_TRUE(TryStrToFloat(texto, d, virgula)) << texto;
    EXPECT_EQ(d, valor) << texto;
  }
}

TEST(DateTime, CalendarRoundTripsAndWeekdays) {
  for (int y : {1850, 1899, 1900, 1999, 2000, 2024, 2100}) {
    for (int m = 1; m <= 12; ++m) {
      int d = DaysInMonth(y, m);
      DateParts p = DecodeDate(EncodeDate(y, m, d));
      EXPECT_EQ(p.year * 10000 + p.month * 100 + p.day, y * 10000 + m * 100 + d);
    }
  }
  EXPECT_EQ(EncodeDate(1899, 12, 30), 0);
  EXPECT_EQ(DayOfWeek(EncodeDate(2026, 12, 15)), 3);  // a Tuesday
  EXPECT_EQ(FromIscDate(ToIscDate(EncodeDate(2000, 1, 1))), EncodeDate(2000, 1, 1));
  EXPECT_EQ(ToIscDate(EncodeDate(1858, 11, 17)), 0);
}

TEST(DateTime, TheTestClockDrivesNowDateTimeAndTheTimeOuts) {
  const TDateTime noite = EncodeDate(2026, 12, 31) + EncodeTime(23, 59, 30);
  {
    TestClock relogio(noite);
    EXPECT_TRUE(TestClockSet());
    EXPECT_EQ(Now(), noite);
    EXPECT_EQ(Date(), EncodeDate(2026, 12, 31));
    EXPECT_EQ(Time(), TimeOf(noite));
    EXPECT_EQ(FormatDateTime("dd/mm/yyyy hh:nn:ss", Now()), "31/12/2026 23:59:30");
    // An advance moves the clock over the new year and the time-out clock with it.
    auto antes = SteadyNow();
    relogio.Advance(1.0 / 24);
    EXPECT_EQ(FormatDateTime("dd/mm/yyyy hh:nn:ss", Now()), "01/01/2027 00:59:30");
    EXPECT_EQ(Date(), EncodeDate(2027, 1, 1));
    EXPECT_GE(SteadyNow() - antes, std::chrono::hours(1));
  }
  EXPECT_FALSE(TestClockSet());
}

// The time of day a browser test's program runs at (VEL_RELOGIO_TESTE): the
// shift lands on that minute of the same day, whatever the machine's time.
TEST(DateTime, ATimeOfDayShiftLandsOnThatMinuteOfTheSameDay) {
  const TDateTime dia = EncodeDate(2026, 12, 19);
  struct Caso {
    TDateTime agora;
    const char* hora;
    const char* lida;  // the shifted clock, or "" when the time is refused
  } casos[] = {
      {dia + EncodeTime(17, 5, 12, 345), "10:00", "19/12/2026 10:00:00"},
      {dia + EncodeTime(23, 59, 59, 999), "10:00", "19/12/2026 10:00:00"},
      {dia + EncodeTime(0, 0, 1), "23:59", "19/12/2026 23:59:00"},
      {dia + EncodeTime(8, 0, 0), "7:5", "19/12/2026 07:05:00"},
      {dia + EncodeTime(8, 0, 0), "24:00", ""},
      {dia + EncodeTime(8, 0, 0), "10:00x", ""},
      {dia + EncodeTime(8, 0, 0), "", ""},
      {dia + EncodeTime(8, 0, 0), nullptr, ""},
  };
  for (const Caso& c : casos) {
    double d = TimeOfDayShift(c.agora, c.hora);
    if (*c.lida) EXPECT_EQ(FormatDateTime("dd/mm/yyyy hh:nn:ss", c.agora + d), c.lida) << (c.hora ? c.hora : "null");
    else EXPECT_EQ(d, 0.0) << (c.hora ? c.hora : "null");
  }
}
