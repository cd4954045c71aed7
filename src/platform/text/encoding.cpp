/*
 * Converts text between WIN1252 and UTF-8, and changes case, folds accents, compares and escapes
 * UTF-8 text. NextCodePoint is the shared decoder and AppendUtf8 the encoder; plain ASCII bytes
 * mostly take a shortcut past both. A malformed byte decodes to U+FFFD with an advance of one
 * byte, while a real U+FFFD in the text advances three, and the validity check and the conversions
 * to WIN1252 tell them apart by that. Nothing here keeps state between calls.
 */
#include "platform/text/encoding.h"

namespace vel {

namespace {
// WIN1252 0x80..0x9F; 0 marks the five unassigned codes (kept as C1 controls).
constexpr char16_t kHigh[32] = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
                                0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
                                0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// Has an answer for every byte: the unassigned codes come back as the code point of the same
// number, so decoding WIN1252 cannot fail.
char32_t FromByte(unsigned char b) {
  if (b >= 0x80 && b < 0xA0) {
    char16_t c = kHigh[b - 0x80];
    return c ? c : b;
  }
  return b;
}

// The WIN1252 byte of a code point; -1 for one it has no code for (the C1 controls
// included).
int Win1252Code(char32_t cp) {
  // ASCII and 0xA0..0xFF have the same number in both sets. The others are searched in the table:
  // U+20AC is found at index 0 and gives 0x80.
  if (cp < 0x80 || (cp >= 0xA0 && cp < 0x100)) return static_cast<int>(cp);
  for (int k = 0; k < 32; ++k)
    if (kHigh[k] != 0 && kHigh[k] == cp) return 0x80 + k;
  return -1;
}
}  // namespace

// The lead byte carries the top bits and each following byte six more: U+00E7 becomes C3 A7. The
// code point is not checked, so the caller must pass one that may be encoded.
void AppendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) out += static_cast<char>(cp);
  else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

// Needs i < s.size(). It always moves i forward, so loops built on it end.
char32_t NextCodePoint(std::string_view s, size_t& i) {
  unsigned char c = static_cast<unsigned char>(s[i]);
  if (c < 0x80) {
    ++i;
    return c;
  }
  // n is the number of continuation bytes the lead byte announces. A stray continuation byte, C0,
  // C1 and F5 upwards cannot start a sequence and give -1.
  int n = (c >= 0xF0 && c < 0xF5) ? 3 : (c >= 0xE0 && c < 0xF0) ? 2 : (c >= 0xC2 && c < 0xE0) ? 1 : -1;
  // The last byte of the sequence, s[i + n], must exist; a C3 at the very end of the text is
  // therefore malformed.
  if (n < 0 || i + static_cast<size_t>(n) >= s.size()) {
    ++i;
    return 0xFFFD;
  }
  char32_t cp = c & (n == 1 ? 0x1F : n == 2 ? 0x0F : 0x07);
  for (int k = 1; k <= n; ++k) {
    unsigned char d = static_cast<unsigned char>(s[i + k]);
    // Only the lead byte is skipped, so the byte that broke the sequence is read again as a
    // possible start: C3 41 gives U+FFFD and then A.
    if ((d & 0xC0) != 0x80) {
      ++i;
      return 0xFFFD;
    }
    cp = (cp << 6) | (d & 0x3F);
  }
  i += n + 1;
  return cp;
}

bool IsValidUtf8(std::string_view s) {
  size_t i = 0;
  while (i < s.size()) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    if (c < 0x80) {
      ++i;
      continue;
    }
    size_t before = i;
    char32_t cp = NextCodePoint(s, i);
    // An advance of one byte marks malformed input; an encoded U+FFFD moves i by three and passes.
    if (cp == 0xFFFD && i == before + 1) return false;
  }
  return true;
}

std::string Win1252ToUtf8(std::string_view s) {
  std::string out;
  AppendWin1252AsUtf8(out, s);
  return out;
}

std::string Utf8ToWin1252(std::string_view s) {
  std::string out;
  out.reserve(s.size());
  size_t i = 0;
  while (i < s.size()) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    if (c < 0x80) {
      out += static_cast<char>(c);
      ++i;
      continue;
    }
    size_t before = i;
    char32_t cp = NextCodePoint(s, i);
    // A malformed byte is copied unchanged, so text that was already WIN1252 mostly comes through
    // as it was.
    if (cp == 0xFFFD && i == before + 1) {
      out += static_cast<char>(c);
      continue;
    }
    const int code = Win1252Code(cp);
    // The five unassigned codes go back to their own byte, which makes them survive a round trip:
    // U+0081 gives 0x81. U+0080 gives a question mark, since byte 0x80 already means U+20AC.
    if (code >= 0) out += static_cast<char>(code);
    else if (cp >= 0x80 && cp < 0xA0 && kHigh[cp - 0x80] == 0) out += static_cast<char>(cp);
    else out += '?';
  }
  return out;
}

// Counts the bytes that are not continuation bytes, without decoding or checking the text.
size_t Utf8Length(std::string_view s) {
  size_t n = 0;
  for (char c : s)
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
  return n;
}

// Cuts just before the start of character n + 1, so no character is split: "ção" with n = 1 gives
// its first two bytes. The result is a view into the caller's text, and a shorter text comes back
// whole.
std::string_view Utf8Left(std::string_view s, size_t n) {
  size_t count = 0;
  for (size_t i = 0; i < s.size(); ++i) {
    if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) {
      if (count == n) return s.substr(0, i);
      ++count;
    }
  }
  return s;
}

}  // namespace vel

namespace vel {

namespace {
// Latin Extended-A: in these ranges the upper-case letter comes first of each pair.
bool EvenUpper(char32_t c) { return (c >= 0x100 && c <= 0x137) || (c >= 0x14A && c <= 0x177); }
// Here the capital has the odd number, as with U+0139 and U+013A. U+0138, U+0149 and U+017F lie in
// neither set of ranges and keep their case.
bool OddUpper(char32_t c) { return (c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E); }
}  // namespace

// ı (U+0131) and İ (U+0130) pair with the ASCII letters, not with each other:
// they keep their case.
char32_t UpperCodePoint(char32_t c) {
  if (c >= 'a' && c <= 'z') return c - 32;
  // Has to come before the pair rule, which would turn U+0131 into U+0130.
  if (c == 0x130 || c == 0x131) return c;
  // U+00F7 is the division sign, sitting among the letters; U+00D7, the multiplication sign, is
  // its counterpart in LowerCodePoint.
  if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 32;
  // The capital of U+00FF lies outside Latin-1, so the distance of 32 does not hold for it.
  if (c == 0xFF) return 0x178;
  if (EvenUpper(c) && (c & 1)) return c - 1;
  if (OddUpper(c) && !(c & 1)) return c - 1;
  return c;
}

char32_t LowerCodePoint(char32_t c) {
  if (c >= 'A' && c <= 'Z') return c + 32;
  if (c == 0x130 || c == 0x131) return c;
  if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 32;
  if (c == 0x178) return 0xFF;
  if (EvenUpper(c) && !(c & 1)) return c + 1;
  if (OddUpper(c) && (c & 1)) return c + 1;
  return c;
}

namespace {
// Maps each character of `s`: ASCII bytes through `ascii`, the others through `wide`.
template <class Ascii, class Wide>
std::string MapCharacters(std::string_view s, Ascii ascii, Wide wide) {
  // A malformed byte reaches `wide` as U+FFFD and is written as that character's three bytes, so
  // the result can be longer than the input.
  std::string out;
  out.reserve(s.size());
  size_t i = 0;
  while (i < s.size()) {
    unsigned char b = static_cast<unsigned char>(s[i]);
    if (b < 0x80) {
      out += static_cast<char>(ascii(b));
      ++i;
      continue;
    }
    AppendUtf8(out, wide(NextCodePoint(s, i)));
  }
  return out;
}
unsigned char AsciiUpper(unsigned char b) { return b >= 'a' && b <= 'z' ? b - 32 : b; }
unsigned char AsciiLower(unsigned char b) { return b >= 'A' && b <= 'Z' ? b + 32 : b; }
}  // namespace

std::string Utf8Upper(std::string_view s) { return MapCharacters(s, AsciiUpper, UpperCodePoint); }

std::string Utf8Lower(std::string_view s) { return MapCharacters(s, AsciiLower, LowerCodePoint); }

namespace {
// Taking the upper case first lets one table of capitals serve both cases: ç becomes Ç and then C.
// Letters outside U+00C0..U+00DD, such as U+0100, keep their accent.
char32_t BaseLetter(char32_t c) {
  c = UpperCodePoint(c);
  if (c < 0xC0 || c > 0xDD) return c;
  static const char base[] = "AAAAAAACEEEEIIIIDNOOOOO*OUUUUY";
  char b = base[c - 0xC0];
  // The asterisk holds the place of the multiplication sign, which is no letter and stays itself.
  return b == '*' ? c : static_cast<char32_t>(b);
}
}  // namespace

std::string FoldAccents(std::string_view s) { return MapCharacters(s, AsciiUpper, BaseLetter); }

int CollateCompare(std::string_view a, std::string_view b) {
  // Equal bytes are equal: the common case of a sort key shared by many rows.
  if (a == b) return 0;
  // Fast path: plain ASCII without case differences decides on the bytes.
  size_t i = 0, j = 0;
  // i and j move separately because matching characters can differ in length: É takes two bytes
  // and E one.
  while (i < a.size() && j < b.size()) {
    unsigned char x = static_cast<unsigned char>(a[i]), y = static_cast<unsigned char>(b[j]);
    char32_t cx, cy;
    if (x < 0x80) {
      cx = x >= 'a' && x <= 'z' ? x - 32 : x;
      ++i;
    } else cx = BaseLetter(NextCodePoint(a, i));
    if (y < 0x80) {
      cy = y >= 'a' && y <= 'z' ? y - 32 : y;
      ++j;
    } else cy = BaseLetter(NextCodePoint(b, j));
    if (cx != cy) return cx < cy ? -1 : 1;
  }
  // All shared characters matched, so the shorter text sorts first.
  if (i < a.size()) return 1;
  if (j < b.size()) return -1;
  // The texts now differ in case or accents alone, and the bytes decide: Alvaro comes before
  // Álvaro. Different texts thus never compare as equal, which keeps a sort order repeatable.
  int c = a.compare(b);
  return c < 0 ? -1 : c > 0 ? 1 : 0;
}

// Works byte by byte, which leaves multibyte characters intact. Text that already holds entities
// is escaped again: &lt; becomes &amp;lt;.
std::string HtmlEscape(std::string_view s) {
  std::string r;
  for (char c : s) {
    switch (c) {
      case '&': r += "&amp;"; break;
      case '<': r += "&lt;"; break;
      case '>': r += "&gt;"; break;
      case '"': r += "&quot;"; break;
      case '\'': r += "&#39;"; break;
      default: r += c;
    }
  }
  return r;
}

bool HasNonAscii(std::string_view s) {
  unsigned char any = 0;
  for (char c : s) any |= static_cast<unsigned char>(c);
  return (any & 0x80) != 0;
}

void AppendWin1252AsUtf8(std::string& out, std::string_view win1252) {
  // The extra quarter is an estimate for accented text; the string still grows if more is needed.
  out.reserve(out.size() + win1252.size() + win1252.size() / 4);
  for (char ch : win1252) {
    const unsigned char b = static_cast<unsigned char>(ch);
    if (b < 0x80) out += ch;
    else AppendUtf8(out, FromByte(b));
  }
}

// `bad` is written only when the result is false. Unlike Utf8ToWin1252, it stops instead of
// substituting, so a caller can report the character.
bool AppendUtf8AsWin1252(std::string& out, std::string_view utf8, char32_t& bad) {
  out.reserve(out.size() + utf8.size());
  size_t i = 0;
  while (i < utf8.size()) {
    const unsigned char c = static_cast<unsigned char>(utf8[i]);
    if (c < 0x80) {
      out += static_cast<char>(c);
      ++i;
      continue;
    }
    const size_t before = i;
    const char32_t cp = NextCodePoint(utf8, i);
    if (cp == 0xFFFD && i == before + 1) {
      bad = 0xFFFD;
      return false;
    }
    const int code = Win1252Code(cp);
    if (code < 0) {
      bad = cp;
      return false;
    }
    out += static_cast<char>(code);
  }
  return true;
}

}  // namespace vel
