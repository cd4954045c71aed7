#include "data/utf8.h"

#include "platform/core/component.h"
#include "platform/text/encoding.h"

namespace vel {

std::u32string Utf8ToCodePoints(std::string_view s) {
  std::u32string r;
  r.reserve(s.size());
  size_t i = 0;
  while (i < s.size()) r += NextCodePoint(s, i);
  return r;
}

std::string CodePointsToUtf8(std::u32string_view s) {
  std::string r;
  r.reserve(s.size());
  for (char32_t c : s) AppendUtf8(r, c);
  return r;
}

std::string AnsiUpperCase(std::string_view s) { return Utf8Upper(s); }

std::string AnsiLowerCase(std::string_view s) { return Utf8Lower(s); }

std::string UpperCase(std::string_view s) { return UpperAscii(s); }

namespace {
bool Blank(unsigned char c) { return c <= ' '; }
}  // namespace

std::string TrimLeft(std::string_view s) {
  size_t b = 0;
  while (b < s.size() && Blank(static_cast<unsigned char>(s[b]))) ++b;
  return std::string(s.substr(b));
}

std::string TrimRight(std::string_view s) {
  size_t e = s.size();
  while (e > 0 && Blank(static_cast<unsigned char>(s[e - 1]))) --e;
  return std::string(s.substr(0, e));
}

std::string Trim(std::string_view s) {
  size_t b = 0, e = s.size();
  while (b < e && Blank(static_cast<unsigned char>(s[b]))) ++b;
  while (e > b && Blank(static_cast<unsigned char>(s[e - 1]))) --e;
  return std::string(s.substr(b, e - b));
}

std::u32string Trim(std::u32string_view s) {
  size_t b = 0, e = s.size();
  while (b < e && s[b] <= U' ') ++b;
  while (e > b && s[e - 1] <= U' ') --e;
  return std::u32string(s.substr(b, e - b));
}

std::string QuotedStr(std::string_view s) {
  std::string r;
  r.reserve(s.size() + 2);
  r += '\'';
  for (char c : s) {
    r += c;
    if (c == '\'') r += '\'';
  }
  r += '\'';
  return r;
}

std::string ReplaceAll(std::string_view s, std::string_view from, std::string_view to) {
  if (from.empty()) return std::string(s);
  std::string r;
  size_t pos = 0;
  while (true) {
    size_t f = s.find(from, pos);
    if (f == std::string_view::npos) break;
    r.append(s, pos, f - pos);
    r += to;
    pos = f + from.size();
  }
  r.append(s.substr(pos));
  return r;
}

}  // namespace vel
