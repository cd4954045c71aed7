/*
 * Writes numbers and dates as text by format strings, and parses dates and times back. A number
 * first becomes a Dec, decimal digits with an exponent, so that Round works on decimal digits and
 * not on a binary fraction; FormatDec then picks a section of the format, parses it and assembles
 * the result. Dates go through FormatInto, which calls itself for specifiers that stand for a
 * whole format from the settings. Parsing moves a shared position through the text, and the Try
 * functions succeed when it reaches the end. The StrTo functions wrap them and throw.
 */
#include "platform/text/format.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

#include "platform/core/errors.h"

namespace vel {

namespace {

// An exact decimal: value = 0.digits x 10^exp, digits without leading zeros.
struct Dec {
  // Digits carry no trailing zeros either: 1234.5 is "12345" with exp 4, and 0.005 is "5" with exp
  // -2.
  bool neg = false;
  std::string digits;  // empty for zero
  int exp = 0;
};

Dec FromDouble(double v) {
  Dec d;
  if (v == 0 || !std::isfinite(v)) return d;
  d.neg = v < 0;
  char buf[40];
  // 15 significant digits, as the value was typed; the rounding below is decimal.
  std::snprintf(buf, sizeof buf, "%.14e", std::fabs(v));
  std::string s(buf);
  size_t e = s.find('e');
  std::string mant = s.substr(0, e);
  int ex = std::atoi(s.c_str() + e + 1);
  std::string digits;
  for (char c : mant)
    if (c >= '0' && c <= '9') digits += c;
  while (!digits.empty() && digits.back() == '0') digits.pop_back();
  d.digits = digits;
  // The printed mantissa has one digit before the point and a Dec has none, hence the 1: 1234.5
  // prints with e+03 and gets exp 4.
  d.exp = ex + 1;
  return d;
}

Dec FromScaled(int64_t unscaled, int scale) {
  Dec d;
  if (unscaled == 0) return d;
  d.neg = unscaled < 0;
  // Negating as unsigned also works for the smallest int64_t, whose positive value does not fit
  // the signed type.
  uint64_t u = d.neg ? uint64_t(0) - uint64_t(unscaled) : uint64_t(unscaled);
  std::string s = std::to_string(u);
  // Taken before the trailing zeros are removed, since they count towards the size: 123450 with
  // scale 2 gives 6 - 2 = 4, and then the digits "12345".
  d.exp = static_cast<int>(s.size()) - scale;
  while (!s.empty() && s.back() == '0') s.pop_back();
  d.digits = s;
  return d;
}

// Rounds to `decimals` places, half away from zero; returns integer and fraction digits.
void Round(const Dec& d, int decimals, std::string& ip, std::string& fp) {
  // Digits with the decimal point at position `point`.
  std::string all = d.digits;
  int point = d.exp;
  // A negative exponent means zeros between the point and the first digit; they are written out so
  // that the point can sit at position 0. 0.005 becomes "005".
  if (point < 0) {
    all.insert(0, static_cast<size_t>(-point), '0');
    point = 0;
  }
  // Large round numbers have fewer digits than integer places: "12" with point 4 becomes "1200".
  if (static_cast<int>(all.size()) < point) all.append(point - all.size(), '0');
  int keep = point + decimals;
  if (static_cast<int>(all.size()) > keep) {
    // Only the first dropped digit decides. The sign is kept apart from the digits, so negative
    // values also round away from zero.
    bool up = all[keep] >= '5';
    all.resize(keep);
    if (up) {
      int i = keep - 1;
      for (; i >= 0; --i) {
        if (all[i] == '9') all[i] = '0';
        else {
          ++all[i];
          break;
        }
      }
      // The carry ran off the front because every kept digit was 9 or none was kept. 9.99 to one
      // place goes from "99" to "00" and then "100" with the point at 2, giving 10.0; 0.7 to no
      // places gives 1.
      if (i < 0) {
        all.insert(0, 1, '1');
        ++point;
      }
    }
  }
  // Fills up to the full number of places, so the two substr calls below stay in range and fp has
  // exactly `decimals` digits.
  if (static_cast<int>(all.size()) < point + decimals) all.append(point + decimals - all.size(), '0');
  ip = all.substr(0, point);
  fp = all.substr(point, decimals);
  // The integer part of a value below 1 comes out empty; the callers decide whether a 0 is shown.
  size_t nz = ip.find_first_not_of('0');
  ip = nz == std::string::npos ? "" : ip.substr(nz);
}

// What one section of a number format asks for. "R$ #,0.00" gives the prefix "R$ ", minInt 1,
// minDec and maxDec 2, and thousands.
struct Section {
  std::string prefix, suffix;
  int minInt = 0;
  int minDec = 0, maxDec = 0;
  bool thousands = false;
  bool sci = false;
  char sciSign = '+';
  int sciDigits = 0;
  char sciChar = 'E';
  bool hasDigits = false;
};

// Splits at semicolons outside quotes. The quotes stay in the pieces, because ParseSection needs
// them to tell literal text from placeholders. There is always at least one section, even for an
// empty format.
std::vector<std::string> SplitSections(std::string_view f) {
  std::vector<std::string> out(1);
  char q = 0;
  for (char c : f) {
    if (q) {
      if (c == q) q = 0;
      out.back() += c;
    } else if (c == '"' || c == '\'') {
      q = c;
      out.back() += c;
    } else if (c == ';') {
      out.emplace_back();
    } else {
      out.back() += c;
    }
  }
  return out;
}

// Reads the section once from left to right, gathering literal text as it goes: what stands before
// the first placeholder becomes the prefix and what is left at the end the suffix.
Section ParseSection(const std::string& s) {
  Section sec;
  bool seenDigit = false, afterPoint = false;
  std::string literal;
  char q = 0;
  for (size_t i = 0; i < s.size(); ++i) {
    char c = s[i];
    if (q) {
      if (c == q) q = 0;
      else literal += c;
      continue;
    }
    if (c == '"' || c == '\'') {
      q = c;
      continue;
    }
    if (c == '0' || c == '#') {
      if (!seenDigit) {
        sec.prefix = literal;
      }
      literal.clear();
      seenDigit = true;
      sec.hasDigits = true;
      if (afterPoint) {
        ++sec.maxDec;
        // The last 0 after the point sets how many decimals are always shown: "0.0#" gives minDec
        // 1 and maxDec 2, so 1.5 prints one decimal and 1.25 two.
        if (c == '0') sec.minDec = sec.maxDec;
      } else if (c == '0' || sec.minInt > 0) {
        if (c == '0') ++sec.minInt;
      }
      continue;
    }
    // A format may begin with the point, as ".00" does, so the prefix has to be closed here as
    // well.
    if (c == '.' && !afterPoint && !sec.sci) {
      if (!seenDigit) {
        sec.prefix = literal;
        literal.clear();
        seenDigit = true;
      }
      afterPoint = true;
      continue;
    }
    // Where the comma stands among the integer placeholders does not matter; it just switches
    // grouping on.
    if (c == ',' && seenDigit && !afterPoint) {
      sec.thousands = true;
      continue;
    }
    // An E counts as an exponent only after a placeholder and with a sign behind it; otherwise it
    // is literal text.
    if ((c == 'E' || c == 'e') && seenDigit && i + 1 < s.size() && (s[i + 1] == '+' || s[i + 1] == '-')) {
      sec.sci = true;
      sec.sciChar = c;
      sec.sciSign = s[i + 1];
      i += 2;
      while (i < s.size() && s[i] == '0') {
        ++sec.sciDigits;
        ++i;
      }
      // The inner loop stopped at the first character after the zeros, and the for loop will
      // advance again.
      --i;
      continue;
    }
    literal += c;
  }
  if (seenDigit) sec.suffix = literal;
  else sec.prefix = literal;
  return sec;
}

// Expects bare digits. A separator follows when the number of digits left is a multiple of three:
// 1234567 gets one after 1 and another after 4.
std::string Group(const std::string& ip, char sep) {
  std::string out;
  int n = static_cast<int>(ip.size());
  for (int i = 0; i < n; ++i) {
    out += ip[i];
    int left = n - i - 1;
    if (left > 0 && left % 3 == 0) out += sep;
  }
  return out;
}

std::string FormatDec(std::string_view format, const Dec& d, const TFormatSettings& fs) {
  if (format.empty()) {
    // General format.
    std::string ip, fp;
    // Fifteen places and no exponent: 0.5 stays short once its zeros are dropped, and 4e-16 comes
    // out as 0, without a minus sign.
    Round(d, 15, ip, fp);
    while (!fp.empty() && fp.back() == '0') fp.pop_back();
    std::string s = (ip.empty() ? "0" : ip) + (fp.empty() ? "" : std::string(1, fs.DecimalSeparator) + fp);
    return (d.neg && s != "0") ? "-" + s : s;
  }
  std::vector<std::string> sections = SplitSections(format);
  bool isZero = d.digits.empty();
  int idx = 0;
  bool addMinus = false;
  // Sections mean positive, negative and zero, and a missing or empty one falls back to the first.
  // A negative value in its own section gets no minus, as that section shows the sign its own way:
  // -5 in "0.00;(0.00)" gives 5.00 in brackets. Zero is judged before rounding, so 0.001 does not
  // use the third section.
  if (isZero && sections.size() >= 3 && !sections[2].empty()) idx = 2;
  else if (d.neg && sections.size() >= 2 && !sections[1].empty()) idx = 1;
  else if (d.neg) addMinus = true;
  Section sec = ParseSection(sections[idx]);
  // A section without placeholders prints just its text, which lets the zero section be a word or
  // a dash.
  if (!sec.hasDigits) return sec.prefix;

  std::string body;
  if (sec.sci) {
    // Mantissa with one integer digit.
    int e = isZero ? 0 : d.exp - 1;
    Dec m = d;
    // Exponent 1 puts the point after the first digit: 1234.5 becomes 1.2345 while e is 3.
    m.exp = isZero ? 0 : 1;
    std::string ip, fp;
    Round(m, sec.maxDec, ip, fp);
    // Rounding can carry the mantissa to 10. For 9996 and "0.00E+00", 9.996 becomes 10.00, so e
    // goes from 3 to 4 and the digits are laid out again as 1.00.
    if (ip.size() > 1) {
      ++e;
      m.exp = 1;
      m.digits = ip + fp;
      Round(m, sec.maxDec, ip, fp);
    }
    while (static_cast<int>(fp.size()) > sec.minDec && !fp.empty() && fp.back() == '0') fp.pop_back();
    if (ip.empty()) ip = "0";
    body = ip + (fp.empty() ? "" : std::string(1, fs.DecimalSeparator) + fp);
    std::string es = std::to_string(std::abs(e));
    if (static_cast<int>(es.size()) < sec.sciDigits) es.insert(0, sec.sciDigits - es.size(), '0');
    body += sec.sciChar;
    // With "E-" in the format only negative exponents carry a sign; with "E+" all of them do.
    if (e < 0) body += '-';
    else if (sec.sciSign == '+') body += '+';
    body += es;
  } else {
    std::string ip, fp;
    Round(d, sec.maxDec, ip, fp);
    while (static_cast<int>(fp.size()) > sec.minDec && fp.back() == '0') fp.pop_back();
    // Padding comes before grouping, so added zeros are grouped too: 5 in "0,000" becomes 0005 and
    // then 0.005 with a dot as thousands separator. With "#" alone the integer part may stay
    // empty.
    if (static_cast<int>(ip.size()) < sec.minInt) ip.insert(0, sec.minInt - ip.size(), '0');
    if (sec.thousands) ip = Group(ip, fs.ThousandSeparator);
    body = ip;
    if (!fp.empty()) body += fs.DecimalSeparator + fp;
    // A value that rounds to zero shows no minus sign.
    if (addMinus && (ip.find_first_not_of("0.,") == std::string::npos) && fp.find_first_not_of('0') == std::string::npos)
      addMinus = false;
  }
  // The minus goes in front of the prefix: -5 in "R$ #,0.00" gives -R$ 5,00 with a decimal comma.
  return (addMinus ? "-" : "") + sec.prefix + body + sec.suffix;
}

}  // namespace

std::string FormatFloat(std::string_view format, double value, const TFormatSettings& fs) {
  // Has to be tested first, because FromDouble would turn NaN and infinity into zero.
  if (std::isnan(value)) return "NAN";
  if (std::isinf(value)) return value > 0 ? "INF" : "-INF";
  return FormatDec(format, FromDouble(value), fs);
}

std::string FormatDecimal(std::string_view format, int64_t unscaled, int scale, const TFormatSettings& fs) {
  return FormatDec(format, FromScaled(unscaled, scale), fs);
}

// Formats the absolute value and adds the sign itself, ahead of the currency string. The rounded
// text is checked for zero, so -0.001 with two decimals shows no minus.
std::string FormatCurrency(double value, const TFormatSettings& fs) {
  std::string f = "#,0." + std::string(fs.CurrencyDecimals, '0');
  std::string s = FormatFloat(f, std::fabs(value), fs);
  bool zero = s.find_first_not_of("0.,") == std::string::npos;
  return (value < 0 && !zero ? "-" : "") + fs.CurrencyString + s;
}

std::string FloatToStr(double value, const TFormatSettings& fs) { return FormatFloat("", value, fs); }

namespace {

// Pads with zeros to at least `width`; a longer number is printed whole.
std::string Pad(int v, int width) {
  char b[16];
  std::snprintf(b, sizeof b, "%0*d", width, v);
  return b;
}

// Appends dt to `out` as `f` describes. `depth` counts the nested expansions of formats from the
// settings: from level 2 on those specifiers print nothing, which ends the recursion if a setting
// refers to itself.
void FormatInto(std::string& out, std::string_view f, TDateTime dt, const TFormatSettings& fs, int depth) {
  DateParts dp = DecodeDate(dt);
  TimeParts tp = DecodeTime(dt);
  bool lastWasHour = false;
  size_t i = 0;
  auto count = [&](char c) {
    size_t n = 0;
    while (i + n < f.size() && (f[i + n] == c || f[i + n] == c - 32 || f[i + n] == c + 32)) ++n;
    return n;
  };
  // Whether the 'm' at i is followed (after non-letters) by a seconds specifier.
  auto minutesAhead = [&](size_t from) {
    // Starts after the run of m's and skips separators up to the next letter: ":ss" answers true,
    // "/yyyy" false.
    for (size_t j = from; j < f.size(); ++j) {
      char c = static_cast<char>(std::tolower(static_cast<unsigned char>(f[j])));
      if (c == 's') return true;
      if (std::isalpha(static_cast<unsigned char>(c))) return false;
    }
    return false;
  };
  while (i < f.size()) {
    char c = f[i];
    char lc = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (c == '"' || c == '\'') {
      size_t j = f.find(c, i + 1);
      // An unclosed quote runs to the end of the format; i then lands past the end and the loop
      // stops.
      if (j == std::string_view::npos) j = f.size();
      out.append(f.substr(i + 1, j - i - 1));
      i = j + 1;
      continue;
    }
    switch (lc) {
      case 'd': {
        size_t n = count('d');
        i += n;
        // DayOfWeek counts from 1 and the name arrays from 0. Months are shifted the same way
        // below.
        if (n == 1) out += std::to_string(dp.day);
        else if (n == 2) out += Pad(dp.day, 2);
        else if (n == 3) out += fs.ShortDayNames[DayOfWeek(dt) - 1];
        else if (n == 4) out += fs.LongDayNames[DayOfWeek(dt) - 1];
        else if (depth < 2) FormatInto(out, fs.ShortDateFormat, dt, fs, depth + 1);
        lastWasHour = false;
        break;
      }
      case 'm': {
        size_t n = count('m');
        // The letter m serves both months and minutes. It means minutes right after an hour, as in
        // "hh:mm", or before seconds, as in "mm:ss"; in "dd/mm/yyyy" neither holds. Separators
        // leave lastWasHour set, so it survives the colon. Three or more m's are always a month
        // name.
        bool minutes = (lastWasHour || minutesAhead(i + n)) && n <= 2;
        i += n;
        if (minutes) out += n == 1 ? std::to_string(tp.minute) : Pad(tp.minute, 2);
        else if (n == 1) out += std::to_string(dp.month);
        else if (n == 2) out += Pad(dp.month, 2);
        else if (n == 3) out += fs.ShortMonthNames[dp.month - 1];
        else out += fs.LongMonthNames[dp.month - 1];
        lastWasHour = false;
        break;
      }
      case 'y': {
        size_t n = count('y');
        i += n;
        // One or two y's give the last two digits, so 2005 prints as 05; three or more give the
        // full year.
        out += n <= 2 ? Pad(dp.year % 100, 2) : Pad(dp.year, 4);
        lastWasHour = false;
        break;
      }
      case 'h': {
        size_t n = count('h');
        i += n;
        int h = tp.hour;
        // am/pm later in the format means a 12-hour clock.
        std::string rest(f.substr(i));
        for (char& ch : rest) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
        if (rest.find("am/pm") != std::string::npos || rest.find("a/p") != std::string::npos) {
          // On the 12-hour clock 0 and 12 both print as 12, and 13 as 1.
          h %= 12;
          if (h == 0) h = 12;
        }
        out += n == 1 ? std::to_string(h) : Pad(h, 2);
        lastWasHour = true;
        break;
      }
      // Always minutes, whatever stands around it, so it avoids the ambiguity of m.
      case 'n': {
        size_t n = count('n');
        i += n;
        out += n == 1 ? std::to_string(tp.minute) : Pad(tp.minute, 2);
        lastWasHour = false;
        break;
      }
      case 's': {
        size_t n = count('s');
        i += n;
        out += n == 1 ? std::to_string(tp.second) : Pad(tp.second, 2);
        lastWasHour = false;
        break;
      }
      case 'z': {
        size_t n = count('z');
        i += n;
        // Three z's pad, so 7 milliseconds print as 007; fewer print the bare number.
        out += n >= 3 ? Pad(tp.msec, 3) : std::to_string(tp.msec);
        break;
      }
      case 't': {
        size_t n = count('t');
        i += n;
        if (depth < 2) FormatInto(out, n == 1 ? fs.ShortTimeFormat : fs.LongTimeFormat, dt, fs, depth + 1);
        break;
      }
      case 'c': {
        ++i;
        if (depth < 2) {
          FormatInto(out, fs.ShortDateFormat, dt, fs, depth + 1);
          // The time is left out at midnight, so a pure date prints without 00:00:00.
          if (TimeOf(dt) > 1e-9) {
            out += ' ';
            FormatInto(out, fs.LongTimeFormat, dt, fs, depth + 1);
          }
        }
        break;
      }
      case 'a': {
        std::string rest(f.substr(i, 5));
        for (char& ch : rest) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
        if (rest == "am/pm") {
          out += tp.hour < 12 ? "am" : "pm";
          i += 5;
        } else if (rest.rfind("a/p", 0) == 0) {
          out += tp.hour < 12 ? "a" : "p";
          // The marker is written in lower case however the format spells it. An a that begins
          // neither marker is copied as text.
          i += 3;
        } else {
          out += c;
          ++i;
        }
        break;
      }
      // The slash and the colon stand for the separators in the settings; to print them literally
      // they have to be quoted.
      case '/':
        out += fs.DateSeparator;
        ++i;
        break;
      case ':':
        out += fs.TimeSeparator;
        ++i;
        break;
      default:
        out += c;
        ++i;
        break;
    }
  }
}

// Reads three numbers and leaves i behind the last one, so a time may follow. Only the shape is
// checked here; whether the day exists is left to TryEncodeDate. On failure i may already have
// moved.
bool ParseDatePart(std::string_view s, size_t& i, int& d, int& m, int& y, const TFormatSettings& fs) {
  auto num = [&](int maxDigits, int& out) {
    size_t st = i;
    out = 0;
    while (i < s.size() && static_cast<int>(i - st) < maxDigits && s[i] >= '0' && s[i] <= '9')
      out = out * 10 + (s[i++] - '0');
    return static_cast<int>(i - st);
  };
  auto sep = [&]() {
    // Besides the configured separator, slash, dash and dot are accepted, and the two in one date
    // may differ.
    if (i < s.size() && (s[i] == fs.DateSeparator || s[i] == '/' || s[i] == '-' || s[i] == '.')) {
      ++i;
      return true;
    }
    return false;
  };
  // The short date format decides the order: year first when it begins with "yy", otherwise day,
  // month, year. In the latter case 2024-01-15 fails, as the day takes two digits and no separator
  // follows.
  bool ymd = fs.ShortDateFormat.rfind("yy", 0) == 0;
  int a, b, c;
  int na = num(ymd ? 4 : 2, a);
  if (na == 0 || !sep()) return false;
  if (num(2, b) == 0 || !sep()) return false;
  int nc = num(ymd ? 2 : 4, c);
  if (nc == 0) return false;
  if (ymd) {
    y = a;
    m = b;
    d = c;
    // nc must hold the number of digits of the year for the rule below, and here the year was read
    // first.
    nc = na;
  } else {
    d = a;
    m = b;
    y = c;
  }
  // Years typed with one or two digits fall in 1950..2049: 49 becomes 2049 and 50 becomes 1950.
  if (nc <= 2) y += y >= 50 ? 1900 : 2000;
  return true;
}

// Hours and minutes are required, seconds and their fraction optional. The separator is a colon
// whatever the settings say. `t` is set only on success.
bool ParseTimePart(std::string_view s, size_t& i, TDateTime& t) {
  int h = 0, n = 0, sec = 0, ms = 0;
  auto num = [&](int& out) {
    size_t st = i;
    out = 0;
    while (i < s.size() && i - st < 2 && s[i] >= '0' && s[i] <= '9') out = out * 10 + (s[i++] - '0');
    return i > st;
  };
  if (!num(h)) return false;
  if (i >= s.size() || s[i] != ':') return false;
  ++i;
  if (!num(n)) return false;
  if (i < s.size() && s[i] == ':') {
    ++i;
    if (!num(sec)) return false;
    if (i < s.size() && (s[i] == '.' || s[i] == ',')) {
      ++i;
      int digits = 0;
      while (i < s.size() && s[i] >= '0' && s[i] <= '9') {
        // Digits after the third are read but dropped, and the loop below fills up short
        // fractions: .5 becomes 500 and .1234 becomes 123.
        if (digits < 3) ms = ms * 10 + (s[i] - '0');
        ++digits;
        ++i;
      }
      for (; digits < 3; ++digits) ms *= 10;
    }
  }
  if (!IsValidTime(h, n, sec, ms)) return false;
  t = EncodeTime(h, n, sec, ms);
  return true;
}

// Removes spaces only, not tabs or line breaks, and returns a view into the same text.
std::string_view TrimSV(std::string_view s) {
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return s;
}

}  // namespace

std::string FormatDateTime(std::string_view format, TDateTime dt, const TFormatSettings& fs) {
  std::string out;
  FormatInto(out, format.empty() ? std::string_view("c") : format, dt, fs, 0);
  return out;
}

std::string DateToStr(TDateTime d, const TFormatSettings& fs) { return FormatDateTime(fs.ShortDateFormat, d, fs); }
std::string TimeToStr(TDateTime t, const TFormatSettings& fs) { return FormatDateTime(fs.LongTimeFormat, t, fs); }
std::string DateTimeToStr(TDateTime dt, const TFormatSettings& fs) { return FormatDateTime("c", dt, fs); }

bool TryStrToDate(std::string_view s, TDateTime& out, const TFormatSettings& fs) {
  s = TrimSV(s);
  size_t i = 0;
  int d, m, y;
  // The whole text must be used up, so a date followed by a time is refused here.
  if (!ParseDatePart(s, i, d, m, y, fs) || i != s.size()) return false;
  return TryEncodeDate(y, m, d, out);
}

bool TryStrToTime(std::string_view s, TDateTime& out, const TFormatSettings&) {
  s = TrimSV(s);
  size_t i = 0;
  return ParseTimePart(s, i, out) && i == s.size();
}

bool TryStrToDateTime(std::string_view s, TDateTime& out, const TFormatSettings& fs) {
  s = TrimSV(s);
  size_t i = 0;
  int d, m, y;
  TDateTime date;
  if (!ParseDatePart(s, i, d, m, y, fs)) {
    // The failed date attempt may have moved i, so the time is read from the start again. A time
    // alone is returned with no date part.
    i = 0;
    TDateTime t;
    if (ParseTimePart(s, i, t) && i == s.size()) {
      out = t;
      return true;
    }
    return false;
  }
  // A text shaped like a date but naming no real day fails at once and is not tried as a time.
  if (!TryEncodeDate(y, m, d, date)) return false;
  while (i < s.size() && (s[i] == ' ' || s[i] == 'T')) ++i;
  // A date alone is accepted and means midnight.
  if (i == s.size()) {
    out = date;
    return true;
  }
  TDateTime t;
  if (!ParseTimePart(s, i, t) || i != s.size()) return false;
  out = date + t;
  return true;
}

TDateTime StrToDate(std::string_view s, const TFormatSettings& fs) {
  TDateTime r;
  // The Try function trims its own copy of the view, so the message quotes the text as it was
  // passed in.
  if (!TryStrToDate(s, r, fs)) throw EConvertError("'" + std::string(s) + "' is not a valid date");
  return r;
}

TDateTime StrToDateTime(std::string_view s, const TFormatSettings& fs) {
  TDateTime r;
  if (!TryStrToDateTime(s, r, fs)) throw EConvertError("'" + std::string(s) + "' is not a valid date and time");
  return r;
}

TDateTime StrToTime(std::string_view s, const TFormatSettings& fs) {
  TDateTime r;
  if (!TryStrToTime(s, r, fs)) throw EConvertError("'" + std::string(s) + "' is not a valid time");
  return r;
}

}  // namespace vel
