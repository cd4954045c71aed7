/*
 * Turns colour texts into integers and integers into web-style hex. A text loses its outer spaces,
 * is looked up in the name table first and is read as a number only when no name fits. Red sits in
 * the low byte throughout, so the way out to hex reverses the byte order.
 */
#include "platform/core/color_names.h"

#include <cstdio>
#include <cctype>
#include <cstdlib>

namespace vel {

namespace {

struct Nome {
  std::string_view nome;
  uint32_t cor;
};

// The interface's named colours (system colours are taken as drawn by default).
constexpr Nome kNomes[] = {
    {"clBlack", 0x000000},      {"clMaroon", 0x000080},    {"clGreen", 0x008000},      {"clOlive", 0x008080},
    {"clNavy", 0x800000},       {"clPurple", 0x800080},    {"clTeal", 0x808000},       {"clGray", 0x808080},
    {"clSilver", 0xC0C0C0},     {"clRed", 0x0000FF},       {"clLime", 0x00FF00},       {"clYellow", 0x00FFFF},
    {"clBlue", 0xFF0000},       {"clFuchsia", 0xFF00FF},   {"clAqua", 0xFFFF00},       {"clWhite", 0xFFFFFF},
    {"clLtGray", 0xC0C0C0},     {"clDkGray", 0x808080},    {"clMoneyGreen", 0xC0DCC0}, {"clSkyBlue", 0xF0CAA6},
    {"clCream", 0xF0FBFF},      {"clMedGray", 0xA4A0A0},   {"clBtnFace", 0xF0F0F0},    {"clWindow", 0xFFFFFF},
    {"clWindowText", 0x000000}, {"clHighlight", 0xD77800}, {"clInfoBk", 0xE1FFFF},
};

// Folds only a to z, by arithmetic, so the result does not depend on the locale.
bool Iguais(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    char x = a[i], y = b[i];
    if (x >= 'a' && x <= 'z') x = static_cast<char>(x - 32);
    if (y >= 'a' && y <= 'z') y = static_cast<char>(y - 32);
    if (x != y) return false;
  }
  return true;
}

}  // namespace

std::optional<uint32_t> StringToColor(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  if (text.empty()) return std::nullopt;
  for (const Nome& n : kNomes)
    if (Iguais(text, n.nome)) return n.cor;
  int base = 10;
  std::string_view digitos = text;
  bool negativo = false;
  if (digitos.front() == '-') {
    negativo = true;
    digitos.remove_prefix(1);
  }
  // The sign comes before the $. A text of "-" alone is empty by now, hence the test ahead of
  // front().
  if (!digitos.empty() && digitos.front() == '$') {
    base = 16;
    digitos.remove_prefix(1);
  }
  // Ten digits at most keep strtoll far from overflow, as ten hexadecimal digits need 40 bits. A
  // lone "$" stops here too.
  if (digitos.empty() || digitos.size() > 10) return std::nullopt;
  for (char ch : digitos) {
    const bool ok = base == 16 ? std::isxdigit(static_cast<unsigned char>(ch)) != 0 : (ch >= '0' && ch <= '9');
    if (!ok) return std::nullopt;
  }
  const long long v = std::strtoll(std::string(digitos).c_str(), nullptr, base);
  if (negativo || v > 0xFFFFFF) return std::nullopt;  // system colours (negative) and out-of-range numbers
  return static_cast<uint32_t>(v);
}

// The buffer holds exactly "#", six digits and the final zero. Maroon, 0x000080, has 0x80 in its
// low byte and gives "#800000"; bits above the 24th are dropped.
std::string ColorToHex(uint32_t c) {
  char buf[8];
  std::snprintf(buf, sizeof buf, "#%02X%02X%02X", c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
  return buf;
}

}  // namespace vel
