/*
 * Holds, converts and compares tagged values. A text or blob points at a reference-counted buffer,
 * either its own allocation or a slot in a block shared with other values; the kInBlock bit of the
 * length tells which, so the code that counts holders tests it and View masks it off. Integer and
 * floating reads of text go through the strict parsers at the end. Compare ranks the two kinds,
 * then picks exact decimals, doubles or bytes to decide the order.
 */
#include "platform/core/variant.h"

#include <atomic>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <cctype>
#include <algorithm>
#include <new>

#include "platform/core/component.h"
#include "platform/core/errors.h"

namespace vel {

// A text of its own counts its holders in refs. A text of a block (kInBlock in len)
// keeps in refs its distance from the block's head, which counts the holders of
// all its texts.
struct Variant::Text {
  std::atomic<uint32_t> refs;
  uint32_t len;
  // The declared byte makes sizeof(Text) large enough for the closing zero, so an allocation adds
  // just the text's length.
  char data[1];
};

namespace {
// Powers of ten up to the largest that fits in int64_t. The index is a scale or a difference of
// scales and must lie between 0 and 18.
constexpr int64_t kPow10[19] = {1,
                                10,
                                100,
                                1000,
                                10000,
                                100000,
                                1000000,
                                10000000,
                                100000000,
                                1000000000,
                                10000000000LL,
                                100000000000LL,
                                1000000000000LL,
                                10000000000000LL,
                                100000000000000LL,
                                1000000000000000LL,
                                10000000000000000LL,
                                100000000000000000LL,
                                1000000000000000000LL};

std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

std::string Pad2(int v) {
  char b[8];
  std::snprintf(b, sizeof b, "%02d", v);
  return b;
}

std::string DateText(TDateTime dt, const TFormatSettings& fs) {
  DateParts p = DecodeDate(dt);
  char b[16];
  if (fs.ShortDateFormat.rfind("yyyy", 0) == 0)
    std::snprintf(b, sizeof b, "%04d%c%02d%c%02d", p.year, fs.DateSeparator, p.month, fs.DateSeparator, p.day);
  else std::snprintf(b, sizeof b, "%02d%c%02d%c%04d", p.day, fs.DateSeparator, p.month, fs.DateSeparator, p.year);
  return b;
}

std::string TimeText(TDateTime dt, const TFormatSettings& fs) {
  TimeParts t = DecodeTime(dt);
  return Pad2(t.hour) + fs.TimeSeparator + Pad2(t.minute) + fs.TimeSeparator + Pad2(t.second);
}

std::string FloatText(double d, char dec) {
  if (std::isnan(d)) return "NAN";
  if (std::isinf(d)) return d > 0 ? "INF" : "-INF";
  char b[40];
  // Fifteen significant digits hide binary noise, so 0.1 prints as 0.1 and not
  // 0.10000000000000001.
  std::snprintf(b, sizeof b, "%.15G", d);
  std::string s = b;
  // "1.5E+20" -> "1,5E20", as the class library writes it.
  auto e = s.find('E');
  if (e != std::string::npos) {
    std::string mant = s.substr(0, e), ex = s.substr(e + 1);
    if (!ex.empty() && ex[0] == '+') ex.erase(0, 1);
    size_t nz = (ex[0] == '-') ? 1 : 0;
    while (ex.size() > nz + 1 && ex[nz] == '0') ex.erase(nz, 1);
    s = mant + "E" + ex;
  }
  for (char& c : s)
    if (c == '.') c = dec;
  return s;
}

std::string DecimalText(int64_t v, int scale, char dec, bool trimZeros) {
  bool neg = v < 0;
  // Negating in unsigned arithmetic also works for the lowest int64_t, which has no positive
  // counterpart.
  uint64_t u = neg ? uint64_t(0) - uint64_t(v) : uint64_t(v);
  std::string digits = std::to_string(u);
  if (scale > 0) {
    // Padding leaves at least one digit before the separator: 5 at scale 2 becomes "005", then "0"
    // and "05", giving "0.05".
    if (static_cast<int>(digits.size()) <= scale) digits.insert(0, scale - digits.size() + 1, '0');
    std::string ip = digits.substr(0, digits.size() - scale), fp = digits.substr(digits.size() - scale);
    if (trimZeros)
      while (!fp.empty() && fp.back() == '0') fp.pop_back();
    digits = fp.empty() ? ip : ip + dec + fp;
  }
  if (neg && digits != "0") digits.insert(0, 1, '-');
  return digits;
}

}  // namespace

// Overwrites the payload without releasing it, so it must be called on a value that holds no text,
// as in the constructors and FromBlob. The new buffer starts with this value as its one holder.
void Variant::SetText(VarType t, std::string_view s) {
  type_ = t;
  scale_ = 0;
  void* mem = std::malloc(sizeof(Text) + s.size());
  if (!mem) throw std::bad_alloc();
  Text* x = static_cast<Text*>(mem);
  new (&x->refs) std::atomic<uint32_t>(1);
  x->len = static_cast<uint32_t>(s.size());
  if (!s.empty()) std::memcpy(x->data, s.data(), s.size());
  x->data[s.size()] = 0;
  u_.s = x;
}

namespace {
// The flag takes the top bit of len, leaving 31 bits for the length of a text in a block.
constexpr uint32_t kInBlock = 0x80000000u;
struct TextBlock {
  std::atomic<uint32_t> refs;
  uint32_t unused;
};
// Goes back from a text to the head of its block by the distance in refs. That distance stays
// fixed once SetTexts has written it, so a relaxed load is enough. The text type is deduced
// because Variant::Text is private and can't be named here.
template <class T>
TextBlock* BlockOf(T* t) {
  return reinterpret_cast<TextBlock*>(reinterpret_cast<char*>(t) - t->refs.load(std::memory_order_relaxed));
}
}  // namespace

void Variant::SetTexts(const TextPart* parts, size_t n) {
  if (n == 0) return;
  size_t total = sizeof(TextBlock);
  // Each text starts at a multiple of 4, as its atomic needs. With a 12-byte Text, "abc" starts at
  // 8 and ends at 23, "de" starts at 24, and the total is 38. Both loops below must round the same
  // way or they would miss the texts.
  for (size_t i = 0; i < n; ++i) total = (total + 3) / 4 * 4 + sizeof(Text) + parts[i].text.size();
  // A single text gains nothing from a block, and offsets and lengths must stay below the flag
  // bit. Such parts get separate allocations.
  if (n == 1 || total >= kInBlock) {
    for (size_t i = 0; i < n; ++i) *parts[i].out = parts[i].blob ? FromBlob(parts[i].text) : Variant(parts[i].text);
    return;
  }
  char* mem = static_cast<char*>(std::malloc(total));
  if (!mem) throw std::bad_alloc();
  new (mem) TextBlock{{static_cast<uint32_t>(n)}, 0};
  // Every text copied before any value lets its old one go: a part may be a view
  // into the old text of another part's value.
  size_t at = sizeof(TextBlock);
  for (size_t i = 0; i < n; ++i) {
    at = (at + 3) / 4 * 4;
    Text* x = reinterpret_cast<Text*>(mem + at);
    const std::string_view s = parts[i].text;
    new (&x->refs) std::atomic<uint32_t>(static_cast<uint32_t>(at));
    x->len = static_cast<uint32_t>(s.size()) | kInBlock;
    if (!s.empty()) std::memcpy(x->data, s.data(), s.size());
    x->data[s.size()] = 0;
    at += sizeof(Text) + s.size();
  }
  at = sizeof(TextBlock);
  for (size_t i = 0; i < n; ++i) {
    at = (at + 3) / 4 * 4;
    Variant& v = *parts[i].out;
    v.Release();
    v.type_ = parts[i].blob ? VarType::Blob : VarType::String;
    v.scale_ = 0;
    v.u_.s = reinterpret_cast<Text*>(mem + at);
    at += sizeof(Text) + parts[i].text.size();
  }
}

// Neighbouring values of one block are counted in held and given back with one atomic subtraction:
// five texts of one record cost one fetch_sub(5). A different block ends the run; a text with its
// own buffer is released at once without ending it.
void Variant::ReleaseAll(Variant* v, size_t n) noexcept {
  TextBlock* run = nullptr;
  uint32_t held = 0;
  auto drop = [&] {
    // fetch_sub returns the count before the subtraction, so equality means no other holder is
    // left.
    if (run && run->refs.fetch_sub(held, std::memory_order_acq_rel) == held) std::free(run);
    run = nullptr;
    held = 0;
  };
  for (size_t i = 0; i < n; ++i) {
    Variant& x = v[i];
    if (!x.IsText() || !x.u_.s) continue;
    if (x.u_.s->len & kInBlock) {
      TextBlock* b = BlockOf(x.u_.s);
      if (b != run) {
        drop();
        run = b;
      }
      ++held;
    } else {
      x.Release();
    }
    // Without this the value's destructor would give back the same holding again.
    x.type_ = VarType::Empty;
  }
  drop();
}

// The caller already has a holder keeping the buffer alive, so the increment needs no ordering.
void Variant::Retain(Text* t) noexcept {
  if (t->len & kInBlock) BlockOf(t)->refs.fetch_add(1, std::memory_order_relaxed);
  else t->refs.fetch_add(1, std::memory_order_relaxed);
}

// Leaves the tag and pointer as they were, so callers must overwrite them or end the value's life.
// Acquire-release ordering makes other holders' work on the buffer finish before the last one
// frees it.
void Variant::Release() noexcept {
  if ((type_ == VarType::String || type_ == VarType::Blob) && u_.s) {
    if (u_.s->len & kInBlock) {
      TextBlock* b = BlockOf(u_.s);
      if (b->refs.fetch_sub(1, std::memory_order_acq_rel) == 1) std::free(b);
    } else if (u_.s->refs.fetch_sub(1, std::memory_order_acq_rel) == 1) {
      std::free(u_.s);
    }
  }
}

Variant::Variant(const Variant& o) noexcept : type_(o.type_), scale_(o.scale_), u_(o.u_) {
  if (IsText() && u_.s) Retain(u_.s);
}

Variant& Variant::operator=(const Variant& o) noexcept {
  if (this != &o) {
    if (o.IsText() && o.u_.s) Retain(o.u_.s);
    Release();
    type_ = o.type_;
    scale_ = o.scale_;
    u_ = o.u_;
  }
  return *this;
}

Variant& Variant::operator=(Variant&& o) noexcept {
  // Moving a value onto itself would release its text and then leave it Empty.
  if (this != &o) {
    Release();
    type_ = o.type_;
    scale_ = o.scale_;
    u_ = o.u_;
    o.type_ = VarType::Empty;
  }
  return *this;
}

Variant Variant::FromDecimal(int64_t unscaled, int scale) {
  Variant v;
  v.type_ = VarType::Decimal;
  v.scale_ = static_cast<int8_t>(scale);
  v.u_.i = unscaled;
  return v;
}

// Only the tag differs from a Float. A time part in d isn't cut off: AsString leaves it out, but
// Compare still counts it.
Variant Variant::FromDate(TDateTime d) {
  Variant v(d);
  v.type_ = VarType::Date;
  return v;
}
Variant Variant::FromTime(TDateTime t) {
  Variant v(t);
  v.type_ = VarType::Time;
  return v;
}
Variant Variant::FromDateTime(TDateTime dt) {
  Variant v(dt);
  v.type_ = VarType::DateTime;
  return v;
}
Variant Variant::FromBlob(std::string_view bytes) {
  Variant v;
  v.SetText(VarType::Blob, bytes);
  return v;
}

std::string_view Variant::View() const {
  // The mask takes the block flag out of the length. The view stays valid while some value holds
  // the buffer.
  if (IsText() && u_.s) return std::string_view(u_.s->data, u_.s->len & ~kInBlock);
  return {};
}

bool Variant::AsBool() const {
  switch (type_) {
    case VarType::Empty:
    case VarType::Null: return false;
    case VarType::Bool: return u_.b;
    case VarType::Int: return u_.i != 0;
    case VarType::Decimal: return u_.i != 0;
    case VarType::Float:
    case VarType::Date:
    case VarType::Time:
    case VarType::DateTime: return u_.d != 0;
    case VarType::String:
    case VarType::Blob: {
      std::string s = UpperAscii(Trim(View()));
      if (s == "TRUE" || s == "T" || s == "1" || s == "-1") return true;
      if (s == "FALSE" || s == "F" || s == "0") return false;
      throw EConvertError("'" + std::string(s) + "' is not a valid boolean value");
    }
  }
  return false;
}

int64_t Variant::AsInt64() const {
  switch (type_) {
    case VarType::Empty:
    case VarType::Null: return 0;
    case VarType::Bool: return u_.b ? 1 : 0;
    case VarType::Int: return u_.i;
    case VarType::Decimal: {
      // Round half away from zero, as the class library does for BCD to integer.
      if (scale_ <= 0) return u_.i;
      // Division cuts toward zero and the remainder keeps the sign, so both directions need a
      // test. 1250 at scale 2 gives 12 and 50, and 50 * 2 >= 100 makes 13; -1250 gives -13.
      int64_t p = kPow10[scale_], q = u_.i / p, r = u_.i % p;
      if (r * 2 >= p) ++q;
      if (r * 2 <= -p) --q;
      return q;
    }
    case VarType::Float:
    case VarType::Date:
    case VarType::Time:
    case VarType::DateTime: return static_cast<int64_t>(std::llround(u_.d));
    case VarType::String:
    case VarType::Blob: return StrToInt64(View());
  }
  return 0;
}

double Variant::AsDouble() const {
  switch (type_) {
    case VarType::Empty:
    case VarType::Null: return 0;
    case VarType::Bool: return u_.b ? 1 : 0;
    case VarType::Int: return static_cast<double>(u_.i);
    case VarType::Decimal: return static_cast<double>(u_.i) / static_cast<double>(kPow10[scale_]);
    case VarType::Float:
    case VarType::Date:
    case VarType::Time:
    case VarType::DateTime: return u_.d;
    case VarType::String:
    case VarType::Blob: return StrToFloat(View());
  }
  return 0;
}

int64_t Variant::AsScaled(int scale) const {
  if (type_ == VarType::Decimal) {
    if (scale == scale_) return u_.i;
    // Raising the scale is exact, 15 at scale 1 becoming 1500 at scale 3, as long as the product
    // fits in 64 bits.
    if (scale > scale_) return u_.i * kPow10[scale - scale_];
    int64_t p = kPow10[scale_ - scale], q = u_.i / p, r = u_.i % p;
    if (r * 2 >= p) ++q;
    if (r * 2 <= -p) --q;
    return q;
  }
  if (type_ == VarType::Int || type_ == VarType::Bool) return AsInt64() * kPow10[scale];
  if (type_ == VarType::String || type_ == VarType::Blob) {
    // Exact reading of a decimal text, so 0,1 stays 0.1 and not 0.1000000001.
    std::string_view s = Trim(View());
    const TFormatSettings& fs = FormatSettings();
    bool neg = false;
    size_t i = 0;
    if (i < s.size() && (s[i] == '-' || s[i] == '+')) neg = s[i++] == '-';
    int64_t ip = 0, fp = 0;
    int fd = 0;
    bool any = false, bad = false;
    for (; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i, any = true) ip = ip * 10 + (s[i] - '0');
    if (i < s.size() && s[i] == fs.DecimalSeparator) {
      ++i;
      for (; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i, any = true) {
        // Digits up to scale are collected, the next one rounds, and the rest are ignored. With a
        // decimal comma and scale 2, "0,126" collects 12 and ends as 13; "0,999" collects 99 and
        // becomes 100, which carries into the whole part when added.
        if (fd < scale) {
          fp = fp * 10 + (s[i] - '0');
          ++fd;
        } else if (fd == scale) {
          if (s[i] >= '5') fp += 1;
          ++fd;
        }
      }
    }
    if (i != s.size()) bad = true;
    // Exponents such as "1E3" and malformed texts land here; AsDouble reads the former and throws
    // for the latter.
    if (!any || bad) return static_cast<int64_t>(std::llround(AsDouble() * kPow10[scale]));
    int digits = std::min(fd, scale);
    // A short fraction is filled up: "1,5" at scale 2 gives 1 * 100 + 5 * 10 = 150.
    int64_t v = ip * kPow10[scale] + fp * kPow10[scale - digits];
    return neg ? -v : v;
  }
  return static_cast<int64_t>(std::llround(AsDouble() * static_cast<double>(kPow10[scale])));
}

TDateTime Variant::AsDateTime() const {
  switch (type_) {
    case VarType::Empty:
    case VarType::Null: return 0;
    case VarType::String:
    case VarType::Blob: {
      std::string_view s = Trim(View());
      // dd/mm/yyyy [hh:nn[:ss]] in the process settings, or ISO yyyy-mm-dd[ hh:nn:ss].
      int d = 0, m = 0, y = 0, h = 0, n = 0, sec = 0;
      char sep1 = 0, sep2 = 0;
      int consumed = 0;
      std::string str(s);
      TDateTime out = 0;
      bool ok = false;
      if (std::sscanf(str.c_str(), "%4d-%2d-%2d%n", &y, &m, &d, &consumed) == 3) ok = true;
      else if (std::sscanf(str.c_str(), "%2d%c%2d%c%4d%n", &d, &sep1, &m, &sep2, &y, &consumed) == 5 && sep1 == sep2 &&
               (sep1 == FormatSettings().DateSeparator || sep1 == '/'))
        ok = true;
      if (ok && TryEncodeDate(y, m, d, out)) {
        std::string rest(Trim(std::string_view(str).substr(consumed)));
        if (rest.empty()) return out;
        int c2 = 0;
        if (std::sscanf(rest.c_str(), "%2d:%2d%n", &h, &n, &c2) == 2) {
          int c3 = 0;
          if (std::sscanf(rest.c_str() + c2, ":%2d%n", &sec, &c3) == 1) c2 += c3;
          // Digits and points left after the time, such as the ".250" of a second's fraction, are
          // accepted but not added to the result.
          if (IsValidTime(h, n, sec, 0) &&
              Trim(std::string_view(rest).substr(c2)).find_first_not_of(".0123456789") == std::string::npos)
            return out + EncodeTime(h, n, sec);
        }
      } else if (!ok && std::sscanf(str.c_str(), "%2d:%2d%n", &h, &n, &consumed) == 2) {
        int c3 = 0;
        if (std::sscanf(str.c_str() + consumed, ":%2d%n", &sec, &c3) == 1) consumed += c3;
        if (IsValidTime(h, n, sec, 0) && static_cast<size_t>(consumed) == str.size()) return EncodeTime(h, n, sec);
      }
      throw EConvertError("'" + str + "' is not a valid date");
    }
    default: return AsDouble();
  }
}

std::string Variant::AsString() const {
  const TFormatSettings& fs = FormatSettings();
  switch (type_) {
    case VarType::Empty:
    case VarType::Null: return {};
    case VarType::Bool: return u_.b ? "True" : "False";
    case VarType::Int: return std::to_string(u_.i);
    case VarType::Decimal: return DecimalText(u_.i, scale_, fs.DecimalSeparator, true);
    case VarType::Float: return FloatText(u_.d, fs.DecimalSeparator);
    case VarType::Date: return DateText(u_.d, fs);
    case VarType::Time: return TimeText(u_.d, fs);
    case VarType::DateTime: {
      std::string s = DateText(u_.d, fs);
      // A time part below about a tenth of a millisecond counts as midnight, which is shown as the
      // date alone.
      if (TimeOf(u_.d) > 1e-9) s += " " + TimeText(u_.d, fs);
      return s;
    }
    case VarType::String:
    case VarType::Blob: return std::string(View());
  }
  return {};
}

// Unlike AsString, keeps the full scale and writes midnight: 1250 at scale 2 is "12.50" and not
// "12.5", and a DateTime at midnight still ends in its time.
std::string Variant::AsInvariantString() const {
  const TFormatSettings& fs = InvariantFormatSettings();
  switch (type_) {
    case VarType::Decimal: return DecimalText(u_.i, scale_, '.', false);
    case VarType::Float: return FloatText(u_.d, '.');
    case VarType::Date: return DateText(u_.d, fs);
    case VarType::Time: return TimeText(u_.d, fs);
    case VarType::DateTime: return DateText(u_.d, fs) + " " + TimeText(u_.d, fs);
    default: return AsString();
  }
}

namespace {
int Rank(VarType t) {
  switch (t) {
    case VarType::Empty:
    case VarType::Null: return 0;
    case VarType::Bool: return 1;
    case VarType::Int:
    case VarType::Float:
    case VarType::Decimal: return 2;
    case VarType::Date:
    case VarType::Time:
    case VarType::DateTime: return 3;
    case VarType::String:
    case VarType::Blob: return 4;
  }
  return 5;
}
}  // namespace

int Variant::Compare(const Variant& a, const Variant& b) {
  int ra = Rank(a.type_), rb = Rank(b.type_);
  if (ra == 2 && rb == 2) {
    if (a.type_ != VarType::Float && b.type_ != VarType::Float) {
      // Both sides are brought to the larger scale, where raising is exact: 1.5 and 1.50 both
      // become 150, and Int 2 against 2.05 is 200 against 205.
      int s = std::max<int>(a.type_ == VarType::Decimal ? a.scale_ : 0, b.type_ == VarType::Decimal ? b.scale_ : 0);
      int64_t x = a.AsScaled(s), y = b.AsScaled(s);
      return x < y ? -1 : x > y ? 1 : 0;
    }
    double x = a.AsDouble(), y = b.AsDouble();
    return x < y ? -1 : x > y ? 1 : 0;
  }
  if (ra == 4 && rb == 4) {
    int c = a.View().compare(b.View());
    return c < 0 ? -1 : c > 0 ? 1 : 0;
  }
  if (ra != rb) {
    // A text against a number or date compares by the text of the other value.
    if (ra == 4 && (rb == 2 || rb == 3)) return Compare(a, Variant(b.AsString()));
    // Byte order then holds for numbers as well: Int 10 comes before the text "9".
    if (rb == 4 && (ra == 2 || ra == 3)) return Compare(Variant(a.AsString()), b);
    if ((ra == 2 && rb == 3) || (ra == 3 && rb == 2)) {
      double x = a.AsDouble(), y = b.AsDouble();
      return x < y ? -1 : x > y ? 1 : 0;
    }
    // The pairs left involve a null or a Bool, so nulls come first and even True sorts before the
    // number 0.
    return ra < rb ? -1 : 1;
  }
  switch (ra) {
    case 0: return 0;
    case 1: return int(a.u_.b) - int(b.u_.b);
    case 3: {
      double x = a.u_.d, y = b.u_.d;
      // The tolerance, in days, makes times equal that differ just by floating-point error.
      if (std::fabs(x - y) < 1e-9) return 0;
      return x < y ? -1 : 1;
    }
  }
  return 0;
}

bool Variant::operator==(const Variant& o) const {
  if (IsNull() || o.IsNull()) return IsNull() && o.IsNull();
  // Int 5 therefore equals Decimal 5.00 and also the text "5".
  return Compare(*this, o) == 0;
}

bool TryStrToFloat(std::string_view s, double& out, const TFormatSettings& fs) {
  s = Trim(s);
  if (s.empty()) return false;
  std::string t(s);
  // With a decimal comma a point is refused, so "1.234" is neither 1.234 nor 1234.
  for (char& c : t) {
    if (c == fs.DecimalSeparator) c = '.';
    else if (c == '.' && fs.DecimalSeparator != '.') return false;
  }
  const char* b = t.c_str();
  char* e = nullptr;
  // strtod gives the leading number of "12a" before it stops: kept apart until the
  // whole text is known to be one.
  const double v = std::strtod(b, &e);
  if (e == b || *e != 0) return false;
  // strtod takes "inf", "nan" and hex; numbers typed by people do not.
  for (char c : t)
    if (!((c >= '0' && c <= '9') || c == '.' || c == '-' || c == '+' || c == 'e' || c == 'E')) return false;
  out = v;
  return true;
}

double StrToFloat(std::string_view s, const TFormatSettings& fs) {
  double d;
  if (!TryStrToFloat(s, d, fs)) throw EConvertError("'" + std::string(s) + "' is not a valid floating point value");
  return d;
}

bool TryStrToInt64(std::string_view s, int64_t& out) {
  s = Trim(s);
  if (!s.empty() && s[0] == '+') s.remove_prefix(1);
  if (s.empty()) return false;
  // from_chars writes the leading digits of "12a" before it stops: parsed apart.
  int64_t v = 0;
  auto r = std::from_chars(s.data(), s.data() + s.size(), v);
  // ec reports a value past 64 bits or no digits at all; ptr short of the end reports trailing
  // characters.
  if (r.ec != std::errc() || r.ptr != s.data() + s.size()) return false;
  out = v;
  return true;
}

int64_t StrToInt64(std::string_view s) {
  int64_t v;
  if (!TryStrToInt64(s, v)) throw EConvertError("'" + std::string(s) + "' is not a valid integer value");
  return v;
}

int StrToInt(std::string_view s) {
  int64_t v = StrToInt64(s);
  // "3000000000" passes the 64-bit parse and is refused here, before the cast could change it.
  if (v < INT32_MIN || v > INT32_MAX) throw EConvertError("'" + std::string(s) + "' is not a valid integer value");
  return static_cast<int>(v);
}

}  // namespace vel
