/*
 * Converts between colour texts and TColor values, and applies colours and tick images to grid
 * cells. One table serves both directions: CorDoTexto searches it by name and TextoDaCor by value,
 * so the order of its rows decides which name is written back. PintaLinhaFicha depends on
 * CorDoTexto giving none for unusable text, which lets the absence rule take over.
 */
#include "frame/u_cores_ficha.h"

#include <cstdio>
#include <string_view>

#include "data/u_rotinas_dataset.h"
#include "data/utf8.h"
#include "platform/core/variant.h"
#include "platform/ui/dbgrid.h"

namespace vel {

namespace {

struct TCorNomeada {
  std::string_view nome;
  TColor cor;
};

// The standard names, as stored; the first name of a value is the one written back.
constexpr TCorNomeada kNomesCores[] = {
    {"clBlack", clBlack},
    {"clMaroon", 0x000080},
    {"clGreen", 0x008000},
    {"clOlive", 0x008080},
    {"clNavy", 0x800000},
    {"clPurple", 0x800080},
    {"clTeal", 0x808000},
    {"clGray", clGray},
    {"clSilver", clSilver},
    {"clRed", clRed},
    {"clLime", 0x00FF00},
    {"clYellow", clYellow},
    {"clBlue", clBlue},
    {"clFuchsia", 0xFF00FF},
    {"clAqua", 0xFFFF00},
    {"clWhite", clWhite},
    {"clMoneyGreen", 0xC0DCC0},
    {"clSkyBlue", 0xF0CAA6},
    {"clCream", 0xF0FBFF},
    {"clMedGray", 0xA4A0A0},
    {"clLtGray", 0xC0C0C0},
    {"clDkGray", 0x808080},
    // System colours, as a standard desktop paints them.
    {"clBtnFace", 0xF0F0F0},
    {"clWindowText", 0x000000},
    {"clHighlight", 0xD77800},
    {"clHighlightText", 0xFFFFFF},
    {"clInfoBk", 0xE1FFFF},
    {"clInfoText", 0x000000},
    {"clMenu", 0xF0F0F0},
    {"clBtnShadow", 0xA0A0A0},
    {"clGrayText", 0x6D6D6D},
    {"clScrollBar", 0xC8C8C8},
};

}  // namespace

std::optional<TColor> CorDoTexto(const std::string& Texto) {
  const std::string t = UpperCase(Trim(Texto));
  if (t.empty() || t == "CLWINDOW" || t == "CLDEFAULT" || t == "CLNONE") return std::nullopt;
  for (const TCorNomeada& n : kNomesCores)
    if (t == UpperCase(std::string(n.nome))) return n.cor;
  int64_t v = 0;
  if (t[0] == '$') {
    // One to eight digits may follow the sign. "$000000FF" gives 255, which is red, and the mask
    // drops the top byte, so "$FF0000FF" gives the same.
    if (t.size() < 2 || t.size() > 9) return std::nullopt;
    for (char c : std::string_view(t).substr(1)) {
      int d = c >= '0' && c <= '9' ? c - '0' : c >= 'A' && c <= 'F' ? c - 'A' + 10 : -1;
      if (d < 0) return std::nullopt;
      v = v * 16 + d;
    }
    return static_cast<TColor>(v & 0xFFFFFF);
  }
  // Decimal text passes through the same mask; a negative number yields no colour.
  if (TryStrToInt64(t, v) && v >= 0) return static_cast<TColor>(v & 0xFFFFFF);
  return std::nullopt;
}

std::string TextoDaCor(TColor Cor) {
  const TColor c = Cor & 0xFFFFFF;
  // 0xF0F0F0 comes back as clBtnFace because clMenu, of equal value, stands later in the table.
  // 0x123456 has no name and becomes "$00123456".
  for (const TCorNomeada& n : kNomesCores)
    if (n.cor == c) return std::string(n.nome);
  char buf[16];
  std::snprintf(buf, sizeof buf, "$%08X", static_cast<unsigned>(c));
  return buf;
}

void PintaLinhaFicha(const TDataSet& Lista, TCellAttribs& Celula) {
  if (auto c = CorDoTexto(TextoCampo(Lista, "COR_GRID"))) {
    Celula.Color = *c;
    Celula.FontColor = clBlack;
  } else if (!TextoCampo(Lista, "CD_MOTIVO_FALTA").empty()) {
    Celula.FontColor = clGray;
  }
}

void MarcaCelulaFicha(TCellAttribs& Celula, bool Sim) {
  Celula.ImageUrl = Sim ? kImgMarcada : kImgDesmarcada;
  Celula.Text = std::string();
}

}  // namespace vel
