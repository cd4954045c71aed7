#include "reception/sheets/u_cores_ficha.h"

#include <string_view>

#include "data/utf8.h"
#include "platform/core/variant.h"

namespace vel {

std::optional<TColor> CorDoTexto(const std::string& Texto) {
  static constexpr std::pair<std::string_view, TColor> kNomes[] = {
      {"CLBLACK", clBlack},    {"CLWHITE", clWhite},       {"CLRED", clRed},        {"CLGREEN", 0x008000},
      {"CLLIME", 0x00FF00},    {"CLBLUE", clBlue},         {"CLYELLOW", clYellow},  {"CLGRAY", clGray},
      {"CLSILVER", clSilver},  {"CLNAVY", 0x800000},       {"CLMAROON", 0x000080},  {"CLOLIVE", 0x008080},
      {"CLPURPLE", 0x800080},  {"CLTEAL", 0x808000},       {"CLFUCHSIA", 0xFF00FF}, {"CLAQUA", 0xFFFF00},
      {"CLSKYBLUE", 0xF0CAA6}, {"CLMONEYGREEN", 0xC0DCC0}, {"CLCREAM", 0xF0FBFF},
  };
  const std::string t = UpperCase(Trim(Texto));
  if (t.empty()) return std::nullopt;
  for (auto& [nome, cor] : kNomes)
    if (t == nome) return cor;
  int64_t v = 0;
  if (t[0] == '$') {
    if (t.size() < 2 || t.size() > 9) return std::nullopt;
    v = 0;
    for (char c : std::string_view(t).substr(1)) {
      int d = c >= '0' && c <= '9' ? c - '0' : c >= 'A' && c <= 'F' ? c - 'A' + 10 : -1;
      if (d < 0) return std::nullopt;
      v = v * 16 + d;
    }
    return static_cast<TColor>(v & 0xFFFFFF);
  }
  if (TryStrToInt64(t, v) && v >= 0) return static_cast<TColor>(v & 0xFFFFFF);
  return std::nullopt;
}

}  // namespace vel
