// A rendered report: pages of drawing commands in points, page coordinates.
// Paginating once and writing from this list gives the page count to every
// page ("Página 1 de 7") and lets the PDF, RTF and XLSX writers share the work.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/core/format_settings.h"
#include "platform/report/barcode.h"
#include "platform/report/chart.h"
#include "platform/report/gfx_fwd.h"
#include "platform/report/template.h"
#include "platform/report/text_run.h"

namespace vel::report {

struct Box {
  double x = 0, y = 0, w = 0, h = 0;
};

// Texts that depend on the page count are finished when the pages are written.
enum class PageVar : uint8_t { None, Resolve };

struct TextCmd {
  Box box;
  std::string text;  // with PageVar::Resolve: "{page}" and "{pages}" are replaced
  std::vector<TextRun> runs;
  uint16_t style = 0;  // Document::styles
  HAlign align = HAlign::Left;
  VAlign valign = VAlign::Top;
  bool wrap = false;
  bool clip = true;
  PageVar pageVar = PageVar::None;
  BandKind band = BandKind::Detail;
  std::optional<Color> background;
  // A numeric field's value, so that spreadsheets get numbers.
  std::optional<double> number;
  std::string numberFormat;
};

struct LineCmd {
  double x1, y1, x2, y2;
  Pen pen;
  BandKind band = BandKind::Detail;
};

struct RectCmd {
  Box box;
  bool stroke = true;
  Pen pen;
  std::optional<Color> fill;
  BandKind band = BandKind::Detail;
};

struct ImageCmd {
  Box box;
  SharedSurface surface;
  ImageFit fit = ImageFit::Contain;
  HAlign align = HAlign::Center;
  VAlign valign = VAlign::Middle;
  BandKind band = BandKind::Detail;
};

struct BarcodeCmd {
  Box box;
  std::shared_ptr<const BarcodeShape> shape;
  uint16_t style = 0;
  BandKind band = BandKind::Detail;
};

struct ChartCmd {
  Box box;
  std::shared_ptr<const ChartData> data;
  uint16_t style = 0;
  BandKind band = BandKind::Detail;
};

using Command = std::variant<TextCmd, LineCmd, RectCmd, ImageCmd, BarcodeCmd, ChartCmd>;

struct Page {
  std::vector<Command> cmds;
};

struct Document {
  std::string name;
  std::string title, author;
  double width = 0, height = 0;  // points
  std::vector<Page> pages;
  std::vector<Font> styles;  // families already resolved to installed ones
  TFormatSettings formats;   // the process's, copied when the report was rendered
  // Things printed by a documented fallback (a missing image, a font that is not
  // installed), in Portuguese, for the caller's log.
  std::vector<std::string> warnings;
};

// "{page}" and "{pages}" of a page text.
std::string ResolvePageText(const std::string& text, int page, int pages);

}  // namespace vel::report
