// Text layout with pango, in points. One engine per render or export: it owns
// its font map and context, so two sessions printing at once share nothing.
// Measuring and drawing use the same settings (no hinting, unrounded glyph
// positions), so a text measured while paginating draws at the same height.
#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/report/gfx.h"
#include "platform/report/template.h"
#include "platform/report/text_run.h"

namespace vel::report {

struct LineInfo {
  uint32_t start;  // byte where the line starts
  double bottom;   // from the top of the layout, points
};

// One line of plain text, itemised and shaped once. The cells of a list repeat
// their dates, procedures, values and page texts on every page, and laying out
// a text anew for each was most of a print's time.
class ShapedLine {
 public:
  ShapedLine() = default;
  ShapedLine(const ShapedLine&) = delete;
  ShapedLine& operator=(const ShapedLine&) = delete;
  ~ShapedLine();

  // Points, as TextEngine::Width and Height measure the layout of the same text.
  double width = 0, height = 0;
  // Draws with the top left corner of the line at (x, y).
  void Show(cairo_t* cr, double x, double y) const;

 private:
  friend class TextEngine;
  std::string text_;
  std::vector<PangoGlyphItem> runs_;  // owns their items and glyphs
  int baseline_ = 0;                  // pango units from the top
};

// The family printed when a template names one that is not installed.
inline constexpr const char* kFallbackFamily = "DejaVu Sans";

class TextEngine {
 public:
  TextEngine();
  TextEngine(const TextEngine&) = delete;
  TextEngine& operator=(const TextEngine&) = delete;

  bool HasFamily(std::string_view family) const;
  // The family to print with: the one asked for, or the fallback; *missing is
  // set when the asked family is not installed.
  const std::string& ResolveFamily(const std::string& family, bool* missing = nullptr);

  // Wraps (and aligns) to `width` when wrap is set; otherwise one line per line
  // break, aligned by the caller.
  LayoutPtr Make(std::string_view text, const std::vector<TextRun>* runs, const Font& font, double width, HAlign align,
                 bool wrap);
  // The shaped line of a text that lays out as one line of one font (no line
  // break, tab, rich text or underline, and only scripts written left to right
  // without combining marks), or nullptr when it needs Make. Kept until the
  // context changes or many other texts were shaped: valid until the next call.
  const ShapedLine* Line(std::string_view text, const Font& font);
  PangoContext* Context() const { return ctx_.get(); }
  // Before drawing on a cairo context.
  void PrepareFor(cairo_t* cr);

  static double Width(PangoLayout* l);
  static double Height(PangoLayout* l);
  static std::vector<LineInfo> Lines(PangoLayout* l);

 private:
  std::string FontKey(const Font& f);
  PangoFontDescription* Desc(const Font& f);
  std::unique_ptr<ShapedLine> Shape(std::string_view text, const Font& font);

  FontMapPtr map_;
  PangoContextPtr ctx_;
  std::set<std::string> families_;  // upper case
  std::map<std::string, std::string> resolved_;
  std::map<std::string, FontDescPtr> descs_;
  // Two generations: a text used again is moved to the newer; the older is
  // dropped when the newer is full, so a long report of unique texts stays bounded.
  using LineMap = std::unordered_map<std::string, std::unique_ptr<ShapedLine>>;
  LineMap lines_, older_;
  unsigned serial_ = 0;          // of the context the lines were shaped for
  cairo_t* prepared_ = nullptr;  // the cairo context last prepared for, and its matrix
  cairo_matrix_t matrix_{};
};

}  // namespace vel::report
